#include <gtest/gtest.h>

#include <optional>

#include "platform/sysinfo.h"

namespace {

TEST(AvailableMemoryTest, CountsTheAddressSpaceLeftAndTakesAnOverride) {
  // A 64-bit process has far more than the 4,000,000 bytes a client-started battle needs.
  const uint64_t real = platform::AvailableMemoryBytes();
  EXPECT_GT(real, uint64_t(1) << 32);
  platform::SetAvailableMemoryOverride(123);
  EXPECT_EQ(platform::AvailableMemoryBytes(), 123u);
  platform::SetAvailableMemoryOverride(std::nullopt);
  EXPECT_GT(platform::AvailableMemoryBytes(), uint64_t(1) << 32);
}

}  // namespace
