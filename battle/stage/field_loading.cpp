// A battle's field is built once, when the entry and the battle's first data are both in: the
// field by battle kind, the kind's set-ups, the battle set-up and the opening reports.
#include <string>

#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/sea_monsters.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/large_object_scene.h"
#include "ui/wb_cursor.h"

namespace {

constexpr uint8_t kScriptedBattle = 3;

// The opening reports: the field's cells (217), the battle and grid (210), the NPC roster
// (218) and the set-up value (219).
constexpr uint8_t kOpeningReports[] = {217, 210, 218, 219};
constexpr uint8_t kWatchReport = 238, kPlacementReport = 227;

}  // namespace

void TLUMEK::LoadBattleField() {
  if (!EnterDone || !FieldDataArrived || !BattleState) return;
  EnterDone = FieldDataArrived = 0;
  TLUMEK_Fight& state = *BattleState;
  const int32_t kind = state.BattleKind, map = state.MapId;
  if (kind == kScriptedBattle) {
    LoadMapTables("rol\\" + std::to_string(map) + ".xxx");
  } else if (!ListHas({0, 2, 16}, kind)) {
    LoadFieldScene(map);
  }
  if (kind == 4) state.ScatterTerrain();
  if (IsZoneBattle(kind, map)) state.SetupBattleObjects();
  if (kind == kSeaBattle) {
    // A surface made anew since the ship left port freed the monster sets; load what is missing.
    LoadMonsterPictures();
    SetupLargeObjects(state);
  }
  state.SetupBattle();
  if (ListHas({13, 14, 20}, kind)) state.BlockFixedCells();
  if (kind == 5 && (map == 9608 || map == 9612)) {
    state.CellFlagsAt(88, 93).MoveCost = kUnreachable;
    state.CellFlagsAt(119, 93).MoveCost = kUnreachable;
  }
  const bool watching = ListHas({5, 6, 8}, state.JoinMode);
  if (state.NpcThinker && !watching && !ListHas({14, 20}, state.JoinMode)) {
    for (uint8_t code : kOpeningReports) SendBattleCommand(code, 0, 0);
  }
  if (watching) SendBattleCommand(kWatchReport, 0, 0);
  if (Cursor) Cursor->CancelCarry();
  if (ListHas({11, 13, 15, 29}, kind)) SendBattleCommand(kPlacementReport, 0, 0);
}
