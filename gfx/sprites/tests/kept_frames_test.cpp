// A set's kept frames: each found again only for its own frame, size, phase and colour table (even
// when two tables share a hash), with its row index, runs and packed pixels copied whole into its
// block.
#include "gfx/sprites/kept_frames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Picture {
  int32_t w, h;
  std::vector<uint16_t> px;
  KeyRuns runs;
};

Picture RandomPicture(std::mt19937& rng) {
  Picture p{1 + int32_t(rng() % 90), 1 + int32_t(rng() % 60), {}, {}};
  p.px.resize(size_t(p.w) * p.h);
  for (uint16_t& c : p.px) c = rng() % 3 == 0 ? 0 : uint16_t(rng());
  p.runs = MakeKeyRuns(p.px.data(), p.w, p.h, p.w * 2, 0);
  return p;
}

TEST(KeptFramesTest, FramesAreFoundByFrameSizePhaseAndTheWholeColourTable) {
  std::mt19937 rng(36);
  TKeptFrames::Colours a{}, b{};
  for (uint16_t& c : a) c = uint16_t(rng());
  b = a;
  b[200] ^= 1;
  TKeptFrames kept;
  std::vector<Picture> pictures;
  struct Key {
    int32_t frame;
    bool small;
    int32_t phase;
    const TKeptFrames::Colours* colours;
  };
  // The same hash for both tables: only the tables themselves tell them apart.
  const Key keys[] = {{0, false, -1, &a}, {0, false, -1, &b}, {0, false, 0, &a}, {0, false, 1, &a},
                      {3, false, -1, &b}, {3, false, 1, &b},  {0, true, -1, &a}, {3, true, 1, &b}};
  for (const Key& k : keys) {
    pictures.push_back(RandomPicture(rng));
    const Picture& p = pictures.back();
    kept.Add(k.frame, k.small, k.phase, 77, *k.colours, p.runs);
  }
  ASSERT_EQ(kept.Count(), std::size(keys));
  for (size_t i = 0; i < std::size(keys); ++i) {
    const Key& k = keys[i];
    const Picture& p = pictures[i];
    const TKeptFrame* found = kept.Find(k.frame, k.small, k.phase, 77, *k.colours);
    ASSERT_NE(found, nullptr) << i;
    EXPECT_EQ(found->Frame, k.frame);
    EXPECT_EQ(found->Small, k.small);
    EXPECT_EQ(found->Phase, k.phase);
    const KeyRunsView& r = found->Runs;
    const KeyRuns& made = p.runs;
    for (size_t j = 0; j < made.rows.size(); ++j) {
      EXPECT_EQ(r.rows[j].run, made.rows[j].run);
      EXPECT_EQ(r.rows[j].pixel, made.rows[j].pixel);
    }
    for (size_t j = 0; j < made.runs.size(); ++j) {
      EXPECT_EQ(r.runs[j].start, made.runs[j].start);
      EXPECT_EQ(r.runs[j].length, made.runs[j].length);
    }
    EXPECT_EQ(std::vector<uint16_t>(r.pixels, r.pixels + made.pixels.size()), made.pixels) << i;
    EXPECT_EQ(r.width, p.w);
    EXPECT_EQ(r.height, p.h);
  }
  EXPECT_EQ(kept.Find(1, false, -1, 77, a), nullptr);
  EXPECT_EQ(kept.Find(3, false, 0, 77, b), nullptr);
  EXPECT_EQ(kept.Find(0, false, -1, 78, a), nullptr);
  EXPECT_EQ(kept.Find(0, true, -1, 77, b), nullptr);
  EXPECT_EQ(kept.Find(0, true, 0, 77, a), nullptr);
  TKeptFrames::Colours c = a;
  c[0] = 1;
  EXPECT_EQ(kept.Find(0, false, -1, 77, c), nullptr);
}

}  // namespace
