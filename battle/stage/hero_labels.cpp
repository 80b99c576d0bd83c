// The war heroes' label rules (battle kind 19): the invisibility skills that hide another
// hero's labels, and the hero's effect flags shown while Ctrl is held.
#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/stage/label_pass.h"
#include "battle/war/war_hero_queries.h"

namespace {

constexpr int32_t kHeroInvisibilitySkills[] = {4167, 4222};

// The effect flags a label names, in their order.
struct HeroEffectName {
  int32_t flag;
  const char* name;
};
constexpr HeroEffectName kHeroEffectNames[] = {
    {7, "无敌"},   {8, "中毒"},   {12, "内力盾"}, {15, "封穴"},
    {16, "爆击"},  {35, "看隐形"}, {36, "本身隐形"}, {37, "抗魔法"},
    {47, "中毒后持续扣内力"},
};
constexpr uint16_t kHeroEffectColour = 0x07E0;

}  // namespace

bool HeroRuleHides(const LabelPass& p, const Human& h, bool player) {
  if (!player || p.fight.BattleKind != 19 || h.ManId == p.viewer.ManId) return false;
  for (const int32_t skill : kHeroInvisibilitySkills)
    if (HasHeroSkill(h.HeroSlot, skill)) return true;
  return false;
}

void DrawHeroStatusLabels(const LabelPass& p, const Human& h, int32_t ax, int32_t labelY) {
  if (h.StageFlagA != 0 || (h.HiddenW() != 0 && p.viewer.SeesHiddenW() == 0)) return;
  int32_t line = 0;
  for (const HeroEffectName& effect : kHeroEffectNames) {
    if (h.EffectFlags[size_t(effect.flag)] == 0) continue;
    Centred(p, ax, labelY - 38 + 17 * line++, effect.name, kHeroEffectColour);
  }
}
