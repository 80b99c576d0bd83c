// "server.ini" in the program folder: one server a line, its name, "*", its key (the address),
// optionally "*" and more that is ignored.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ServerIniEntry {
  std::string name;  // the bytes before the first "*" (the whole line without one)
  std::string key;   // up to the next "*" or the line's end
  bool starred = false;  // the line holds a "*"
};

// The first `limit` lines; nothing when the file is missing or unreadable.
std::optional<std::vector<ServerIniEntry>> ReadServerIni(size_t limit);
