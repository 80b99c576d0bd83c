// Item use from the shortcut bar: a right press on quick slot 0..7 runs item use for the piece
// the slot stands for, with the bar's own frame of refusals, the piece looked up in the bags
// (a piece no longer held erases the slot) and the bar's own handling by item kind.
#pragma once

#include <cstdint>

void UseQuickSlot(int32_t slot);
