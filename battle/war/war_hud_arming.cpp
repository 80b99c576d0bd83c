// Every frame the HUD arms the own fighter's command by its click mode: a move in normal mode, the
// hero's plain attack, or the skill of the pending place, each run at once.
#include <algorithm>

#include "battle/engine/battle_state.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hud_form.h"
#include "battle/war/war_hud_state.h"

namespace {

constexpr uint8_t kWarMoveCommand = 1, kWarActionCommand = 3;
constexpr int32_t kWarPlainAttack = 801201;
constexpr int32_t kWarPlainAttackShape = 8, kWarPlainAttackArea = 1;
// Skills whose effect reaches the aimed cell alone.
constexpr int32_t kWarPointSkills[] = {4110, 4126, 4089, 4091, 4062};

// The command selector and the command the battle carries out both become the command.
void SelectWarCommand(TLUMEK_Fight& fight, uint8_t command) {
  fight.RequestedCommand = fight.PendingCommand = command;
}

// A skill's cast value gives the action's shape; other values leave it.
void ApplyCastValue(Human& own, uint8_t castValue) {
  switch (castValue) {
    case 0:
    case 1:
      own.ReachShape = 4;
      break;
    case 2:
      own.ReachShape = 1;
      break;
    case 3:
      own.ReachShape = 8;
      break;
    default:
      break;
  }
}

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
    SelectWarCommand(fight, kWarActionCommand);
    own.AttackSkill = kWarPlainAttack;
    own.ReachShape = kWarPlainAttackShape;
    own.Reach = kind->AttackRange;
    own.Reach2 = kWarPlainAttackArea;
  } else if (hud.ClickMode == WarHudState::kSkillArmed && hud.PendingSkill >= 1 &&
             hud.PendingSkill <= 4 && !busy && kind) {
    const int32_t s = hud.PendingSkill;
    const WarSkillPlace& place = hud.SkillPlaces[size_t(s - 1)];
    SelectWarCommand(fight, kWarActionCommand);
    own.AttackSkill = place.def.SkillId * 100 + 1;
    ApplyCastValue(own, place.def.CastValue);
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
