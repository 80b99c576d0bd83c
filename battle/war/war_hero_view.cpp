/*
 * Sets which hero the war HUD shows and tells whether it is the player's own.
 */
#include "battle/war/war_hero_view.h"

#include <string>

#include "base/file_log.h"
#include "battle/war/dota_tables.h"
#include "ui/ports/men_port.h"

bool WarViewsOwnHero(const WarHudState& hud) {
  if (hud.ViewHero < 1 || hud.ViewHero > DotaTables::kPlaces) return false;
  const int32_t id = DotaHeroAt(hud.ViewHero).FighterId;
  // Without the test for 0, a place with no fighter would match an own man whose id is 0.
  return id != 0 && id == Reach<MenPort>().OwnMan().id;
}

bool SelectWarHero(WarHudState& hud, int32_t place) {
  const int32_t kind = DotaHeroAt(place).HeroKind;
  // Checked before hud changes, so a refusal leaves the former hero and its skills on show.
  if (kind < 1 || kind > DotaTables::kKinds) {
    WriteClientLog("war hero place " + std::to_string(place) + " has no hero kind (" +
                   std::to_string(kind) + "): not shown");
    return false;
  }
  hud.ViewHero = uint8_t(place);
  FillSkillPlaces(hud);
  return true;
}

void SetWarClickMode(uint8_t mode) {
  if (WarHud) WarHud->ClickMode = mode;
}
