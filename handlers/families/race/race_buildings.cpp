// Siege buildings on the battle field, the tallies of the event NPCs and the war-god event.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
#include "battle/engine/siege_kinds.h"
#include "battle/stage/battle_screen.h"
#include "handlers/core/social/held_players.h"
#include "handlers/families/race/race_cases.h"
#include "handlers/families/race/race_family_state.h"
#include "platform/clock.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/events/event_display.h"

namespace {

constexpr int32_t kObjectIdBase = 200000000, kObjectIdSpan = 100000;
constexpr uint8_t kSpringing = 2;
constexpr int32_t kFirstTally = 60720, kLastTally = 60723;
constexpr uint8_t kWarGodBattle = 28;
constexpr int32_t kWarGodMarker = 58987;
constexpr size_t kWarGodName = 16;

bool IsZoneMap(int32_t map) {
  return (map >= 9601 && map <= 9613) || (map >= 9701 && map <= 9705) ||
         (map >= 9711 && map <= 9713);
}

// The battle object an id names when it is in use and carries that id; an index past the
// table fails the message.
BattleObject* ObjectOf(TLUMEK_Fight& fight, int32_t id, int32_t& index) {
  // The slot is part of the id: 200300000 leaves 300000, which gives slot 3. The remainder keeps
  // the sign of a negative id, so the lower bound is needed too.
  index = (id % kObjectIdBase) / kObjectIdSpan;
  if (index < 0 || index >= TLUMEK_Fight::kBuildings)
    throw RangeError("building slot " + std::to_string(index));
  BattleObject& o = fight.BattleObjects[size_t(index)];
  // Null means the slot is free or holds another id; callers then skip that record and go on with
  // the next.
  return o.InUse && o.Id == id ? &o : nullptr;
}

void PlaceBuildings(TLUMEK_Fight& fight, FamilyBody& body) {
  const uint8_t camp = body.Byte();
  HousingPort& layout = Reach<HousingPort>();
  // Map 9613 loads slot 26, which is 13 times 2. On a map outside the zone ranges the layout the
  // port already holds is used.
  if (IsZoneMap(fight.MapId)) layout.LoadZoneSlot((fight.MapId % 100) * 2);
  const auto objects = layout.ZoneObjects();
  if (objects.size() > size_t(TLUMEK_Fight::kBuildings))
    throw RangeError("more buildings than the field holds");
  fight.ObjectCount = int32_t(objects.size());
  for (size_t i = 0; i < fight.BattleObjects.size(); ++i) {
    BattleObject& o = fight.BattleObjects[i];
    // Slots past the layout are freed, so ObjectOf no longer finds buildings of an earlier layout
    // there.
    if (i >= objects.size()) {
      o.InUse = 0;
      continue;
    }
    // The slot takes over the layout object first, because the row below is looked up by o.Kind.
    fight.TakeLayoutObject(int32_t(i), objects[i].kind, objects[i].second, objects[i].state);
    o.NpcRow = layout.KindValue(o.Kind);
    o.Camp = camp;
  }
  // Each record is 8 bytes, id then life, and a shorter tail is left unread. The index d counts
  // skipped records too, so it is the record's place in the message.
  for (int32_t d = 0; body.Remaining() >= 8; ++d) {
    const int32_t id = body.Int(), life = body.Int();
    int32_t index = 0;
    BattleObject* o = ObjectOf(fight, id, index);
    if (!o) continue;
    o->Health = life;
    if (life < 1) fight.DestroyBattleObject(index, d);
  }
  fight.RosterChanged = 1;
}

void BuildingLife(TLUMEK_Fight& fight, FamilyBody& body) {
  for (int32_t d = 0; body.Remaining() >= 8; ++d) {
    const int32_t id = body.Int(), life = body.Int();
    int32_t index = 0;
    BattleObject* o = ObjectOf(fight, id, index);
    if (!o) continue;
    o->Health = life;
    // Traps leave the loop body here even at life 0, so DestroyBattleObject is reached only for
    // other kinds.
    if (IsTrapKind(o->Kind)) {
      // A trap never falls here: its animation starts again.
      o->AnimFrame = 0;
      Reach<HousingPort>().ClearDrawBuildingFlag();
      o->FireState = kSpringing;
      continue;
    }
    if (life < 1) fight.DestroyBattleObject(index, d);
  }
  fight.RosterChanged = 1;
}

// Adds value to the total kept for id in the table that number selects, 60721 being the second
// table. A new id takes the first entry whose Id is 0; when there is none, it is not kept.
void Tally(TLUMEK_Fight& fight, FamilyBody& body) {
  const int32_t id = body.Int(), number = body.Int(), value = body.Int();
  if (number < kFirstTally || number > kLastTally) return;
  auto& table = fight.Tallies[size_t(number - kFirstTally)];
  TallyEntry* entry = nullptr;
  for (TallyEntry& e : table)
    if (e.Id == id) {
      entry = &e;
      break;
    }
  if (entry) {
    // A tally the server pushes past the 32-bit range is refused, its last total kept.
    const int64_t total = int64_t(entry->Total) + value;
    if (total < INT32_MIN || total > INT32_MAX)
      throw RangeError("tally " + std::to_string(number) + " past the 32-bit range");
    entry->Total = int32_t(total);
  } else {
    for (TallyEntry& e : table)
      if (e.Id == 0) {
        e.Id = id;
        e.Total = value;
        break;
      }
  }
  int32_t& lead = table[0].Spare;
  if (table[0].Total > 0) lead = table[0].Id;
  for (size_t i = 1; i < table.size(); ++i)
    if (table[i - 1].Total < table[i].Total) lead = table[i].Id;
}

const char* EffectName(uint8_t effect) {
  static constexpr const char* kEffects[] = {
      "陷阱-封穴", "陷阱-流血", "陷阱-中毒", "陷阱-内伤", "无敌",  "超狂暴",   "超铁甲",
      "双倍",      "恢复",      "隐身",      "狂暴",      "铁甲",  "集体封穴", "随机传送",
      "加倍术",    "强身术",    "弱甲术",    "气疗术",    "定身术"};
  // Effects count from 1, so 15 gives 加倍术. A number outside 1 to 19 throws before the table is
  // read.
  if (effect < 1 || effect > 19) throw RangeError("war-god effect " + std::to_string(effect));
  return kEffects[effect - 1];
}

void WarGodRanking(TLUMEK_Fight& fight, FamilyBody& body) {
  ControlBarEvents& family = BarEvents();
  family.warGod = {};
  for (size_t n = 1; body.Remaining() >= 6; ++n) {
    const int32_t id = body.Int();
    const uint16_t value = body.Word();
    // n still advances for a player who is not held, so each place matches its record: with the
    // second record skipped, the third still fills entry 2 and entry 1 stays empty.
    if (!HeldPlayer(id)) continue;
    if (n > family.warGod.size()) throw RangeError("a fourth war-god entry");
    family.warGod[n - 1] = {id, RacePlayerName(id).substr(0, kWarGodName), value};
    if (Human* h = RacePlayerRecord(fight, id)) h->WarGodFlag = 1;
  }
}

// The war god is marked: his man plays the timed effect of slot 7.
void SetWarGodMark(int32_t id, uint8_t on) {
  constexpr size_t kWarGodEffect = 6;
  if (Twb_Man* man = ManOnMap(id)) man->timedEffects[kWarGodEffect].active = on;
}

void MarkPlayer(FamilyBody& body) {
  const int32_t id = body.Int();
  if (!PlayerManager) return;
  // Only one man is to carry the mark, so the old holder's is taken off before his id is
  // overwritten. The new id is stored even if that player is not held; only the mark is then left
  // out.
  if (PlayerManager->warGodId != uint32_t(id)) SetWarGodMark(int32_t(PlayerManager->warGodId), 0);
  PlayerManager->warGodId = uint32_t(id);
  if (HeldPlayer(id)) SetWarGodMark(id, 1);
}

void WarGod(TLUMEK_Fight& fight, FamilyBody& body) {
  const uint8_t kind = body.Byte();
  // Kind 7 is handled in any running battle; the other kinds count only when BattleKind is 28.
  if (kind == 7) return MarkPlayer(body);
  if (fight.BattleKind != kWarGodBattle) return;
  switch (kind) {
    case 1:
      return WarGodRanking(fight, body);
    case 2: {
      const uint16_t value = body.Word();
      const Twb_Man* own = GetOwnMan();
      if (own)
        BarEvents().ownWarGod = {own->Id(), own->GetPlayerName().substr(0, kWarGodName), value};
      return;
    }
    case 3:
      // Records are 3 bytes with y ahead of x, so 7 bytes give two markers and leave one byte
      // unread. A mode of 0 passes false to EditMapMarker.
      for (size_t n = body.Remaining() / 3; n > 0; --n) {
        const uint8_t mode = body.Byte(), y = body.Byte(), x = body.Byte();
        fight.EditMapMarker(x, y, mode != 0, kWarGodMarker, 2);
      }
      return;
    case 4: {
      static constexpr uint8_t kStamped[] = {5, 6, 7, 8, 11, 12};
      const uint8_t effect = body.Byte();
      RaceLine(std::string("效果:") + EffectName(effect));
      // The stamp slot is the effect's position in kStamped, so effect 11 stamps slot 4. Effects
      // not in that list only show their line.
      for (size_t i = 0; i < std::size(kStamped); ++i)
        if (kStamped[i] == effect && BattleScreen)
          BattleScreen->WarGodStamps[i] = platform::GetTickCount();
      return;
    }
    case 5: {
      const uint8_t effect = body.Byte();
      if (effect >= 15 && effect <= 19) RaceLine(std::string("大战神施展") + EffectName(effect));
      return;
    }
    case 6:
      fight.Markers[1] = {};
      return;
    default:
      return;
  }
}

}  // namespace

void RaceBuildings(uint8_t sub, FamilyBody& body) {
  // Without a running battle the message is dropped unread, which lets the handlers below take the
  // fight by reference.
  TLUMEK_Fight* fight = RunningBattle();
  if (!fight) return;
  switch (sub) {
    case 72:
      return PlaceBuildings(*fight, body);
    case 73:
      return BuildingLife(*fight, body);
    case 131: {
      const int32_t number = body.Int();
      const uint8_t v = body.Byte();
      if (number >= kFirstTally && number <= kLastTally)
        fight->TallyBytes[size_t(number - kFirstTally)] = v;
      return;
    }
    case 132:
      return Tally(*fight, body);
    default:
      return WarGod(*fight, body);
  }
}
