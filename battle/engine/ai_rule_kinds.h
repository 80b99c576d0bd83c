// The NPC kinds and maps whose target the AI fixes by rule: the target choice and the rules a
// strike re-applies both read them.
#pragma once

#include <cstdint>

namespace ai_rule_kinds {

inline constexpr int32_t kEscorts[] = {60236, 60237};  // go after their master while FollowOff is 0
inline constexpr int32_t kGuards[] = {60442, 60443};   // keep near the guarded kind
inline constexpr int32_t kGuarded = 60445;
inline constexpr int32_t kArenaMaps[] = {380200, 380300, 380900};  // battle kind 14's chases

// Battle kind 14's scripted duels: the kind an NPC of `kind` goes after on `map`, or 0.
int32_t PairedQuarryKind(int32_t map, int32_t kind);

}  // namespace ai_rule_kinds
