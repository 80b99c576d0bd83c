// The terrain scattered on a generated field and the cells a side may start on.
#include "base/list_has.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr uint8_t kSlowCost = 2;

}  // namespace

// Kind 0, a cell off the grid and a cell with a start mark are all left untouched, so scattered
// terrain cannot cover or block a marked start cell.
void TLUMEK_Fight::PlaceTerrain(uint8_t kind, uint8_t variant, int32_t row, int32_t column) {
  if (kind == 0 || !InGrid(row, column)) return;
  CellFlags& flags = CellFlagsAt(row, column);
  if (flags.StartSide != 0) return;
  CellRecord& record = CellRecordAt(row, column);
  record.Terrain = kind;
  record.TerrainVariant = variant;
  // Kind 1 can still be walked, at the slow cost; kinds 2 to 7 and 9 close the cell. Any other
  // kind is recorded on the cell but leaves its move cost as it was.
  if (kind == 1) flags.MoveCost = kSlowCost;
  else if ((kind >= 2 && kind <= 7) || kind == 9) flags.MoveCost = kUnreachable;
}

void TLUMEK_Fight::ScatterTerrain() {
  if (FieldType == 3 || FieldLayout > 1) return;
  // The band runs across the field: layout 1 along rows 19..29, layout 0 along columns.
  const bool rowBand = FieldLayout == 1;
  // Random indices are bytes: larger fields take them modulo 256.
  auto draw = [this](int32_t index, uint8_t modulus) {
    return BattleRandom(uint8_t(index & 0xFF), modulus);
  };
  const int32_t last = LastCell();
  for (int32_t i = 0; i <= last; ++i) {
    for (int32_t j = 0; j <= last; ++j) {
      if (!CellFlagsAt(i, j).Exists) continue;
      const int32_t band = rowBand ? i : j, cross = rowBand ? j : i;
      if (band < 19 || band > 29 || i < 2 || j < 2) continue;
      if (draw(3 * i + j, 6) != 0 || !ListHas({19, 20, 21, 28}, cross)) continue;
      // On row or column 28 only every fourth cell is kept: row 28, column 19 sums to 47, which
      // leaves 3 and passes; column 20 sums to 48 and is skipped.
      if ((i == 28 || j == 28) && (i + j) % 4 != 3) continue;
      // One draw picks the kind: 0..7 slow ground, 8..10 kind 3, 11..12 kind 9, above that kind 2.
      // The last two also depend on how far across the band the cell lies.
      const uint8_t r = draw(2 * i + j, 20);
      if (r <= 7) {
        PlaceTerrain(1, draw(2 * i + j, 4), i, j);
      } else if (r <= 10) {
        PlaceTerrain(3, draw(3 * i + j, 4), i, j);
      } else if (r <= 12) {
        if (ListHas({20, 21, 27}, cross)) PlaceTerrain(9, draw(4 * i + j, 4), i, j);
      } else if (ListHas({19, 20}, cross)) {
        if (FieldType == 2 && (cross != 20 || band % 2 != 0)) continue;
        PlaceTerrain(2, draw(5 * i + j, 4), i, j);
      }
    }
  }
}

bool TLUMEK_Fight::IsStartCellAllowed(int32_t row, int32_t column) const {
  const int32_t k = BattleKind;
  if (ListHas({1, 3, 6, 7, 8, 10, 12, 14, 29, 31, 32}, k) || (k >= 17 && k <= 27)) return true;
  // Must come before the line rule below, which would otherwise limit kind 4 on this field type
  // too.
  if (k == 4 && FieldType == 3) return true;
  if (k == 4 || k == 9) {
    if (FieldLayout == 0) return column == 17 || column == 31;
    if (FieldLayout == 1) return row == 17 || row == 31;
    return false;
  }
  if (ListHas({5, 11, 13, 15}, k)) return row == 20 || row == 93;
  return false;
}
