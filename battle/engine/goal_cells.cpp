// The objective items on the field: where the tiger tallies, the escort goods and the two race
// banners lie, kept as goal cells for the NPCs to walk to and the labels to show, and whether an
// aimed area covers the objective item of the objective battles.
#include <string>

#include "base/file_log.h"
#include "base/list_has.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"

namespace {

constexpr uint8_t kTallyKind = 5, kEscortKind = 7;
constexpr uint8_t kBannerKinds[] = {11, 13};
constexpr uint16_t kEscortGoods = 24025;
constexpr uint16_t kBannerA = 40421, kBannerB = 40422;
constexpr uint16_t kObjectiveItem = 40941;

bool IsTally(uint16_t item) {
  return (item >= 40421 && item <= 40425) || (item >= 33731 && item <= 33733);
}

// A cell the server names must lie on the field.
bool OnField(int32_t row, int32_t column, const char* operation) {
  if (TLUMEK_Fight::InGrid(row, column)) return true;
  WriteClientLog(std::string(operation) + ": cell (" + std::to_string(row) + ", " +
                 std::to_string(column) + ") is off the field, skipped");
  return false;
}

}  // namespace

void TLUMEK_Fight::NoteGroundItemPlaced(int32_t row, int32_t column) {
  if (!OnField(row, column, "NoteGroundItemPlaced")) return;
  const uint16_t item = CellRecordAt(row, column).ItemId;
  if (BattleKind == kTallyKind && IsTally(item)) {
    GoalCellY = uint8_t(row);
    GoalCellX = uint8_t(column);
    UpdateObjectSeeThrough();
  } else if (BattleKind == kEscortKind && item == kEscortGoods) {
    GoalCellY = uint8_t(row);
    GoalCellX = uint8_t(column);
  } else if (ListHas(kBannerKinds, BattleKind)) {
    if (item == kBannerA) {
      GoalItemACellY = uint8_t(row);
      GoalItemACellX = uint8_t(column);
    } else if (item == kBannerB) {
      GoalItemBCellY = uint8_t(row);
      GoalItemBCellX = uint8_t(column);
    }
    UpdateObjectSeeThrough();
  }
}

void TLUMEK_Fight::NoteGroundItemRemoved(int32_t row, int32_t column) {
  if (!OnField(row, column, "NoteGroundItemRemoved")) return;
  uint16_t& item = CellRecordAt(row, column).ItemId;
  if (BattleKind == kTallyKind && IsTally(item)) {
    GoalCellY = GoalCellX = 0;
    item = 0;
    UpdateObjectSeeThrough();
  } else if (BattleKind == kEscortKind && item == kEscortGoods) {
    // The goal stays on the cell the goods were taken from.
    GoalCellY = uint8_t(row);
    GoalCellX = uint8_t(column);
  } else if (ListHas(kBannerKinds, BattleKind)) {
    if (item == kBannerA || item == kBannerB) item = 0;
    UpdateObjectSeeThrough();
  }
}

bool TLUMEK_Fight::IsSpecialItemInEffect(int32_t row, int32_t column) const {
  if (!IsObjectiveBattle() || !InGrid(row, column)) return false;
  const CellRecord& cell = CellRecordAt(row, column);
  return cell.EffectMark != 0 && cell.ItemId == kObjectiveItem;
}
