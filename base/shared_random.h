// The program's one pseudo-random generator, shared by the screen effects and the scene's
// lightning: uniform integers random(n) in 0 .. n - 1 and reals in [0, 1). Tests seed it to
// repeat a run.
#pragma once

#include <cstdint>
#include <vector>

// 0 for n below 1.
int32_t SharedRandom(int32_t n);
double SharedRandomFloat();
void SeedSharedRandom(uint32_t seed);
// A new seed from the millisecond clock.
void ReseedSharedRandom();
// 0 .. n - 1 in random order: random(n) is drawn again and again and each value is taken the
// first time it comes up. Empty for n below 1.
std::vector<int32_t> RandomPermutation(int32_t n);
