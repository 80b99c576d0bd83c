// Turns a list into the shared selection list and shows it: the lists the server sends (codes
// 115, 121 and 144, and the sub-codes of families 181, 185 and 191) and the small menus the
// client builds itself (pseudo-code 255 with a sub-code from 100). Each kind sets the window's
// place, picture, title, headers, line position and colour and the option procedures, then
// decodes the data into lines. Kinds not listed do nothing.
#pragma once

#include <cstdint>
#include <string_view>

// `data` is the message after its code (and after the sub-code for the families), empty for
// the local menus. A record that runs past the end of the data is a RangeError: the lines added
// so far stay and the window is not shown.
void ShowServerList(uint8_t code, uint8_t subCode, std::string_view data);
