// A wild horse that escaped its capture runs to its exit cell and, there, leaves the battle.
#include <cstdint>

#include "base/id_ranges.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr uint8_t kFleeStance = 7;

}  // namespace

void TLUMEK_Fight::TakeHorseFleeCell(int32_t npc, uint8_t& found, uint8_t& targetY,
                                     uint8_t& targetX) {
  Human& n = Npcs[size_t(npc)];
  if (n.HorseFleeing == 0 || !InRanges(kHorseKinds, n.NpcKind) || n.HorseFled != 0) return;
  // Without an exit cell on the field (none was found at the capture) the horse walks as usual.
  if (!InGrid(n.FleeCellY, n.FleeCellX) || n.FleeCellY > LastCell() || n.FleeCellX > LastCell() ||
      CellFlagsAt(n.FleeCellY, n.FleeCellX).ExitCell != 1)
    return;
  targetY = uint8_t(n.FleeCellY);
  targetX = uint8_t(n.FleeCellX);
  const CellRecord& cell = CellRecordAt(n.CellY, n.CellX);
  n.DestX = cell.PixelX - kAnchorDX;
  n.DestY = cell.PixelY - kAnchorDY;
  n.AiBehaviour = kFleeStance;
  n.TargetIndex = -1;
  found = 1;
}

void TLUMEK_Fight::CheckHorseFled(int32_t slot) {
  Human& n = Npcs[size_t(slot)];
  if (n.HorseFleeing == 0 || !InRanges(kHorseKinds, n.NpcKind) || n.LinkId != 0) return;
  if (!InGrid(n.CellY, n.CellX) || CellFlagsAt(n.CellY, n.CellX).ExitCell != 1) return;
  Reach<ChatPort>().AddNotice(n.Name + "逃跑", 0);
  n.HorseFleeing = 0;
  n.HorseFled = 1;
  n.InUse = 0;
  // The cells it held open again: nothing else takes a departed NPC off them.
  RemoveOccupancy(1, n.CellY, n.CellX, n.Camp, n.SizeKind);
  CountFighters();
  CountCamps();
  PlayersMoved = 1;
  ForceResult = 1;
  RosterChanged = 1;
}
