// Each start of the client begins new daily logs, named by the moment they were opened; the
// oldest of them are removed at start-up so that the log folder keeps a bounded number.
#pragma once

#include <cstddef>
#include <string>

// Of each log, counting the file a start opens.
inline constexpr size_t kKeptLogFiles = 10;

// Removes the oldest "<baseName>_<y>_<m>_<d>_<h>_<min>_<s>_<ms>.log" files of the folder (the
// time in the name decides) until at most `keep` of them are left. Other files stay, and a file
// that cannot be removed is left where it is.
void RemoveOldLogs(const std::string& folder, const std::string& baseName, size_t keep);
