// A player's mercenary keeps to its master: when the master moves, it walks to the same cell.
#include <string>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"

void TLUMEK_Fight::PlaceMercenaryAtMaster(int32_t player) {
  if (player < 0 || player >= kSlots) return;
  const Human& master = Players[size_t(player)];
  const int32_t m = master.LinkedNpc;
  if (m < 0 || m >= kSlots || Npcs[size_t(m)].NpcKind != Human::kMercenaryKind) return;
  if (!InGrid(master.CellY, master.CellX)) {
    WriteErrorLog("battle: player " + std::to_string(player) +
                  " stands off the field; its mercenary stays");
    return;
  }
  Human& n = Npcs[size_t(m)];
  n.CellY = master.CellY;
  n.CellX = master.CellX;
  n.Direction = master.Direction;
  const CellRecord& r = CellRecordAt(n.CellY, n.CellX);
  n.DestX = r.PixelX - kAnchorDX - ViewX;
  n.DestY = r.PixelY - kAnchorDY - ViewY;
  // The walk of the step moves the drawn position along to the master's cell.
  n.CurrentAction = 1;
  n.Arrived = 0;
}
