// The battle state of a battle the server starts: an event battle takes its camps, opponents and
// follow-up events from the event's battle entry; a race lays its zone out from the race layout
// file and puts the participants on the battle grid.
#include <algorithm>

#include "base/globals.h"
#include "net/requests_services.h"
#include "platform/files.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/housing_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"
#include "world/scene/services/race_layout.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kRosterLimit = 255;
// Roles up to this level fighting alone meet one opponent of an event battle.
constexpr int32_t kSingleOpponentLevel = 500;

// The set-up values both kinds of battle store.
BattleStateSetup Header(const EnterBattleValues& v) {
  BattleStateSetup s;
  s.EventBattle = v.eventBattleFlag;
  s.OwnCamp = v.ownSide;
  s.RosterMode = v.sideByte;
  s.EventObject = uint16_t(v.objectIndex);
  s.JoinMode = v.subKind;
  s.OpponentNumber = v.battleValue;
  s.BattleKind = v.battleKind;
  s.MapId = v.battleMap;
  s.RandomBase = v.finalValue;
  // Whichever path sets the battle up, the entry says whether this client thinks for the NPCs.
  s.KindValue = v.kindValue;
  return s;
}

bool FillsRoster(uint8_t sideByte) {
  return sideByte == 0 || sideByte == 2;
}

// Sub-kinds 5 and 6 watch a battle, 8 is a special entry.
bool WatchOrSpecial(uint8_t subKind) {
  return subKind == 5 || subKind == 6 || subKind == 8;
}

// The battle entry the event object index names; none outside the effect table.
const TRusk_War* BattleEntryOf(int32_t objectIndex) {
  const TRusk_Effect* effect = Rusk_Event ? Rusk_Event->EffectTable.Find(objectIndex) : nullptr;
  return effect ? &effect->War : nullptr;
}

// The first list rules the first camp (its leader and time), the second the other camp.
void ReadCampRules(const TRusk_War& war, std::array<CampRule, 2>& camps) {
  for (const TRusk_WarTerm& t : war.ListA) {
    if (t.type == 1) camps[0].KillNpcKind = uint16_t(t.number);
    if (t.type == 2 && t.value >= 0 && t.value < 65536) camps[0].TimeLimitSec = uint16_t(t.value);
  }
  CampRule& other = camps[1];
  for (const TRusk_WarTerm& t : war.ListB) {
    switch (t.type) {
      case 1:
        other.KillNpcKind = uint16_t(t.number);
        break;
      case 2:
        if (t.value >= 0 && t.value < 256) other.RuleByte = uint8_t(t.value);
        break;
      case 3:
        other.TimeLimitSec = uint16_t(t.number);
        break;
      case 4:
        if (t.value2 >= 0 && t.value2 < 256) other.RuleGoalX = uint8_t(t.value2);
        if (t.value3 >= 0 && t.value3 < 256) other.RuleGoalY = uint8_t(t.value3);
        break;
      case 5:
        other.WeakenNpcKind = uint16_t(t.number);
        other.WeakenLife = t.value;
        break;
      default:
        break;
    }
  }
}

// A low-level role fighting alone meets only the first opponent.
bool SingleOpponent() {
  return wb_Role1 && wb_Role1->level <= kSingleOpponentLevel && !InParty();
}

void FillEventRoster(const TRusk_War& war, BattleStateSetup& s) {
  size_t count = std::min<size_t>(war.Fighters.size(), kRosterLimit);
  const bool single = SingleOpponent();
  if (single) count = std::min<size_t>(count, 1);
  int32_t total = 0;
  for (size_t i = 0; i < count; ++i) {
    const TRusk_WarFighter& f = war.Fighters[i];
    s.Roster.push_back({f.id, 0, 0, f.name.Text(), f.bytes[0], f.bytes[1]});
    total += f.bytes[1];
  }
  s.OpponentTotal = uint8_t(single ? 1 : std::min<int32_t>(total, kRosterLimit));
}

// Where the battle's result goes: the entry's success and failure events, or none; the server
// is told whether the result is awaited.
void SetEventContinuation(const EnterBattleValues& v, const TRusk_War& war) {
  if (!Rusk_Event) return;
  TRusk_EventPack& pack = *Rusk_Event;
  const bool noEvents = war.OnSuccess == -1 && war.OnFailure == -1;
  if (WatchOrSpecial(v.subKind) && (v.battleMap < 5601 || v.battleMap > 5708)) {
    pack.OnWin = pack.OnLose = -1;
  } else if (WatchOrSpecial(v.subKind) && (noEvents || v.subKind == 6)) {
    pack.WaitResult = false;
    if (auto* sender = ServiceSender()) sender->SendFlag36Set(5);
    return;
  } else {
    pack.OnWin = war.OnSuccess;
    pack.OnLose = war.OnFailure;
  }
  if (InParty() && !LeadsParty()) {
    pack.WaitResult = false;
  } else if (pack.OnWin == -1 && pack.OnLose == -1) {
    pack.WaitResult = false;
    if (auto* sender = ServiceSender()) sender->SendFlag36Set(5);
  } else {
    pack.WaitResult = true;
    if (auto* sender = ServiceSender()) sender->SendFlag36Clear(5);
  }
}

// The zone of a race map: the own man on a free layout cell, then the models in file order.
void LayOutRaceZone(int32_t layoutMap, const std::vector<RaceLayoutRecord>& models) {
  Reach<HousingPort>().LoadZoneLayout(layoutMap);
  for (const RaceLayoutRecord& r : models)
    Reach<HousingPort>().SelectZoneModel(r.model, r.byte1, r.byte2);
  Reach<HousingPort>().SetupZoneScene();
  Reach<HousingPort>().BuildWalkMask();
}

// The race participants on the battle grid; cells beyond the grid are skipped.
void PlaceRaceParticipants(BattleStateSetup& s) {
  if (!StageTables) return;
  constexpr uint16_t kGridLast = 250;
  for (size_t i = 1; i < StageTables->raceParticipants.size(); ++i) {
    const RaceParticipant& p = StageTables->raceParticipants[i];
    if (p.id == 0 || p.row > kGridLast || p.column > kGridLast) continue;
    s.GroundItems.push_back({uint8_t(p.row), uint8_t(p.column), uint16_t(p.id)});
    if (i > 1) s.MultiRacer = true;
  }
}

}  // namespace

std::string RosterEntryName(int32_t objectIndex, uint16_t npcNumber) {
  if (objectIndex != 0) {
    const bool held = Rusk_Objects && objectIndex > 0 && objectIndex < TRusk_objArray::kSlots;
    return held ? Rusk_Objects->Items[size_t(objectIndex)].Name.Text() : std::string();
  }
  if (!NpcTable) return {};
  const uint16_t index = NpcTable->FindNpcRecord(npcNumber);
  return index != 0 ? NpcTable->Record(index).Name() : std::string();
}

void Twb_SceneCtrl::PrepareEventBattle(const EnterBattleValues& v) {
  BattleStateSetup s = Header(v);
  const uint8_t ownCamp = v.ownSide == 2 ? 1 : 0;
  s.CampRules[ownCamp].EliminationRule = 1;
  const TRusk_War blank;
  const TRusk_War* entry = BattleEntryOf(v.objectIndex);
  const TRusk_War& war = entry ? *entry : blank;
  ReadCampRules(war, s.CampRules);
  s.WinnerCamp = v.winnerSide;
  const uint8_t kind = v.battleKind;
  if (kind == 1 || kind == 4 || kind == 8 || kind == 12) {
    s.FighterCount = war.Flag1;
    s.FighterFlag = war.Flag2;
    if (war.Flag2) s.FighterFlagByte = war.Flag3;
    if (FillsRoster(v.sideByte)) FillEventRoster(war, s);
  }
  Reach<BattlePort>().TLUMEK_Fight_SetUp(s);
  SetEventContinuation(v, war);
}

void Twb_SceneCtrl::PrepareRaceBattle(const EnterBattleValues& v) {
  BattleStateSetup s = Header(v);
  const Twb_Man* own = GetOwnMan();
  const int32_t ownId = own ? own->Id() : 0;
  int32_t map = v.battleMap;
  if (v.battleKind == 13 && map >= 999901 && map <= 999903) {
    map = RaceLayoutMap(map);
    s.OwnerId = ownId;
    LayOutRaceZone(map, {});
  } else if (v.battleKind == 13 && map == 13600) {
    map = 136;
  }
  if (HasRaceLayout(v.battleKind, map)) {
    map = RaceLayoutMap(map);
    s.OwnerId = ownId;
    LayOutRaceZone(
        map, ReadRaceLayout(platform::ProgramFolder() + RaceLayoutFileName(v.battleKind, map)));
    PlaceRaceParticipants(s);
  }
  s.MapId = map;
  s.CampRules[0].EliminationRule = 1;
  s.SingleSide = true;
  if (!WatchOrSpecial(v.subKind) && FillsRoster(v.sideByte)) {
    const uint16_t npcNumber = uint16_t(v.battleValue % 100000);
    s.Roster.push_back({kNpcFighterIdBase + v.battleValue, npcNumber, uint16_t(v.objectIndex),
                        RosterEntryName(v.objectIndex, npcNumber), 0, 1});
    s.OpponentTotal = 1;
  }
  Reach<BattlePort>().TLUMEK_Fight_SetUp(s);
}
