// The colour-effect tables: for each effect number 1 to 40, every RGB565 colour mapped to a
// tinted grey of about its brightness, so a tinted sprite pixel costs one look-up.
#pragma once

#include <cstdint>

inline constexpr int32_t kEffectTableCount = 40;

// Fills tables 1-9 and 21-28; the others stay all 0. Called once at start-up; repeating it
// changes nothing.
void FillEffectColourTables();

// Table n (1 to 40) of EffectColourTable, 65,536 entries; nullptr for any other n.
const uint16_t* EffectColourTable(int32_t n);
