/*
 * Paints message boxes with fake fonts and checks the result as geometry: the number of buttons,
 * their place inside the picture and how far they move when the text wraps. The fonts last as long
 * as the inner block, after which the same call must give no picture. The locale switch is global,
 * so the test turns it off again itself.
 */
#include "app/box_picture.h"

#include <gtest/gtest.h>

#include "base/display_text.h"
#include "gfx/wb_tpu_chin.h"
#include "tests/support/fake_font.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::BoxButtons;

TEST(BoxPictureTest, TheBoxHoldsItsButtonsInOrderBelowTheTextAndNeedsTheFonts) {
  TempDir dir;
  SimplifiedLocale = true;
  {
    const FakeFontRoot fonts(dir);
    const struct {
      BoxButtons buttons;
      size_t count;
    } cases[] = {{BoxButtons::kOk, 1}, {BoxButtons::kOkCancel, 2}, {BoxButtons::kYesNo, 2}};
    for (const auto& c : cases) {
      const platform::BoxPicture box = PaintBox("一行", c.buttons);
      ASSERT_TRUE(box.picture);
      ASSERT_EQ(box.buttons.size(), c.count);
      for (size_t i = 0; i < box.buttons.size(); ++i) {
        const Rect& button = box.buttons[i];
        EXPECT_GE(button.left, 0);
        EXPECT_LE(button.right, box.picture->Width());
        EXPECT_LE(button.bottom, box.picture->Height());
        if (i > 0) EXPECT_GT(button.left, box.buttons[i - 1].right);  // Enter's button first
      }
    }
    // A longer text takes more lines, and the buttons move down with it.
    const platform::BoxPicture one = PaintBox("一行", BoxButtons::kOk);
    // The 102 characters take three lines against one, so two more lines of 18 pixels make the box
    // 36 pixels taller.
    const platform::BoxPicture three = PaintBox(std::string(100, 'a') + " b", BoxButtons::kOk);
    EXPECT_EQ(three.picture->Height() - one.picture->Height(), 2 * 18);
    EXPECT_EQ(three.buttons[0].top - one.buttons[0].top, 2 * 18);
  }
  SimplifiedLocale = false;
  FreeFonts();
  EXPECT_FALSE(PaintBox("一行", BoxButtons::kOk).picture);
}

}  // namespace
