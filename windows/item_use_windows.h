// The item-use families that answer with a window: numbered choice and server lists, the
// selection lists item use fills itself, feature windows, skill books and manuals, questions
// and prompts. The shell hands item use's families to UseWindowFamily first.
#pragma once

#include "windows/item_use_link.h"

// kNotHeld: the family is not one of these; kDone: the press is used; kGoOn: the dispatch goes
// on with its general checks (for switch 5: the kind fallback).
enum class FamilyAnswer : uint8_t { kNotHeld, kDone, kGoOn };

FamilyAnswer UseWindowFamily(ItemFamily family, const UsePiece& piece);
// The selection lists and the skill books and manuals (item_use_selection.cpp).
FamilyAnswer UseSelectionFamily(ItemFamily family, const UsePiece& piece);

// The inventory is hidden unless the shortcut bar used the piece.
void HideUnlessBar(const UsePiece& piece);
