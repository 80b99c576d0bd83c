/*
 * Answers with the length of an animation from inclusive ranges of sprite numbers, tested from the
 * most specific to the general. Attacks look in their two tables first, then the single exception
 * for 20712 and the ten-frame figures follow, and everything else gets 8. No path returns less
 * than 8, which callers rely on when they take a remainder by the result.
 */
#include "gfx/sprites/sprite_frame_cycles.h"

#include "gfx/sprites/sprite_range.h"

namespace {

// clang-format off
constexpr SpriteRange kTwentyFrameAttacks[] = {
    {10001, 10001}, {10014, 10014}, {10021, 10024}, {10050, 10050}, {10054, 10054},
    {10056, 10056}, {10060, 10061}, {10066, 10066}, {10071, 10071}, {10073, 10073},
    {10086, 10086}, {10089, 10089}, {10097, 10097}, {10101, 10102}, {10108, 10108},
    {10110, 10112}, {10114, 10114}, {10116, 10120}, {10126, 10128}, {10135, 10135},
    {10139, 10140}, {10142, 10143}, {10146, 10146}, {10149, 10149}, {10155, 10155},
    {10166, 10168}, {10176, 10176}, {10179, 10179}, {10189, 10191}, {10207, 10207},
    {10215, 10217}, {10219, 10219}, {10221, 10221}, {10223, 10223}, {10225, 10225},
    {10233, 10233}, {10237, 10237}, {10240, 10240}, {10253, 10254}, {10258, 10258},
    {10264, 10264}, {10271, 10271}, {10295, 10295}, {10301, 10303}, {10308, 10309},
    {10312, 10312}, {10315, 10315}, {10320, 10320}, {10327, 10327}, {10330, 10330},
    {10332, 10332}, {10335, 10335}, {10340, 10340}, {10344, 10344}, {10346, 10346},
    {10348, 10348}, {10351, 10352}, {10354, 10354}, {10356, 10356}, {10358, 10358},
    {10361, 10361}, {10365, 10365}, {10368, 10370}, {10377, 10377}, {10382, 10382},
    {10385, 10385}, {10387, 10388}, {10410, 10413}, {10415, 10415}};
// clang-format on

// The ten-frame figures; the run of 44001 onward ends at a different number per action.
constexpr SpriteRange kTenFrameFigures[] = {
    {41051, 41054}, {41056, 41056}, {41292, 41294}, {41391, 41399}};

// first and last both belong to the range.
struct Cycle {
  int32_t first, last, frames;
};

constexpr Cycle kAttackCycles[] = {{10674, 10674, 11}, {10675, 10675, 13}, {10676, 10677, 14},
                                   {20714, 20714, 17}, {44092, 44092, 19}, {44095, 44095, 19},
                                   {44093, 44094, 12}, {44096, 44096, 15}};

}  // namespace

int32_t NpcFrameCycle(int32_t sprite, int32_t action) {
  // An attack in neither table falls through to the tests below, so 41051 still gets 10.
  if (action == 3) {
    if (InRanges(kTwentyFrameAttacks, sprite)) return 20;
    for (const Cycle& c : kAttackCycles)
      if (sprite >= c.first && sprite <= c.last) return c.frames;
  }
  if (action == 1 && sprite == 20712) return 12;
  // Must precede the ten-frame test: outside actions 1 to 6 even those figures cycle over 8.
  if (action < 1 || action > 6) return 8;
  // Attacks of 44092 to 44096 were already answered from kAttackCycles. Sprite 44093 thus gets 12
  // for action 3, 8 for action 1 and 10 for action 2.
  const int32_t lastTen = action == 3 ? 44091 : action == 1 ? 44092 : 44093;
  if (InRanges(kTenFrameFigures, sprite) || (sprite >= 44001 && sprite <= lastTen)) return 10;
  return 8;
}
