// The war mode's two data files, read again at every war start.
#pragma once

#include <string>

inline constexpr char kDotaHeroFile[] = "dat\\Dota.dat";
inline constexpr char kDotaNoteFile[] = "dat\\Dota_Note.DAT";
inline constexpr size_t kDotaHeroFileSize = 75123, kDotaNoteFileSize = 103020;

// Reads both files from the data folder into the tables. A missing hero file skips both, a
// missing note file only itself; a file shorter than its block is refused with a log line and
// the tables keep what they held; a longer one gives its first block.
void LoadDotaTables();
