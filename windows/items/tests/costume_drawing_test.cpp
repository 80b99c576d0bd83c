// The costume list drawn into the back surface: its names in the 16-pixel font.
#include <gtest/gtest.h>

#include "gfx/display_surfaces.h"
#include "ui/tests/kit_fixture.h"
#include "windows/items/costume_form.h"

namespace {

using CostumeDrawingTest = KitDrawTest;

// The fixture font's glyphs mark their last row: the 16-pixel font draws it 14 rows below the
// top, the scaled medium font 18.
TEST_F(CostumeDrawingTest, NamesAreSixteenPixelsHigh) {
  OpenPictures({{"alf001", 599, 422, 0x1111}});
  OpenCostumeList(1, Tmev_CutBBInfoForm::kOwnRole, 0, Tmev_CutBBInfoForm::kNoQuickSlot);
  BackSurface->Fill(0);
  Frame();
  const Tmev_CutBBInfoForm::NamePlace first = CutBBInfoForm->PlaceOf(1);
  const int32_t left = CutBBInfoForm->Left + first.x, top = CutBBInfoForm->Top + first.y;
  int32_t lowest = -1;
  for (int32_t dy = 0; dy < 25; ++dy)
    for (int32_t dx = 0; dx < first.hitWidth; ++dx)
      if (Pixel(left + dx, top + dy) == 0xFFE0) lowest = dy;
  EXPECT_EQ(lowest, 14);
}

}  // namespace
