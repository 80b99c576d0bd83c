// The item-use families that answer with a window: numbered choice and server lists, the
// selection lists item use fills itself, feature windows, skill books and manuals, questions
// and prompts. The shell hands item use's families to UseWindowFamily first.
#pragma once

#include "windows/items/use/use_piece.h"

FamilyAnswer UseWindowFamily(ItemFamily family, const UsePiece& piece);
// The selection lists and the skill books and manuals (item_use_selection.cpp).
FamilyAnswer UseSelectionFamily(ItemFamily family, const UsePiece& piece);

// The inventory is hidden unless the shortcut bar used the piece.
void HideUnlessBar(const UsePiece& piece);
