// The sub-codes of message 252 that choose heroes, keep their places and their state.
#include <algorithm>
#include <span>
#include <string>

#include "base/errors.h"
#include "base/port.h"
#include "battle/engine/battle_state.h"
#include "battle/protocol/fighter_lookups.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "net/msg_fields.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/client_switches.h"

namespace {

// The NPC kind of each hero kind's statue in the selection rooms (kinds 1..51); kinds 13-15 and
// 41-51 share the statue of the earlier hero with the same figure.
constexpr uint16_t kHeroStatues[DotaTables::kKinds] = {
    60251, 60252, 60253, 60254, 60255, 60256, 60257, 60258, 60259, 60260, 60261, 20262, 60254,
    60255, 60256, 60797, 60798, 60799, 60800, 60801, 60802, 60803, 60804, 60805, 60806, 60807,
    60808, 60809, 60810, 60811, 60812, 60813, 60814, 60815, 60816, 60817, 60818, 60819, 60820,
    60821, 60797, 60799, 60802, 60803, 60804, 60806, 60817, 60818, 60819, 60820, 60821};

// The first NPC of the map showing the statue of hero kind 1..51 is hidden.
void HideHeroStatue(int32_t kind) {
  if (kind < 1 || kind > DotaTables::kKinds)
    throw RangeError("war statue hero kind " + std::to_string(kind));
  if (!NpcManager) return;
  const uint16_t statue = kHeroStatues[kind - 1];
  const int32_t count = std::min(NpcManager->Count, Twb_NPCManager::kSlots);
  for (int32_t i = 0; i < count; ++i) {
    Twb_NPC* npc = NpcManager->Items[size_t(i)].get();
    if (!npc || npc->NpcNo != statue) continue;
    SetNpcVisible(*npc, 0);
    return;
  }
}

// [id:4][shown hero kind:1][statue hero kind:1]: a known player chose a hero.
void RunHeroChosen(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const uint8_t shown = body.Byte();
  const uint8_t statue = body.Byte();
  const int32_t index = PlayerManager ? PlayerManager->GetIndexById(id) : -1;
  const Twb_Player* player = PlayerManager ? PlayerManager->GetPlayer(index) : nullptr;
  if (!player) return;
  Reach<ChatPort>().AddNotice(GetPlayerName(*player) + " 选择了 " + " " + DotaHeroName(shown), 0);
  if (IsHeroSelectionRoom(Reach<MenPort>().OwnMan().map)) HideHeroStatue(statue);
  if (id == OwnRoleId() && wb_Role1) wb_Role1->heroChosen = 1;
}

// [id:4][item place 1..6:1][item:2]: with the debug switch on, a hero place holding another item
// there is told.
void RunItemCheck(MsgFieldReader& body, uint8_t) {
  const int32_t id = body.Int();
  const uint8_t place = body.Byte();
  const uint16_t item = body.Word();
  if (place < 1 || place > 6) throw RangeError("war item place " + std::to_string(place));
  if (GmSwitch == 0) return;
  const int32_t hero = DotaHeroPlace(id);
  if (hero != 0 && DotaHeroAt(hero).Items[place - 1u].item != item)
    Reach<ChatPort>().AddNotice("物品号码不对", 1);
}

constexpr uint8_t kHeroPlacesFree = 1, kHeroPlacesTeams = 3, kHeroPlacesFreeToo = 4;
constexpr int32_t kSecondTeamPlace = 8;

// [id:4][hero kind:1], the kind 1..51.
void ReadHeroChoice(MsgFieldReader& body, int32_t& id, uint8_t& kind) {
  id = body.Int();
  kind = body.Byte();
  if (kind < 1 || kind > DotaTables::kKinds)
    throw RangeError("war hero kind " + std::to_string(kind));
}

// Each record takes the first free place; with none free it is dropped.
void FillFreeHeroPlaces(MsgFieldReader& body) {
  while (!body.AtEnd()) {
    int32_t id = 0;
    uint8_t kind = 0;
    ReadHeroChoice(body, id, kind);
    if (const int32_t place = FreeDotaHeroPlace(); place != 0) {
      DotaHeroAt(place).FighterId = id;
      DotaHeroAt(place).HeroKind = kind;
    }
  }
}

// A count, then that many records into the places from `first` on; past place 14 it fails.
void FillHeroTeam(MsgFieldReader& body, int32_t first) {
  const uint8_t count = body.Byte();
  for (int32_t n = 0; n < count; ++n) {
    int32_t id = 0;
    uint8_t kind = 0;
    ReadHeroChoice(body, id, kind);
    DotaHero& hero = DotaHeroAt(first + n);
    hero.FighterId = id;
    hero.HeroKind = kind;
  }
}

void RunHeroPlaces(MsgFieldReader& body, uint8_t) {
  const uint8_t mode = body.Byte();
  if (mode == kHeroPlacesFree || mode == kHeroPlacesFreeToo) return FillFreeHeroPlaces(body);
  if (mode != kHeroPlacesTeams) return;
  FillHeroTeam(body, 1);
  FillHeroTeam(body, kSecondTeamPlace);
}

// The player fighter of a hero's id while a battle runs; nullptr otherwise. An NPC id names no
// player, whatever NPC slot it would give.
Human* HeroPlayerFighter(int32_t id) {
  if (!BattleState || IsNpcFighterId(id)) return nullptr;
  const int32_t index = FindListedPlayer(*BattleState, id);
  return index < 0 ? nullptr : &BattleState->Players[size_t(index)];
}

// Records [id][block]: the block is read whole, then its hero place (if any) takes it and `after`
// runs for that place.
template <class Read, class After>
void ForEachHeroBlock(MsgFieldReader& body, Read read, After after) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const int32_t place = DotaHeroPlace(id);
    DotaHero hero = place != 0 ? DotaHeroAt(place) : DotaHero{};
    read(body, hero);
    if (place == 0) continue;
    DotaHeroAt(place) = hero;
    after(id, place, hero);
  }
}

void RunHeroSummaries(MsgFieldReader& body, uint8_t) {
  ForEachHeroBlock(body, ReadDotaSummary, [](int32_t id, int32_t, const DotaHero& hero) {
    if (Human* h = HeroPlayerFighter(id)) h->Camp = hero.Camp;
  });
}

void RunHeroEffectIcons(MsgFieldReader& body, uint8_t) {
  ForEachHeroBlock(body, ReadDotaEffectIcons, [](int32_t, int32_t place, const DotaHero&) {
    if (WarHud && WarHud->ViewHero == place) RebuildEffectIcons(*WarHud, place);
  });
}

void RunHeroVitals(MsgFieldReader& body, uint8_t) {
  ForEachHeroBlock(body, ReadDotaVitals, [](int32_t id, int32_t, const DotaHero& hero) {
    if (Human* h = HeroPlayerFighter(id)) {
      h->Life = hero.Life;
      h->MaxLife = hero.MaxLife;
    }
  });
}

void RunHeroItems(MsgFieldReader& body, uint8_t) {
  ForEachHeroBlock(body, ReadDotaItems, [](int32_t, int32_t, const DotaHero&) {});
}

// Records [id][value]: `read` takes the value; a record of a hero place goes to `apply`.
template <class Read, class Apply>
void ForEachHeroValue(MsgFieldReader& body, Read read, Apply apply) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const auto value = read(body);
    if (const int32_t place = DotaHeroPlace(id)) apply(id, DotaHeroAt(place), value);
  }
}

// Sub-codes 10, 17 and 18 set a 32-bit field from [value:4]; 12-16 and 50-54 a bonus from the
// value's first two bytes as a signed word (50-54 as 14, 15, 16, 12 and 13).
struct HeroValueCase {
  uint8_t sub;
  int32_t DotaHero::*field;  // nullptr: the bonus
  size_t bonus;
};
constexpr HeroValueCase kHeroValueCases[] = {{10, &DotaHero::Gold, 0},
                                             {12, nullptr, 0},
                                             {13, nullptr, 1},
                                             {14, nullptr, 2},
                                             {15, nullptr, 3},
                                             {16, nullptr, 4},
                                             {17, &DotaHero::Experience, 0},
                                             {18, &DotaHero::NextExperience, 0},
                                             {50, nullptr, 2},
                                             {51, nullptr, 3},
                                             {52, nullptr, 4},
                                             {53, nullptr, 0},
                                             {54, nullptr, 1}};

int32_t ReadHeroValue(MsgFieldReader& body) {
  return body.Int();
}

void RunHeroValues(MsgFieldReader& body, uint8_t sub) {
  const HeroValueCase* c = std::find_if(std::begin(kHeroValueCases), std::end(kHeroValueCases),
                                        [sub](const HeroValueCase& v) { return v.sub == sub; });
  ForEachHeroValue(body, ReadHeroValue, [c](int32_t, DotaHero& hero, int32_t value) {
    if (c->field)
      hero.*(c->field) = value;
    else
      hero.AttrBonus[c->bonus] = int16_t(value & 0xFFFF);
  });
}

uint8_t ReadHeroByte(MsgFieldReader& body) {
  return body.Byte();
}

uint16_t ReadHeroWord(MsgFieldReader& body) {
  return body.Word();
}

// Records [id][move range:1]: the place's and its player fighter's.
void RunHeroMoveRanges(MsgFieldReader& body, uint8_t) {
  ForEachHeroValue(body, ReadHeroByte, [](int32_t id, DotaHero& hero, uint8_t range) {
    hero.MoveRange = range;
    if (Human* h = HeroPlayerFighter(id)) h->MoveRange = range;
  });
}

// Records [id][action speed:2]: the fighter's gauge restarts.
void RunHeroActSpeeds(MsgFieldReader& body, uint8_t) {
  ForEachHeroValue(body, ReadHeroWord, [](int32_t id, DotaHero& hero, uint16_t speed) {
    hero.ActSpeed = speed;
    if (Human* h = HeroPlayerFighter(id)) {
      h->GaugeStepMs = 1;
      h->GaugeCarryMs = 0;
    }
  });
}

// Records [id][entry 1..5][level][points]: a skill level (1..4) or the attribute bonus count (5);
// the own hero's skill place shows the new level (0 as 1) while the HUD views the own hero (the
// places show the viewed hero's skills).
void RunHeroSkillLevels(MsgFieldReader& body, uint8_t) {
  constexpr uint8_t kBonusEntry = 5;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint8_t entry = body.Byte();
    const uint8_t level = body.Byte();
    const uint8_t points = body.Byte();
    if (entry < 1 || entry > kBonusEntry)
      throw RangeError("war skill entry " + std::to_string(entry));
    const int32_t place = DotaHeroPlace(id);
    if (place == 0) continue;
    DotaHero& hero = DotaHeroAt(place);
    (entry == kBonusEntry ? hero.BonusLevel : hero.SkillLevels[entry - 1u]) = level;
    hero.SkillPoints = points;
    if (entry != kBonusEntry && id == Reach<MenPort>().OwnMan().id && WarHud &&
        WarHud->ViewHero == place)
      FillSkillPlace(*WarHud, entry, std::max<int32_t>(level, 1));
  }
}

constexpr DotaCase kHeroMessageCases[] = {
    {2, RunHeroChosen},  {23, RunItemCheck},
    {3, RunHeroPlaces},  {5, RunHeroSummaries},   {6, RunHeroEffectIcons}, {7, RunHeroVitals},
    {10, RunHeroValues}, {11, RunHeroItems},      {12, RunHeroValues},     {13, RunHeroValues},
    {14, RunHeroValues}, {15, RunHeroValues},     {16, RunHeroValues},     {17, RunHeroValues},
    {18, RunHeroValues}, {19, RunHeroMoveRanges}, {20, RunHeroActSpeeds},  {21, RunHeroSkillLevels},
    {50, RunHeroValues}, {51, RunHeroValues},     {52, RunHeroValues},     {53, RunHeroValues},
    {54, RunHeroValues}};

}  // namespace

std::span<const DotaCase> HeroMessageCases() {
  return kHeroMessageCases;
}
