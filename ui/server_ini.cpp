#include "ui/server_ini.h"

#include "platform/files.h"

std::optional<std::vector<ServerIniEntry>> ReadServerIni(size_t limit) {
  std::string text;
  if (!platform::ReadWholeFile(platform::ProgramFolder() + "server.ini", text)) return std::nullopt;
  std::vector<ServerIniEntry> entries;
  size_t start = 0;
  while (start < text.size() && entries.size() < limit) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    ServerIniEntry entry;
    const size_t first = line.find('*');
    entry.starred = first != std::string::npos;
    entry.name = line.substr(0, first);
    if (entry.starred) {
      const size_t second = line.find('*', first + 1);
      entry.key = line.substr(first + 1,
                              second == std::string::npos ? std::string::npos : second - first - 1);
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}
