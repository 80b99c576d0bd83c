// A battle picture item takes the named entry of the first skill-show picture archive in its
// own order, which leaves archives 8 and 9 out.
#include "battle/engine/battle_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/skills/show_state.h"

namespace {

class BattlePictureTest : public ::testing::Test {
 protected:
  void SetUp() override { DataRoot = dir.Path(); }
  void TearDown() override {
    ShowState.Free();
    DataRoot = savedRoot;
  }
  // Archive n holds a picture "blade" n pixels wide.
  void WriteArchive(int32_t n) {
    const std::string file = n == 1 ? "pic/KongFu.mrg" : "pic/KongFu" + std::to_string(n) + ".mrg";
    const std::vector<uint8_t> pixels(size_t(n), 1);
    dir.Write(file, MrgWriter().Add("blade", EightBitEntry(n, 1, {0, 0xFFFF}, pixels)).Build());
  }

  TempDir dir;
  std::string savedRoot = DataRoot;
};

TEST_F(BattlePictureTest, TheFirstArchiveOfTheOrderHoldingTheNameGivesThePicture) {
  for (int32_t n : {9, 8}) WriteArchive(n);
  ShowState.Create();
  EXPECT_FALSE(TKImage("blade").HasPicture()) << "archives 8 and 9 are not searched";
  // Each archive written wins over those written before it.
  for (int32_t n : {1, 3, 4, 5, 6, 7, 2}) {
    WriteArchive(n);
    ShowState.Create();
    const TKImage item("blade");
    EXPECT_TRUE(item.HasPicture()) << n;
    EXPECT_EQ(item.picture.Width, n);
    EXPECT_FALSE(TKImage("spear").HasPicture());
  }
  ShowState.Free();
  EXPECT_FALSE(TKImage("blade").HasPicture()) << "no archives open";
}

}  // namespace
