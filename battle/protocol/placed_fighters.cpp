// Message 220: fighters placed on the field, the own fighter, other players and NPCs, each with
// camp, cell, facing, life, statuses and owner. Records of 20 bytes carry a one-byte status word
// and no maximum life; longer records a two-byte word and, from 26 bytes, the maximum life.
#include <algorithm>
#include <string>

#include "base/port.h"
#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/battle_cases.h"
#include "battle/protocol/battle_message.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/protocol/roster_fill.h"
#include "battle/protocol/team_tables.h"
#include "battle/stage/battle_screen.h"
#include "ui/ports/battle_port.h"
#include "world/role/own_role_id.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr size_t kShortPlacement = 20, kLongPlacement = 26;
constexpr int32_t kStartDraws = 250;
constexpr int32_t kObjectIdBase = 200000000;
constexpr int32_t kLinkedLifeKind = 38520;
constexpr int32_t kInnerForceOfRunners = 1000;

// One record of the message at its offset.
struct Placement {
  const BattleMessage& message;
  size_t at;
  size_t size;

  int32_t Id() const { return message.Long(at); }
  uint8_t Camp() const { return message.Byte(at + 4); }
  uint8_t CellY() const { return message.CellByte(at + 5); }
  uint8_t CellX() const { return message.CellByte(at + 6); }
  uint8_t Direction() const { return message.Byte(at + 7); }
  int32_t Life() const { return message.Long(at + 8); }
  uint16_t MapObject() const { return message.Word(at + 12); }
  size_t Wide() const { return size == kShortPlacement ? 0 : 1; }
  uint32_t StatusWord() const {
    return Wide() ? message.Word(at + 14) : message.Byte(at + 14);
  }
  uint8_t Hidden() const { return message.Byte(at + 15 + Wide()); }
  int32_t Owner() const { return message.Long(at + 16 + Wide()); }
  // Only long records hold the maximum life; the flag must be 1.
  bool MaxLifeSent() const { return size >= kLongPlacement && message.Byte(at + 21) == 1; }
  int32_t MaxLife() const { return message.Long(at + 22); }
};

// The fields every placed fighter takes from its record.
void PlaceOnCell(TLUMEK_Fight& state, Human& h, const Placement& p) {
  h.InUse = 1;
  h.Camp = p.Camp();
  state.RaiseCampCount(h.Camp);
  h.CellY = p.CellY();
  h.CellX = p.CellX();
  h.Direction = p.Direction();
}

// A fighter that is not on the field stands on (0, 0).
void TakeHidden(Human& h, const Placement& p) {
  h.Hidden = p.Hidden();
  if (h.Hidden != 0) h.CellY = h.CellX = 0;
}

void PlaceOwn(TLUMEK_Fight& state, const Placement& p, int32_t id) {
  Human& h = state.Players[0];
  TakePlayerIdentity(h, id, uint8_t(SharedRandom(kStartDraws)));
  PlaceOnCell(state, h, p);
  h.Life = p.Life();
  h.MapObjectIndex = p.MapObject();
  TakeStatusWord(h, p.StatusWord());
  TakeHidden(h, p);
  // While the own mercenary fights, the own fighter stands aside.
  if (LinkedMercenary(state, p.message, h)) h.Hidden = 1;
  h.LinkId = p.Owner();
  AnchorAtCell(state, h);
  // Battle kind 28 marks the fighters of the stage controller's battle list.
  if (state.BattleKind == 28) NotBuilt("StageBattleList");
  h.Dead = 0;
  Reach<BattlePort>().CheckDeath(kPlayerRecords, 0);
}

// The life of a kind-13 hero by his team 1..23; another team fails the message.
int32_t HeroLife(const BattleMessage& message, int32_t team) {
  const HeroTeam* hero = Kind13HeroTeam(team);
  if (!hero) message.Fail("hero team " + std::to_string(team) + " off the table");
  return hero->Life;
}

// Battle kinds 13 and 11 take the team from the scene's roster and the life from the team.
void TakeTeam(const TLUMEK_Fight& state, Human& h, const BattleMessage& message) {
  if (!SceneCtrl) return;
  if (state.BattleKind == 13) {
    if (const BattleTeamEntry* e = TeamEntryOf(SceneCtrl->kind13Teams, h.ManId)) {
      h.MaxLife = HeroLife(message, e->team);
      h.ClassId = uint8_t(e->team);
      h.TeamByte = e->extra;
    }
  } else if (state.BattleKind == 11) {
    if (const BattleTeamEntry* e = TeamEntryOf(SceneCtrl->kind11Teams, h.ManId)) {
      h.ClassId = uint8_t(e->team);
    }
    h.InnerPower = kInnerForceOfRunners;
    if (const int32_t life = Kind11TeamLife(h.ClassId)) h.Life = h.MaxLife = life;
  }
}

// The master's player slot of an NPC that has one.
int32_t OwnerSlotOf(const TLUMEK_Fight& state, int32_t ownerId) {
  if (ownerId <= 0 || ownerId >= kObjectIdBase) return -1;
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i)
    if (state.Players[size_t(i)].ManId == ownerId) return i;
  return -1;
}

// Every way a record can fail, tested before it takes a slot: a bad record changes nothing.
void CheckPlacement(const TLUMEK_Fight& state, const Placement& p, int32_t id, bool own) {
  p.CellY();
  p.CellX();
  if (own) return;
  if (IsNpcFighterId(id)) {
    // A record for a used NPC slot is skipped unread, so nothing in it can fail the message.
    if (state.Npcs[size_t(NpcSlotOf(p.message, id))].InUse != 0) return;
    CheckEventObject(p.message, p.MapObject());
    if (id % BattleFighters::kNpcSlotSpan == kLinkedLifeKind && OwnerSlotOf(state, p.Owner()) < 0) {
      p.message.Fail("NPC " + std::to_string(id) + " without its owner");
    }
  } else if (state.BattleKind == 13 && SceneCtrl && FreePlayerSlot(state, 1) >= 0) {
    if (const BattleTeamEntry* e = TeamEntryOf(SceneCtrl->kind13Teams, id)) {
      HeroLife(p.message, e->team);
    }
  }
}

void PlaceOther(TLUMEK_Fight& state, const Placement& p, int32_t id, int32_t index) {
  const int32_t slot = FreePlayerSlot(state, 1);
  if (slot < 0) return;
  Human& h = state.Players[size_t(slot)];
  const Twb_Man* man = TakePlayerIdentity(h, id, uint8_t(index));
  PlaceOnCell(state, h, p);
  h.Life = p.Life();
  if (!man && state.BattleKind != 12) h.Life = 0;
  h.MaxLife = std::max(ManMaxLife(man), h.Life);
  h.MapObjectIndex = p.MapObject();
  TakeTeam(state, h, p.message);
  TakeStatusWord(h, p.StatusWord());
  CopyManStatuses(slot);
  TakeHidden(h, p);
  // A player stays beside his mercenary.
  if (LinkedMercenary(state, p.message, h)) h.Hidden = 0;
  h.LinkId = p.Owner();
  h.Dead = 0;
  AnchorAtCell(state, h);
  if (p.MaxLifeSent()) h.MaxLife = p.MaxLife();
  Reach<BattlePort>().CheckDeath(kPlayerRecords, slot);
  if (h.Life > 0) state.AddOccupancy(1, h.CellY, h.CellX, h.Camp, 0);
}

void PlaceNpc(TLUMEK_Fight& state, const Placement& p, int32_t id) {
  const int32_t slot = NpcSlotOf(p.message, id);
  Human& h = state.Npcs[size_t(slot)];
  if (h.InUse != 0) return;
  h.ManId = id;
  h.NpcKind = id % BattleFighters::kNpcSlotSpan;
  PlaceOnCell(state, h, p);
  TakeMountFacing(state, h);
  if (state.BattleKind == 7 && h.NpcKind >= 22074 && h.NpcKind <= 22108 && h.Direction == 0) {
    h.Direction = 3;
  }
  AnchorAtCell(state, h);
  h.Life = p.Life();
  const NpcTableValues table = TakeNpcTableValues(state, slot);
  h.MapObjectIndex = p.MapObject();
  TakeStatusWord(h, p.StatusWord());
  h.Hidden = p.Hidden();
  h.LinkId = p.Owner();
  if (p.MaxLifeSent()) h.MaxLife = p.MaxLife();
  h.LinkIndex = OwnerSlotOf(state, h.LinkId);
  // A mercenary fights for the own player only.
  if (h.NpcKind == kMercenaryKind) h.Hidden = h.LinkId == state.Players[0].ManId ? 0 : 1;
  if (h.NpcKind == kLinkedLifeKind) h.MaxLife = state.Players[size_t(h.LinkIndex)].MaxLife;
  TakeMountMaxLife(h);
  h.Dead = 0;
  TakeNpcName(p.message, h, table.Name);
  Reach<BattlePort>().CheckDeath(kNpcRecords, slot);
  if (!state.Roster[size_t(slot)].Name.empty()) h.Name = state.Roster[size_t(slot)].Name;
  if (h.Life > 0) state.AddOccupancy(1, h.CellY, h.CellX, h.Camp, h.SizeKind);
  Reach<BattlePort>().SetupAiProfile(slot);
  h.AiProfileCopy = state.AiProfiles[size_t(slot)];
}

}  // namespace

void Receive220(TLUMEK_Fight& state, const BattleMessage& message) {
  state.SaveBarText();
  const uint16_t count = message.Word(0);
  const size_t size = RosterRecordSize(message, count, 2, kShortPlacement);
  const int32_t ownId = OwnRoleId();
  for (size_t i = 0; i < count; ++i) {
    const Placement p{message, 2 + i * size, size};
    const int32_t id = p.Id();
    CheckPlacement(state, p, id, id == ownId);
    if (id == ownId) {
      PlaceOwn(state, p, id);
    } else if (IsNpcFighterId(id)) {
      PlaceNpc(state, p, id);
    } else {
      PlaceOther(state, p, id, int32_t(i));
    }
  }
  if (BattleScreen) BattleScreen->FieldDataArrived = 1;
  state.CountFighters();
  state.CountCamps();
  state.PlayersMoved = state.ResultCheckRequest = state.RosterChanged = 1;
}
