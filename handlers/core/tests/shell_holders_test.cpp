/*
 * Moves the server date by whole seconds of a millisecond tick count, and checks that an enabled
 * ping queues its single byte once its interval has passed.
 */
#include <gtest/gtest.h>

#include "handlers/core/keep_alive.h"
#include "handlers/core/server_clock.h"
#include "net/commute.h"
#include "tests/support/fake_clock.h"

namespace {

TEST(ServerClockTest, OnlyWholeSecondsAdvanceAndTheRestIsDropped) {
  ServerDateTime = 0;
  AdvanceServerDateTime(5000);
  EXPECT_EQ(ServerDateTime, 0);  // not set by the server yet
  ServerDateTime = 1.0;
  ServerDateTimeAdvanced = 1000;
  AdvanceServerDateTime(1999);
  EXPECT_EQ(ServerDateTime, 1.0);
  // The tick at 1999 left the mark at 1000, so 4500 - 1000 = 3500 ms count as three seconds.
  AdvanceServerDateTime(4500);
  EXPECT_DOUBLE_EQ(ServerDateTime, 1.0 + 3 / 86400.0);
  EXPECT_EQ(ServerDateTimeAdvanced, 4500u);
  AdvanceServerDateTime(5400);  // 900 ms since the last advance, the 500 before were dropped
  EXPECT_DOUBLE_EQ(ServerDateTime, 1.0 + 3 / 86400.0);
  ServerDateTime = 0;
}

TEST(KeepAliveTest, QueuesOneByteWhenDue) {
  FakeClock clock;
  Commute.Create();
  TPing ping;
  EXPECT_FALSE(ping.Tick());
  ping.Enabled = true;
  ping.Start();
  clock.Advance(29999);
  EXPECT_FALSE(ping.Tick());
  // Completes 30000 ms, the first moment a ping is due.
  clock.Advance(1);
  EXPECT_TRUE(ping.Tick());
  ASSERT_EQ(Commute->normalQueue.size(), 1u);
  EXPECT_EQ(Commute->normalQueue[0], std::string(1, char(170)));
  Commute.Free();
}

}  // namespace
