/*
 * Drives the local-time reading and two stopwatches from a fake clock, so time moves just as far
 * as a test advances it. The clock is created before the watch, since a watch may take a reading
 * at creation. NqvTime is polled with Start and Passed on each tick and restarts after an expiry,
 * while NqvTime_New stays expired until Start is called. They also differ when the clock is set
 * back: the first expires at once, the second does not pass.
 */
#include "base/stopwatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fake_clock.h"

namespace {

TEST(LocalTimeMsTest, CountsMillisecondsFromDayZero) {
  struct Case {
    platform::LocalTime time;
    int64_t expected;
  };
  // Day zero is 1899-12-30, so the next midnight is 86400000, and 1.5 seconds later is 86401500.
  const Case cases[] = {
      {{1899, 12, 30, 0, 0, 0, 0}, 0},
      {{1899, 12, 31, 0, 0, 0, 0}, 86400000},
      {{1899, 12, 31, 0, 0, 1, 500}, 86401500},
      {{2000, 2, 29, 23, 59, 59, 999}, 3161030399999},
      {{2026, 3, 7, 9, 5, 12, 43}, 3982035912043},
  };
  FakeClock clock;
  for (const Case& c : cases) {
    clock.Set(c.time);
    EXPECT_EQ(LocalTimeMs(), c.expected) << c.time.year << "-" << c.time.month << "-" << c.time.day;
  }
}

// Polls the way the owners do on the 20 ms tick: Start, then Passed.
std::vector<int> ExpiriesOverTicks(FakeClock& clock, NqvTime& watch, uint32_t interval, int until) {
  std::vector<int> expiries;
  for (int ms = 0; ms <= until; ms += 20, clock.Advance(20)) {
    // Start must leave a running interval alone; if it restarted on each tick, the elapsed time
    // would never reach 100.
    watch.Start();
    if (watch.Passed(interval)) expiries.push_back(ms);
  }
  return expiries;
}

TEST(NqvTimeTest, RestartsOnTheTickAfterExpiry) {
  FakeClock clock;
  NqvTime watch;
  // The expiry at 100 is followed by a new start at 120, not at 100, so the period is 120 ms: 220,
  // then 340.
  EXPECT_EQ(ExpiriesOverTicks(clock, watch, 100, 400), (std::vector<int>{100, 220, 340}));
}

TEST(NqvTimeTest, IntervalZeroAlwaysPasses) {
  FakeClock clock;
  NqvTime watch;
  for (int i = 0; i < 5; ++i) {
    if (i % 2) watch.Start();
    EXPECT_TRUE(watch.Passed(0)) << i;
  }
}

TEST(NqvTimeTest, MeasuresFromCreationWithoutStartAndStaysExpired) {
  FakeClock clock;
  NqvTime watch;
  clock.Advance(99);
  EXPECT_FALSE(watch.Passed(100));
  clock.Advance(1);
  EXPECT_EQ(watch.Elapsed(), 100u);
  EXPECT_TRUE(watch.Passed(100));
  // Passed alone never moves the start reading.
  EXPECT_TRUE(watch.Passed(100));
}

TEST(NqvTimeTest, KeepsRunningAcrossTheReadingWrapAndAClockSetBack) {
  FakeClock clock;
  NqvTime watch;
  clock.Advance(4294967295LL - 50);  // just short of the 32-bit wrap
  EXPECT_EQ(ExpiriesOverTicks(clock, watch, 100, 400), (std::vector<int>{100, 220, 340}));

  // Set back an hour: the running interval expires at once, then the rhythm goes on.
  clock.Advance(-3600000);
  // The last restart was 60 ms before the set-back, so the difference is 60 - 3600000, and this
  // negative span has to count as expired. Tick 20 then restarts the watch.
  EXPECT_EQ(ExpiriesOverTicks(clock, watch, 100, 400), (std::vector<int>{0, 120, 240, 360}));
}

TEST(NqvTimeNewTest, FreshOrResetWatchHasPassedEveryInterval) {
  FakeClock clock;
  NqvTime_New watch;
  // A start reading of 0 makes the elapsed time the whole span since day zero, far above
  // UINT32_MAX milliseconds, which is about 50 days.
  EXPECT_EQ(watch.Elapsed(), LocalTimeMs());
  EXPECT_TRUE(watch.Passed(UINT32_MAX));
  watch.Start();
  EXPECT_FALSE(watch.Passed(1));
  watch.Reset();
  EXPECT_EQ(watch.Elapsed(), LocalTimeMs());
  EXPECT_TRUE(watch.Passed(UINT32_MAX));
}

TEST(NqvTimeNewTest, ThrottleStaysOpenUntilTheNextStart) {
  FakeClock clock;
  NqvTime_New watch;
  watch.Start();
  for (int ms = 0; ms < 300; ms += 20, clock.Advance(20)) EXPECT_FALSE(watch.Passed(300)) << ms;
  for (int i = 0; i < 3; ++i, clock.Advance(20)) EXPECT_TRUE(watch.Passed(300));
  watch.Start();
  EXPECT_FALSE(watch.Passed(300));
  EXPECT_EQ(watch.Elapsed(), 0);
}

TEST(NqvTimeNewTest, ClockSetBackNeverPasses) {
  FakeClock clock;
  NqvTime_New watch;
  watch.Start();
  clock.Advance(-1000);
  EXPECT_EQ(watch.Elapsed(), -1000);
  // The elapsed time is signed here, and -1000 is below even an interval of 0.
  EXPECT_FALSE(watch.Passed(0));
  clock.Advance(1000);
  EXPECT_TRUE(watch.Passed(0));
}

}  // namespace
