// The sub-codes of message 252 that keep the hero table for the HUD: levels and skill points
// with the own level-up show, and the whole table cleared.
#include <span>

#include "battle/stage/battle_screen.h"
#include "battle/war/dota_cases.h"
#include "battle/war/dota_tables.h"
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
    const int32_t place = DotaHeroPlace(id);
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

constexpr DotaCase kHudUpdateCases[] = {{41, RunHeroLevels}, {47, RunHeroTableCleared}};

}  // namespace

std::span<const DotaCase> HudUpdateCases() {
  return kHudUpdateCases;
}
