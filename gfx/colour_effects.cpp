/*
 * Precomputes, for each effect, the tinted colour of every 16-bit RGB565 value.
 * FillEffectColourTables reduces a colour to one brightness and scales it into each tint's
 * channels; EffectColourTable then hands out the finished tables, which are all zero until the
 * fill has run.
 */
#include "gfx/colour_effects.h"

namespace {

uint16_t tables[kEffectTableCount][65536];

// x / d rounded to the nearest integer; the tables never meet a half.
constexpr int32_t Round(int32_t x, int32_t d) {
  return (2 * x + d) / (2 * d);
}

// Nothing is masked, so red and blue must stay within 31 and green within 63. Table 21 caps its
// red for this reason: 9 * 25 / 7 would be 32.
constexpr uint16_t Pack(int32_t r, int32_t g, int32_t b) {
  return uint16_t(r << 11 | g << 5 | b);
}

}  // namespace

void FillEffectColourTables() {
  for (int32_t c = 0; c < 65536; ++c) {
    // Green is halved to the 5-bit scale, so white gives 31 + 31 + 31 = 93, the divisor below.
    const int32_t s = (c >> 11) + ((c >> 5) & 63) / 2 + (c & 31);
    const int32_t g6 = Round(s * 63, 93), g5 = Round(s * 31, 93);
    const int32_t twoThirdsG6 = Round(2 * g6, 3);
    auto set = [c](int32_t table, uint16_t colour) { tables[table - 1][c] = colour; };
    set(1, Pack(g5, 0, 0));
    set(2, Pack(0, g6, 0));
    set(3, Pack(0, twoThirdsG6, g5));
    set(4, Pack(g5, g6, 0));
    set(5, Pack(g5, 0, g5));
    set(6, Pack(0, g6, g5));
    set(7, Pack(g5, g6, g5));
    set(8, Pack(g5, twoThirdsG6, Round(2 * g5, 3)));
    set(9, Pack(g5, 2 * g6 / 3, 0));
    set(21, Pack(g5 > 24 ? 31 : 9 * g5 / 7, 3 * g6 / 7, 6 * g5 / 7));
    set(22, Pack(g5, g6, 2 * g5 / 3));
    set(23, Pack(0, twoThirdsG6, 2 * g5 / 3));
    set(24, Pack(g5, 3 * g6 / 7, 0));
    set(25, Pack(0, twoThirdsG6, 3 * g5 / 7));
    set(26, Pack(Round(2 * g5, 3), 0, 0));
    set(27, Pack(0, twoThirdsG6, 0));
    set(28, Pack(0, g6, g5));
  }
}

const uint16_t* EffectColourTable(int32_t n) {
  return n >= 1 && n <= kEffectTableCount ? tables[n - 1] : nullptr;
}
