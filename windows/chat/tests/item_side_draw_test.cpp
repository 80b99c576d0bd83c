/*
 * Paints chat and item widgets into the back surface and reads single pixels back. A test places
 * the pointer first and then runs a frame or a paint call, because both the widget found under the
 * pointer and some of the drawing depend on where it stands. The button and log tests fill the
 * surface with 0 before they draw again, so that the pixels read come from the last drawing alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/items/item_form.h"
#include "world/role/own_role.h"

namespace {

class SysButtonDrawTest : public KitDrawTest {
 protected:
  // The buttons and the clock are globals that outlive a test, so both are put back before the
  // base fixture goes.
  void TearDown() override {
    FreeSysButtons();
    wb_NowTime = 0;
    KitDrawTest::TearDown();
  }
};

TEST_F(SysButtonDrawTest, TheColumnIsDrawnAndHitWhereItIsSlid) {
  constexpr uint16_t kButton = 0xF800, kSlide = 0x07E0, kMark = 0x001F;
  OpenPictures({{"yu036", 9 * 44, 61, kButton},
                {"yu037", 9 * 44, 61, kButton},
                {"yu038", 9 * 44, 61, kButton},
                {"yu039", 9 * 44, 61, kButton},
                {"yu040", 9 * 44, 65, kButton},
                {"yu013", 9 * 24, 24, kSlide},
                {"yu012", 42, 44, kMark}});
  wb_NowTime = 1000;
  CreateSysButtons();
  MoveMouse(756, 0);  // the first button's top-left pixel
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), SysButton(0));
  EXPECT_EQ(Pixel(760, 5), kButton);
  // The mark stands 9 left of and 10 above the sixth button, below the fifth.
  EXPECT_EQ(Pixel(758, 312), kMark);
  EXPECT_EQ(Pixel(757, 312), 0);
  // The mark is 44 high and 348 is its last row, so it starts at 305 and the sixth button, 10
  // lower, at 315.
  EXPECT_EQ(Pixel(758, 348), kMark);
  EXPECT_EQ(Pixel(758, 349), 0);
  EXPECT_EQ(Pixel(770, 320), kSlide);
  MoveMouse(755, 0);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
  // Slid up: the sixth button sits at y 6, the others above the screen.
  for (int32_t i = 0; i < Twb_SysButton::kCount; ++i) {
    SysButton(i)->SlidUp = true;
    SysButton(i)->SlideOffset = Twb_SysButton::kSlidUpOffset;
  }
  BackSurface->Fill(0);
  MoveMouse(770, 10);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), SysButton(5));
  EXPECT_EQ(Pixel(770, 10), kSlide);
  EXPECT_EQ(Pixel(760, 100), 0);
  MoveMouse(770, 320);
  Frame();
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
}

// An empty equipment slot names itself while the pointer is on it.
TEST_F(SysButtonDrawTest, AnEmptyEquipmentSlotShowsItsNameUnderThePointer) {
  OpenPictures({});
  wb_Role1.Create();
  Twb_ItemForm& form = ItemForm.Create();
  Twb_EquipImage& slot6 = *form.EquipCells[4];
  ASSERT_EQ(slot6.Id, 6);
  const Point at = slot6.ScreenPos();
  const auto inked = [&] {
    int32_t n = 0;
    for (int32_t y = at.y; y < at.y + 40; ++y) {
      for (int32_t x = at.x; x < at.x + 40; ++x) n += Pixel(x, y) != 0;
    }
    return n;
  };
  // 45 columns to the right lies outside the slot and must paint nothing; the offset 39, 39 used
  // next is the last pixel of the square counted above.
  MoveMouse(at.x + 45, at.y);
  slot6.Paint();
  EXPECT_EQ(inked(), 0);
  MoveMouse(at.x + 39, at.y + 39);
  slot6.Paint();
  EXPECT_GT(inked(), 20);
}

// A channel outside both colour tables draws as channel 0.
TEST_F(SysButtonDrawTest, AnUnknownChannelOfTheSecondLogDrawsAsChannelZero) {
  OpenPictures({});
  Twb_NoteForm2& log = NoteForm2.Create();
  log.ShowNotices = false;
  const auto drawn = [&](uint8_t channel) {
    log.ClearLog();
    log.AddLogLine("abc", channel, -1);
    BackSurface->Fill(0);
    log.DrawLines();
    std::vector<uint16_t> pixels;
    for (int32_t y = log.Top; y < 600; ++y) {
      for (int32_t x = log.Left; x < 800; ++x) pixels.push_back(Pixel(x, y));
    }
    return pixels;
  };
  const std::vector<uint16_t> zero = drawn(0);
  // A blank picture would let the equalities below pass for nothing, so channel 0 must leave ink;
  // channel 1 then shows that a different look is noticed.
  EXPECT_TRUE(std::any_of(zero.begin(), zero.end(), [](uint16_t p) { return p != 0; }));
  EXPECT_EQ(drawn(40), zero);
  EXPECT_EQ(drawn(20), zero);
  EXPECT_NE(drawn(1), zero);
}

}  // namespace
