// Item use of the items that open the choice lists, the equipment slot lists and the
// guardian-deity windows. The shell answers their item families with this.
#pragma once

#include "windows/item_use_link.h"

// Opens the family's list or window; false when item use goes on with its general checks (a
// guardian item whose deity is missing). `handled` is false for the families it leaves alone.
bool UseChoiceListFamily(ItemFamily family, const UsePiece& piece, bool& handled);
