// The buildings' marks that follow the aim and the hall's surroundings.
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/stage/battle_screen.h"

namespace {

bool Covers(const BattleObject& o, int32_t row, int32_t column) {
  return row > int32_t(o.Row) - o.Rows && row <= o.Row && column > int32_t(o.Col) - o.Cols &&
         column <= o.Col;
}

int32_t UsedObjects(int32_t count) {
  return count < 0 ? 0 : count > kBattleObjects ? kBattleObjects : count;
}

}  // namespace

void TLUMEK_Fight::MarkObjectsUnderAim() {
  if (!IsZoneBattle(BattleKind, MapId)) return;
  for (int32_t i = 0; i < UsedObjects(ObjectCount); ++i) {
    BattleObject& o = BattleObjects[size_t(i)];
    o.UnderAim = o.Number != 0 && Covers(o, AimY, AimX);
  }
}

// The hall is looked for until it has been seen twice; buildings up to five rows and columns
// beyond its anchor are drawn as lying near it.
void TLUMEK_Fight::MarkObjectsNearHall() {
  if ((BattleKind != 5 && BattleKind != 15) || !BattleScreen) return;
  TLUMEK& stage = *BattleScreen;
  for (int32_t i = 0; i < UsedObjects(ObjectCount) && OutcomeDecided == 0; ++i) {
    BattleObject& o = BattleObjects[size_t(i)];
    if (o.Number == 0) continue;
    if (IsHallKind(o.Kind) && o.Row > 0 && o.Col > 0) {
      stage.HallRow = o.Row;
      stage.HallCol = o.Col;
      if (stage.HallSightings < 2) ++stage.HallSightings;
    }
    const int32_t rows = int32_t(o.Row) - stage.HallRow, cols = int32_t(o.Col) - stage.HallCol;
    if (stage.HallRow != 0 && stage.HallCol != 0 && rows >= 0 && rows <= 5 && cols >= 0 &&
        cols <= 5)
      o.NearHall = 1;
  }
  if (stage.HallSightings == 2) stage.ObjectsPlaced = 1;
}
