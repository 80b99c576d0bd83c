// What the item transfer window knows of the items it moves: the building materials the
// headquarters take, with what one piece adds to each stock, and the medicinal materials the
// medicine chest keeps.
#pragma once

#include <cstdint>

// The four stocks of the headquarters, in the order the server lists them.
enum class StockMaterial : uint8_t { kWood, kStone, kSteel, kCharcoal };
inline constexpr int32_t kStockMaterials = 4;

struct MaterialWeight {
  bool material = false;  // false: the id adds to no stock
  StockMaterial stock = StockMaterial::kWood;
  int32_t weight = 0;
};

// The stock and weight of one donated piece of the id.
MaterialWeight MaterialOf(uint16_t id);
// The ids the headquarters donation takes.
bool IsDonatable(uint16_t id);
// The ids the medicine chest keeps.
bool IsMedicinalMaterial(uint16_t id);
