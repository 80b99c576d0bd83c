// Sheet strokes add the right frame onto the frame picture: side by side for the special picture,
// stacked for the ring sheet; a frame before the first draws nothing.
#include "battle/stage/fighter_paint.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/fighter_plan.h"
#include "gfx/sprites/frame_pics.h"

namespace {

constexpr uint16_t kPaintGround = 0x0841, kPaintMark = 0x0821;

// Sizes a picture of the battle screen's own from outside (its allocation is for its kind).
struct SheetSizer : Twb_Mem8bit {
  static void Size(Twb_Mem8bit& sheet, int32_t w, int32_t h) {
    (sheet.*(&SheetSizer::AllocatePixels))(w, h);
  }
};

class FighterPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FramePic.Create().SetSize(800, 600);
    for (int32_t i = 0; i < 800 * 600; ++i) FramePic->Pixels[i] = kPaintGround;
    stage = &BattleScreen.Create();
    stage->FighterSheetsLoaded = 1;  // the sheets are the test's
  }
  void TearDown() override { FreeAllGlobals(); }
  // A sheet of the key colour with one marked pixel.
  static void MarkedSheet(Twb_Mem8bit& sheet, int32_t w, int32_t h, int32_t x, int32_t y) {
    SheetSizer::Size(sheet, w, h);
    for (int32_t i = 0; i < w * h; ++i) sheet.Pixels[i] = 0;
    sheet.Pixels[y * w + x] = kPaintMark;
  }
  uint16_t At(int32_t x, int32_t y) const { return FramePic->Pixels[y * 800 + x]; }
  TLUMEK* stage = nullptr;
};

TEST_F(FighterPaintTest, SheetFramesAreCutByTheirLayoutAndAdded) {
  stage->SpecialPicture = std::make_unique<Twb_Mem8bit>();
  MarkedSheet(*stage->SpecialPicture, 500, 390, 253, 4);  // frame 1 at (3, 4)
  MarkedSheet(stage->FighterSheets[size_t(FighterSheet::Ring217)], 200, 600, 5, 406);  // frame 2
  struct Case {
    FighterSheet sheet;
    int32_t frame, x, y, markX, markY;
  };
  for (const Case c : {Case{FighterSheet::Special, 1, 10, 20, 13, 24},
                       Case{FighterSheet::Ring217, 2, 100, 100, 105, 106}}) {
    Paint(SheetStroke(c.sheet, c.frame, c.x, c.y));
    EXPECT_EQ(At(c.markX, c.markY), kPaintGround + kPaintMark) << int(c.sheet);
    EXPECT_EQ(At(c.markX + 1, c.markY), kPaintGround) << "the key colour adds nothing";
  }
  Paint(SheetStroke(FighterSheet::Special, -1, 300, 300));
  for (int32_t y = 300; y < 300 + 390; y += 7)
    for (int32_t x = 300; x < 550 && y < 600; x += 7) ASSERT_EQ(At(x, y), kPaintGround);
}

}  // namespace
