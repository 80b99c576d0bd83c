// The war HUD's share of the battle's field clicks (battle kind 19).
#include <string>

#include "base/list_has.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/war_field_rules.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hero_view.h"
#include "battle/war/war_hud_state.h"
#include "ui/ports/chat_port.h"

namespace {

// The minimap in the top right corner of the screen.
constexpr int32_t kWarMapLeft = 729, kWarMapRight = 789, kWarMapTop = 19, kWarMapBottom = 169;
// The heroes that aim these skills at the minimap.
constexpr uint8_t kWarMapHeroKinds[] = {3, 4};
// An attack skill is the skill number times 100 plus 1, so 408901 is skill 4089.
constexpr int32_t kWarMapSkills[] = {408901, 409101};

bool OnWarMap(int32_t x, int32_t y) {
  return x >= kWarMapLeft && x <= kWarMapRight && y >= kWarMapTop && y <= kWarMapBottom;
}

// The first player standing on the cell (in use and on the field), or null.
const Human* WarPlayerOnCell(const TLUMEK_Fight& fight, uint8_t row, uint8_t column) {
  for (const Human& h : fight.Players)
    if (h.InUse != 0 && h.Hidden == 0 && h.CellY == row && h.CellX == column) return &h;
  return nullptr;
}

// The clicked cell is taken from the fight's aim, which must already point at it.
void ShowClickedHero(const TLUMEK_Fight& fight, WarHudState& hud) {
  const Human* player = WarPlayerOnCell(fight, fight.AimY, fight.AimX);
  if (!player) return;
  const int32_t place = DotaHeroPlace(player->ManId);
  // The order matters: SelectWarHero runs only for a place other than the one shown, so clicking
  // the hero already in view changes nothing and gives no notice.
  if (place == 0 || place == hud.ViewHero || !SelectWarHero(hud, place)) return;
  if (!WarViewsOwnHero(hud)) Reach<ChatPort>().AddNotice("锁定观看" + player->Name, 0);
}

bool AimsAtWarMap(const TLUMEK_Fight& fight, const WarHudState& hud) {
  return hud.ClickMode == WarHudState::kSkillArmed && WarViewsOwnHero(hud) &&
         ListHas(kWarMapHeroKinds, DotaHeroAt(hud.ViewHero).HeroKind) &&
         ListHas(kWarMapSkills, fight.Players[0].AttackSkill);
}

}  // namespace

void WarFieldClick(TLUMEK_Fight& fight, int32_t x, int32_t y) {
  if (!WarHud) return;
  WarHudState& hud = *WarHud;
  if (hud.ClickMode == WarHudState::kWaiting) ShowClickedHero(fight, hud);
  // A waiting item is enough in whatever click mode; without one, a skill has to be armed.
  if (!OnWarMap(x, y) || !(hud.PendingItemPlace != 0 || AimsAtWarMap(fight, hud))) return;
  // The strike counts from the minimap's corner: a click at (759, 69) is sent as (30, 50), which
  // falls in band 17.
  fight.SendMapStrike(x - kWarMapLeft, y - kWarMapTop);
  // Forgetting the item makes the next minimap click need a new item or an armed skill.
  hud.PendingItemPlace = 0;
}

void WarFieldRightClick(TLUMEK_Fight& fight) {
  if (!WarHud) return;
  WarHudState& hud = *WarHud;
  hud.PendingItemPlace = 0;
  if (hud.ClickMode != WarHudState::kWaiting) {
    for (int32_t row = 0; row <= fight.LastCell(); ++row) {
      for (int32_t column = 0; column <= fight.LastCell(); ++column) {
        CellRecord& cell = fight.CellRecordAt(row, column);
        cell.MoveMark = cell.RangeMark = cell.EffectMark = 0;
      }
    }
    hud.ClickMode = WarHudState::kWaiting;
    // One press does one step: leaving an armed mode keeps the hero in view, and it takes a second
    // press to return to the own hero.
    return;
  }
  if (!WarViewsOwnHero(hud) && hud.OwnHero >= 1 && hud.OwnHero <= DotaTables::kPlaces)
    SelectWarHero(hud, hud.OwnHero);
}

bool WarTargetRefused(const TLUMEK_Fight& fight, uint8_t row, uint8_t column) {
  return WarHud && WarHud->ClickMode == WarHudState::kSkillArmed && WarViewsOwnHero(*WarHud) &&
         !fight.HeroTargetAllowed(row, column);
}

bool WarMoveRefused() { return WarHud && WarHud->ClickMode != WarHudState::kWaiting; }
