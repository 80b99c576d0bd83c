// Messages 211 and 212: a player or an NPC fighter walks or jumps to a cell; 211 also checks the
// own fighter's goal cells and lays a moved sect array anew.
#include <cmath>
#include <string>

#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/direction_to.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/fighter_lookups.h"
#include "net/commute.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr size_t kMoveIdAt = 0, kMoveCellYAt = 4, kMoveCellXAt = 5, kMoveJumpAt = 6,
                 kMoveJumpSize = 7;
constexpr uint8_t kMoveWalking = 1;
constexpr uint8_t kMovePlayers = 1, kMoveNpcs = 2;
constexpr uint8_t kMoveAllCells = 1;
constexpr int32_t kMoveFirstSectSkill = 4126;

// The supply depot's goal cell of a camp on the maps 1750 and 1751.
struct SupplyGoal {
  uint8_t camp;  // 3: every camp above 2
  uint8_t x, y;
};
constexpr SupplyGoal kSupplyGoals[] = {{1, 113, 117}, {2, 67, 38}, {3, 54, 70}};

bool OnSupplyGoal(const Human& own) {
  for (const SupplyGoal& g : kSupplyGoals) {
    const bool camp = g.camp == 3 ? own.Camp > 2 : own.Camp == g.camp;
    if (camp && own.CellX == g.x && own.CellY == g.y) return true;
  }
  return false;
}

// Battle kind 13 on map 9601: the row a camp flees the field from, columns 61..70.
bool OnEscapeRow(const Human& own) {
  const bool row = (own.Camp == 1 && own.CellY == 85) || (own.Camp == 2 && own.CellY == 27);
  return row && own.CellX >= 61 && own.CellX <= 70;
}

// The own fighter asks to act on its goal cell; a watched fighter is only named.
void ActOnGoal(const Human& own, const char* request, size_t size, const char* notice) {
  if (own.NpcKind == OwnRoleId()) {
    if (Commute) Commute->Send(std::string(request, size));
  } else {
    Reach<ChatPort>().AddNotice(own.Name + notice, 0);
  }
}

// The own fighter's goal cells, with its cell and camp before the move. The race finish of
// battle kind 11 is the result rules' alone.
void CheckGoalCells(const TLUMEK_Fight& state) {
  const Human& own = state.Players[0];
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  if ((map == 1750 || map == 1751) && OnSupplyGoal(own))
    ActOnGoal(own, "\x31\x1C\x05", 3, "传送至补给场");
  if (state.BattleKind == 13 && state.MapId == 9601 && OnEscapeRow(own))
    ActOnGoal(own, "\x9B\x1B", 2, "逃离战场");
}

// The walk or jump of a fighter of the array (1 players, 2 NPCs) toward the message's cell.
void WalkFighterTo(TLUMEK_Fight& state, const BattleMessage& message, int32_t index, uint8_t kind,
                   uint8_t size) {
  Human& h = *state.FighterRecord(kind, index);
  if (!TLUMEK_Fight::InGrid(h.CellY, h.CellX)) message.Fail("the mover stands off the field");
  // The target is read before the mover leaves its cell, so a message without a valid one
  // leaves it occupying the cell it stands on.
  const uint8_t y = message.CellByte(kMoveCellYAt), x = message.CellByte(kMoveCellXAt);
  state.FloodMoveCost(h.CellY, h.CellX, h.Camp, 0, h.MoveRange);
  state.RemoveOccupancy(kMoveAllCells, h.CellY, h.CellX, h.Camp, size);
  if (y != h.CellY || x != h.CellX) h.Gauge = 0;
  state.TracePath(y, x, index, kind, h.CellX, h.CellY);
  // The walk sets out from the cell left, whatever an earlier path left as the next point.
  h.WaypointX = CellPixelX(state, h.CellX, h.CellY);
  h.WaypointY = CellPixelY(state, h.CellX, h.CellY);
  const CellRecord& from = state.CellRecordAt(h.CellY, h.CellX);
  const CellRecord& to = state.CellRecordAt(y, x);
  h.Direction = DirectionTo(from.PixelX, from.PixelY, to.PixelX, to.PixelY, h.Direction);
  h.CellY = y;
  h.CellX = x;
  h.DestX = CellPixelX(state, x, y);
  h.DestY = CellPixelY(state, x, y);
  if (message.Size() == kMoveJumpSize) {
    h.JumpKind = message.Byte(kMoveJumpAt);
    // Without its path a jump flies straight at its cell.
    h.WaypointIndex = 0;
    h.WaypointX = h.DestX;
    h.WaypointY = h.DestY;
    h.JumpLength =
        int32_t(std::nearbyint(std::hypot(double(h.DestX) - h.RestX, double(h.DestY) - h.RestY)));
  }
  h.ActionCode = 0;
  h.CurrentAction = kMoveWalking;
  h.MoveResetByte = 0;
}

void AddOccupancyUnlessDead(TLUMEK_Fight& state, const Human& h, uint8_t size) {
  if (!h.Dead) state.AddOccupancy(kMoveAllCells, h.CellY, h.CellX, h.Camp, size);
}

// A player of the own camp carrying a sect array: its old cells are released and the array is
// laid again around its cell.
void RelaySectArray(TLUMEK_Fight& state, const BattleMessage& message, int32_t id) {
  const int32_t slot = FindListedPlayer(state, id);
  if (slot < 0) return;
  Human& h = state.Players[size_t(slot)];
  if (h.SectMarkSkill == 0 || h.Camp != state.Players[0].Camp) return;
  const int32_t k = h.SectMarkSkill / 100 - kMoveFirstSectSkill;
  if (k < 1 || k > 4) message.Fail("sect array " + std::to_string(h.SectMarkSkill));
  for (size_t j = 1; j <= 5; ++j) {
    const SectMarkCell& c = h.SectMarkCells[j];
    if (!TLUMEK_Fight::InGrid(c.Row, c.Column)) continue;
    int32_t& count = state.CellRecordAt(c.Row, c.Column).SectMarks[size_t(k)];
    if (count > 0) --count;
  }
  state.PlaceSectMarks(slot, k);
}

}  // namespace

void Receive211(TLUMEK_Fight& state, const BattleMessage& message) {
  const int32_t id = message.Long(kMoveIdAt);
  CheckGoalCells(state);
  // The own fighter in slot 0 walks by its own commands, never by this message.
  const int32_t slot = FindPlayerSlot(state, id, 1, int32_t(state.PlayerCount) - 1);
  if (slot >= 0) {
    WalkFighterTo(state, message, slot, kMovePlayers, 0);
    state.PlaceMercenaryAtMaster(slot);
    AddOccupancyUnlessDead(state, state.Players[size_t(slot)], 0);
    state.PlayersMoved = 1;
  }
  RelaySectArray(state, message, id);
}

void Receive212(TLUMEK_Fight& state, const BattleMessage& message) {
  const int32_t id = message.Long(kMoveIdAt);
  Human* npc = FindNpcFighter(state, message, id);
  if (!npc) return;
  const int32_t slot = int32_t(npc - state.Npcs.data());
  WalkFighterTo(state, message, slot, kMoveNpcs, npc->SizeKind);
  AddOccupancyUnlessDead(state, *npc, npc->SizeKind);
  state.NpcsMoved = 1;
}
