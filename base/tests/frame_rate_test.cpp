// The main timer's frame rate: the ticks counted over each whole second.
#include "base/frame_rate.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameRateMeterTest, TheRateIsTheTicksOfTheLastWholeSecond) {
  FrameRateMeter meter;
  EXPECT_EQ(meter.Rate(), 0);
  for (uint32_t t = 5000; t < 6000; t += 40) meter.CountTick(t);
  EXPECT_EQ(meter.Rate(), 0) << "no second has passed yet";
  meter.CountTick(6000);
  EXPECT_EQ(meter.Rate(), 25);
  for (uint32_t t = 6020; t < 7000; t += 20) meter.CountTick(t);
  meter.CountTick(7000);
  EXPECT_EQ(meter.Rate(), 50);
}

}  // namespace
