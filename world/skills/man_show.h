// A man's skill show on the map, played at his point (caster and target alike) every frame his
// show lasts: additive for kind 0, colour-keyed for the other kinds, always at normal speed. The
// manager loads the show once; a run that reaches its end is rewound, so the show plays again
// for as long as the man's show lasts.
#pragma once

#include <cstdint>

void PlayManSkillShow(int32_t x, int32_t y, int32_t showId, bool plain);
