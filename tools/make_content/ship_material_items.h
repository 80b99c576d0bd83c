// The woods and irons a new ship is built from (the timber 44151 is a sample item of its own).
#pragma once

#include <vector>

#include "base/item_table.h"

std::vector<ItemDef> ShipMaterialItems();
