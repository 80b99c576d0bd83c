#include "handlers/core/data_checksums.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "base/globals.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

class DataChecksumTest : public ::testing::Test {
 protected:
  std::optional<uint32_t> Sum(const std::string& bytes, uint8_t mode) {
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

// The running sum may not leave the signed 32-bit range at any byte: 40 MB of 0xFF pass it in
// mode 0, and so does a file whose sum would come back inside by its end.
TEST_F(DataChecksumTest, ASumLeavingThirtyTwoBitsGivesNoChecksum) {
  const std::string big = dir.Write("big.dat", std::string(size_t(40) << 20, '\xFF'));
  EXPECT_EQ(FileChecksum(big, 0), std::nullopt);
  EXPECT_EQ(FileChecksum(big, 3), 0u);  // a mode without a sum reads nothing
  // 34,087,042 bytes of 0x3F sum to 2,147,483,646 in mode 0; one more 0x3F passes the limit
  // and stays out, a following byte of 0 changes nothing.
  const size_t fits = 34087042;
  EXPECT_EQ(Sum(std::string(fits, '\x3F'), 0), 2147483646u);
  EXPECT_EQ(Sum(std::string(fits + 1, '\x3F'), 0), std::nullopt);
}

// In mode 1 an odd byte subtracts before the even one adds: a sum close to the lower limit
// leaves the range at the subtraction although the pair as a whole keeps it inside.
TEST_F(DataChecksumTest, TheRangeIsCheckedAtEveryByte) {
  // 34,636,833 pairs "\x1F\x00" take the sum to -2,147,483,646; the pair "\x1F\xFF" then
  // goes to -2,147,483,708 before it adds 255.
  std::string bytes;
  bytes.reserve(69273668);
  for (int i = 0; i < 34636833; ++i) bytes.append("\x1F\x00", 2);
  EXPECT_EQ(Sum(bytes, 1), 2147483646u);
  bytes.append("\x1F\xFF", 2);
  EXPECT_EQ(Sum(bytes, 1), std::nullopt);
}

TEST_F(DataChecksumTest, TheReportHoldsTheSeventeenFilesInOrderOrNothingWhenOneIsMissing) {
  const std::string saved = DataRoot;
  DataRoot = dir.Path();
  for (const char* name : ChecksumFiles()) {
    std::string path = name;
    for (char& c : path) c = c == '\\' ? '/' : c;
    dir.Write(path, "");
  }
  dir.Write("pic/EvtMrg2.Mrg", std::string(3, '\x01'));
  dir.Write("Dat/PlugIn_MoveMap.dat", std::string(5, '\x01'));
  const std::optional<std::string> report = BuildDataChecksums(0);
  std::remove((dir.Path() + "rol/Sce.mrg").c_str());
  const std::optional<std::string> cut = BuildDataChecksums(1);
  DataRoot = saved;
  ASSERT_TRUE(report);
  ASSERT_EQ(report->size(), 68u);
  EXPECT_EQ(report->substr(0, 4), Bytes{}.U32(3).str());
  EXPECT_EQ(report->substr(4, 60), std::string(60, '\0'));
  EXPECT_EQ(report->substr(64, 4), Bytes{}.U32(5).str());
  EXPECT_EQ(cut, std::nullopt);
}

}  // namespace
