/*
 * Sets which cells of the sea block map are blocked around the two water gates. A gate is found by
 * its exact map point, its state picks a pattern, and the pattern is written cell by cell into the
 * map's bit table. The whole 12 by 11 area is rewritten each time, so nothing of the former state
 * stays behind.
 */
#include "features/sea/base/gate_passability.h"

#include <array>

#include "world/scene/events/rusk_draw.h"
#include "world/scene/normal_map.h"

namespace {

constexpr int32_t kGateColumns = 12, kGateRows = 11;

struct GateArea {
  int32_t x, y;  // the gate's point in map pixels
  int32_t column, row;  // the area's top-left block cell
};
constexpr GateArea kWaterGate1{5344, 5584, 105, 109};
constexpr GateArea kWaterGate2{4816, 5966, 94, 117};

// Blocked cells of each state, a row of the area a mask with bit c for column c.
using GatePattern = std::array<uint16_t, kGateRows>;
// Indexed by state. In a row, 0x007 blocks columns 0 to 2 of the area and 0xE00 columns 9 to 11.
constexpr std::array<GatePattern, 3> kGatePatterns = {{
    {0x000, 0x002, 0x007, 0x007, 0x007, 0x006, 0x000, 0xE00, 0xE00, 0xE00, 0x000},
    {0x003, 0x00F, 0x00F, 0x01F, 0x07F, 0x7FC, 0xFF0, 0xFC0, 0xF80, 0xE00, 0x000},
    {0x007, 0x01F, 0x01F, 0x01F, 0xC1F, 0xC0E, 0xC00, 0xE00, 0xE00, 0xE00, 0x000},
}};

}  // namespace

uint8_t GateAtPoint(int32_t x, int32_t y) {
  if (x == kWaterGate1.x && y == kWaterGate1.y) return 1;
  if (x == kWaterGate2.x && y == kWaterGate2.y) return 2;
  return 0;
}

void SetBlockCell(NormalMap& map, int32_t column, int32_t row, bool blocked) {
  // Block cells are three to a map unit in both directions; cells outside the map or the table are
  // ignored.
  if (column < 0 || row < 0 || column >= 3 * map.width || row >= 3 * map.height) return;
  if (column >= NormalMap::kMaxColumns || row >= NormalMap::kMaxRows) return;
  // Eight columns share a byte, and rows follow each other within a column group: column 105, row
  // 109 is bit 1 of byte 13 * kSeaByteRows + 109.
  uint8_t& bits = map.seaBlockBits.at(size_t(column / 8) * NormalMap::kSeaByteRows + size_t(row));
  const auto bit = uint8_t(1u << (column % 8));
  bits = blocked ? uint8_t(bits | bit) : uint8_t(bits & ~bit);
}

void ApplyGatePattern(NormalMap& map, uint8_t gate, uint8_t state) {
  const GateArea& area = gate == 1 ? kWaterGate1 : kWaterGate2;
  // A state of 3 or more has no pattern, which frees every cell of the area.
  const GatePattern* pattern = state < kGatePatterns.size() ? &kGatePatterns[state] : nullptr;
  for (int32_t r = 0; r < kGateRows; ++r) {
    for (int32_t c = 0; c < kGateColumns; ++c) {
      const bool blocked = pattern && ((*pattern)[size_t(r)] >> c & 1) != 0;
      SetBlockCell(map, area.column + c, area.row + r, blocked);
    }
  }
}

void SetGatePassability(uint8_t state, int32_t x, int32_t y) {
  if (GroundDrawer) ApplyGatePattern(GroundDrawer->map, GateAtPoint(x, y), state);
}
