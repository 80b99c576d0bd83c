/*
 * Checks the fire sprite's motion, frames and drawing, with the shared random numbers seeded and
 * the clock set by hand so that each run is the same. FireTest steps sprites by moving wb_NowTime
 * and calling Tick, then reads their public fields. FireDrawTest adds a picture archive and a back
 * surface, and reads back the pixels that Draw leaves there. The sprite's constructor takes random
 * numbers, so the seed has to be set before a sprite is made.
 */
#include "gfx/vorn_fire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/errors.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_fixtures.h"

namespace {

using namespace picture_fixtures;

class FireTest : public ::testing::Test {
 protected:
  FireTest() {
    wb_NowTime = 1000;
    SeedSharedRandom(3);
  }
  ~FireTest() override { wb_NowTime = 0; }

  // The sprite as its effect makes it: the bonus added to its random speed.
  static TVorn_Fire Made(uint8_t preset) {
    TVorn_Fire fire(1, preset, 400, 300);
    fire.Speed += fire.SpeedBonus;
    return fire;
  }
  // The 40 ms exceed the 31 ms a step needs, so each call here is one step.
  static void Tick(TVorn_Fire& fire, int32_t age = 10) {
    wb_NowTime += 40;
    fire.Tick(age);
  }
};

// Preset 4 has a maximum speed of 1, so its random speed is 0 and the bonus makes it 15. Integer
// halving then gives 7, 3, 1 and 0, and at 0 the sprite must stay where it is.
TEST_F(FireTest, APresetFourSpriteHalvesItsSpeedAtEachBounceUntilItRests) {
  TVorn_Fire fire = Made(4);
  std::vector<int32_t> speeds{fire.Speed};
  for (int step = 0; step < 300; ++step) {
    Tick(fire);
    if (fire.Speed != speeds.back()) speeds.push_back(fire.Speed);
  }
  // Only changes of speed were collected, so the list does not depend on how many steps each
  // flight took.
  EXPECT_EQ(speeds, (std::vector<int32_t>{15, 7, 3, 1, 0}));
  const int32_t x = fire.X, y = fire.Y;
  Tick(fire);
  EXPECT_EQ(fire.X, x);
  EXPECT_EQ(fire.Y, y);
}

TEST_F(FireTest, EachPresetCopiesItsRow) {
  struct Row {
    uint8_t maxSpeed, mode, gravity;
    int32_t firstDrop;
    int16_t speedBonus, lift;
  };
  const Row rows[] = {{5, 0, 0, 400, 1, 1},
                      {20, 1, 1, 300, 1, 1},
                      {20, 0, 1, 200, 1, 1},
                      {1, 0, 1, 200, 15, 1},
                      {1, 0, 0, 400, 5, 5}};
  for (uint8_t preset = 1; preset <= 5; ++preset) {
    const Row& row = rows[preset - 1];
    const TVorn_Fire fire(2, preset, 10, 20);
    EXPECT_EQ(fire.MaxSpeed, row.maxSpeed) << int(preset);
    EXPECT_EQ(fire.Mode, row.mode);
    EXPECT_EQ(fire.Gravity, row.gravity);
    EXPECT_EQ(fire.FirstDrop, row.firstDrop);
    EXPECT_EQ(fire.DepthDiv, 2);
    EXPECT_EQ(fire.SpeedBonus, row.speedBonus);
    EXPECT_EQ(fire.Lift, row.lift);
    // Random fields are checked by range, not value. The speed stays below the row's maximum, and
    // the launch point is 0 or 1 to the right of the given x.
    EXPECT_LT(fire.Speed, int32_t(row.maxSpeed));
    EXPECT_GE(fire.LaunchX - 10, 0);
    EXPECT_LT(fire.LaunchX - 10, 2);
    EXPECT_LT(fire.LaunchY - 20, 10);
    EXPECT_LT(fire.Depth0, 10);
    EXPECT_LT(fire.Angle, 360);
  }
}

TEST_F(FireTest, KindAndPresetOutsideTheirTablesAreRefused) {
  // Each pair breaks one limit, just below or just above the table, and keeps the other argument
  // valid, so neither check can hide behind the other.
  for (const auto& [kind, preset] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 6}}) {
    EXPECT_THROW(TVorn_Fire(uint8_t(kind), uint8_t(preset), 0, 0), RangeError)
        << kind << " " << preset;
  }
}

TEST_F(FireTest, ASlowSpriteMovesOneUnitAStepAndOnlyEvery31Ms) {
  TVorn_Fire fire(1, 1, 0, 0);
  // The random speed is replaced by 0, so the bonus of 1 alone decides the pace.
  fire.Speed = 0;
  fire.Speed += fire.SpeedBonus;
  Tick(fire);
  EXPECT_EQ(fire.Travel, 1);
  wb_NowTime += 30;
  fire.Tick(10);
  EXPECT_EQ(fire.Travel, 1) << "30 ms is not enough";
  // The refused tick did not restart the wait: its 30 ms and this 1 ms together make the 31
  // needed.
  wb_NowTime += 1;
  fire.Tick(10);
  EXPECT_EQ(fire.Travel, 2);
}

TEST_F(FireTest, TheDyingFrameShowsFromAge75AndAlwaysFrom91) {
  TVorn_Fire fire = Made(3);
  for (int32_t age = 1; age <= 99; ++age) {
    int dying = 0;
    // Sixty ticks at each age give a frame shown only now and then the chance to turn up. From 75
    // to 90 the dying frame may or may not show, so only the limit of 15 is checked there.
    for (int n = 0; n < 60; ++n) {
      Tick(fire, age);
      dying += fire.Frame == 15;
      EXPECT_LE(fire.Frame, 15);
    }
    if (age < 75) {
      EXPECT_EQ(dying, 0) << age;
    } else if (age >= 91) {
      EXPECT_EQ(dying, 60) << age;
    }
  }
}

TEST_F(FireTest, ModeOneFallsItsFirstDropBeforeTheFirstBounce) {
  TVorn_Fire fire = Made(2);
  // An even speed well above zero, so that the first bounce leaves exactly 6.
  fire.Speed = 12;
  const int32_t launchY = fire.LaunchY;
  const uint16_t angle = fire.Angle;
  // The step limit ends the loop if the sprite never lands; the assertion after it then fails the
  // test.
  for (int step = 0; step < 500 && fire.FirstFlight; ++step) {
    Tick(fire);
    if (fire.FirstFlight) {
      EXPECT_EQ(fire.Angle, angle) << "no turning within a flight";
    }
  }
  ASSERT_FALSE(fire.FirstFlight);
  EXPECT_EQ(fire.Speed, 6);
  // The sideways drift in depth, divided by the depth divisor of 2, shifts the landing point. The
  // sum is cut to a whole number only at the end: launch 305 and a depth change of 5 give 305 +
  // 2.5 + 300 = 607.5, stored as 607. The next flight starts from there with its travel back at 0.
  const double w = (fire.Depth - fire.Depth0) / 2.0;
  EXPECT_EQ(fire.LaunchY, int32_t(std::trunc(launchY + w + 300)));
  EXPECT_EQ(fire.Travel, 0);
}

class FireDrawTest : public PictureFolderTest {
 protected:
  void SetUp() override {
    // "fre013": 16 frames of 20 x 22, frame f filled with 0x100 + f.
    std::vector<uint16_t> strip(320 * 22);
    // The column picks the frame: pixel 45 of a row lies in frame 45 / 20 = 2 and gets 0x102.
    for (size_t i = 0; i < strip.size(); ++i) strip[i] = uint16_t(0x100 + (i % 320) / 20);
    WriteArchive("pic/menu.mrg", {{"fre013", CountedEntry(320, 22, strip)}});
    CachePicDB.Create(DataRoot + "pic\\menu.mrg").VideoBytesLimit = 1 << 30;
    BackSurface.Create(800, 600);
    wb_NowTime = 5000;
  }
  void TearDown() override {
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // Reads one 16-bit pixel. The value is copied out before the unlock, since the pointer holds
  // only while the surface is locked.
  static uint16_t At(int32_t x, int32_t y) {
    const platform::LockedPixels p = BackSurface->Lock();
    const uint16_t v = p.pixels[y * p.pitch / 2 + x];
    BackSurface->Unlock();
    return v;
  }
};

TEST_F(FireDrawTest, TheFrameIsDrawnAtItsPlaceLessTheView) {
  SeedSharedRandom(2);
  TVorn_Fire fire(2, 1, 300, 200);
  fire.Speed = 3;
  fire.Tick(10);
  // With the view at (100, 50) these bounds keep the drawn frame's top left corner at positive
  // coordinates, so the pixel reads below do not go off the left or top edge.
  ASSERT_GT(fire.X, 150);
  ASSERT_GT(fire.Y, 100);
  fire.Draw(100, 50);
  // The first and last pixels of the 20 x 22 frame carry its colour, and the one just past its
  // right edge is still background.
  EXPECT_EQ(At(fire.X - 100, fire.Y - 50), 0x100 + fire.Frame);
  EXPECT_EQ(At(fire.X - 100 + 19, fire.Y - 50 + 21), 0x100 + fire.Frame);
  EXPECT_EQ(At(fire.X - 100 + 20, fire.Y - 50), 0);
}

}  // namespace
