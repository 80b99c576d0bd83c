/*
 * Reads the whole file once, in the constructor, into a flat list of section, key and text;
 * lookups then search that list and never touch the file again.
 */
#include "app/ini_file.h"

#include "app/text_numbers.h"
#include "platform/files.h"

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Folds only the letters A to Z; other bytes have to match exactly.
bool SameIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

IniFile::IniFile(std::string_view fileName) {
  std::string content;
  if (!platform::ReadWholeFile(fileName, content)) return;
  std::string section;
  size_t pos = 0;
  while (pos < content.size()) {
    size_t end = content.find('\n', pos);
    // The last line may lack its line break.
    if (end == std::string::npos) end = content.size();
    const std::string_view line = Trim(std::string_view(content).substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // A header without its closing bracket is skipped, and the section before it stays in force.
      if (line.back() == ']') section = Trim(line.substr(1, line.size() - 2));
      continue;
    }
    // Only the first equals sign splits, so a value may contain more of them.
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    values_.push_back(
        {section, std::string(Trim(line.substr(0, eq))), std::string(Trim(line.substr(eq + 1)))});
  }
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t byDefault) const {
  for (const Value& value : values_) {
    if (SameIgnoreCase(value.section, section) && SameIgnoreCase(value.key, key)) {
      // The first match decides: if its text is no number, the default is returned even when a
      // later duplicate holds one.
      return ParseDecimal(value.text).value_or(byDefault);
    }
  }
  return byDefault;
}
