#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/my_image.h"
#include "gfx/sprites/frame_pics.h"

namespace {

// A 2 x 1 picture: a coloured pixel and one of the key colour 0.
struct CellPicture : Twb_Mem8bit {
  CellPicture() {
    AllocatePixels(2, 1);
    Pixels[0] = 0xC841;
    Pixels[1] = 0x0000;
  }
};

class MyImageCellsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FramePic.Create().SetSize(4, 1);
    for (int i = 0; i < 4; ++i) FramePic->Pixels[i] = 0x0841;
    set.Picture = std::make_unique<CellPicture>();
  }
  void TearDown() override { FreeAllGlobals(); }
  const uint16_t* Frame() const { return FramePic->Pixels; }
  TMyImage set{"none", PictureSearch{}};
};

TEST_F(MyImageCellsTest, TheEffectPicksTheBlit) {
  struct Case {
    uint8_t effect, keyed;
    uint16_t first, second;  // the frame's pixels 1 and 2 after drawing the cell at x 1
  };
  const Case cases[] = {
      {0, 1, 0xC841, 0x0841},   // keyed copy: the key colour leaves the frame
      {0, 0, 0xC841, 0x0000},   // unkeyed: whole rows
      {1, 1, 0xF841, 0x0841},   // red raised by 0x5000, saturating
      {8, 1, 0xF841, 0x0841},   // as 1
      {3, 1, 0xC855, 0x0841},   // blue raised by 0x0014
      {10, 1, 0x0841, 0x0841},  // nothing
      {12, 1, 0x0841, 0x0841},  // nothing
      {11, 1, 0xD082, 0x0841},  // added onto the frame per channel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.effect));
    SetUp();
    set.DrawCell(0, 0, 0, 0, 2, 1, 1, 0, c.keyed, c.effect);
    EXPECT_EQ(Frame()[0], 0x0841);
    EXPECT_EQ(Frame()[1], c.first);
    EXPECT_EQ(Frame()[2], c.second);
    EXPECT_EQ(set.SourceRect.right, 2);
  }
}

TEST_F(MyImageCellsTest, CellsAreAddressedByRowColumnAndOriginAndClipped) {
  set.DrawCell(3, 2, 5, 7, 10, 20, 0, 0, 1, 10);
  EXPECT_EQ(set.SourceRect.left, 25);
  EXPECT_EQ(set.SourceRect.top, 67);
  EXPECT_EQ(set.SourceRect.right, 35);
  EXPECT_EQ(set.SourceRect.bottom, 87);
  set.DrawCell(0, 0, 0, 0, 2, 1, 3, 0, 1, 0);  // half past the right edge
  EXPECT_EQ(Frame()[3], 0xC841);
  set.DrawCell(0, 0, 0, 0, 2, 1, -1, 0, 0, 0);  // the key pixel lands on x 0 unkeyed
  EXPECT_EQ(Frame()[0], 0x0000);
}

TEST_F(MyImageCellsTest, ColumnNineDrawsNothingInBattleKind28) {
  BattleState.Create().BattleKind = 28;
  set.DrawCell(0, 9, -18, 0, 2, 1, 0, 0, 1, 0);
  EXPECT_EQ(Frame()[0], 0x0841);
  set.DrawCell(0, 0, 0, 0, 2, 1, 0, 0, 1, 0);
  EXPECT_EQ(Frame()[0], 0xC841);
}

TEST_F(MyImageCellsTest, AlphaWeighsUpTo256AndAdditiveAddsKeyed) {
  set.DrawCellAlpha(0, 0, 0, 0, 2, 1, 0, 0, 1000);  // a weight over 256 gives the source
  EXPECT_EQ(Frame()[0], 0xC841);
  EXPECT_EQ(Frame()[1], 0x0841);
  set.DrawCellAlpha(0, 0, 0, 0, 2, 1, 2, 0, 0);
  EXPECT_EQ(Frame()[2], 0x0841);
  set.DrawCellAdditive(0, 0, 0, 0, 2, 1, 2, 0);
  EXPECT_EQ(Frame()[2], 0xD082);
  EXPECT_EQ(Frame()[3], 0x0841);
}

TEST_F(MyImageCellsTest, ASetWithoutPictureOrFrameDrawsNothing) {
  set.Picture.reset();
  set.DrawCell(0, 0, 0, 0, 2, 1, 0, 0, 1, 0);
  EXPECT_EQ(Frame()[0], 0x0841);
  set.Picture = std::make_unique<CellPicture>();
  FramePic.Free();
  set.DrawCellAdditive(0, 0, 0, 0, 2, 1, 0, 0);  // no frame picture: no crash
  EXPECT_EQ(set.SourceRect.right, 2);
}

}  // namespace
