// Sub-code 4 starts the war: the data files are read again, the battle screen may be entered,
// and the heroes' summaries, vitals and positions fill their places.
#include <span>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_blocks.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_entry.h"
#include "battle/war/dota_fighters.h"
#include "battle/war/dota_files.h"
#include "battle/war/dota_hero_fighter.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_state.h"
#include "net/msg_fields.h"
#include "ui/ports/men_port.h"
#include "world/role/own_role.h"

namespace {

// Start byte 1 enters the war's own map, 2..6 the own map's battle, others no battle.
void EnterDotaBattleByStart(uint8_t start) {
  if (start == 1) {
    if (wb_Role1) wb_Role1->heroChosen = 0;
    return EnterDotaBattle(kDotaStartMap);
  }
  if (start >= 2 && start <= 6) EnterDotaBattle(Reach<MenPort>().OwnMan().map * 100);
}

void ReadDotaStartRecord(MsgFieldReader& body) {
  const int32_t id = body.Int();
  const int32_t place = DotaHeroPlace(id);
  DotaHero hero = place != 0 ? DotaHeroAt(place) : DotaHero{};
  ReadDotaSummary(body, hero);
  ReadDotaVitals(body, hero);
  ReadDotaPosition(body, hero);
  if (place == 0) return;
  DotaHeroAt(place) = hero;
  if (id >= BattleFighters::kNpcIdBase || !BattleState) return;
  const int32_t k = HeroFighterIndex(*BattleState, id, Reach<MenPort>().OwnMan().id);
  if (k >= 0) SetUpHeroFighter(*BattleState, k, place, true);
}

// The own hero becomes the viewed one with its skills; family B shows learned levels above 1.
void ViewOwnHero(WarHudState& hud) {
  const int32_t place = DotaHeroPlace(Reach<MenPort>().OwnMan().id);
  if (place == 0) return;
  hud.ViewHero = hud.OwnHero = uint8_t(place);
  FillSkillPlaces(hud);
  if (DotaFamilyOf(Reach<MenPort>().OwnMan().map).letter == 'B') {
    const DotaHero& hero = DotaHeroAt(place);
    for (int32_t skill = 1; skill <= 4; ++skill)
      if (const uint8_t level = hero.SkillLevels[size_t(skill - 1)]; level > 1)
        FillSkillPlace(hud, skill, level);
  }
  hud.ClickMode = WarHudState::kNormal;
  if (BattleScreen) BattleScreen->LoadWarPictures();
}

void RunDotaWarStart(MsgFieldReader& body, uint8_t) {
  LoadDotaTables();
  EnterDotaBattleByStart(body.Byte());
  while (!body.AtEnd()) ReadDotaStartRecord(body);
  if (BattleScreen) BattleScreen->FieldDataArrived = 1;
  if (BattleState) RecountDotaBattle(*BattleState);
  if (WarHud) ViewOwnHero(*WarHud);
}

// Three numbers the client has no use for.
void RunDotaIgnored(MsgFieldReader& body, uint8_t) {
  body.Int();
  body.Word();
  body.Int();
}

constexpr DotaCase kDotaStartCases[] = {{4, RunDotaWarStart}, {25, RunDotaIgnored}};

}  // namespace

std::span<const DotaCase> DotaStartCases() {
  return kDotaStartCases;
}
