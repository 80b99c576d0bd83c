// Item use from the inventory: a right press on a bag cell equips a piece of bags 1 and 2, and
// for bags 3 and 4 runs the chain of refusals, then the five id switches of the item families,
// the timed-effect items and finally the handling by the item's kind. Most ends send the use
// request; the families that open windows, lists, questions or send requests of their own go
// to the items port (UseFamily).
#pragma once

#include "windows/items/use/use_piece.h"

class Twb_ItemImage;

// A right press on a cell of the inventory window.
void RightPressItemCell(Twb_ItemImage& cell);
// Uses the piece as the press read it (from the entry's id 28408 check on).
void UseInventoryPiece(const UsePiece& piece);
