// The paths of the moving shows: straight steps of 70 pixels that aim at the target anew, the
// mirrored groups of four, the rise points above and below the caster, the battle arts whose
// rising shows get no points, and the windows of points drawn per frame.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "world/skills/tests/show_fixture.h"

namespace {

// Checks the list of points a show builds for its motion and which of them each frame draws. Every
// test but the last goes through PathOf, which loads a small script, draws frames until the path
// is built, and copies the parallel pathX and pathY arrays. Expected points are offsets from the
// caster with y growing downward; OnScreen turns them into screen positions where drawn pixels are
// compared. The last test calls Draw and DrawPlain directly with positions at the ends of the
// integer range.
class ShowPathTest : public SkillShowTest {
 protected:
  static constexpr ScreenPoint kCaster{300, 300};

  // The path a run of `kind` builds towards the target offset, after the lead-in.
  std::vector<ScreenPoint> PathOf(uint8_t kind, ScreenPoint offset, bool plain = false) {
    // Each call replaces the handle, so a case never sees the path or page of the one before it.
    handle = Load(DotScript(kind, 4, 0, 120));
    const ScreenPoint target{kCaster.x + offset.x, kCaster.y + offset.y};
    // At the normal speed the lead-in page takes three frames, so the fourth is the one that
    // builds the path. The cap also ends the loop if needsPath stays set.
    for (int i = 0; i < 4 && handle->needsPath; ++i) Frame(*handle, kCaster, target, plain);
    std::vector<ScreenPoint> points;
    for (size_t i = 0; i < handle->pathX.size(); ++i)
      points.push_back({handle->pathX[i], handle->pathY[i]});
    return points;
  }
  static std::vector<ScreenPoint> OnScreen(const std::vector<ScreenPoint>& offsets) {
    // The set sorts the points and drops repeats, and std::includes needs that sorted order later.
    std::set<ScreenPoint> lit;
    for (const ScreenPoint& p : offsets) lit.insert({kCaster.x + p.x, kCaster.y + p.y});
    return {lit.begin(), lit.end()};
  }

  std::unique_ptr<NQV_KFHandle> handle;
};

using PathPoints = std::vector<ScreenPoint>;

// Each step starts from the truncated point before it. At (150, 150) the distance is 212, and 212
// div 70 gives 3 steps of about 49.5 per axis: 49, 98, 147. Carrying the fractions along would
// make the third 148. At (0, 300) the fifth step overshoots to 350, so the sixth, aimed anew,
// comes back to 280.
TEST_F(ShowPathTest, StraightPathsStepSeventyPixelsAndStepBackOncePastTheTarget) {
  const struct {
    const char* what;
    uint8_t kind;
    ScreenPoint offset;
    PathPoints path;
  } rows[] = {
      {"kind 1 at 100 px: two points", 1, {100, 0}, {{70, 0}, {140, 0}}},
      {"kind 1 at 300 px: step count + 2 points",
       1,
       {0, 300},
       {{0, 70}, {0, 140}, {0, 210}, {0, 280}, {0, 350}, {0, 280}}},
      {"kind 2 at 400 px: step count + 4, past the target and back",
       2,
       {400, 0},
       {{70, 0}, {140, 0}, {210, 0}, {280, 0}, {350, 0}, {420, 0}, {350, 0}, {420, 0}, {350, 0}}},
      {"kind 2 at 200 px: step count points", 2, {-200, 0}, {{-70, 0}, {-140, 0}}},
      {"kind 2 at 50 px: one point at the caster", 2, {50, 0}, {{0, 0}}},
      {"a diagonal truncates", 2, {150, 150}, {{49, 49}, {98, 98}, {147, 147}}},
      {"kind 0 builds none", 0, {300, 0}, {}},
      {"kind 6 builds none", 6, {300, 0}, {}},
      {"kind 8 builds none", 8, {300, 0}, {}},
  };
  for (const auto& row : rows) EXPECT_EQ(PathOf(row.kind, row.offset), row.path) << row.what;
}

TEST_F(ShowPathTest, MirroredPathsComeInGroupsOfOnePointReflectedIntoTheFourQuadrants) {
  for (uint8_t kind : {3, 4}) {
    // The distance to (200, 100) is 223.6, so one step of 70 is (62.6, 31.3), truncated to (62,
    // 31). The second group doubles it to (124, 62).
    const PathPoints path = PathOf(kind, {200, 100});
    // The first step aims below the target's mirror image: (62, -31).
    ASSERT_EQ(path.size(), 16u) << "(223 div 70) x 4 steps + 4";
    for (size_t g = 0; g < path.size(); g += 4) {
      const ScreenPoint p = path[g];
      EXPECT_EQ(path[g + 1], (ScreenPoint{p.x, -p.y})) << g;
      EXPECT_EQ(path[g + 2], (ScreenPoint{-p.x, -p.y})) << g;
      EXPECT_EQ(path[g + 3], (ScreenPoint{-p.x, p.y})) << g;
    }
    EXPECT_EQ(path[0], (ScreenPoint{62, -31}));
    EXPECT_EQ(path[4], (ScreenPoint{124, -62}));
  }
}

// The rise grows with the group number: at 200 px it is 350 div 4 = 87 after the first group and
// 174 after the second. With y = 0 the mirrored points coincide in pairs, which is why {70, 0}
// appears twice.
TEST_F(ShowPathTest, RisingKindsGetTwoRisePointsAfterEachGroupOfFour) {
  const ScreenPoint up87{0, -87}, down87{0, 87}, up174{0, -174}, down174{0, 174};
  const struct {
    const char* what;
    uint8_t kind;
    ScreenPoint offset;
    bool plain;
    PathPoints path;
  } rows[] = {
      {"kind 5: 8 mirrored points, rise (200 + 150) div 4",
       5,
       {200, 0},
       false,
       {{70, 0},
        {70, 0},
        {-70, 0},
        {-70, 0},
        up87,
        down87,
        {140, 0},
        {140, 0},
        {-140, 0},
        {-140, 0},
        up174,
        down174}},
      {"plain: one more point at the caster, last",
       5,
       {200, 0},
       true,
       {{70, 0},
        {70, 0},
        {-70, 0},
        {-70, 0},
        up87,
        down87,
        {140, 0},
        {140, 0},
        {-140, 0},
        {-140, 0},
        up174,
        down174,
        {0, 0}}},
      {"kind 9: straight, rise (300 + 150) div 2",
       9,
       {300, 0},
       false,
       {{70, 0}, {140, 0}, {210, 0}, {280, 0}, {0, -225}, {0, 225}}},
      {"kind 9 under 140 px: one point and no rise", 9, {100, 0}, false, {{70, 0}}},
      {"kind 9 under 70 px, plain: one point at the caster, no rise", 9, {60, 0}, true, {{0, 0}}},
      {"kind 10 at the caster: four points there",
       10,
       {0, 0},
       false,
       {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, -75}, {0, 75}}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(PathOf(row.kind, row.offset, row.plain), row.path) << row.what;
}

TEST_F(ShowPathTest, AtTheCasterEveryFilledPointLiesThere) {
  for (uint8_t kind : {1, 2, 3, 4, 5, 9, 10}) {
    const PathPoints path = PathOf(kind, {0, 0});
    ASSERT_FALSE(path.empty()) << int(kind);
    // Only x is compared, because kinds 5, 9 and 10 may add rise points that keep x at 0 but lie
    // above or below the caster.
    for (const ScreenPoint& p : path) EXPECT_EQ(p.x, 0) << int(kind);
  }
}

TEST_F(ShowPathTest, TheOwnFightersIceFireAndTwoFormArtsGiveRisingShowsNoPointsInBattle) {
  const struct {
    bool running;
    int32_t art;
    bool plain;
    bool filled;
  } rows[] = {{false, 552301, false, true}, {true, 552301, false, false},
              {true, 552615, false, false}, {true, 552201, false, true},
              {true, 552701, false, true},  {true, 552301, true, true}};
  for (const auto& row : rows) {
    battle->running = row.running;
    battle->ownArt = row.art;
    const PathPoints path = PathOf(5, {200, 0}, row.plain);
    // The list keeps its full length even when the points are withheld: 8 mirrored and 4 rise
    // points, with one more in plain drawing.
    ASSERT_GE(path.size(), 12u);
    // Withheld points stay at x = 0, while a filled first point is at 70, so x alone tells the two
    // apart.
    EXPECT_EQ(path[0].x != 0, row.filled) << row.running << " " << row.art << " " << row.plain;
    EXPECT_EQ(path[4], (ScreenPoint{0, -87})) << "the rise points stay";
  }
}

TEST_F(ShowPathTest, EachKindDrawsItsPointsPerFrameAndTheRunShowsThemAll) {
  const struct {
    const char* what;
    uint8_t kind;
    ScreenPoint offset;
    size_t mostPerFrame;
    bool allShown;
  } rows[] = {
      {"kind 1: one point per frame, the last never", 1, {100, 0}, 1, false},
      {"kind 2: all points at once", 2, {250, 0}, 3, true},
      {"kind 3: a group of four", 3, {200, 100}, 4, true},
      {"kind 4: all groups at once", 4, {200, 100}, 16, true},
      {"kind 5: six points with the rise", 5, {200, 100}, 6, true},
      {"kind 9: six points", 9, {300, 0}, 6, true},
  };
  for (const auto& row : rows) {
    const std::vector<ScreenPoint> all = OnScreen(PathOf(row.kind, row.offset));
    const ScreenPoint target{kCaster.x + row.offset.x, kCaster.y + row.offset.y};
    // PathOf has already played this handle past its lead-in, so a fresh one is loaded to watch a
    // run from its first frame.
    handle = Load(DotScript(row.kind, 4, 0, 120));
    std::set<ScreenPoint> seen;
    size_t most = 0;
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i) {
      const ShowFrame frame = Frame(*handle, kCaster, target);
      ended = frame.ended;
      // The frame that ends a run already has inLeadIn set again for the next run, so it must
      // still be counted here.
      if (handle->inLeadIn && !ended) continue;  // the lead-in at the caster
      most = std::max(most, frame.lit.size());
      seen.insert(frame.lit.begin(), frame.lit.end());
    }
    EXPECT_TRUE(ended) << row.what;
    EXPECT_EQ(most, row.mostPerFrame) << row.what;
    // This asks only whether every path point was lit at some time; other lit pixels, such as the
    // caster's, do not matter.
    EXPECT_EQ(std::includes(seen.begin(), seen.end(), all.begin(), all.end()), row.allShown)
        << row.what;
  }
}

TEST_F(ShowPathTest, ExtremePositionsNeitherOverflowNorGrowThePathWithoutBound) {
  for (int kind = 0; kind <= 12; ++kind) {
    for (bool plain : {false, true}) {
      const auto show = Load(DotScript(uint8_t(kind), 4, 0, 20));
      for (int i = 0; i < 30; ++i) {
        ClearScreen();
        if (plain) {
          // The two positions lie 4294967295 pixels apart on each axis, which does not fit in 32
          // bits, and steps of 70 would make over 61 million points without a limit.
          show->DrawPlain(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN, 1);
        } else {
          show->Draw(INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN);
        }
        wb_NowTime += kFrameMs;
      }
      EXPECT_LE(show->pathX.size(), 2000u) << kind << plain;
      EXPECT_EQ(show->pathX.size(), show->pathY.size());
    }
  }
}

}  // namespace
