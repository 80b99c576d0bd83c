// The sub-codes of message 252 that keep the hero table and the HUD up to date: levels and skill
// points with the own level-up show, an NPC's effect flags, the minimap marks, the roster of the
// family-B maps, the whole table cleared, and a passive skill's cool-down.
#include <span>
#include <string>

#include "base/errors.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_files.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_skills.h"
#include "battle/war/war_hud_state.h"
#include "net/msg_fields.h"
#include "ui/ports/men_port.h"

namespace {

// Records [id:4][level:1][skill points:1]; the own hero rising starts one level-up show.
void RunHeroLevels(MsgFieldReader& body, uint8_t) {
  const int32_t ownId = Reach<MenPort>().OwnMan().id;
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const uint8_t level = body.Byte();
    const uint8_t points = body.Byte();
    // Id 0 would find the first free place: it names no hero.
    const int32_t place = id == 0 ? 0 : DotaHeroPlace(id);
    if (place == 0) continue;
    DotaHero& hero = DotaHeroAt(place);
    if (hero.Level < level && id == ownId && BattleScreen) ++BattleScreen->OwnOverlayFrame;
    hero.Level = level;
    hero.SkillPoints = points;
  }
}

void RunHeroTableCleared(MsgFieldReader&, uint8_t) {
  Dota().DotaHeroes.fill(DotaHero{});
}

constexpr int32_t kHudLastFlag = 74, kHudMapBase = 17000;
constexpr int32_t kRosterFirstMap = 17011, kRosterLastMap = 17090, kRosterTablesMap = 17011;

// Records [NPC id:4][12 flag numbers]: the slot's 74 flags cleared, then each number set; the
// record is read whole before the flags change.
void RunNpcEffectFlags(MsgFieldReader& body, uint8_t) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    std::array<uint8_t, 12> flags{};
    for (uint8_t& flag : flags) {
      flag = body.Byte();
      if (flag > kHudLastFlag) throw RangeError("war effect flag " + std::to_string(flag));
    }
    if (!BattleState) return;
    const int32_t slot =
        id < 0 ? -1 : (id % BattleFighters::kNpcIdBase) / BattleFighters::kNpcSlotSpan;
    if (slot < 0 || slot >= BattleFighters::kSlots)
      throw RangeError("war NPC fighter " + std::to_string(id) + " past the NPC slots");
    Human& npc = BattleState->Npcs[size_t(slot)];
    npc.EffectFlags.fill(0);
    for (const uint8_t flag : flags)
      if (flag != 0) npc.EffectFlags[flag] = 1;
  }
}

// Records [id:4][row:2][column:2][map offset:1]: the fighter's mark, else a free one, placed;
// without the HUD (or a free mark) the record is only read.
void RunMinimapMarks(MsgFieldReader& body, uint8_t) {
  while (!body.AtEnd()) {
    const int32_t id = body.Int();
    const int32_t row = ReadDotaCell(body);
    const int32_t column = ReadDotaCell(body);
    const int32_t map = kHudMapBase + body.Byte();
    if (!WarHud) continue;
    if (const int32_t mark = SetMapMark(*WarHud, id, row, column, map)) PlaceMapMark(*WarHud, mark);
  }
}

// Records [id:4][hero kind:1][gold:4][items 18] fill places 1, 2, ... on the family-B maps while
// the HUD exists; the own hero's place becomes the viewed one.
void RunHeroRoster(MsgFieldReader& body, uint8_t) {
  const OwnManPlace own = Reach<MenPort>().OwnMan();
  if (!WarHud || own.map < kRosterFirstMap || own.map > kRosterLastMap) return;
  for (int32_t place = 1; !body.AtEnd(); ++place) {
    const int32_t id = body.Int();
    DotaHero hero = place <= DotaTables::kPlaces ? DotaHeroAt(place) : DotaHero{};
    hero.HeroKind = body.Byte();
    if (hero.HeroKind < 1 || hero.HeroKind > DotaTables::kKinds)
      throw RangeError("war hero kind " + std::to_string(hero.HeroKind));
    hero.Gold = body.Int();
    ReadDotaItems(body, hero);
    hero.FighterId = id;
    DotaHeroAt(place) = hero;
    if (id != own.id) continue;
    WarHud->ViewHero = WarHud->OwnHero = uint8_t(place);
    if (own.map != kRosterTablesMap) continue;
    LoadDotaTables();
    FillSkillPlaces(*WarHud);
  }
}

// [skill place:1]: a passive skill's cool-down starts.
void RunShortcutEntry(MsgFieldReader& body, uint8_t) {
  const uint8_t place = body.Byte();
  if (!WarHud || !BattleState || place < 1 || place > 4) return;
  constexpr uint8_t kPassiveSkill = 1;
  if (WarHud->SkillPlaces[place - 1u].def.SkillType == kPassiveSkill)
    SkillUsed(SkillPlaceId(place));
}

constexpr DotaCase kHudUpdateCases[] = {{41, RunHeroLevels},       {43, RunNpcEffectFlags},
                                        {44, RunMinimapMarks},     {46, RunHeroRoster},
                                        {47, RunHeroTableCleared}, {49, RunShortcutEntry}};

}  // namespace

std::span<const DotaCase> HudUpdateCases() {
  return kHudUpdateCases;
}
