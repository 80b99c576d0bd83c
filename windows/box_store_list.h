// The storage box's list on the shared selection list: the stored items by name and count under
// the box's name, the count of kinds stored as its note; a left click takes one piece, a right
// click asks how many, hovering shows the item's tip (procedures the shell hands in).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/vorn_form.h"

struct BoxStoreLine {
  uint16_t id = 0;
  uint16_t count = 0;
  std::string name;
};

struct BoxStoreProcedures {
  ListProcedure takeOneFromBox;  // OnChoose
  ListProcedure askBoxCount;     // OnRightChoose
  ListProcedure showBoxItemTip;  // OnHover
};

// Box kinds 0 to 2; another kind is a RangeError.
void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoreLine>& lines,
                      const BoxStoreProcedures& procedures);
// Entry n (1-based) after a withdrawal, and the note with the kinds still listed.
void RewriteBoxStoreLine(int32_t entry, const BoxStoreLine& line, int32_t listed);
// "%-24s" name, "x ", count.
std::string BoxStoreLineText(const BoxStoreLine& line);
