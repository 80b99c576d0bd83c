#include "platform/scripted_clock.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/sleep.h"

namespace {

int64_t LocalMs() {
  return platform::MillisecondsFromCivil(platform::GetLocalTime());
}

// Both clocks go by the ticks alone, not by the time the ticks take, and are the system's again
// afterwards.
TEST(ScriptedClock, BothClocksGoOneTickLengthATickAndComeBackAfterwards) {
  {
    platform::ScriptedClock clock(20);
    const uint32_t tick = platform::GetTickCount();
    const int64_t local = LocalMs();
    platform::Sleep(30);
    EXPECT_EQ(platform::GetTickCount(), tick);
    EXPECT_EQ(LocalMs(), local);
    for (int i = 0; i < 3; ++i) clock.Tick();
    EXPECT_EQ(platform::GetTickCount() - tick, 60u);
    EXPECT_EQ(LocalMs() - local, 60);
    clock.Leap(1000000);
    EXPECT_EQ(platform::GetTickCount() - tick, 1000060u);
    EXPECT_EQ(LocalMs() - local, 1000060);
  }
  const uint32_t system = platform::SystemTickCount();
  EXPECT_LE(platform::GetTickCount() - system, 1000u);
  platform::Sleep(30);
  EXPECT_GE(platform::GetTickCount() - system, 30u);
}

}  // namespace
