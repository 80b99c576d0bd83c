#include "ui/wb_scroll.h"

#include <gtest/gtest.h>

#include <climits>

#include "ui/tests/kit_fixture.h"

namespace {

// The typical bar of the item windows, at (110, 70) on the surface.
class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.SetBounds(100, 50, 300, 300);
    bar_ = new Twb_ScrollBar(&window_);
    bar_->SetBounds(10, 20, 26, 166);
    bar_->Step = 1;
    bar_->PageStep = 4;
    bar_->ArrowWidth = 18;
    bar_->ArrowHeight = 20;
    bar_->TrackWidth = 10;
    bar_->TrackLength = 110;
    bar_->ThumbWidth = 24;
    bar_->ThumbLength = 20;
    bar_->OnChange = [this] { ++changes_; };
  }
  // A press at a point of the bar.
  void Click(int32_t x, int32_t y) {
    bar_->MouseDown(0, 110 + x, 70 + y);
    bar_->MouseUp(0, 110 + x, 70 + y);
  }
  void ClickUp() { Click(10, 10); }
  void ClickDown() { Click(10, 150); }

  Twb_Form window_;
  Twb_ScrollBar* bar_ = nullptr;
  int changes_ = 0;
};

TEST_F(ScrollBarTest, ArrowsStepAndMoveTheThumb) {
  bar_->SetRange(0, 9, 0);
  EXPECT_TRUE(bar_->Enabled);
  ClickDown();
  EXPECT_EQ(bar_->Position, 1);
  EXPECT_EQ(bar_->ThumbOffset, 10);  // 1 * 90 / 9
  EXPECT_TRUE(bar_->DownPressed);
  ClickUp();
  ClickUp();  // at the limit: no change, but the pressed frame still shows
  EXPECT_EQ(bar_->Position, 0);
  EXPECT_EQ(changes_, 2);
  EXPECT_TRUE(bar_->UpPressed);
  bar_->Paint();
  EXPECT_FALSE(bar_->UpPressed);
  EXPECT_FALSE(bar_->DownPressed);
}

TEST_F(ScrollBarTest, TrackClicksDoNothing) {
  bar_->SetRange(0, 9, 5);  // thumb at 50, from y 78 to 98 of the bar
  for (int32_t y : {30, 77, 99, 137}) Click(8, y);
  EXPECT_EQ(bar_->Position, 5);
  EXPECT_EQ(changes_, 0);
  EXPECT_FALSE(bar_->ThumbDragging);
}

TEST_F(ScrollBarTest, AnEmptyRangeDisablesTheBar) {
  bar_->SetRange(0, 0, 0);
  EXPECT_FALSE(bar_->Enabled);
  EXPECT_EQ(bar_->ThumbOffset, 0);
  ClickDown();
  EXPECT_EQ(bar_->Position, 0);
  EXPECT_FALSE(bar_->DownPressed);

  bar_->SetRange(0, 9, 0);
  bar_->SetMax(-3);  // raised to Min: disabled
  EXPECT_EQ(bar_->Max, 0);
  EXPECT_FALSE(bar_->Enabled);
  bar_->SetMax(20);  // stays disabled until SetRange
  EXPECT_FALSE(bar_->Enabled);
  EXPECT_EQ(bar_->Max, 20);
}

TEST_F(ScrollBarTest, PositionsOutsideTheRange) {
  bar_->SetRange(0, 9, 20);  // stored as given
  EXPECT_EQ(bar_->Position, 20);
  ClickUp();  // 19, clamped to 9
  EXPECT_EQ(bar_->Position, 9);
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(bar_->ThumbOffset, 90);
  bar_->SetPosition(-4);
  EXPECT_EQ(bar_->Position, 0);
  EXPECT_EQ(bar_->ThumbOffset, 90);  // the thumb stays until the next move
  bar_->SetMax(5);
  bar_->SetPosition(7);
  EXPECT_EQ(bar_->Position, 5);
}

TEST_F(ScrollBarTest, DraggingTheThumbPinsItAtTheEnds) {
  bar_->SetRange(10, 19, 10);
  bar_->MouseDown(0, 115, 70 + 30);  // on the thumb
  ASSERT_TRUE(bar_->ThumbDragging);
  bar_->MouseDrag(0, 0, 100 + 45);
  EXPECT_EQ(bar_->ThumbOffset, 45);
  EXPECT_EQ(bar_->Position, 14);  // 10 + 9 * 45 / 90
  bar_->MouseDrag(0, 0, 100 + 1000);
  EXPECT_EQ(bar_->ThumbOffset, 90);
  EXPECT_EQ(bar_->Position, 19);
  bar_->MouseDrag(0, 0, -1000);
  EXPECT_EQ(bar_->ThumbOffset, 0);
  EXPECT_EQ(bar_->Position, 10);
  bar_->MouseDrag(0, 0, 100 + 47);
  bar_->MouseUp(0, 0, 0);
  EXPECT_EQ(bar_->ThumbOffset, 40);  // snapped to the place of position 14
  EXPECT_FALSE(bar_->ThumbDragging);
  EXPECT_EQ(changes_, 4);
}

TEST_F(ScrollBarTest, AThumbAsLongAsTheTrackGivesTheMinimum) {
  bar_->SetRange(3, 8, 5);
  bar_->ThumbLength = bar_->TrackLength;
  bar_->DragThumbTo(50);
  EXPECT_EQ(bar_->ThumbOffset, 0);
  EXPECT_EQ(bar_->Position, 3);
  bar_->Min = bar_->Max = 3;  // enabled by hand over an empty range
  bar_->Enabled = true;
  bar_->UpdateThumb();
  EXPECT_EQ(bar_->ThumbOffset, 0);
}

TEST(ScaleSpanTest, Arithmetic) {
  EXPECT_EQ(ScaleSpan(5, 90, 9), 50);
  EXPECT_EQ(ScaleSpan(-5, 90, 9), -50);  // truncated toward zero
  EXPECT_EQ(ScaleSpan(7, 10, 3), 23);
  EXPECT_EQ(ScaleSpan(7, 10, 0), 0);
  EXPECT_EQ(ScaleSpan(INT_MAX, 90, INT_MAX), 90);  // no overflow on the way
}

TEST(ScrollButtonTest, DraggedBetweenItsLimits) {
  Twb_Form window;
  auto* thumb = new Twb_ScrollButton(&window);
  int moves = 0, releases = 0;
  thumb->OnMove = [&] { ++moves; };
  thumb->OnRelease = [&] { ++releases; };
  thumb->SetBounds(40, 30, 10, 10);
  thumb->Orientation = 1;
  thumb->SetMin(35);
  EXPECT_EQ(thumb->Top, 35);
  thumb->SetMax(33);  // pulls it back inside at once
  EXPECT_EQ(thumb->Top, 33);
  thumb->SetMin(20);
  thumb->SetMax(169);
  thumb->MouseDown(0, 45, 40);
  thumb->MouseDrag(0, 0, 100);
  EXPECT_EQ(thumb->Top, 93);
  thumb->MouseDrag(0, 0, 1000);
  EXPECT_EQ(thumb->Top, 169);
  thumb->MouseDrag(0, 0, -1000);
  EXPECT_EQ(thumb->Top, 20);
  EXPECT_EQ(thumb->Left, 40);
  thumb->MouseUp(0, 0, 0);
  thumb->MouseUp(0, 0, 0);
  thumb->MouseDrag(0, 0, 100);  // released: no longer dragged
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(releases, 1);

  thumb->Orientation = 0;
  thumb->SetMax(60);
  thumb->MouseDown(0, 45, 0);
  thumb->MouseDrag(0, 400, 0);
  EXPECT_EQ(thumb->Left, 60);
  thumb->MouseUp(0, 0, 0);

  thumb->Orientation = 7;  // never moves, still reports
  thumb->MouseDown(0, 0, 0);
  thumb->MouseDrag(0, 300, 300);
  thumb->MouseUp(0, 0, 0);
  EXPECT_EQ(thumb->Left, 60);
  EXPECT_EQ(thumb->Top, 20);
  EXPECT_EQ(moves, 5);
  EXPECT_EQ(releases, 3);

  thumb->Enabled = false;
  thumb->MouseDown(0, 0, 0);
  EXPECT_FALSE(thumb->Dragging);
}

}  // namespace
