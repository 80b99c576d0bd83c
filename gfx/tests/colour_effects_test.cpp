/*
 * Checks the tables that tint an RGB565 colour by a direct look-up, with the colour itself as the
 * index. The tables are filled once for the suite, and the tests only read them.
 */
#include "gfx/colour_effects.h"

#include <gtest/gtest.h>

namespace {

class ColourEffectsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { FillEffectColourTables(); }
};

TEST_F(ColourEffectsTest, TintsKnownColours) {
  // Table 7 gives pure red, green and blue the same grey, a third of full scale: 31 div 3 = 10 and
  // 63 div 3 = 21, packed as 10, 21, 10 into 0x52AA.
  const struct {
    int table;
    uint16_t colour, expected;
  } cases[] = {
      {1, 0xFFFF, 0xF800},
      {7, 0xFFFF, 0xFFFF},
      {21, 0xFFFF, 0xFB7A},
      {26, 0xFFFF, 0xA800},
      {7, 0xF800, 0x52AA},
      {7, 0x07E0, 0x52AA},
      {7, 0x001F, 0x52AA},
      // White: G6 63, G5 31; two thirds of them round to 42 and 21, (2 x 63) div 3 is 42.
      {3, 0xFFFF, 0x055F},
      {8, 0xFFFF, 0xFD55},
      {9, 0xFFFF, 0xFD40},
      {24, 0xFFFF, 0xFB60},
      {25, 0xFFFF, 0x054D},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EffectColourTable(c.table)[c.colour], c.expected)
        << "table " << c.table << " colour " << std::hex << c.colour;
  }
}

TEST_F(ColourEffectsTest, BlackStaysBlackAndUnfilledTablesAreBlank) {
  for (int t = 1; t <= kEffectTableCount; ++t) {
    EXPECT_EQ(EffectColourTable(t)[0], 0) << t;
    const bool blank = (t >= 10 && t <= 20) || t >= 29;
    if (!blank) continue;
    // The counter is an int because a 16-bit one would wrap before reaching 65536.
    for (int c = 0; c < 65536; ++c) {
      if (EffectColourTable(t)[c] != 0) {
        ADD_FAILURE() << "table " << t << " colour " << c;
        break;
      }
    }
  }
  for (int c = 0; c < 65536; ++c) ASSERT_EQ(EffectColourTable(6)[c], EffectColourTable(28)[c]);
}

TEST_F(ColourEffectsTest, NumbersOutsideTheTablesHaveNone) {
  EXPECT_EQ(EffectColourTable(0), nullptr);
  EXPECT_EQ(EffectColourTable(41), nullptr);
  EXPECT_EQ(EffectColourTable(-1), nullptr);
}

}  // namespace
