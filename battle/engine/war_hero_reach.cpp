// The own war hero's reach in the action set-up (battle kind 19): the plain attack reaches as
// far as the hero kind's attack range; an armed skill takes its place's number, shape, range
// and the area of its learned level.
#include "base/file_log.h"
#include "base/list_has.h"
#include "battle/engine/war_field_rules.h"
#include "battle/war/dota_tables.h"
#include "battle/war/war_hero_view.h"
#include "battle/war/war_hud_state.h"
#include "world/role/rules/battle_fighters.h"

namespace {

constexpr uint8_t kWarAttackShape = 8;
// The skills that cover no area whatever their level says.
constexpr int32_t kWarArealess[] = {4110, 4126};

void SetWarSkillReach(Human& own, const WarHudState& hud, int32_t kind) {
  const int32_t place = hud.PendingSkill;
  if (place < 1 || place > int32_t(hud.SkillPlaces.size())) return;
  const WarSkillPlace& skill = hud.SkillPlaces[size_t(place - 1)];
  const int32_t number = skill.def.SkillId;
  own.AttackSkill = number * 100 + 1;
  own.ReachShape = WarCastShape(skill.def.CastValue, own.ReachShape);
  own.Reach = skill.def.Range;
  if (ListHas(kWarArealess, number)) {
    own.Reach2 = 0;
  } else if (skill.LearnedLevel >= 1 && skill.LearnedLevel <= DotaTables::kLevels) {
    own.Reach2 = uint8_t(DotaSkill(kind, place, skill.LearnedLevel).AreaSize);
  }
}

}  // namespace

void SetWarHeroReach(Human& own) {
  if (!WarHud || !WarViewsOwnHero(*WarHud)) return;
  const WarHudState& hud = *WarHud;
  const int32_t kind = DotaHeroAt(hud.ViewHero).HeroKind;
  if (kind < 1 || kind > DotaTables::kKinds) {
    WriteClientLog("own war hero without a hero kind: its reach is not set");
    return;
  }
  if (hud.ClickMode == WarHudState::kAttackArmed) {
    own.ReachShape = kWarAttackShape;
    own.Reach2 = 1;
    own.Reach = DotaKind(kind).AttackRange;
  } else if (hud.ClickMode == WarHudState::kSkillArmed) {
    SetWarSkillReach(own, hud, kind);
  }
}
