// The sub-codes of message 252 that let fighters join and leave: a fighter leaving, an NPC
// joining, heroes entering or coming back, the own hero re-entering at a cell, the own fighter
// ready at once, the own fighter leaving the field to watch.
#include <algorithm>
#include <span>
#include <string>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/fighter_death.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/npc_arrivals.h"
#include "battle/protocol/roster_fill.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_entry.h"
#include "battle/war/dota_fighters.h"
#include "battle/war/dota_hero_fighter.h"
#include "battle/war/dota_tables.h"
#include "battle/war/dota_towers.h"
#include "battle/war/war_hud_state.h"
#include "net/msg_fields.h"
#include "ui/ports/men_port.h"
#include "world/role/rules/match_battle.h"

namespace {

constexpr int32_t kJoinLastCell = 250;
constexpr uint8_t kJoinEveryCell = 1;  // occupancy on every cell of the fighter

struct JoinMapRange {
  int32_t first, last;
  bool Holds(int32_t map) const { return map >= first && map <= last; }
};
// The family-B maps, where the own hero's effect flags go with it.
constexpr JoinMapRange kJoinFamilyBMaps = {17011, 17090};
// The maps with war pictures of their own.
constexpr JoinMapRange kJoinPictureMaps = {17001, 17003};
// The maps where the own hero's re-entry enters the battle screen again.
constexpr JoinMapRange kReentryMaps[] = {{17001, 17003}, {17128, 17129}, {17164, 17172},
                                         {17174, 17175}, {17316, 17333}, {17339, 17341}};

// ---- A fighter leaves (30) ----

// The record keeps nothing of the fighter: no ids, name, life or look; dead, off the field, its
// action and what a death clears of it gone.
void EmptyLeavingRecord(Human& h) {
  h.DestX = h.DestY = h.PosX = h.PosY = 0;
  h.CellY = h.CellX = 0;
  h.NpcKind = h.ManId = h.LinkId = 0;
  h.LinkIndex = -1;
  h.Name.clear();
  h.MaxLife = 0;
  h.Look = h.RoleKind = 0;
  h.HeroSlot = 0;
  ClearDeadFighter(h);
}

// The own fighter leaving ends the battle for this client; its minimap mark goes, and on the
// family-B maps its effect flags and the HUD's effect icons with it.
void PlayerLeaves(TLUMEK_Fight& fight, int32_t index, int32_t id) {
  Human& h = fight.Players[size_t(index)];
  fight.AddTrailMark(kPlayerRecords, index);
  h.InUse = 0;
  if (index == 0) fight.StepHalted = 1;
  fight.RemoveOccupancy(kJoinEveryCell, h.CellY, h.CellX, h.Camp, 0);
  // Without the HUD only the minimap step is skipped.
  if (WarHud) ClearMapMark(*WarHud, id);
  fight.ForceResult = 1;
  EmptyLeavingRecord(h);
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  if (!kJoinFamilyBMaps.Holds(own.map) || id != own.id || DotaHeroPlace(id) == 0) return;
  h.EffectFlags.fill(0);
  if (!WarHud) return;
  WarHud->EffectPics.fill(0);
  WarHud->EffectCount = 0;
}

// A leaving mercenary gives its master the field back; a tower of the own map is no longer
// tracked and its bar drops to nothing.
void NpcLeaves(TLUMEK_Fight& fight, int32_t slot) {
  Human& h = fight.Npcs[size_t(slot)];
  fight.AddTrailMark(kNpcRecords, slot);
  h.InUse = 0;
  fight.RemoveOccupancy(kJoinEveryCell, h.CellY, h.CellX, h.Camp, h.SizeKind);
  if (h.NpcKind == kMercenaryKind) fight.ControlOwnMercenary(slot);
  if (const int32_t tower = DotaTowerOnMap(Reach<MenPort>().OwnMan().map, h.NpcKind)) {
    if (BattleScreen) BattleScreen->TrackedNpcs[size_t(tower - 1)] = -1;
    if (WarHud) DrawTowerMarks({slot, 0, tower});
  }
  EmptyLeavingRecord(h);
  h.EffectFlags.fill(0);
}

// [id:4]: the fighter leaves; found or not, the battle counts again.
void RunFighterLeaves(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Id();
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  if (fight.SlotCount > 0) {
    const DotaFighter found = FindDotaFighter(fight, id);
    if (found.fighter && found.npc) NpcLeaves(fight, found.index);
    else if (found.fighter) PlayerLeaves(fight, found.index, id);
  }
  RecountDotaBattle(fight);
}

// ---- An NPC joins (35) ----

uint8_t JoinCellByte(MsgFieldReader& body) {
  const uint8_t cell = body.Byte();
  if (cell > kJoinLastCell) throw RangeError("war joining cell " + std::to_string(cell));
  return cell;
}

struct NpcJoining {
  int32_t id = 0, slot = 0;
  uint8_t camp = 0, row = 0, column = 0, direction = 0, moveRange = 0;
  int32_t ownerId = 0, life = 0, maxLife = 0;
};

constexpr size_t kNpcJoiningBytes = 34;
constexpr int32_t kFirstObjectId = 200000000;  // owner ids from here name no player

// [id:4][camp][row][column][direction][1][move range][owner:4][life:4][4][maximum life:4][8],
// read and checked whole before the slot changes.
NpcJoining ReadNpcJoining(MsgFieldReader& body) {
  if (body.Remaining() < kNpcJoiningBytes)
    throw RangeError("war NPC joining cut at " + std::to_string(body.Remaining()));
  NpcJoining j;
  j.id = body.Id();
  if (!IsNpcFighterId(j.id)) throw RangeError("war NPC joining as player " + std::to_string(j.id));
  j.slot = (j.id % kNpcFighterBase) / BattleFighters::kNpcSlotSpan;
  if (j.slot >= BattleFighters::kSlots)
    throw RangeError("war NPC fighter " + std::to_string(j.id) + " past the NPC slots");
  j.camp = body.Byte();
  j.row = JoinCellByte(body);
  j.column = JoinCellByte(body);
  j.direction = body.Byte();
  body.Skip(1);
  j.moveRange = body.Byte();
  j.ownerId = body.Int();
  j.life = body.Int();
  body.Skip(4);
  j.maxLife = body.Int();
  body.Skip(8);
  if (j.life < 0 || j.maxLife < 0)
    throw RangeError("war NPC life " + std::to_string(j.life) + "/" + std::to_string(j.maxLife));
  return j;
}

// A tower records its slot; off the tower maps no tower is tracked.
void TrackJoiningTower(int32_t slot, int32_t kind) {
  const int32_t tower = DotaTowerOfKind(kind);
  if (!BattleScreen || tower == 0) return;
  BattleScreen->TrackedNpcs[size_t(tower - 1)] = slot;
  if (!IsDotaTowerMap(Reach<MenPort>().OwnMan().map)) BattleScreen->TrackedNpcs.fill(-1);
}

int32_t OwnerSlotOf(const TLUMEK_Fight& fight, int32_t ownerId) {
  if (ownerId == 0 || ownerId >= kFirstObjectId) return -1;
  for (int32_t i = 0; i < std::min<int32_t>(fight.PlayerCount, BattleFighters::kSlots); ++i)
    if (fight.Players[size_t(i)].ManId == ownerId) return i;
  return -1;
}

// The NPC takes its kind's table values, then the message's camp, cell, owner and life.
void RunNpcJoins(MsgFieldReader& body, uint8_t) {
  const NpcJoining j = ReadNpcJoining(body);
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  Human& npc = fight.Npcs[size_t(j.slot)];
  npc.InUse = 1;
  npc.ManId = j.id;
  npc.NpcKind = j.id % BattleFighters::kNpcSlotSpan;
  TrackJoiningTower(j.slot, npc.NpcKind);
  const NpcTableValues table = TakeNpcTableValues(fight, j.slot);
  npc.Name = npc.NpcKind == fight.LastKillKind ? fight.LastKillName : table.Name;
  npc.Life = table.Life;
  npc.Dead = 0;
  npc.Camp = j.camp;
  fight.RaiseCampCount(j.camp);
  const BattleMasks masks = fight.ReportMasks();
  npc.CellY = j.row;
  npc.CellX = j.column;
  npc.MaskedCellY = j.row ^ masks.cellY;
  npc.MaskedCellX = j.column ^ masks.cellX;
  npc.Direction = j.direction;
  npc.Statuses.fill(0);
  npc.GaugeStepMs = 1;
  npc.MoveRange = j.moveRange;
  npc.LinkId = j.ownerId;
  npc.TargetIndex = -1;
  npc.TargetKind = 0;
  npc.Hidden = 0;
  npc.LinkIndex = OwnerSlotOf(fight, j.ownerId);
  fight.LinkMercenary(j.slot);
  AnchorAtCell(fight, npc);
  npc.Life = j.life;
  npc.MaxLife = j.maxLife;
  if (npc.NpcKind == kMercenaryKind && npc.LinkId == fight.Players[0].ManId)
    fight.CenterView(npc.PosX, npc.PosY);
  fight.ResetResultWait(j.camp);
  RefreshAiProfile(fight, j.slot);
  fight.CountFighters();
  fight.PlayersMoved = fight.ResultCheckRequest = fight.RosterChanged = 1;
}

// ---- Heroes enter (36, 37) ----

constexpr uint8_t kHeroesEnterWithPanel = 36;

void RefuseNegativeVitals(const DotaHero& hero) {
  if (hero.Life < 0 || hero.MaxLife < 0 || hero.InnerForce < 0)
    throw RangeError("war hero vitals " + std::to_string(hero.Life) + "/" +
                     std::to_string(hero.MaxLife) + ", inner force " +
                     std::to_string(hero.InnerForce));
}

// The own hero becomes the viewed one with its skill places; its own record also shows each
// place at its learned level (0 as 1) and arms the normal clicks.
void ShowEnteredOwnHero(WarHudState& hud, int32_t ownId, bool ownRecord) {
  const int32_t place = DotaHeroPlace(ownId);
  if (place == 0) return;
  hud.ViewHero = hud.OwnHero = uint8_t(place);
  FillSkillPlaces(hud);
  if (!ownRecord) return;
  hud.ClickMode = WarHudState::kNormal;
  const DotaHero& hero = DotaHeroAt(place);
  for (int32_t skill = 1; skill <= 4; ++skill)
    FillSkillPlace(hud, skill, std::max<int32_t>(1, hero.SkillLevels[size_t(skill - 1)]));
}

// Records [id:4][summary 48][vitals 16][position 8][items 18]: the hero's place takes them and
// its player becomes a fighter (the own man record 0, another a free record; none free: the
// place only). A record for no place is read and skipped.
void RunHeroesEnter(MsgFieldReader& body, uint8_t sub) {
  const int32_t ownId = Reach<MenPort>().OwnMan().id;
  while (!body.AtEnd()) {
    const int32_t id = body.Id();
    const int32_t place = DotaHeroPlace(id);
    DotaHero hero = place != 0 ? DotaHeroAt(place) : DotaHero{};
    ReadDotaSummary(body, hero);
    ReadDotaVitals(body, hero);
    ReadDotaPosition(body, hero);
    ReadDotaItems(body, hero);
    RefuseNegativeVitals(hero);
    if (place == 0) continue;
    DotaHeroAt(place) = hero;
    if (BattleState && !IsNpcFighterId(id)) {
      const int32_t k = HeroFighterIndex(*BattleState, id, ownId);
      // The own fighter's cell is not counted as occupied here.
      if (k >= 0) SetUpHeroFighter(*BattleState, k, place, k > 0);
    }
    if (BattleScreen) BattleScreen->FieldDataArrived = 1;
    if (BattleState) RecountDotaBattle(*BattleState);
    if (sub == kHeroesEnterWithPanel && WarHud) ShowEnteredOwnHero(*WarHud, ownId, id == ownId);
  }
}

// ---- The own hero re-enters at a cell (42) ----

bool ReentersBattle(int32_t map) {
  return std::any_of(std::begin(kReentryMaps), std::end(kReentryMaps),
                     [map](const JoinMapRange& r) { return r.Holds(map); });
}

// [row:2][column:2][option:1]: the battle screen entered again on the maps that have one, the
// own hero's place moved to the cell, the NPCs' targets and actions dropped, the own fighter
// set up from its place; option 1 makes this client think for the NPCs. Without a hero place
// for the own fighter the message is refused before anything changes.
void RunOwnReentry(MsgFieldReader& body, uint8_t) {
  const int16_t row = ReadDotaCell(body);
  const int16_t column = ReadDotaCell(body);
  const uint8_t option = body.Byte();
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  const int32_t ownPlace = DotaHeroPlace(own.id);
  const int32_t keptSlot = BattleState ? BattleState->Players[0].HeroSlot : 0;
  if (ownPlace == 0 && keptSlot == 0)
    throw RangeError("war re-entry of " + std::to_string(own.id) + " without a hero place");
  if (ReentersBattle(own.map)) EnterDotaBattle(own.map * 100);
  if (kJoinPictureMaps.Holds(own.map) && BattleScreen) BattleScreen->LoadWarPictures();
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  Human& self = fight.Players[0];
  if (ownPlace != 0) self.HeroSlot = uint8_t(ownPlace);
  const int32_t slot = self.HeroSlot;
  DotaHero& hero = DotaHeroAt(slot);
  hero.CellY = row;
  hero.CellX = column;
  fight.NpcThinker = option == 1 ? 1 : 0;
  for (int32_t i = 0; i < std::min<int32_t>(fight.NpcCount, BattleFighters::kSlots); ++i) {
    Human& npc = fight.Npcs[size_t(i)];
    if (npc.InUse == 0) continue;
    npc.TargetIndex = -1;
    npc.TargetKind = 0;
    npc.CurrentAction = 0;
    npc.ActionPhase = 0;
  }
  SetUpHeroFighterAs(fight, 0, slot, own.id, false);
  if (BattleScreen) BattleScreen->FieldDataArrived = 1;
  RecountDotaBattle(fight);
}

// ---- The own fighter ready (40), watching (48) ----

// The own fighter, when it is the own man's, may act at once: its gauge restarts at full speed
// and a match battle grants its turn.
void RunOwnReady(MsgFieldReader&, uint8_t) {
  if (!BattleState) return;
  Human& own = BattleState->Players[0];
  if (own.ManId != Reach<MenPort>().OwnMan().id) return;
  if (IsInMatchBattle()) own.TurnGranted = 1;
  own.GaugeStepMs = 1;
}

// The own man's listed fighter stays in use but leaves the field: no camp, no cell, hidden; the
// own role watches the rest of the battle and the waiting result is dropped.
void RunOwnWatches(MsgFieldReader&, uint8_t) {
  if (!BattleState) return;
  TLUMEK_Fight& fight = *BattleState;
  const int32_t index = FindListedPlayer(fight, Reach<MenPort>().OwnMan().id);
  if (index < 0) return;
  fight.AddTrailMark(kPlayerRecords, index);
  Human& own = fight.Players[size_t(index)];
  fight.StepHalted = 0;
  own.Hidden = 1;
  own.Camp = 0;
  fight.JoinMode = TLUMEK_Fight::kWatcherJoinMode;
  fight.SetResultCode(0);
  fight.ResultTimer.Restart();
  own.DestX = own.DestY = own.PosX = own.PosY = 0;
  own.CellY = own.CellX = 0;
  fight.ForceResult = 1;
  RecountDotaBattle(fight);
}

constexpr DotaCase kJoiningCases[] = {{30, RunFighterLeaves}, {35, RunNpcJoins},
                                      {36, RunHeroesEnter},   {37, RunHeroesEnter},
                                      {40, RunOwnReady},      {42, RunOwnReentry},
                                      {48, RunOwnWatches}};

}  // namespace

std::span<const DotaCase> JoiningCases() {
  return kJoiningCases;
}
