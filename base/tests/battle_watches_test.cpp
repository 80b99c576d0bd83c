/*
 * Checks two stopwatch classes against a fake clock that moves only when a test advances it, so
 * the expected times are exact.
 */
#include "base/battle_watches.h"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"

namespace {

TEST(TGTimeTest, ResetStartsTheLapsAndRestartWrapsTheCounterBeforeThreeThousand) {
  FakeClock clock;
  TGTime watch;
  watch.Counter = 7;
  watch.Reset();
  EXPECT_EQ(watch.Counter, 0);
  EXPECT_EQ(watch.Increment, 1);
  clock.Advance(250);
  EXPECT_EQ(watch.ElapsedMs(), 250u);
  // One step of 1 reaches 2999, which is kept; the next would reach 3000 and gives 0 instead.
  watch.Counter = 2998;
  watch.Restart();
  EXPECT_EQ(watch.Counter, 2999);
  EXPECT_EQ(watch.ElapsedMs(), 0u) << "a restart starts the stopwatch again";
  watch.Restart();
  EXPECT_EQ(watch.Counter, 0) << "never holds 3000";
}

TEST(TGTimeTest, AClockSetBackGivesAMillionSoTimeOutsFireAtOnce) {
  FakeClock clock;
  TGTime watch;
  watch.Reset();
  clock.Advance(-1);
  EXPECT_EQ(watch.ElapsedMs(), TGTime::kClockWentBack);
  EXPECT_EQ(TGTime::kClockWentBack, 1000000u);
}

TEST(KTimeTest, PassesOnceTheIntervalWentByFromTheMarkAndKeepsTheMarkUntilTheNextCount) {
  FakeClock clock;
  KTime watch;
  watch.StartCount();  // the mark at 0
  clock.Advance(99);
  EXPECT_FALSE(watch.IsPassed(100));
  // 99 ms was one short and this makes exactly 100, so reaching the interval already counts as
  // passed.
  clock.Advance(1);
  EXPECT_TRUE(watch.IsPassed(100));
  clock.Advance(50);
  EXPECT_TRUE(watch.IsPassed(100)) << "no StartCount in between: the mark stayed at 0";
  watch.StartCount();  // a new mark at 150
  clock.Advance(99);
  EXPECT_FALSE(watch.IsPassed(100));
}

}  // namespace
