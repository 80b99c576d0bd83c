// The six pages of the command panel: each icon's picture name and hint, the numbers the icons
// and the shortcuts carry (page base + display index), and the mapping of those numbers onto
// the commands the dispatcher runs.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int32_t kCommandPages = 6;
// Page 1's last icon shows only while the role's GM switch is on.
inline constexpr int32_t kGmTalkIcon = 12;

// The base number of page 1..6 (1000, 2000, 3000, 4000, 5000, 8000); 0 for another page.
int32_t CommandPageBase(int32_t page);
// The page (1..6) of a base digit 1..5 or 8; 0 for another digit.
int32_t CommandPageOfDigit(int32_t digit);
// The icons of the page; page 1 has its last one only with the GM switch; 0 for another page.
int32_t CommandIconCount(int32_t page, bool gm);
// The icon's picture name and hint; empty outside the page's table.
std::string CommandPictureName(int32_t page, int32_t index);
std::string CommandHint(int32_t page, int32_t index);
// The picture of the page's tab, with the "s" of the simplified text.
std::string CommandTabPicture(int32_t page, bool simplified);
// What a drag of the icon stores: base + index, page 3's icons 10 and 11 as 3020 and 3021; -1
// past the icon count.
int32_t CommandDragNumber(int32_t page, int32_t index, bool gm);
// The command a clicked or stored number runs: pages 2 and 6 through their tables, the others
// unchanged; -1 for a number of page 2, 3 or 8 whose index lies past its table.
int32_t MapCommandNumber(int32_t number);
