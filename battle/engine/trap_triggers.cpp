// A fighter arriving on a cell springs the enemy traps lying there; the client that thinks for
// the NPCs decides it and reports each sprung trap (241).
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/siege_kinds.h"
#include "ui/ports/housing_port.h"

namespace {

constexpr uint8_t kTrapSprung = 2;
constexpr uint8_t kTrapReport = 241, kTrapSubject = 3;

}  // namespace

void TLUMEK_Fight::TriggerTrapsAt(uint8_t row, uint8_t column, uint8_t camp) {
  if (NpcThinker == 0 || !IsZoneBattle(BattleKind, MapId)) return;
  for (const int16_t d : ObjectsAt(row, column)) {
    BattleObject& trap = BattleObjects[size_t(d)];
    if (!IsTrapKind(trap.Kind) || trap.Camp == camp || trap.State != 0) continue;
    trap.AnimFrame = 0;
    // The layout drawer's trap animation starts again with the spring.
    Reach<HousingPort>().ClearDrawBuildingFlag();
    trap.FireState = kTrapSprung;
    SendBattleCommand(kTrapReport, kTrapSubject, d);
  }
}
