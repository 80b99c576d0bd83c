#include "base/mark_stopwatch.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/fake_clock.h"

namespace {

TEST(TALTimeTest, MeasuresFromCreationBeforeAnyMark) {
  FakeClock clock;
  TALTime watch;
  clock.Advance(999);
  EXPECT_FALSE(watch.IsPassed(1000));
  clock.Advance(1);
  EXPECT_TRUE(watch.IsPassed(1000));
  EXPECT_TRUE(watch.IsPassed(0));
  EXPECT_TRUE(watch.IsPassed(-5));
}

TEST(TALTimeTest, SecondMarkBeforeATrueAnswerKeepsTheFirst) {
  FakeClock clock;
  TALTime watch;
  clock.Advance(100);
  watch.Mark();
  clock.Advance(300);
  watch.Mark();
  clock.Advance(200);
  EXPECT_TRUE(watch.IsPassed(500));  // 500 since the first mark, 200 since the second call
  EXPECT_TRUE(watch.IsPassed(500));  // same tick: the mark moves only at the next Mark
  watch.Mark();
  EXPECT_FALSE(watch.IsPassed(1));
}

// The callers' trigger on the 20 ms tick: true answers at least the period apart, counted from
// the tick after the previous one.
TEST(TALTimeTest, PeriodicTriggerOverTicks) {
  FakeClock clock;
  TALTime watch;
  std::vector<int> fired;
  for (int ms = 0; ms <= 250; ms += 20, clock.Advance(20)) {
    watch.Mark();
    if (watch.IsPassed(100)) fired.push_back(ms);
  }
  EXPECT_EQ(fired, (std::vector<int>{100, 220}));
}

TEST(TALTimeTest, ClockSetBackAnswersFalseUntilMadeUp) {
  FakeClock clock;
  TALTime watch;
  clock.Advance(1000);
  watch.Mark();
  clock.Advance(-3000);
  EXPECT_LT(watch.GetMSec(), 0);
  EXPECT_FALSE(watch.IsPassed(0));
  clock.Advance(3000);
  EXPECT_TRUE(watch.IsPassed(0));
}

TEST(TALTimeTest, ServesPastTheThirtyTwoBitRange) {
  FakeClock clock;
  TALTime watch;
  clock.Advance(3000000000LL);
  EXPECT_EQ(watch.GetMSec(), 3000000000LL);
  EXPECT_TRUE(watch.IsPassed(2999999999LL));
}

}  // namespace
