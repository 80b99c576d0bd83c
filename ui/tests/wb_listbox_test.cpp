/*
 * Drives a Twb_ListBox and a TVorn_PopForm directly and checks their public fields. The list box
 * fixture collects the OnSelect indexes in selections_, so a test can compare the notifications
 * with Selected. The drop-down fixture goes through Make, which sizes the form before
 * CreateControls, because the row count and the places of the controls follow from the height, and
 * gives the item count last.
 */
#include "ui/wb_listbox.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"
#include "ui/wb_scroll.h"

namespace {

// A list box at (10, 20) in a window whose client origin is (100, 50): line i's row starts at
// (130, 80 + 15 i) on the surface.
class ListBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.SetBounds(100, 50, 400, 400);
    list_ = new Twb_ListBox(&window_);
    list_->SetBounds(10, 20, 50, 50);
    list_->OnSelect = [this](int32_t index) { selections_.push_back(index); };
  }
  Twb_Form window_;
  Twb_ListBox* list_ = nullptr;
  std::vector<int32_t> selections_;
};

TEST_F(ListBoxTest, LinesGrowTheBox) {
  list_->AddItem("ab");
  EXPECT_EQ(list_->Height, 70);
  EXPECT_EQ(list_->Width, 50);
  list_->AddItem("abcdefghij");
  EXPECT_EQ(list_->Height, 90);
  EXPECT_EQ(list_->Width, 96);
  list_->SetFontSize(2);
  list_->SetFontSize(4);  // keeps the cell
  list_->AddItem("abcdefghij");
  // The third line is measured with the new font: ten characters now need 136 instead of 96, 4
  // pixels more for each.
  EXPECT_EQ(list_->Height, 119);
  EXPECT_EQ(list_->Width, 136);
  list_->Clear();
  EXPECT_TRUE(list_->Lines.empty());
  EXPECT_EQ(list_->Height, 119);  // a cleared box keeps its size
  list_->AutoSize = false;
  list_->AddItem("a very long line that would widen the box");
  EXPECT_EQ(list_->Height, 119);
  EXPECT_EQ(list_->Width, 136);
}

TEST_F(ListBoxTest, AClickSelectsTheLineUnderIt) {
  for (const char* line : {"one", "two", "three"}) list_->AddItem(line);
  struct Case {
    int32_t x, y;
    int32_t selected;
  };
  const Case cases[] = {
      {129, 80, -1},  // left of the text
      {140, 96, 1},   // second row
      {153, 96, 1},   // right of "two": not on it, the selection stays
      {130, 110, 2},  // third row's top
      {130, 125, 2},  // below the last line
      {130, 80, 0},
  };
  for (const Case& c : cases) {
    list_->MouseDown(0, c.x, c.y);
    EXPECT_EQ(list_->Selected, c.selected) << c.x << "," << c.y;
  }
  // OnSelect runs on each of the six presses, with -1 for a miss, and again when the index stays
  // the same.
  EXPECT_EQ(selections_, (std::vector<int32_t>{-1, 1, 1, 2, 2, 0}));
  list_->Clear();
  EXPECT_EQ(list_->Selected, -1);
}

class DropDownTest : public ::testing::Test {
 protected:
  void Make(int32_t height, int32_t count) {
    form_.SetBounds(0, 0, 120, height);
    form_.CreateControls();
    form_.SetItemCount(count);
  }
  TVorn_PopForm form_;
};

TEST_F(DropDownTest, ControlsAndVisibleRows) {
  Make(200, 20);
  EXPECT_EQ(form_.VisibleLines, 8);
  EXPECT_EQ(form_.ShownLines, 8);
  EXPECT_EQ(form_.Selected, -1);
  EXPECT_EQ(form_.ChildCount, 3);
  EXPECT_EQ(form_.UpButton->Left, 102);
  EXPECT_EQ(form_.UpButton->Top, 4);
  EXPECT_EQ(form_.DownButton->Top, 181);
  EXPECT_EQ(form_.Thumb->Left, 105);
  EXPECT_EQ(form_.Thumb->MinPos, 20);
  EXPECT_EQ(form_.Thumb->MaxPos, 169);
  EXPECT_EQ(form_.Thumb->Orientation, 1);

  struct Case {
    int32_t height, rows;
  };
  // Heights 70 and 90 both give 2 rows, a form too low for a row gives 0, and a very tall one
  // stops at 255.
  for (const Case& c :
       {Case{50, 0}, Case{70, 2}, Case{90, 2}, Case{110, 4}, Case{10, 0}, Case{9000, 255}}) {
    TVorn_PopForm form;
    form.SetBounds(0, 0, 100, c.height);
    form.CreateControls();
    EXPECT_EQ(form.VisibleLines, c.rows) << c.height;
  }
}

TEST_F(DropDownTest, ScrollingStopsWithTheLastRowInView) {
  Make(200, 20);
  for (int i = 0; i < 15; ++i) form_.ScrollDown();
  // 20 items with 8 in view leave 12 as the last Position, so the last three of the 15 calls
  // change nothing.
  EXPECT_EQ(form_.Position, 12);
  EXPECT_EQ(form_.Thumb->Top, 169);
  form_.UpButton->MouseDown(0, 0, 0);  // the up button's click scrolls
  EXPECT_EQ(form_.Position, 11);
  EXPECT_EQ(form_.Thumb->Top, 20 + 149 * 11 / 12);
  form_.Thumb->Top = 20 + 149 / 2;
  form_.TrackThumb();
  // Half of the 149-pixel travel is 74 pixels, and 74 * 12 / 149 truncates to 5.
  EXPECT_EQ(form_.Position, 74 * 12 / 149);
  for (int i = 0; i < 15; ++i) form_.ScrollUp();
  EXPECT_EQ(form_.Position, 0);
  EXPECT_EQ(form_.Thumb->Top, 20);
}

TEST_F(DropDownTest, AShortListNeverScrolls) {
  Make(200, 8);
  form_.ScrollDown();
  form_.ScrollUp();
  EXPECT_EQ(form_.Position, 0);
  // With no row out of view, moving the thumb leaves Position at 0, and PlaceThumb returns the
  // thumb to MinPos.
  form_.Thumb->Top = 100;
  form_.TrackThumb();
  EXPECT_EQ(form_.Position, 0);
  form_.PlaceThumb();
  EXPECT_EQ(form_.Thumb->Top, 20);
  form_.SetItemCount(3);
  EXPECT_EQ(form_.ShownLines, 3);
}

}  // namespace
