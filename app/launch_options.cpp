/*
 * Turns the program's arguments into LaunchOptions and clears password text from memory. Each
 * value option takes the argument after it, and a repeated option overrides the earlier one.
 */
#include "app/launch_options.h"

#include <cstring>
#include <string_view>

#include "app/text_numbers.h"

namespace {

// Only the argument is lowered, so names have to be passed in lower case.
bool IsOption(std::string_view argument, std::string_view name) {
  if (argument.size() != name.size()) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    if (lower(argument[i]) != name[i]) return false;
  }
  return true;
}

}  // namespace

void WipeText(std::string& text) {
  // Writing through volatile keeps the compiler from dropping stores to bytes that are about to be
  // discarded.
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
  text.clear();
}

bool ReadCommandLine(int argc, char** argv, LaunchOptions& options) {
  struct TextOption {
    const char* name;
    std::string LaunchOptions::*field;
  };
  static const TextOption kTextOptions[] = {
      {"-gwsip", &LaunchOptions::gatewayAddress},      {"-lsname", &LaunchOptions::loginServerName},
      {"-gwsname", &LaunchOptions::gatewayServerName}, {"-account", &LaunchOptions::account},
      {"-password", &LaunchOptions::password},
  };
  bool haveAddress = false, havePort = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (IsOption(argument, "-showcontract")) {
      options.showContract = true;
      continue;
    }
    const TextOption* option = nullptr;
    for (const TextOption& candidate : kTextOptions) {
      if (IsOption(argument, candidate.name)) option = &candidate;
    }
    const bool port = IsOption(argument, "-gwsport");
    if (!option && !port) continue;  // anything else is ignored
    // The next argument is taken whatever it looks like: in "-account -password x" the account
    // becomes "-password" and x is ignored.
    char* value = i + 1 < argc ? argv[++i] : nullptr;
    const std::string_view text = value ? value : "";
    if (port) {
      // A port that is no number counts as not given.
      const std::optional<int32_t> number = ParseDecimal(text);
      // A later port that is no number also cancels an earlier valid one.
      havePort = number.has_value();
      options.gatewayPort = number.value_or(0);
      continue;
    }
    (options.*option->field).assign(text);
    if (option->field == &LaunchOptions::gatewayAddress) haveAddress = true;
    // Has to follow the assignment above, because text still views these same bytes.
    if (option->field == &LaunchOptions::password && value) {
      volatile char* bytes = value;
      for (size_t k = 0; bytes[k] != 0; ++k) bytes[k] = 0;
    }
  }
  return haveAddress && havePort;
}
