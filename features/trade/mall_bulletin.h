// The item mall's bulletin board, read from a text file: after the line holding "公告项目",
// each TAB-separated line whose first field is set begins an entry titled by its second field;
// the third field adds the entry's text in lines of at most 38 bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/globals.h"

struct TWex_Bulletin {
  std::string title;  // at most 60 bytes
  std::vector<std::string> lines;
};

inline constexpr size_t kBulletinTitleBytes = 60;
inline constexpr size_t kBulletinLineBytes = 38;

// The text cut into pieces of 38 bytes; a cut that would split a double-byte character moves
// back one byte.
std::vector<std::string> CutBulletinText(std::string_view text);

// The entries of the file's text.
std::vector<TWex_Bulletin> ParseBulletin(std::string_view text);

// Replaces the list with the file's entries; a missing or unreadable file leaves it as it was.
void LoadBulletin(const std::string& path, std::vector<TWex_Bulletin>& bulletin);
