// The own man as far as the scene reads him until the character model holds him: his id, the
// map he stands on, his position and his facing. Made and freed with the scene's managers.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/globals.h"

class TOwnMan {
 public:
  static constexpr size_t kBlockSize = 50;

  explicit TOwnMan(int32_t manId) : id(manId) {}
  // The man block of the role record: map, x and y; the facing becomes 4. RangeError when the
  // block is shorter than kBlockSize.
  void ReadAppearance(std::string_view block);

  int32_t id = 0;
  uint16_t map = 0;
  int32_t x = 0, y = 0;  // map pixels
  uint8_t facing = 4;
  // Set while the own man is kept away from encounter areas, NPCs and roaming monsters.
  uint8_t blocking = 0;
};

inline Global<TOwnMan> OwnMan;
