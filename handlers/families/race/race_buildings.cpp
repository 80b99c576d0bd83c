// Siege buildings on the battle field, the tallies of the event NPCs and the war-god event.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/globals.h"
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

constexpr int32_t kBuildingBase = 200000000, kSlotSpan = 100000;
constexpr int32_t kBuildingLife = 35;
constexpr int32_t kFirstTally = 60720, kLastTally = 60723;
constexpr uint8_t kWarGodBattle = 28;
constexpr int32_t kWarGodMarker = 58987;
constexpr size_t kWarGodName = 16;

bool IsZoneMap(int32_t map) {
  return (map >= 9601 && map <= 9613) || (map >= 9701 && map <= 9705) ||
         (map >= 9711 && map <= 9713);
}

bool FortKind(uint16_t kind) {
  return kind >= 44003 && kind <= 44999 && kind != 44008;
}

// The rectangle of the building's width (rows) and height (columns), counted back from its
// origin cell (X the row, Y the column), becomes walkable; cells past the field are left alone.
void Fall(TLUMEK_Fight& fight, FieldBuilding& b, int32_t index, int32_t record) {
  b.State = 2;
  for (int32_t row = b.X - b.Width + 1; row <= b.X; ++row)
    for (int32_t column = b.Y - b.Height + 1; column <= b.Y; ++column)
      if (TLUMEK_Fight::InGrid(row, column)) fight.CellFlagsAt(row, column).MoveCost = 1;
  Reach<HousingPort>().SetObjectState(index, b.State, record);
}

FieldBuilding* BuildingOf(TLUMEK_Fight& fight, int32_t id, int32_t& slot) {
  slot = (id % kBuildingBase) / kSlotSpan;
  if (slot < 0 || slot >= TLUMEK_Fight::kBuildings)
    throw RangeError("building slot " + std::to_string(slot));
  if (size_t(slot) >= fight.Buildings.size()) return nullptr;
  FieldBuilding& b = fight.Buildings[size_t(slot)];
  return b.Id == id ? &b : nullptr;
}

void LinkToNpc(TLUMEK_Fight& fight, FieldBuilding& b) {
  const bool fort = FortKind(b.Kind);
  if (!fort && (b.Kind < 41391 || b.Kind > 41399)) return;
  int32_t link = -1;
  if (fort) {
    for (int32_t i = 0; i < BattleFighters::kSlots; ++i)
      if (FortKind(uint16_t(fight.Npcs[size_t(i)].NpcKind))) {
        link = i;
        break;
      }
  } else {
    link = 0;
  }
  if (link < 0) return;
  Human& npc = fight.Npcs[size_t(link)];
  fight.LinkIndex = link;
  fight.LinkedNpc = uint16_t(npc.NpcKind);
  b.Id = kBuildingBase + link * kSlotSpan + b.SubKind;
  npc.BuildingId = b.Id;
  npc.BuildingIndex = link;
}

void PlaceBuildings(TLUMEK_Fight& fight, FamilyBody& body) {
  const uint8_t first = body.Byte();
  if (IsZoneMap(fight.MapId)) Reach<HousingPort>().LoadZoneSlot((fight.MapId % 100) * 2);
  const auto objects = Reach<HousingPort>().ZoneObjects();
  if (objects.size() > size_t(TLUMEK_Fight::kBuildings))
    throw RangeError("more buildings than the field holds");
  fight.Buildings.assign(objects.size(), {});
  for (size_t i = 0; i < objects.size(); ++i) {
    FieldBuilding& b = fight.Buildings[i];
    b.InUse = 1;
    b.Kind = objects[i].kind;
    b.SubKind = objects[i].second;
    b.Id = kBuildingBase + int32_t(i) * kSlotSpan + b.SubKind;
    b.Value = Reach<HousingPort>().KindValue(b.Kind);
    b.State = objects[i].state;
    b.Life = kBuildingLife;
    b.Flags[0] = first;
    LinkToNpc(fight, b);
  }
  for (int32_t d = 0; body.Remaining() >= 8; ++d) {
    const int32_t id = body.Int(), life = body.Int();
    int32_t slot = 0;
    FieldBuilding* b = BuildingOf(fight, id, slot);
    if (!b) continue;
    b->Life = life;
    if (life < 1) Fall(fight, *b, slot, d);
  }
  fight.BuildingChanged = 1;
}

void BuildingLife(TLUMEK_Fight& fight, FamilyBody& body) {
  for (int32_t d = 0; body.Remaining() >= 8; ++d) {
    const int32_t id = body.Int(), life = body.Int();
    int32_t slot = 0;
    FieldBuilding* b = BuildingOf(fight, id, slot);
    if (!b || !b->InUse) continue;
    b->Life = life;
    if (b->Kind >= 46001 && b->Kind <= 46999) {
      b->Flags[2] = 0;
      Reach<HousingPort>().ClearDrawBuildingFlag();
      b->Flags[1] = 2;
      continue;
    }
    if (life >= 1) continue;
    Fall(fight, *b, slot, d);
    if ((b->Kind == 45006 || b->Kind == 45007) && fight.FallCounter >= 1) --fight.FallCounter;
  }
  fight.BuildingChanged = 1;
}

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
  if (effect < 1 || effect > 19) throw RangeError("war-god effect " + std::to_string(effect));
  return kEffects[effect - 1];
}

void WarGodRanking(TLUMEK_Fight& fight, FamilyBody& body) {
  ControlBarEvents& family = BarEvents();
  family.warGod = {};
  for (size_t n = 1; body.Remaining() >= 6; ++n) {
    const int32_t id = body.Int();
    const uint16_t value = body.Word();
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
  if (PlayerManager->warGodId != uint32_t(id)) SetWarGodMark(int32_t(PlayerManager->warGodId), 0);
  PlayerManager->warGodId = uint32_t(id);
  if (HeldPlayer(id)) SetWarGodMark(id, 1);
}

void WarGod(TLUMEK_Fight& fight, FamilyBody& body) {
  const uint8_t kind = body.Byte();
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
      for (size_t n = body.Remaining() / 3; n > 0; --n) {
        const uint8_t mode = body.Byte(), y = body.Byte(), x = body.Byte();
        fight.EditMapMarker(2, mode, kWarGodMarker, x, y);
      }
      return;
    case 4: {
      static constexpr uint8_t kStamped[] = {5, 6, 7, 8, 11, 12};
      const uint8_t effect = body.Byte();
      RaceLine(std::string("效果:") + EffectName(effect));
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
