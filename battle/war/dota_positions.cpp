// The sub-codes of message 252 that place fighters, keep the war map's markers and show short
// effects over fighters: a throw toward a cell, a fighter placed on a cell, the area markers of
// special NPC kinds, the towers' and bases' strength, the miss label.
#include <span>
#include <string>

#include "base/errors.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/miss_text.h"
#include "battle/protocol/roster_fill.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_fighters.h"
#include "battle/war/dota_towers.h"
#include "battle/war/war_hud_state.h"
#include "net/msg_fields.h"
#include "ui/ports/men_port.h"

namespace {

// [id:4]: the miss text over the fighter, drawn and ended as battle message 239's.
void RunMissLabel(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  if (!BattleState || BattleState->SlotCount == 0) return;
  const DotaFighter found = FindDotaFighter(*BattleState, id);
  if (found.fighter) ShowMissText(*found.fighter);
}

// The marker slot (1..5) an NPC kind selects, the kind stored, and whether its animation starts
// at a random frame (slots 1 and 3, frames 0 and 2 of the screen's three).
struct WarMarkerKind {
  int32_t npcKind;
  size_t slot;
  int32_t stored;
  int32_t frame;  // -1: none
};
constexpr WarMarkerKind kWarMarkerKinds[] = {{4086, 1, 60267, 0},  {4102, 2, 60269, -1},
                                             {4106, 3, 60270, 2},  {4116, 4, 60271, -1},
                                             {4158, 5, 60269, -1}, {4254, 5, 60269, -1}};
constexpr int32_t kWarMarkerFrames = 30;

const WarMarkerKind* WarMarkerOf(int32_t npcKind) {
  for (const WarMarkerKind& m : kWarMarkerKinds)
    if (m.npcKind == npcKind) return &m;
  return nullptr;
}

// [row:2][column:2][NPC kind:2][radius:1] into the kind's slot.
void SetWarMarker(MsgFieldReader& body) {
  const int32_t row = ReadDotaCell(body);
  const int32_t column = ReadDotaCell(body);
  const uint16_t npcKind = body.Word();
  const uint8_t radius = body.Byte();
  const WarMarkerKind* m = WarMarkerOf(npcKind);
  if (!m || !BattleScreen) return;
  TLUMEK::HeroEffect& e = BattleScreen->HeroEffects[m->slot - 1];
  e.Kind = m->stored;
  e.CentreRow = row;
  e.CentreColumn = column;
  e.Radius = radius;
  if (m->frame >= 0)
    BattleScreen->HeroEffectFrames[size_t(m->frame)] = SharedRandom(kWarMarkerFrames);
}

void RunMarkerSet(MsgFieldReader& body, uint8_t) {
  SetWarMarker(body);
}

// [row:2][column:2][NPC kind:2]: the kind's slot emptied.
void RunMarkerCleared(MsgFieldReader& body, uint8_t) {
  ReadDotaCell(body);
  ReadDotaCell(body);
  const WarMarkerKind* m = WarMarkerOf(body.Word());
  if (!m || !BattleScreen) return;
  TLUMEK::HeroEffect& e = BattleScreen->HeroEffects[m->slot - 1];
  e.Kind = e.CentreRow = e.CentreColumn = e.Radius = 0;
}

// All five slots emptied, then set from the records; a later record of a slot wins.
void RunMarkersReplaced(MsgFieldReader& body, uint8_t) {
  if (BattleScreen) BattleScreen->HeroEffects.fill({});
  while (!body.AtEnd()) SetWarMarker(body);
}

// [id:4][row:2][column:2]: the fighter stands on the cell; the own one's move marks go and the
// view follows it. Found or not, the next step marks ranges, cells and the result again.
void RunFighterPlaced(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const int32_t row = ReadDotaCell(body);
  const int32_t column = ReadDotaCell(body);
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  const DotaFighter found = fight.SlotCount > 0 ? FindDotaFighter(fight, id) : DotaFighter{};
  if (found.fighter) {
    Human& h = *found.fighter;
    const uint8_t size = found.npc ? h.SizeKind : 0;
    if (!found.npc) h.Hidden = 0;
    fight.RemoveOccupancy(1, h.CellY, h.CellX, h.Camp, size);
    h.CellY = uint8_t(row);
    h.CellX = uint8_t(column);
    AnchorAtCell(fight, h);
    if (found.npc) h.InUse = 1;
    if (h.Dead == 0) fight.AddOccupancy(1, h.CellY, h.CellX, h.Camp, size);
    if (!found.npc && id == Reach<MenPort>().OwnMan().id) {
      for (int32_t r = 0; r <= fight.LastCell(); ++r)
        for (int32_t c = 0; c <= fight.LastCell(); ++c) fight.CellRecordAt(r, c).MoveMark = 0;
      fight.CenterView(h.PosX, h.PosY);
    }
  }
  fight.PlayersMoved = fight.ResultCheckRequest = fight.RosterChanged = 1;
}

// [id:4][row:2][column:2][direction:1]: the fighter shows the throw of skill 801201 toward the
// cell; an NPC's gauge restarts, a player's does not.
void RunThrowShow(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const int32_t row = ReadDotaCell(body);
  const int32_t column = ReadDotaCell(body);
  const uint8_t direction = body.Byte();
  if (!BattleState || BattleState->SlotCount == 0) return;
  const DotaFighter found = FindDotaFighter(*BattleState, id);
  if (!found.fighter) return;
  constexpr int32_t kThrowSkill = 801201;
  Human& h = *found.fighter;
  if (!found.npc && h.StageFlagA != 0) h.StageFlagB = 1;
  if (found.npc || found.index > 0) h.ActionCode = 0;
  h.CurrentAction = found.npc ? 2 : 3;
  h.ActionPhase = 1;
  h.AttackSkill = kThrowSkill;
  h.ReachShape = found.npc ? 5 : 8;
  h.AimCellY = h.TargetCellY = uint8_t(row);
  h.AimCellX = h.TargetCellX = uint8_t(column);
  h.Direction = direction;
  if (found.npc) h.Gauge = 0;
}

// One record of 38: an NPC's slot, life and maximum life.
struct TowerLifeRecord {
  int32_t slot, life, maxLife;
};

constexpr size_t kTowerLifeBytes = 24;

// [NPC id:4][life:4][4 not read][maximum life:4][8 not read], read whole before it is applied.
TowerLifeRecord ReadTowerLife(MsgFieldReader& body) {
  if (body.Remaining() < kTowerLifeBytes)
    throw RangeError("war tower life record cut at " + std::to_string(body.Remaining()));
  MsgFieldReader record(body.Rest().substr(0, kTowerLifeBytes));
  body.Skip(kTowerLifeBytes);
  const int32_t id = record.Id();
  if (!IsNpcFighterId(id)) throw RangeError("war tower life for player id " + std::to_string(id));
  const int32_t slot = (id % kNpcFighterBase) / BattleFighters::kNpcSlotSpan;
  if (slot >= BattleFighters::kSlots)
    throw RangeError("war NPC fighter " + std::to_string(id) + " past the NPC slots");
  const int32_t life = record.Int();
  record.Skip(4);
  const int32_t maxLife = record.Int();
  if (life < 0 || maxLife < 0)
    throw RangeError("war tower life " + std::to_string(life) + "/" + std::to_string(maxLife));
  return {slot, life, maxLife};
}

// Records of the NPCs' lives; a tower listed alive is present from that record on. The HUD then
// draws the own map's towers, an absent one as (0, 0), and the area markers are all cleared.
void RunTowerLives(MsgFieldReader& body, uint8_t) {
  DotaTowersPresent present;
  while (!body.AtEnd()) {
    const TowerLifeRecord r = ReadTowerLife(body);
    if (!BattleState) continue;
    Human& npc = BattleState->Npcs[size_t(r.slot)];
    npc.Life = r.life;
    npc.MaxLife = r.maxLife;
    present.Note(npc, r.slot);
  }
  if (WarHud && BattleState)
    for (const DotaTowerBar& bar :
         DotaTowerBars(*BattleState, Reach<MenPort>().OwnMan().map, present))
      DrawTowerMarks(bar);
  if (BattleScreen) BattleScreen->HeroEffects.fill({});
}

constexpr DotaCase kPositionCases[] = {{33, RunThrowShow},       {34, RunFighterPlaced},
                                       {31, RunMarkerSet},       {32, RunMarkerCleared},
                                       {38, RunTowerLives},      {39, RunMarkersReplaced},
                                       {45, RunMissLabel}};

}  // namespace

std::span<const DotaCase> PositionCases() {
  return kPositionCases;
}
