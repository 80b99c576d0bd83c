/*
 * Drives the firework and wedding shows of the map control without a real clock. Frame advances
 * the game time and the fake clock by the same 20 ms, then runs the view step and the overlay
 * passes, which move the shows on. Bursts live in a fixed set of slots with an age beside each,
 * and a kind of 0 marks a free slot. Some tests set the step, flags or view directly to reach a
 * late stage at once, and others count whole frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/char_fire.h"
#include "tests/support/fake_clock.h"
#include "world/scene/map/map_ctrl.h"

namespace {

class MapShowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the random launch points and kinds repeat from run to run.
    SeedSharedRandom(37);
    MapCtrl.Create();
    wb_NowTime = 10000;
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // One 20 ms frame: the scene tick's view step, then the overlay passes.
  void Frame() {
    wb_NowTime += 20;
    clock_.Advance(20);
    MapCtrl->FollowView(0, 0, -1);
    MapCtrl->DrawOverlays();
  }
  static int RunningSlots() {
    return int(std::count_if(MapCtrl->FireSlots.begin(), MapCtrl->FireSlots.end(),
                             [](const TFireSlot& s) { return s.Kind != 0; }));
  }
  static int CharFireShows() {
    // The slots for character shows may not exist before the first blessing, and that counts as
    // none.
    if (!CharFireSlots) return 0;
    return int(std::count_if(CharFireSlots->Shows.begin(), CharFireSlots->Shows.end(),
                             [](const auto& show) { return show != nullptr; }));
  }
  FakeClock clock_;
};

// Kinds and variants both run from 1 to 5; 0 and 6 are refused and leave the slot idle at age 0.
// In these cases the kind sets the number of sparks and the variant the spread, so kind 4 with
// variant 2 gives 40 and 20.
TEST_F(MapShowsTest, BurstsTakeTheirKindsSparksAndSpreadAndRefuseUnknownOnes) {
  const struct {
    int32_t kind, variant;
    uint16_t sparks;
    uint8_t spread;
  } cases[] = {{1, 1, 30, 10}, {4, 2, 40, 20}, {5, 3, 30, 5}, {2, 5, 30, 1},
               {0, 1, 0, 0},   {6, 1, 0, 0},   {1, 0, 0, 0},  {1, 6, 0, 0}};
  for (const auto& c : cases) {
    // A new control for each case puts the burst into slot 0 again.
    MapCtrl.Create();
    MapCtrl->AddFireEffect(10, 10, c.kind, c.variant);
    const TFireSlot& slot = MapCtrl->FireSlots[0];
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.variant);
    EXPECT_EQ(slot.SparkCount, c.sparks);
    EXPECT_EQ(slot.Sparks.size(), c.sparks);
    EXPECT_EQ(slot.Spread, c.spread);
    EXPECT_EQ(MapCtrl->FireAges[0], c.sparks ? 1 : 0);
  }
}

// Launch points are stored in map coordinates, view plus screen point plus a small random offset:
// 1000 + 100 gives 1100 or 1101. Moving the view afterwards must not shift them.
TEST_F(MapShowsTest, ABurstStaysAtTheMapPointItWasLaunchedOver) {
  MapCtrl->ViewX = 1000;
  MapCtrl->ViewY = 2000;
  MapCtrl->AddFireEffect(100, 100, 3, 1);
  MapCtrl->ViewX = 5000;
  for (const TVorn_Fire& spark : MapCtrl->FireSlots[0].Sparks) {
    EXPECT_GE(spark.LaunchX, 1100);
    EXPECT_LT(spark.LaunchX, 1102);
    EXPECT_GE(spark.LaunchY, 2100);
    EXPECT_LT(spark.LaunchY, 2110);
  }
}

// The show's step clock starts with the map control: a show begun at once takes its first step a
// whole step later.
TEST_F(MapShowsTest, TheFirstStepComesAWholeStepAfterTheMapControlWasMade) {
  // Made again because SetUp creates its control before moving wb_NowTime to 10000. This one's
  // step clock starts at 10000, so a step is not overdue on the first frame.
  MapCtrl.Create();
  MapCtrl->StartFireShow(0);
  for (int i = 0; i < 15; ++i) Frame();  // 300 ms
  EXPECT_EQ(MapCtrl->ShowStep, 0);
  // A step needs more than 300 ms, so the 15th frame is not enough and the 16th, at 320 ms, takes
  // it.
  Frame();
  EXPECT_EQ(MapCtrl->ShowStep, 1);
}

TEST_F(MapShowsTest, AHundredBurstsFillEverySlotAndMoreAreDropped) {
  for (int i = 0; i < Twb_MapCtrl::kFireSlots + 1; ++i) MapCtrl->AddFireEffect(0, 0, 4, 1);
  EXPECT_EQ(RunningSlots(), Twb_MapCtrl::kFireSlots);
}

TEST_F(MapShowsTest, SparksDoNotAgeBeforeTheFirstStepAndTheShowEndsWhenAllAreIdle) {
  MapCtrl->ShowOn = 1;
  MapCtrl->ShowStep = 0;
  MapCtrl->AddFireEffect(0, 0, 1, 1);
  MapCtrl->UpdateFireEffects();
  EXPECT_EQ(MapCtrl->FireAges[0], 1);
  // At step 75 the launches are over, but the sparks still age. From age 1, 99 updates reach 100,
  // and the one after that frees the slot.
  MapCtrl->ShowStep = 75;
  for (int i = 0; i < 99; ++i) MapCtrl->UpdateFireEffects();
  EXPECT_EQ(MapCtrl->FireAges[0], 100);
  MapCtrl->UpdateFireEffects();
  EXPECT_EQ(MapCtrl->FireSlots[0].Kind, 0) << "age 100 frees the slot";
  EXPECT_TRUE(MapCtrl->FireSlots[0].Sparks.empty());
  EXPECT_EQ(MapCtrl->ShowOn, 1);
  // The update that frees the last slot leaves the show on; the next one finds every slot idle and
  // ends it.
  MapCtrl->UpdateFireEffects();
  EXPECT_EQ(MapCtrl->ShowOn, 0);
}

TEST_F(MapShowsTest, AShortShowLaunchesEveryFrameForFiveStepsOf300Ms) {
  MapCtrl->FireStepTime = wb_NowTime;
  MapCtrl->ShowStep = 70;
  MapCtrl->ShowOn = 1;
  int frames = 0;
  while (MapCtrl->ShowStep < 75 && frames < 1000) {
    Frame();
    ++frames;
  }
  // Each step lasts until more than 300 ms have passed: 16 frames of 20 ms.
  EXPECT_EQ(frames, 5 * 16);
  // One burst per frame makes 80, which fits the 100 slots, and none has reached age 100 yet, so
  // running slots equal launches.
  EXPECT_EQ(RunningSlots(), frames);
  const int launched = RunningSlots();
  Frame();
  EXPECT_EQ(RunningSlots(), launched) << "no launch after the last step";
  for (int i = 0; i < 200 && MapCtrl->ShowOn; ++i) Frame();
  EXPECT_EQ(MapCtrl->ShowOn, 0);
  EXPECT_EQ(RunningSlots(), 0);
}

TEST_F(MapShowsTest, TheWeddingBurstIsOneLaunchOfKindFiveVariantTwoAtTheFirstPoint) {
  MapCtrl->ShowStep = 2;
  MapCtrl->WeddingBurst = 1;
  MapCtrl->LaunchRandomFirework();
  // The first call used up the wedding flag, so this one falls through to the ordinary random show
  // and takes the next slot.
  MapCtrl->LaunchRandomFirework();
  EXPECT_EQ(MapCtrl->WeddingBurst, 0);
  const TFireSlot& burst = MapCtrl->FireSlots[0];
  EXPECT_EQ(burst.Kind, 5);
  EXPECT_EQ(burst.Spread, 20);
  EXPECT_EQ(burst.Sparks[0].Preset, 2);
  EXPECT_GE(burst.Sparks[0].LaunchX, 100);
  EXPECT_LT(burst.Sparks[0].LaunchX, 102);
  EXPECT_EQ(MapCtrl->FireSlots[1].Kind, 3) << "then the random show's kind of point 2";
}

TEST_F(MapShowsTest, ThemedShowsTakeTheirTwoKindsByLaunchPoint) {
  const std::tuple<uint8_t, uint8_t, uint8_t> themes[] = {{1, 2, 3}, {2, 4, 5}, {3, 1, 4}};
  for (const auto& [theme, first, last] : themes) {
    MapCtrl.Create();
    // The step doubles as the launch point: points 0 to 2 use the theme's first kind, 3 and 4 its
    // second. Nothing ages between launches, so launch d sits in slot d.
    for (int16_t d = 0; d < 5; ++d) {
      MapCtrl->ShowStep = d;
      MapCtrl->LaunchThemedFirework(theme);
      EXPECT_EQ(MapCtrl->FireSlots[size_t(d)].Kind, d <= 2 ? first : last);
      EXPECT_EQ(MapCtrl->FireSlots[size_t(d)].Sparks[0].Preset, 2);
    }
  }
}

TEST_F(MapShowsTest, AWeddingBlessesOnceEndsOffScreenAndASecondWeddingPlaysAgain) {
  for (int wedding = 1; wedding <= 2; ++wedding) {
    MapCtrl->WeddingOn = 1;
    int frames = 0;
    while (MapCtrl->WeddingOn && frames < 2000) {
      Frame();
      ++frames;
    }
    EXPECT_LT(frames, 2000) << "the show ends once its last wave has left the screen";
    EXPECT_LT(MapCtrl->Wedding.r[6].y, -1044);
    // The first wedding's blessing is still held in its slot during the second, so the count grows
    // to 2 instead of returning to 1.
    EXPECT_EQ(CharFireShows(), wedding) << "one blessing per wedding";
    Frame();
    EXPECT_EQ(MapCtrl->WeddingPhase1, 0);
    EXPECT_EQ(MapCtrl->Wedding.p0B.x, 0) << "reset for the next wedding";
  }
}

TEST_F(MapShowsTest, TheBlessingStartsWhenTheFlyingPairReachesX126) {
  MapCtrl->WeddingOn = 1;
  MapCtrl->WeddingPhase1 = 1;
  while (MapCtrl->Wedding.p0B.x < 126) {
    EXPECT_EQ(CharFireShows(), 0);
    // Calling the wedding draw directly moves only the pair's flight. The count is checked before
    // each move, so the blessing must start in the very draw that brings x to 126, and the extra
    // draw below must not start another.
    MapCtrl->DrawWeddingShow();
  }
  EXPECT_EQ(CharFireShows(), 1);
  MapCtrl->DrawWeddingShow();
  EXPECT_EQ(CharFireShows(), 1);
}

}  // namespace
