// The names of the earlier auction-item queries, kept newest first in "prlfile\LookUpItem.txt":
// the name prompt offers them as choices and the query adds to them.
#pragma once

#include <string>
#include <vector>

inline constexpr size_t kLookUpItemBytes = 30;
inline constexpr char kLookUpItemFile[] = "prlfile\\LookUpItem.txt";

// The file beside the other "prlfile" files, under the data root.
std::string LookUpItemPath();
// The file's lines, each cut to its first 30 bytes without splitting a double-byte character;
// none when the file cannot be read.
std::vector<std::string> LookUpItemLines();
