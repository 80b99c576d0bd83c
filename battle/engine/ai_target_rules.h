// The fixed rules a thinking NPC's strike applies to its stored target (TargetIndex,
// TargetKind) before it measures the distance: particular kinds, battle kinds and maps always
// go after a given fighter.
#pragma once

#include <cstdint>

class TLUMEK_Fight;

// `handed` is the target the turn chose (its kind is the NPC's TargetKind).
void ApplyAiTargetRules(TLUMEK_Fight& fight, int32_t slot, int32_t handed);
