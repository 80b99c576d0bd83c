#include "handlers/core/data_checksums.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

class DataChecksumTest : public ::testing::Test {
 protected:
  uint32_t Sum(const std::string& bytes, uint8_t mode) {
    return FileChecksum(dir.Write("f.dat", bytes), mode);
  }
  TempDir dir;
};

TEST_F(DataChecksumTest, ModesFoldTheBytesByTheirPositionInTheBlock) {
  const struct {
    std::string bytes;
    uint8_t mode;
    uint32_t sum;
  } cases[] = {
      {"", 0, 0},
      {"", 1, 0},
      {"", 2, 0},
      {std::string(100, '\xFF'), 0, 100 * 63},
      // Odd positions subtract twice the low five bits, even ones add the byte.
      {std::string(8000, '\x01'), 1, 4000},
      // By p mod 3: 2666 adds of 1, 2667 subtractions of 1, 2667 adds of 2.
      {std::string(8000, '\x01'), 2, 5333},
      // Byte 8,001 stands first in the second block and is subtracted; a single pass over the
      // file would have added it.
      {std::string(8001, '\x01'), 2, 5332},
      {std::string(50, '\x7F'), 3, 0},
      {std::string(50, '\x7F'), 255, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bytes.size() << " bytes, mode " << int(c.mode));
    EXPECT_EQ(Sum(c.bytes, c.mode), c.sum);
  }
}

TEST_F(DataChecksumTest, LargeFilesSumWithoutOverflow) {
  // 40 MB of 0xFF: 2,642,411,520 in mode 0, beyond a signed 32-bit sum.
  const std::string name = dir.Write("big.dat", std::string(size_t(40) << 20, '\xFF'));
  EXPECT_EQ(FileChecksum(name, 0), 40u * (1u << 20) * 63u);
}

TEST_F(DataChecksumTest, TheReportHoldsTheSeventeenFilesInOrderAndMissingOnesCountZero) {
  const std::string saved = DataRoot;
  DataRoot = dir.Path();
  dir.Write("pic/EvtMrg2.Mrg", std::string(3, '\x01'));
  dir.Write("Dat/PlugIn_MoveMap.dat", std::string(5, '\x01'));
  const std::string report = BuildDataChecksums(0);
  DataRoot = saved;
  ASSERT_EQ(report.size(), 68u);
  EXPECT_EQ(report.substr(0, 4), Bytes{}.U32(3).str());
  EXPECT_EQ(report.substr(4, 60), std::string(60, '\0'));
  EXPECT_EQ(report.substr(64, 4), Bytes{}.U32(5).str());
}

}  // namespace
