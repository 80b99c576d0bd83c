// The buildings' marks that follow the aim and the hall's surroundings, and how far each
// building's picture covers the cells behind it.
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "battle/stage/battle_screen.h"

uint8_t TLUMEK_Fight::ObjectCoverDepth(int32_t object) const {
  static constexpr struct {
    uint16_t kind;
    uint8_t depth;
  } kDepths[] = {{45001, 6},  {45006, 8},  {45007, 9},  {45010, 7},  {45019, 10},
                 {45020, 14}, {45023, 14}, {45024, 13}, {45025, 19}, {45026, 19},
                 {45027, 19}, {45028, 9},  {45029, 6}};
  constexpr uint8_t kOtherDepth = 4;
  if (object < 0 || object >= kBattleObjects) return kOtherDepth;
  const uint16_t kind = BattleObjects[size_t(object)].Kind;
  for (const auto& d : kDepths)
    if (d.kind == kind) return d.depth;
  return kOtherDepth;
}

void TLUMEK_Fight::MarkObjectsUnderAim() {
  if (!IsZoneBattle(BattleKind, MapId)) return;
  for (int32_t i = 0; i < ObjectsInPlay(); ++i) {
    BattleObject& o = BattleObjects[size_t(i)];
    o.UnderAim = o.Number != 0 && ObjectCovers(o, AimY, AimX);
  }
}

// The hall is looked for until it has been seen twice; buildings up to five rows and columns
// beyond its anchor are drawn as lying near it.
void TLUMEK_Fight::MarkObjectsNearHall() {
  if ((BattleKind != 5 && BattleKind != 15) || !BattleScreen) return;
  TLUMEK& stage = *BattleScreen;
  for (int32_t i = 0; i < ObjectsInPlay() && OutcomeDecided == 0; ++i) {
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
