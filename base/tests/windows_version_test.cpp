/*
 * Checks how a reported system record is turned into a one-byte version code, and how the record
 * itself is read. Each test installs a record, or none, through the platform layer and then calls
 * the functions under test, so the results do not depend on the machine. The installed record
 * outlives the call that sets it, which is why the fixture clears it.
 */
#include "base/windows_version.h"

#include <gtest/gtest.h>

namespace {

class WindowsVersionTest : public ::testing::Test {
 protected:
  // The destructor also runs after a failed ASSERT, so a record never leaks into the next test.
  ~WindowsVersionTest() override { platform::ResetOsVersionInfo(); }
};

// The numbers follow the Windows API: product type 1 is a workstation and 3 a server, architecture
// 0 is x86 and 9 is x64.
constexpr uint8_t kWorkstation = 1, kServer = 3;
constexpr uint16_t kX86 = 0, kX64 = 9;

TEST_F(WindowsVersionTest, ClassifiesTheReportedEdition) {
  struct Case {
    uint32_t major, minor;
    uint8_t productType;
    uint16_t suiteMask, architecture;
    int serverR2Metric;
    uint8_t expected;
  };
  // For 5.2 the order of the tests matters: a mask of exactly 0x8000 gives 9, then an x64
  // workstation gives 7 even with the R2 metric set, then a nonzero metric gives 10, and the rest
  // give 8. With 0x8010 the first test fails and the metric decides. Version pairs without a code
  // give 0, as does a 6.3 server.
  const Case cases[] = {
      {4, 0, kWorkstation, 0, kX86, 0, 1},
      {4, 0, kServer, 0, kX86, 0, 1},
      {4, 10, kWorkstation, 0, kX86, 0, 2},
      {4, 90, kWorkstation, 0, kX86, 0, 3},
      {5, 0, kWorkstation, 0, kX86, 0, 4},
      {5, 0, kServer, 0, kX86, 0, 5},
      {5, 1, kWorkstation, 0, kX86, 0, 6},
      {5, 1, kServer, 0, kX64, 1, 6},
      // 5.2: the home-server suite wins over every other test; it is the whole mask.
      {5, 2, kWorkstation, 0x8000, kX64, 1, 9},
      {5, 2, kServer, 0x8000, kX86, 1, 9},
      {5, 2, kServer, 0x8010, kX86, 1, 10},
      {5, 2, kWorkstation, 0, kX64, 0, 7},
      {5, 2, kWorkstation, 0, kX64, 1, 7},
      {5, 2, kServer, 0, kX64, 1, 10},
      {5, 2, kWorkstation, 0, kX86, 1, 10},
      {5, 2, kServer, 0, kX64, 0, 8},
      {5, 2, kWorkstation, 0, kX86, 0, 8},
      {6, 0, kWorkstation, 0, kX64, 0, 11},
      {6, 0, kServer, 0, kX64, 0, 12},
      {6, 1, kWorkstation, 0, kX64, 0, 14},  // 6.1 gives the workstation the higher code
      {6, 1, kServer, 0, kX64, 0, 13},
      {6, 2, kWorkstation, 0, kX64, 0, 15},
      {6, 2, kServer, 0, kX64, 0, 16},
      {6, 3, kWorkstation, 0, kX64, 0, 17},
      {6, 3, kServer, 0, kX64, 0, 0},
      {10, 0, kWorkstation, 0, kX64, 0, 0},
      {4, 1, kWorkstation, 0, kX86, 0, 0},
      {6, 4, kWorkstation, 0, kX64, 0, 0},
  };
  for (const Case& c : cases) {
    platform::SetOsVersionInfo(platform::OsVersionInfo{c.major, c.minor, c.productType, c.suiteMask,
                                                       c.architecture, c.serverR2Metric});
    EXPECT_EQ(GetWindowsVersionCode(), c.expected)
        << c.major << "." << c.minor << " type " << int(c.productType) << " suite " << c.suiteMask
        << " arch " << c.architecture << " R2 " << c.serverR2Metric;
  }
}

TEST_F(WindowsVersionTest, UnreadableVersionGivesZero) {
  platform::SetOsVersionInfo(std::nullopt);
  EXPECT_EQ(GetWindowsVersionCode(), 0);
  platform::OsVersionInfo info;
  EXPECT_FALSE(ReadOSVersionInfo(info));
  // A failed read leaves the major number of the caller's record at 0.
  EXPECT_EQ(info.major, 0u);
}

TEST_F(WindowsVersionTest, ReadsTheInstalledRecord) {
  platform::SetOsVersionInfo(platform::OsVersionInfo{6, 2, 1, 0x100, 9, 0});
  platform::OsVersionInfo info;
  // ASSERT stops the test here, as the fields mean nothing after a failed read.
  ASSERT_TRUE(ReadOSVersionInfo(info));
  EXPECT_EQ(info.major, 6u);
  EXPECT_EQ(info.minor, 2u);
  EXPECT_EQ(info.suiteMask, 0x100);
}

}  // namespace
