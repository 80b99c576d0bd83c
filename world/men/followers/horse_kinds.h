// The six horse kinds: name, the experience that fills the bar, the food maximum, the sprite
// and the fee the stable asks to hand such a horse out. Rows 0 to 5; the own role and the
// stable count kinds from 1.
#pragma once

#include <cstdint>

struct HorseKind {
  const char* name;
  int32_t fullExperience;
  int32_t foodMax;
  int32_t picture;
  int32_t fee;
};

inline constexpr int32_t kHorseKindCount = 6;

// Row 0..5; nullptr outside.
const HorseKind* HorseKindRow(int32_t row);
