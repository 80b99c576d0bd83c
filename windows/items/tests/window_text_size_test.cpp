// The costume list and the horse windows drawn into the back surface: their texts in the
// 16-pixel font.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gfx/display_surfaces.h"
#include "ui/tests/kit_fixture.h"
#include "windows/items/costume_form.h"
#include "windows/items/pets/horse_forms.h"

namespace {

using WindowTextSizeTest = KitDrawTest;

// The fixture font's glyphs mark their last row: the 16-pixel font draws it 14 rows below the
// top, the scaled medium font 18.
TEST_F(WindowTextSizeTest, TextsAreSixteenPixelsHigh) {
  OpenPictures({{"alf001", 599, 422, 0x1111}, {"add005", 238, 210, 0x1111}});
  std::string stable(22, '\0');
  stable[1] = 1;  // the first horse kind
  stable[2] = 4;
  stable.replace(3, 4, "Nag1");
  struct Case {
    const char* window;
    std::function<Twb_Form*()> open;
    int32_t x, y, width;  // a text's place in the window
    uint16_t colour;
  };
  const Case cases[] = {
      {"costume names",
       [] {
         OpenCostumeList(1, Tmev_CutBBInfoForm::kOwnRole, 0, Tmev_CutBBInfoForm::kNoQuickSlot);
         return CutBBInfoForm.get();
       },
       80, 120, 96, 0xFFE0},
      {"horse menu prompt",
       [] {
         OpenHorseMenu();
         return HorseNameForm.get();
       },
       20, 20, 80, 0x0841},
      {"stable labels",
       [&stable] {
         OpenStable(stable);
         return HorseForm.get();
       },
       80, 100, 64, 0xFFE0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Twb_Form* window = c.open();
    ASSERT_NE(window, nullptr);
    BackSurface->Fill(0);
    Frame();
    int32_t lowest = -1;
    for (int32_t dy = 0; dy < 25; ++dy)
      for (int32_t dx = 0; dx < c.width; ++dx)
        if (Pixel(window->Left + c.x + dx, window->Top + c.y + dy) == c.colour) lowest = dy;
    EXPECT_EQ(lowest, 14);
    window->Visible = false;
  }
}

}  // namespace
