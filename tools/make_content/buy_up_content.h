// The home buy-up stall's content: the stall window with its catalogue side, the panel of its
// order cells, the order window in both text settings, and goods that stalls buy.
#pragma once

#include <vector>

#include "base/item_table.h"

class FontFace;
class MrgWriter;

void AddBuyUpPictures(MrgWriter& menu, FontFace& face);
// Goods of the kinds a stall may buy (class 1, ids 44001 on), with icons.
std::vector<ItemDef> BuyUpGoodItems();
