#include "ui/kit_clock.h"

#include <gtest/gtest.h>

#include "base/stopwatch.h"
#include "tests/support/fake_clock.h"

namespace {

TEST(KitClockTest, MillisecondsSinceTheProgramStarted) {
  FakeClock clock;
  ProgramStartTime = 0;
  EXPECT_EQ(GetTickMs(), 1000u);  // before the start time is set
  ProgramStartTime = LocalTimeMs();
  EXPECT_EQ(GetTickMs(), 1000u);  // the clock does not stand after it yet
  clock.Advance(1);
  EXPECT_EQ(GetTickMs(), 1u);
  clock.Advance(86'400'000);
  EXPECT_EQ(GetTickMs(), 86'400'001u);
  clock.Advance(-86'400'002);  // set back before the start
  EXPECT_EQ(GetTickMs(), 1000u);
  ProgramStartTime = 0;
}

}  // namespace
