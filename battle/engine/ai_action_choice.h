// How a thinking NPC that strikes chooses its action and, for a special attack, its skill.
#pragma once

#include <cstdint>

class TLUMEK_Fight;

// The action kinds a strike may take (the fighter's CurrentAction).
inline constexpr uint8_t kAiNormalAttack = 2, kAiSpecialAttack = 3, kAiHiddenWeapon = 4,
                         kAiPoison = 5, kAiHealing = 6;

// Sets the NPC's CurrentAction, AttackSkill, AttackSkillLevel and SkillSlot for a strike at a
// target `distance` cells away, by its profile, kind, state, table skills and proficiencies.
void ChooseAiAction(TLUMEK_Fight& fight, int32_t slot, int32_t distance);
