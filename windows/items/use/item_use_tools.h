// The work tools and target items that item use hands to the own role: a tool is taken in the
// hand for work on the map, a target item for a click on an NPC. The shell answers their item
// families with this.
#pragma once

#include "windows/items/use/use_piece.h"

// Uses the piece of a tool family (map work tools, both fishing rods, item-action targets);
// false for the other families, which it leaves alone.
bool UseToolFamily(ItemFamily family, const UsePiece& piece);

// What a family of the map targets, advanced tools, composition tools and direct requests did.
FamilyAnswer UseTargetFamily(ItemFamily family, const UsePiece& piece);
