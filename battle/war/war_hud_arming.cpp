// Every frame the HUD arms the own fighter's command by its click mode: a move in normal mode, the
// hero's plain attack, or the skill of the pending place, each run at once.
#include <algorithm>

#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_actions.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_state.h"

namespace {

constexpr uint8_t kWarMoveCommand = 1, kWarActionCommand = 3;
// Skills whose effect reaches the aimed cell alone.
constexpr int32_t kWarPointSkills[] = {4110, 4126, 4089, 4091, 4062};

}  // namespace

void ArmWarCommand(WarHudState& hud) {
  if (!BattleState || hud.ViewHero == 0 || hud.ViewHero != hud.OwnHero) return;
  TLUMEK_Fight& fight = *BattleState;
  Human& own = fight.Players[0];
  const DotaHero& hero = DotaHeroAt(hud.OwnHero);
  const DotaHeroKind* kind = WarHeroKindOf(hero);
  const bool busy = fight.CommandInProgress != 0;
  if (hud.ClickMode == WarHudState::kNormal) {
    SelectWarCommand(fight, kWarMoveCommand);
  } else if (hud.ClickMode == WarHudState::kAttackArmed && !busy && kind) {
    SetWarPlainAttack(fight, kind->AttackRange);
  } else if (hud.ClickMode == WarHudState::kSkillArmed && hud.PendingSkill >= 1 &&
             hud.PendingSkill <= 4 && !busy && kind) {
    const int32_t s = hud.PendingSkill;
    const WarSkillPlace& place = hud.SkillPlaces[size_t(s - 1)];
    SelectWarCommand(fight, kWarActionCommand);
    own.AttackSkill = place.def.SkillId * 100 + 1;
    own.ReachShape = WarCastShape(place.def.CastValue, own.ReachShape);
    own.Reach = place.def.Range;
    const int32_t skill = DotaSkill(hero.HeroKind, s, 1).SkillId;
    const bool point = std::ranges::find(kWarPointSkills, skill) != std::end(kWarPointSkills);
    const int32_t level = std::clamp<int32_t>(place.LearnedLevel, 1, DotaTables::kLevels);
    const int32_t area = DotaSkill(hero.HeroKind, s, level).AreaSize;
    own.Reach2 = point ? 0 : uint8_t(std::clamp(area, 0, 255));
  } else {
    return;
  }
  fight.ExecuteCommand(false);
}
