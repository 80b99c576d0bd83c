/*
 * Splits the server list into names and keys for its callers, keeping lines without a "*" as
 * entries too.
 */
#include "ui/server_ini.h"

#include "base/text_utils.h"
#include "platform/files.h"

std::optional<std::vector<ServerIniEntry>> ReadServerIni(size_t limit) {
  std::string text;
  if (!platform::ReadWholeFile(platform::ProgramFolder() + "server.ini", text)) return std::nullopt;
  std::vector<ServerIniEntry> entries;
  for (const std::string& line : SplitTextLines(text)) {
    // A limit of 0 gives an empty list, which differs from the nothing of an unreadable file.
    if (entries.size() >= limit) break;
    ServerIniEntry entry;
    const size_t first = line.find('*');
    entry.starred = first != std::string::npos;
    entry.name = line.substr(0, first);
    if (entry.starred) {
      const size_t second = line.find('*', first + 1);
      // For "north*key7*x" the stars are at 5 and 10, so 10 - 5 - 1 = 4 bytes are taken: "key7".
      entry.key = line.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}
