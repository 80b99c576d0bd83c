// How long a move plays in battle: the table, the frame rate, the slowness and the
// self-created arts' frame counts.
#include "world/role/rules/move_timing.h"

#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "base/frame_rate.h"
#include "world/skills/kf_manager.h"
#include "world/tests/role_fixture.h"

namespace {

// The tests start at 50 measured frames a second, which makes a frame 19 ms; the expected
// durations build on that.
class MoveTimingTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    RunAt(50);
  }
  // A meter that measured `rate` ticks over its last second.
  static void RunAt(int32_t rate) {
    // A new meter forgets the earlier ticks. The rate's ticks fall at 0, 1, 2 and so on, and the
    // tick at 1000 closes the second, so the rate must stay below 1000.
    FrameRateMeter& meter = FrameRate.Create();
    for (int32_t i = 0; i < rate; ++i) meter.CountTick(uint32_t(i));
    meter.CountTick(1000);
    ASSERT_EQ(MeasuredFrameRate(), rate);
  }
  // An own self-created art with these four lights.
  static void Create(uint16_t art, std::array<uint8_t, 4> parts) {
    SelfMadeArtRec record;
    record.id = art;
    record.lights = parts;
    SkillData().UpdateSelfMadeArt(record);
  }
};

TEST_F(MoveTimingTest, DurationsAtFiftyFramesASecond) {
  struct Case {
    int32_t move, slowness, ms;
  };
  // Move 100601 plays 10 frames of 19 + 5 ms and 9 of 19 + 3 x 10 ms, 681 in all. A move without a
  // row takes 300 ms, whereas a row with 0 frames takes 0.
  const Case cases[] = {
      {100601, 10, 681},                   // ms 19, d 5: 10 x 24 + 9 x 49
      {550001, 0, 380},                    // slowness 0: frames x ms
      {550015, 0, 380},  {110807, 10, 0},  // (0, 40, 0) is a row, not the default
      {100600, 10, 300},                   // not in the table
      {392601, 0, 300},                    // a fixed 300-ms art
      {112401, 10, 300}, {900005, 0, 13 * 19}, {300401, 4, 15 * (19 + 12)},
  };
  for (const Case& c : cases) EXPECT_EQ(MoveDuration(c.move, c.slowness), c.ms) << c.move;
}

TEST_F(MoveTimingTest, TheFrameRateSetsTheFrameTimeAndLongMovesStopAt65500) {
  RunAt(0);
  EXPECT_EQ(MoveDuration(550001, 0), 20 * 1000);
  // The slowness of 250 counts as 180, and the result is still cut to 65500.
  EXPECT_EQ(MoveDuration(900005, 250), 65500) << "13 x (1000 + 180 x 25) = 71500";
  FrameRate.Free();
  EXPECT_EQ(MoveDuration(550001, 0), 20 * 1000) << "no meter measures 0";
}

TEST_F(MoveTimingTest, SelfCreatedArtsCountTheirPartsFrames) {
  Create(10005, {80, 80, 80, 80});
  Create(10006, {81, 10, 10, 10});
  Create(10007, {90, 90, 90, 90});
  // Lights of 80 give 24 frames; a single 81 already gives 30.
  EXPECT_EQ(SelfArtFrameCount(10005), 24);
  EXPECT_EQ(SelfArtFrameCount(10006), 30);
  EXPECT_EQ(SelfArtFrameCount(10007), 48);
  EXPECT_EQ(SelfArtFrameCount(10008), 0);
  // A move number is the art times 100 plus the move, so 1000501 belongs to art 10005.
  EXPECT_EQ(MoveDuration(1000501, 10), 24 * (19 + 30)) << "under 25 frames: 3 x s more a frame";
  EXPECT_EQ(MoveDuration(1000601, 10), 30 * 19);
  EXPECT_EQ(MoveDuration(1000801, 10), 0);
  // 6553600 / 100 is 65536, one more than a 16-bit art id can hold; 6553599 still gives 65535, an
  // art without frames.
  EXPECT_THROW(MoveDuration(6553600, 0), RangeError);
  EXPECT_THROW(MoveDuration(-200, 0), RangeError);
  EXPECT_EQ(MoveDuration(6553599, 0), 0);
}

TEST_F(MoveTimingTest, TheTableAnswersItsRowsAndZeroElsewhere) {
  EXPECT_EQ(MoveTiming(100702), (MoveTimingEntry{39, 100, 33}));
  EXPECT_EQ(MoveTiming(900001), (MoveTimingEntry{14, 142, 0}));
  EXPECT_EQ(MoveTiming(550008), (MoveTimingEntry{20, 15, 10}));
  EXPECT_EQ(MoveTiming(550016), MoveTimingEntry{});
  EXPECT_EQ(MoveTiming(0), MoveTimingEntry{});
  EXPECT_EQ(MoveTiming(999999), MoveTimingEntry{});
}

TEST_F(MoveTimingTest, SlownessByLevelArt3004AndTheListedGroups) {
  // Each pair of neighbours marks a step. Levels below 0 and above 600 count as the slowest, 10.
  const std::pair<int32_t, int32_t> levels[] = {
      {-1, 10}, {0, 10}, {19, 10}, {20, 9},  {39, 9},  {40, 8},  {59, 8},  {60, 6},
      {79, 6},  {80, 4}, {99, 4},  {100, 2}, {299, 2}, {300, 0}, {600, 0}, {601, 10}};
  for (const auto& [level, slowness] : levels) EXPECT_EQ(LevelSlowness(level), slowness) << level;
  EXPECT_FALSE(HasArt3004());
  role->skills[49] = {0, 0, 0, 3004};
  EXPECT_TRUE(HasArt3004()) << "any entry, any level";
  // The group is the move divided by 100: 5500 to 5532 are listed, 5499 and 5533 are not. The bare
  // 1050 is group 10, so it fails although 105001 passes.
  for (const int32_t move : {105001, 262701, 550001, 553299, 152301, 331401}) {
    EXPECT_TRUE(IsListedSkillGroup(move)) << move;
  }
  for (const int32_t move : {100601, 549901, 553301, 261601, 1050}) {
    EXPECT_FALSE(IsListedSkillGroup(move)) << move;
  }
}

}  // namespace
