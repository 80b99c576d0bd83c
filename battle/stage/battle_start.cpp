// The set-up that waits for the first tick of a battle, once the state and the field exist: the
// markers some kind-14 arenas start with and the opening view of the kinds centred on the own
// fighter.
#include <array>
#include <cstdint>

#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"

namespace {

constexpr uint8_t kMarkerArenaKind = 14;
constexpr int32_t kSupplyArenaMap = 1739700, kTorchArenaMap = 1739900;
constexpr int32_t kAnimatedList = 1, kItemList = 2;
// The torch arena's markers start at random frames of their 42-frame animation.
constexpr int32_t kTorchFrames = 42;

struct Cell {
  uint8_t column, row;
};
constexpr std::array<Cell, 4> kSupplyCells{{{35, 32}, {52, 53}, {51, 37}, {38, 51}}};

bool CentresOnOwnFighter(uint8_t kind) {
  return kind == 27 || kind == 28 || kind == 29 || kind == 31;
}

}  // namespace

void TLUMEK::AfterBattleStart() {
  if (StartPending == 0 || !BattleState) return;
  StartPending = 0;
  TLUMEK_Fight& fight = *BattleState;
  // A list the battle's messages filled already takes what room it has: EditMapMarker drops
  // (and logs) every marker past its 100th.
  if (fight.BattleKind == kMarkerArenaKind && fight.MapId == kSupplyArenaMap) {
    for (const Cell cell : kSupplyCells)
      fight.EditMapMarker(cell.column, cell.row, false, 1, kItemList);
  } else if (fight.BattleKind == kMarkerArenaKind && fight.MapId == kTorchArenaMap) {
    for (uint8_t column = 40; column <= 45; ++column) {
      for (uint8_t row = 37; row <= 42; ++row) {
        fight.EditMapMarker(column, row, false, uint16_t(SharedRandom(kTorchFrames)),
                            kAnimatedList);
      }
    }
    if (!HeroPictures[0]) LoadWarPictures();
  }
  if (CentresOnOwnFighter(fight.BattleKind)) {
    fight.CenterView(fight.Players[0].PosX, fight.Players[0].PosY);
  }
}
