/*
 * Checks how labels derive their blink colour, measure their text and align. With auto-size on, a
 * Twb_Label resizes to its text and moves itself within its window, whereas a Twb_FixedLabel keeps
 * its box and shifts only the caption inside. Alignment uses the width known at that moment, so
 * the order of setter calls changes the result.
 */
#include "ui/wb_label.h"

#include <gtest/gtest.h>

#include "ui/kit_clock.h"
#include "ui/tests/kit_fixture.h"

namespace {

TEST(BlinkColorTest, DerivedFromTheFontColour) {
  struct Case {
    uint16_t font, blink;
  };
  // The pure colours trade places: red 0xF800 gives blue, green gives red, and blue gives green
  // 0x07C0, which is 62 of 63 steps. That exchange alone would return the grey 0x8410 unchanged,
  // but 0xFA1F is expected.
  for (const Case& c : {Case{0xFFFF, 0xFFDF}, Case{0x0000, 0x0000}, Case{0x8410, 0xFA1F},
                        Case{0xF800, 0x001F}, Case{0x07E0, 0xF800}, Case{0x001F, 0x07C0}}) {
    EXPECT_EQ(DeriveBlinkColor(c.font), c.blink) << std::hex << c.font;
  }
  Twb_Label label;
  label.SetFontColor(0xFFFF);
  EXPECT_EQ(label.BlinkColor, 0xFFDF);
  Twb_FixedLabel fixed;
  fixed.SetFontColor(0x8410);
  EXPECT_EQ(fixed.BlinkColor, 0xFA1F);
}

TEST_F(KitTest, BlinkingAdvancesOnlyWhenPaintedAfter250Ms) {
  Twb_Form window;
  auto* label = new Twb_Label(&window);
  label->Blinking = true;
  MainLoopClock = 1000;
  label->LastBlink = 1000;
  // Exactly 250 ms is not enough; the phase flips at 251.
  MainLoopClock = 1250;
  label->Paint();
  EXPECT_FALSE(label->BlinkPhase);
  MainLoopClock = 1251;
  label->Draw(Handler());  // hidden: not painted
  EXPECT_FALSE(label->BlinkPhase);
  label->Paint();
  EXPECT_TRUE(label->BlinkPhase);
  EXPECT_EQ(label->LastBlink, 1251u);
}

class LabelTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_.SetBounds(50, 40, 308, 200);
    window_.SetBorderWidth(4);  // a client area 300 wide
    label_ = new Twb_Label(&window_);
  }
  Twb_Form window_;
  Twb_Label* label_ = nullptr;
};

TEST_F(LabelTest, AutoSizeTakesTheMeasuredText) {
  label_->SetCaption("abc");
  // Three cells of 8 pixels. Font size 2 has cells of 12, giving 36, and the outline adds one
  // pixel to each: 3 * 13 = 39.
  EXPECT_EQ(label_->Width, 24);
  EXPECT_EQ(label_->Height, 15);
  label_->SetFontSize(2);
  EXPECT_EQ(label_->Width, 36);
  EXPECT_EQ(label_->Height, 24);
  label_->SetFontSize(9);  // keeps the measure
  EXPECT_EQ(label_->Width, 36);
  label_->SetFontSize(2);
  label_->TextStyle = 1;
  label_->SetAutoSize(true);  // the outline style widens every cell
  EXPECT_EQ(label_->Width, 39);
  label_->SetCaption("");
  EXPECT_EQ(label_->Width, 0);

  window_.SetVisible(true);  // an empty label is never under the mouse
  MoveMouse(label_->ScreenPos().x, label_->ScreenPos().y);
  label_->Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
}

TEST_F(LabelTest, ACentredLabelMovesToTheMiddleOfItsWindow) {
  label_->Align(1);
  label_->SetCaption("abcd");  // aligned with the old width 0, then sized 32
  // Centred with width 0 this is 300 / 2 = 150, and the caption offset is (0 - 32) / 2 = -16.
  EXPECT_EQ(label_->Left, 150);
  EXPECT_EQ(label_->Width, 32);
  EXPECT_EQ(label_->CaptionX, -16);
  label_->SetLeft(3);
  // SetLeft aligns again with the real width, so the 3 is dropped: (300 - 32) / 2 = 134.
  EXPECT_EQ(label_->Left, 134);
  EXPECT_EQ(label_->CaptionX, 0);
  // Writing the field directly bypasses the setter's alignment.
  label_->Left = 7;
  label_->SetCaption("abcd");  // the same caption: nothing
  EXPECT_EQ(label_->Left, 7);
  label_->SetPosition(9, 12);
  EXPECT_EQ(label_->Left, 134);
  EXPECT_EQ(label_->Top, 12);

  Twb_Label loose;  // without a window the surface is 800 wide
  loose.SetCaption("abcd");
  loose.Align(1);
  EXPECT_EQ(loose.Left, 384);
}

TEST_F(LabelTest, ARightAlignedFixedSizeLabelCreepsRight) {
  label_->AutoSize = false;
  label_->SetBounds(10, 5, 100, 31);
  label_->SetCaption("abc");
  label_->Align(2);
  // 100 - 24 = 76, and vertically (31 - 15) / 2 = 8. Aligning also adds the 76 to Left.
  EXPECT_EQ(label_->CaptionX, 76);
  EXPECT_EQ(label_->CaptionY, 8);
  EXPECT_EQ(label_->Left, 10 + 76);
  // These two calls add 76 twice more, so Left ends at 238.
  label_->SetTop(6);
  label_->SetCaption("abd");
  EXPECT_EQ(label_->Left, 10 + 3 * 76);
  label_->SetPosition(0, 0);  // without auto-size nothing is re-aligned
  EXPECT_EQ(label_->Left, 0);
}

TEST_F(KitTest, FixedLabelsAlignInsideTheirBox) {
  Twb_Form window;
  auto* label = new Twb_FixedLabel(&window);
  EXPECT_EQ(label->CaptionX, 0);
  label->SetBounds(0, 0, 100, 31);
  label->SetAlign(1);
  label->SetCaption("中文字");  // six bytes, 48 pixels in font size 0
  // (100 - 48) / 2 = 26. Font size 1 has cells of 10, giving (100 - 60) / 2 = 20.
  EXPECT_EQ(label->CaptionX, 26);
  EXPECT_EQ(label->CaptionY, 8);
  label->SetFontSize(1);
  EXPECT_EQ(label->CaptionX, 20);
  EXPECT_EQ(label->CaptionY, 6);
  label->SetFontSize(5);  // keeps the cell
  EXPECT_EQ(label->CharWidth, 10);
  label->SetAlign(2);
  EXPECT_EQ(label->CaptionX, 40);
  // With AutoAlign off the offset stays at 40, although a right-aligned "x" would start at 90.
  label->AutoAlign = false;
  label->SetCaption("x");
  EXPECT_EQ(label->CaptionX, 40);
  label->SetLeft(-4);
  EXPECT_EQ(label->Left, 0);  // the box itself never moves by alignment
}

TEST_F(KitTest, WhichLabelsAreUnderTheMouse) {
  Twb_Form window;
  window.SetBounds(0, 0, 400, 300);
  Twb_GrBasic* labels[] = {new Twb_FixedLabel(&window), new TVorn_Label(&window),
                           new Twb_Label(&window)};
  const bool hit[] = {false, true, true};
  for (Twb_GrBasic* label : labels) label->SetBounds(10, 10, 50, 20);
  window.SetVisible(true);
  MoveMouse(20, 20);
  for (int i = 0; i < 3; ++i) {
    // The labels share one rectangle, so an earlier claim must be cleared before the next is
    // drawn.
    Handler().ClearMouseOver();
    labels[i]->Draw(Handler());
    EXPECT_EQ(Handler().MouseOverWidget() == labels[i], hit[i]) << i;
  }
}

}  // namespace
