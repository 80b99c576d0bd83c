// The eight goods of the famous-family battle's war-loot shop as sample items: their records
// for "Dat\Item4.dat" and the look of their icons and large pictures.
#pragma once

#include <cstdint>
#include <vector>

#include "base/item_table.h"

class Canvas;

// The goods' records, in the shop's order: names long enough that each row's click rectangle
// (from its name to 16 pixels per name byte) is not empty.
std::vector<ItemDef> WarLootItems();
// Paints the good's look into a square of the given side; false for an item that is no good of
// the shop.
bool PaintWarLootItem(Canvas& c, uint16_t id, int side);
