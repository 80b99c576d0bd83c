// The storage box's list on the shared selection list: the stored items by name and count under
// the box's name, the count of kinds stored as its note. A left click takes one piece out, a
// right click asks how many, hovering shows the item's pop-up. The list's records, the line of
// the last take and the quantity entered are kept for the handler of the box's replies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

class TVorn_Form;

struct BoxStoreLine {
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t byte = 0;
  uint16_t count = 0;
  std::string name;
};

struct BoxStoreTake {
  std::vector<BoxStoreLine> lines;
  int32_t choice = 0;    // the 1-based line of the last take
  int32_t quantity = 0;  // the last quantity entered
};

inline Global<BoxStoreTake> BoxStoreTakes;

// Box kinds 0 to 2; another kind is a RangeError.
void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoreLine>& lines);
// Entry n (1-based) after a withdrawal, and the note with the kinds still listed.
void RewriteBoxStoreLine(int32_t entry, const BoxStoreLine& line, int32_t listed);
// "%-24s" name, "x ", count.
std::string BoxStoreLineText(const BoxStoreLine& line);

void TakeOneFromBox(TVorn_Form& list, int32_t line);
void AskBoxCount(TVorn_Form& list, int32_t line);
// Runs the room checks before it looks at the answer; any answer but a refusal leaves the list
// modal again.
void TakeFromBoxEntered(TVorn_Form& list, bool ok, int32_t count);
void ShowBoxItemTip(TVorn_Form& list, int32_t index);
