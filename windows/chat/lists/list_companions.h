// What completes the selection list for the kinds that use it: the tab row's rebuild of the list
// from its packed text, and the two hover procedures that show the item of a line.
#pragma once

#include <cstdint>

class TVorn_Form;

// Rebuilds the lines for tab 1..4 ("武器", "防具", "其他", "原料") from the list's RawListText,
// 7-byte records [item:2][count:1][points:2][remaining:2]; a trailing part is ignored.
void RebuildTabList(TVorn_Form& list, uint8_t tab);
// Hover procedure of item lists: the pop-up for the line's item (Values, Values2, Values3),
// unless it already shows that line. Lines whose values do not fit an item piece show nothing.
void ShowLineItemTip(TVorn_Form& list, int32_t index);
// Hover procedure of delayed-tip lists: notes the line and the time; the list shows the tip
// once more than 400 ms have passed.
void ShowSharkGearTip(TVorn_Form& list, int32_t index);
