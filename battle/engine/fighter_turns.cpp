// What the battle messages and the frame ask of the placed fighters: turning one toward
// another, a horse's capture, re-anchoring after the drawing surface came back, the bar text of
// a few event battles, and the own fighter's neighbourhood and aimed building.
#include <cstdlib>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/id_ranges.h"
#include "base/port.h"
#include "battle/engine/battle_sender.h"
#include "battle/engine/battle_kinds.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "ui/ports/chat_port.h"

namespace {

constexpr uint8_t kTurnCode = 11, kTurnReport = 231;
constexpr size_t kTurnIdAt = 5;  // bytes 6..9 of the field
constexpr uint8_t kHorseFull = 14, kHorseFlees = 13;
constexpr int32_t kBarTextMaps[] = {645500, 645600, 819100};
constexpr uint8_t kSnapFirst = 3, kSnapLast = 6;

}  // namespace

// Turns the fighter at the slot toward the first fighter in use on the same side whose ManId
// matches the message. An id that matches nobody leaves the direction as it was.
void TLUMEK_Fight::TurnToward(uint8_t side, uint8_t code, const std::string& field, int32_t slot) {
  if (code != kTurnCode || side > 1) return;
  if (field.size() < kTurnIdAt + 4 || slot < 0 || slot >= kSlots) {
    WriteClientLog("battle: a turn message without a fighter id or with a bad slot is skipped");
    return;
  }
  const int32_t id = LoadLeI32(field.data() + kTurnIdAt);
  auto& fighters = side == 0 ? Players : Npcs;
  const int32_t count = side == 0 ? PlayerCount : NpcCount;
  Human& turning = fighters[size_t(slot)];
  for (int32_t k = 0; k < count && k < kSlots; ++k) {
    const Human& other = fighters[size_t(k)];
    if (!other.InUse || other.ManId != id) continue;
    turning.Direction =
        DirectionTo(turning.PosX, turning.PosY, other.PosX, other.PosY, turning.Direction);
    break;
  }
  // The report goes out even when no fighter matched: on side 0 only for the own fighter in slot
  // 0, on side 1 for whichever slot was named, as long as NpcThinker is set.
  if (side == 0 && slot == 0) SendBattleCommand(kTurnReport, 0, 0);
  if (side == 1 && NpcThinker) SendBattleCommand(kTurnReport, 0, 1);
}

void TLUMEK_Fight::CaptureHorse(uint8_t code, int32_t npc) {
  if (npc < 0 || npc >= kSlots) return;
  Human& horse = Npcs[size_t(npc)];
  if (!InRanges(kHorseKinds, horse.NpcKind)) return;
  if (code == kHorseFull) Reach<ChatPort>().AddNotice("拥有马的数量己达上限,无法再捕捉", 0);
  if (code != kHorseFlees) return;
  horse.HorseFleeing = 1;
  horse.HorseFled = 0;
  int32_t best = -1;
  for (int32_t row = 0; row <= LastCell(); ++row) {
    for (int32_t column = 0; column <= LastCell(); ++column) {
      const CellFlags& flags = CellFlagsAt(row, column);
      if (!flags.Exists || flags.ExitCell != 1) continue;
      // The strict comparison below keeps the first of several equally near exits in
      // row-then-column order; best stays -1 until one is found.
      const int32_t d = CellDistance(horse.CellY, horse.CellX, row, column);
      if (best >= 0 && d >= best) continue;
      best = d;
      horse.FleeCellY = row;
      horse.FleeCellX = column;
    }
  }
}

// A counter of 0 means nothing to do. Started at 1, two calls only count up, the calls at 3, 4, 5
// and 6 re-place the fighters, and the last of them sets it back to 0.
void TLUMEK_Fight::SnapFighters() {
  if (SnapCounter == 0) return;
  if (SnapCounter < kSnapFirst) {
    ++SnapCounter;
    return;
  }
  for (auto* fighters : {&Players, &Npcs}) {
    for (Human& f : *fighters) {
      if (!f.InUse) continue;
      const CellRecord& cell = CellRecordAt(f.CellY, f.CellX);
      // Position and destination get the same point, so no walking distance is left over from
      // before.
      f.PosX = f.DestX = cell.PixelX - kAnchorDX - ViewX;
      f.PosY = f.DestY = cell.PixelY - kAnchorDY - ViewY;
    }
  }
  RebuildFighterList();
  SnapCounter = SnapCounter >= kSnapLast ? 0 : SnapCounter + 1;
}

void TLUMEK_Fight::SaveBarText() {
  if (BattleKind != 14) return;
  for (const int32_t map : kBarTextMaps)
    if (map == MapId) return NotBuilt("ControlBarText");
}

// True for the own cell and its eight neighbours, diagonals included, since each axis is tested
// alone.
bool TLUMEK_Fight::IsNearOwnCell(int32_t cellY, int32_t cellX) const {
  const Human& own = Players[0];
  return std::abs(cellY - own.CellY) <= 1 && std::abs(cellX - own.CellX) <= 1;
}

bool TLUMEK_Fight::AimObjectAt(int32_t cellY, int32_t cellX) {
  for (int32_t i = 0; i < ObjectCount && i < kBattleObjects; ++i) {
    const BattleObject& o = BattleObjects[size_t(i)];
    if (!o.InUse) continue;
    // Row and Col are the object's highest covered cell, and its size extends toward lower
    // numbers: Row 10 with Rows 2 covers rows 9 and 10, not 8.
    if (cellY > o.Row || cellY <= o.Row - o.Rows || cellX > o.Col || cellX <= o.Col - o.Cols)
      continue;
    // The aim is the object's anchor cell, not the cell asked for, so different cells of one
    // object give the same aim.
    Players[0].AimCellY = uint8_t(o.Row);
    Players[0].AimCellX = uint8_t(o.Col);
    return true;
  }
  return false;
}
