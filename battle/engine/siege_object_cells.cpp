// Which siege buildings stand on a cell: the layout's list the traps, the marks and the cost
// flood share, and the anchor cell the drawing and the trap report stand a building on.
#include <algorithm>
#include <string>

#include "base/file_log.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr uint8_t kFallen = 2;

}  // namespace

bool ObjectCovers(const BattleObject& o, int32_t row, int32_t column) {
  return row > int32_t(o.Row) - o.Rows && row <= o.Row && column > int32_t(o.Col) - o.Cols &&
         column <= o.Col;
}

int32_t TLUMEK_Fight::ObjectsInPlay() const {
  return std::clamp(ObjectCount, 0, kBattleObjects);
}

// The headquarters layout knows which of its objects cover a cell; the battle objects share
// its indexes. An index past the battle objects is the layout's fault: logged and passed over.
ObjectsOnCell TLUMEK_Fight::ObjectsAt(int32_t row, int32_t column) const {
  const LayoutHitList hits = Reach<HousingPort>().CollectObjectsAt(row, column);
  ObjectsOnCell found;
  const size_t listed = std::min<size_t>(hits.count, hits.objects.size());
  for (size_t k = 0; k < listed; ++k) {
    const int16_t i = hits.objects[k];
    if (i < 0 || i >= kBattleObjects) {
      WriteErrorLog("battle: layout lists object " + std::to_string(i) + " at (" +
                    std::to_string(row) + ", " + std::to_string(column) + "), passed over");
      continue;
    }
    found.index[size_t(found.count++)] = i;
  }
  return found;
}

bool TLUMEK_Fight::IsObjectAnchorCell(int32_t object, int32_t row, int32_t column) const {
  if (object < 0 || object >= kBattleObjects || !InGrid(row, column)) return false;
  const CellFlags& cell = CellFlagsAt(row, column);
  const BattleObject& o = BattleObjects[size_t(object)];
  return cell.Exists && cell.MoveCost < kUnreachable && o.Row == row && o.Col == column;
}

bool TLUMEK_Fight::IsUnderOwnBuilding(int32_t row, int32_t column, int32_t camp) const {
  for (const int16_t i : ObjectsAt(row, column)) {
    const BattleObject& o = BattleObjects[size_t(i)];
    if (o.State != kFallen && o.Camp == camp && !IsTrapKind(o.Kind)) return true;
  }
  return false;
}
