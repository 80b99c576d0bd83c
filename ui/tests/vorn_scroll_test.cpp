#include "ui/vorn_scroll.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/kit_clock.h"
#include "ui/scroll_form.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_scroll.h"

namespace {

// A bar whose track is 300 pixels, 15 lines, between buttons at 60 and 379 of its window.
class VornScrollBarTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_.SetBounds(0, 0, 800, 600);
    bar_ = new TVorn_ScrollBar(window_);
    bar_->SetBounds(230, 60, 15, 334);
    window_.SetVisible(true);
  }
  // A press on the track at a height inside the window.
  void PressTrack(int32_t y) {
    bar_->MouseDown(0, 235, y);
    bar_->MouseUp(0, 235, y);
  }

  Twb_Form window_;
  TVorn_ScrollBar* bar_ = nullptr;
};

TEST_F(VornScrollBarTest, LayoutBetweenTheButtons) {
  EXPECT_EQ(bar_->TrackLength, 300);
  EXPECT_EQ(bar_->VisibleLines, 15);
  EXPECT_EQ(bar_->TrackTop, 77);
  EXPECT_EQ(bar_->Thumb->MinPos, 78);
  EXPECT_EQ(bar_->Thumb->MaxPos, 379 - 2 - 13);
  EXPECT_EQ(bar_->TrackTopRows, 180);
  EXPECT_EQ(bar_->TrackBottomFrom, 80);
  // The controls live in the window and are drawn over the track.
  EXPECT_EQ(bar_->UpButton->Parent, &window_);
  EXPECT_EQ(window_.Children.IndexOf(bar_), window_.Children.Count() - 1);
}

TEST_F(VornScrollBarTest, ShortTracksAreFilledFromThePictureTop) {
  bar_->SetDownButtonBounds(230, 60 + 15 + 4 + 120, 15, 15);  // a 120-pixel track
  EXPECT_EQ(bar_->TrackTopRows, 100);
  EXPECT_EQ(bar_->TrackBottomFrom, 180);
  bar_->SetDownButtonBounds(230, 60 + 15 + 4 + 500, 15, 15);  // longer than twice the picture
  EXPECT_EQ(bar_->TrackBottomFrom, 0);
}

TEST_F(VornScrollBarTest, CountWithinTheTrackNeverScrolls) {
  bar_->SetCount(15);
  bar_->ScrollDown();
  EXPECT_EQ(bar_->Position, 0);
  bar_->Thumb->Top = 200;
  bar_->TrackThumb();
  EXPECT_EQ(bar_->Position, 0);
  bar_->PlaceThumb();
  EXPECT_EQ(bar_->Thumb->Top, bar_->Thumb->MinPos);
  EXPECT_EQ(bar_->ShownLines, 15);
}

TEST_F(VornScrollBarTest, StepsDragsAndEnds) {
  bar_->SetCount(25);  // 10 positions over a thumb range of 286
  bar_->ScrollDown();
  bar_->ScrollDown();
  EXPECT_EQ(bar_->Position, 2);
  EXPECT_EQ(bar_->Thumb->Top, 78 + 286 * 2 / 10);
  bar_->Thumb->Top = 78 + 285;
  bar_->TrackThumb();
  EXPECT_EQ(bar_->Position, 9);  // truncated
  bar_->ScrollToEnd();
  EXPECT_EQ(bar_->Position, 10);
  EXPECT_EQ(bar_->Thumb->Top, bar_->Thumb->MaxPos);
  bar_->ScrollDown();
  EXPECT_EQ(bar_->Position, 10);
  bar_->SetCount(5);  // a smaller count leaves the position to the owner
  EXPECT_EQ(bar_->Position, 10);
  bar_->ResetPosition();
  EXPECT_EQ(bar_->Position, 0);
  EXPECT_EQ(bar_->Thumb->Top, 78);
}

TEST_F(VornScrollBarTest, RepeatIntervalFollowsTheCount) {
  const std::vector<std::pair<int32_t, int32_t>> cases = {
      {-1, 60}, {0, 200}, {10, 200}, {11, 150}, {20, 150}, {21, 100}, {30, 100}, {31, 60}};
  for (const auto& [count, interval] : cases) {
    bar_->SetCount(count);
    EXPECT_EQ(bar_->RepeatInterval, interval) << count;
  }
}

TEST_F(VornScrollBarTest, HoldingTheTrackRepeats) {
  bar_->SetCount(40);  // interval 60
  PressTrack(300);     // below the thumb
  EXPECT_EQ(bar_->Position, 1);
  bar_->MouseDown(0, 235, 300);
  EXPECT_TRUE(bar_->DownHeld);
  EXPECT_EQ(bar_->Position, 2);
  MainLoopClock += 60;
  bar_->Draw(Handler());
  EXPECT_EQ(bar_->Position, 2);  // not yet past the interval
  MainLoopClock += 1;
  bar_->Draw(Handler());
  EXPECT_EQ(bar_->Position, 3);
  bar_->MouseUp(0, 235, 300);
  MainLoopClock += 1000;
  bar_->Draw(Handler());
  EXPECT_EQ(bar_->Position, 3);
  // Above the thumb at the first line: held, but nothing to step.
  bar_->ResetPosition();
  bar_->Thumb->Top = 150;
  bar_->MouseDown(0, 235, 100);
  EXPECT_TRUE(bar_->UpHeld);
  EXPECT_EQ(bar_->Position, 0);
  // A press on neither part lets go.
  bar_->MouseDown(0, 100, 100);
  EXPECT_FALSE(bar_->UpHeld);
}

class VornScrollDrawTest : public KitDrawTest {};

TEST_F(VornScrollDrawTest, LongTrackRepeatsMiddleRows) {
  // Rows 170 to 189 of the picture are a hole, so each piece shows where it starts.
  // Index 0 is no picture to the bar: another picture takes it.
  OpenPictures({{"a0", 1, 1, 1}, {"cwugon21", 15, 200, 0x1234, Rect{0, 170, 15, 190}}});
  Twb_Form window;
  window.SetBounds(0, 0, 800, 600);
  auto* bar = new TVorn_ScrollBar(window);
  bar->SetBounds(230, 60, 15, 334);
  window.SetVisible(true);
  bar->Paint();
  const int32_t top = bar->TrackTop;
  const auto at = [&](int32_t row) { return Pixel(235, top + row); };
  EXPECT_EQ(at(0), 0x1234);
  EXPECT_EQ(at(169), 0x1234);
  EXPECT_EQ(at(170), 0);  // picture row 170
  EXPECT_EQ(at(179), 0);
  EXPECT_EQ(at(180), 0x1234);  // picture row 80
  EXPECT_EQ(at(180 + 89), 0x1234);
  EXPECT_EQ(at(180 + 90), 0);  // picture row 170 again
  EXPECT_EQ(at(180 + 110), 0x1234);
  EXPECT_EQ(at(299), 0x1234);  // picture row 199
  EXPECT_EQ(at(300), 0);
}

TEST_F(KitTest, TabsStayDownUntilTheOwnerLiftsThem) {
  Twb_Form window;
  std::vector<int32_t> clicks;
  Twb_TabButton* tabs[2];
  for (int32_t i = 0; i < 2; ++i) {
    tabs[i] = new Twb_TabButton(&window);
    tabs[i]->Id = 7 + i;
    tabs[i]->OnClick = [&clicks, &window] { clicks.push_back(window.Id); };
  }
  tabs[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(clicks, std::vector<int32_t>{7});
  tabs[0]->MouseDown(0, 0, 0);  // already down: no event
  EXPECT_EQ(clicks.size(), 1u);
  tabs[1]->MouseDown(0, 0, 0);
  MainLoopClock += 1000;
  tabs[0]->Paint();
  tabs[1]->Paint();
  EXPECT_EQ(tabs[0]->State, 1);  // both down until SetDown
  EXPECT_EQ(tabs[1]->State, 1);
  EXPECT_EQ(clicks, (std::vector<int32_t>{7, 8}));
  tabs[0]->SetDown(0);
  EXPECT_EQ(tabs[0]->State, 0);
}

// A scrolling window of 10 lines, 4 a page, thumb range 100 to 200.
class ScrollFormTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    form_.PageLines = 4;
    form_.LineCount = 10;
    form_.Thumb->MinPos = 100;
    form_.Thumb->MaxPos = 200;
    form_.Thumb->Top = 100;
  }
  TVorn_ScrollForm form_;
};

TEST_F(ScrollFormTest, StepsStopAtBothEnds) {
  EXPECT_EQ(form_.Current, -1);
  EXPECT_EQ(form_.BorderWidth, 8);
  for (int i = 0; i < 9; ++i) form_.ScrollDown();
  EXPECT_EQ(form_.TopLine, 6);
  form_.TopLine = 3;
  form_.PlaceThumb();
  EXPECT_EQ(form_.Thumb->Top, 150);
  for (int i = 0; i < 9; ++i) form_.ScrollUp();
  EXPECT_EQ(form_.TopLine, 0);
}

TEST_F(ScrollFormTest, ThumbDragTruncatesAndFullPagesStay) {
  form_.Thumb->Top = 199;
  form_.ThumbMoved();
  EXPECT_EQ(form_.TopLine, 5);
  form_.LineCount = 4;
  form_.TopLine = 0;
  form_.ThumbMoved();
  EXPECT_EQ(form_.TopLine, 0);
  form_.PlaceThumb();
  EXPECT_EQ(form_.Thumb->Top, 100);
}

TEST_F(ScrollFormTest, CloseButtonReachesTheSubclass) {
  struct Closing : TVorn_ScrollForm {
    void CloseClicked() override { ++closed; }
    int closed = 0;
  } form;
  form.CloseButton->MouseDown(0, 0, 0);
  EXPECT_EQ(form.closed, 1);
}

}  // namespace
