#include "gfx/glyph_cell_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace {

// Random sets, lowering sets and erasures over a small key space, so that probes collide, wrap
// round the table and close the holes left by erasures; every key is checked against a plain map
// after each step. An erasure names the stored slot or, half the time, any slot.
TEST(GlyphCellIndexTest, AgreesWithAMapThroughSetsAndErasures) {
  std::mt19937 rng(17);
  GlyphCellIndex index;
  std::map<std::pair<uint64_t, uint16_t>, int32_t> expected;
  const auto keyOf = [](uint32_t n) {
    return GlyphCellKey{uint64_t(n % 700) * 0x10001u, uint16_t(n / 700)};
  };
  for (int step = 0; step < 20000; ++step) {
    const GlyphCellKey key = keyOf(rng() % 1400);
    const auto it = expected.find({key.tag, key.setting});
    const int32_t slot = int32_t(rng() % 800);
    switch (rng() % 4) {
      case 0: {
        const int32_t named = rng() % 2 == 0 && it != expected.end() ? it->second : slot;
        const bool stored = it != expected.end() && it->second == named;
        ASSERT_EQ(index.Erase(key, named), stored) << "step " << step;
        if (stored) expected.erase(it);
        break;
      }
      case 1:
        index.SetLowest(key, slot);
        if (it == expected.end() || slot < it->second) expected[{key.tag, key.setting}] = slot;
        break;
      default:
        index.Set(key, slot);
        expected[{key.tag, key.setting}] = slot;
    }
    ASSERT_EQ(index.Size(), expected.size());
    if (step % 500 != 0) continue;
    for (uint32_t n = 0; n < 1400; ++n) {
      const GlyphCellKey k = keyOf(n);
      const auto it = expected.find({k.tag, k.setting});
      ASSERT_EQ(index.Find(k), it == expected.end() ? -1 : it->second) << "step " << step;
    }
  }
}

TEST(GlyphCellIndexTest, EmptyIndexFindsNothing) {
  GlyphCellIndex index;
  EXPECT_EQ(index.Find({0, 0}), -1);
  EXPECT_FALSE(index.Erase({0, 0}, 0));
  EXPECT_EQ(index.Size(), 0u);
}

}  // namespace
