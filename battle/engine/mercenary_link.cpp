// A player's mercenary tied to its master: linked when it enters (one of the pair leaves the
// field), the link undone when it leaves (the own fighter takes the field back at its cell).
#include <algorithm>
#include <cstdint>
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::LinkMercenary(int32_t npc) {
  if (npc < 0 || npc >= kSlots) return;
  Human& n = Npcs[size_t(npc)];
  if (n.NpcKind != Human::kMercenaryKind) return;
  for (int32_t i = 0; i < std::min<int32_t>(PlayerCount, kSlots); ++i) {
    Human& master = Players[size_t(i)];
    // A player's NpcKind holds its man id.
    if (master.NpcKind != n.LinkId) continue;
    master.LinkedNpc = npc;
    n.LinkIndex = i;
    n.CellY = master.CellY;
    n.CellX = master.CellX;
    break;
  }
  Human& own = Players[0];
  if (n.LinkId == own.ManId) {
    n.GaugeStepMs = own.GaugeStepMs;
    n.MoveRange = own.MoveRange;
    own.Hidden = 1;
  } else {
    n.Hidden = 1;
  }
}

void TLUMEK_Fight::ControlOwnMercenary(int32_t npc) {
  if (npc < 0 || npc >= kSlots) return;
  Human& n = Npcs[size_t(npc)];
  Human& own = Players[0];
  if (n.LinkId == own.ManId) {
    n.Hidden = 1;
    own.Hidden = 0;
    own.Gauge = n.Gauge;
    // The own fighter's cell counters move with it rather than being raised a second time:
    // they stood at its cell all along.
    if (InGrid(n.CellY, n.CellX)) {
      PlaceOwnFighterAtNpc(npc);
      own.PosX = n.PosX;
      own.PosY = n.PosY;
    } else {
      WriteErrorLog("battle: mercenary " + std::to_string(npc) +
                    " leaves from off the field; the own fighter stays on its cell");
    }
  }
  if (n.LinkIndex >= 0 && n.LinkIndex < kSlots) Players[size_t(n.LinkIndex)].LinkedNpc = -1;
  n.LinkIndex = -1;
  n.LinkId = 0;
}
