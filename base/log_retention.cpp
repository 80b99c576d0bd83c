#include "base/log_retention.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files.h"

namespace {

using LogTime = std::array<uint32_t, 7>;  // year, month, day, hour, minute, second, millisecond

// The time in the name of one of the base name's logs; false for any other name.
bool LogTimeOf(std::string_view name, std::string_view baseName, LogTime& time) {
  constexpr std::string_view kExtension = ".log";
  if (name.size() <= baseName.size() + kExtension.size() || !name.starts_with(baseName) ||
      name[baseName.size()] != '_' || !name.ends_with(kExtension)) {
    return false;
  }
  std::string_view rest =
      name.substr(baseName.size() + 1, name.size() - baseName.size() - 1 - kExtension.size());
  for (size_t i = 0; i < time.size(); ++i) {
    // No digits and a number too big for its field are both errors.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), time[i]);
    if (error != std::errc()) return false;
    rest.remove_prefix(size_t(end - rest.data()));
    const bool last = i + 1 == time.size();
    if (last != rest.empty() || (!last && rest.front() != '_')) return false;
    if (!last) rest.remove_prefix(1);
  }
  return true;
}

}  // namespace

void RemoveOldLogs(const std::string& folder, const std::string& baseName, size_t keep) {
  std::vector<std::pair<LogTime, std::string>> logs;
  for (const std::string& name : platform::ListDirectory(folder)) {
    LogTime time;
    if (LogTimeOf(name, baseName, time)) logs.emplace_back(time, name);
  }
  std::sort(logs.begin(), logs.end());
  for (size_t i = 0; i + keep < logs.size(); ++i)
    platform::DeleteFile(folder + "/" + logs[i].second);
}
