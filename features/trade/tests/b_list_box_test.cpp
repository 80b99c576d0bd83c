/*
 * Tests a trade list box by putting it in a shown window, moving the mouse to computed screen
 * points and calling its handlers directly, then reading back its public fields. Presses are
 * passed the global MouseX and MouseY, so the mouse has to be moved first; dragging and hovering
 * take effect when the list is drawn. Tests fill the list before pressing, since a place below the
 * last item counts as no row. Cutting text is a free function tested without a window, and colours
 * are read as pixels after painting.
 */
#include "features/trade/b_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gfx/display_surfaces.h"
#include "ui/picture_label.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_button.h"

namespace {

// The list sits at the window's own corner, so a screen point is this corner plus an offset within
// the list.
constexpr int32_t kListWindowLeft = 100, kListWindowTop = 50;

class BListBoxTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    window_.SetBounds(kListWindowLeft, kListWindowTop, 400, 400);
    list_ = new TB_ListBox(window_);
    window_.SetVisible(true);
  }
  void Fill(int32_t count) {
    for (int32_t i = 0; i < count; ++i) list_->AddItem("item " + std::to_string(i));
  }
  // The mouse on shown row r of the default layout.
  void OnRow(int32_t r) { MoveMouse(kListWindowLeft + 20, kListWindowTop + 10 + 16 * r + 4); }
  std::vector<int32_t> SelectedItems() const {
    std::vector<int32_t> selected;
    // Stops at Count and not at the size of Items, which may hold spare records beyond the list's
    // end.
    for (int64_t i = 0; i < list_->Count; ++i) {
      if (list_->GetItem(i).Selected) selected.push_back(int32_t(i));
    }
    return selected;
  }

  Twb_Form window_;
  TB_ListBox* list_ = nullptr;
};

TEST_F(BListBoxTest, DefaultLayoutHasEighteenRowsBesideTheTrack) {
  ASSERT_EQ(list_->RowCount(), 18);
  EXPECT_EQ(list_->Rows[0].left, 10);
  EXPECT_EQ(list_->Rows[0].right, 236);
  // Rows are 16 pixels apart and start at 10, so the eighteenth begins at 10 + 272 = 282.
  EXPECT_EQ(list_->Rows[17].top, 10 + 16 * 17);
  EXPECT_EQ(list_->Thumb->Top, 19);
  // A list too low for one row has none.
  list_->SetBackground("", 0, 0, 263, 35);
  EXPECT_EQ(list_->RowCount(), 0);
}

TEST_F(BListBoxTest, ArrowsStopAtTheEnds) {
  Fill(25);
  for (int i = 0; i < 20; ++i) list_->ScrollDown();
  // 25 items less 18 rows leave 7 as the last top index, so 20 presses run into the limit. On the
  // way back the index has to stop at 0, because it is unsigned and would wrap.
  EXPECT_EQ(list_->TopIndex, 7u);
  // The thumb stands at the bottom of its range: the down button's top less its height.
  EXPECT_EQ(list_->Thumb->Top, 283);
  for (int i = 0; i < 20; ++i) list_->ScrollUp();
  EXPECT_EQ(list_->TopIndex, 0u);
  EXPECT_EQ(list_->Thumb->Top, 19);
}

// A press above the thumb goes back one page of 18 rows, one at or below its top goes forward two,
// and the result is held between 0 and the hidden rows. From 0 with 60 items this gives 36; with
// 25 items the 36 is cut to 7; from 30 a press above gives 12.
TEST_F(BListBoxTest, TrackPressPagesWithinTheList) {
  struct Case {
    int32_t count;
    uint32_t top;
    bool aboveThumb;
    uint32_t expected;
  };
  const Case cases[] = {
      {25, 0, false, 7},   // two pages down, held at the last page
      {5, 0, false, 0},    // a list shorter than the rows never scrolls
      {60, 0, false, 36},  // two pages
      {60, 30, true, 12},  // one page up
      {60, 10, true, 0},   // not a whole page above
      {1, 0, false, 0},    // fewer than two items: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " items from " << c.top);
    list_->Clear();
    Fill(c.count);
    // The thumb follows the top index, so its position may be read only after this call. The
    // thumb's first pixel counts as below, the pixel over it as above.
    list_->SetTopIndex(c.top);
    const int32_t thumbTop = kListWindowTop + list_->Thumb->Top;
    MoveMouse(kListWindowLeft + 250, c.aboveThumb ? thumbTop - 1 : thumbTop);
    list_->Track->MouseDown(kLeftButton, MouseX, MouseY);
    EXPECT_EQ(list_->TopIndex, c.expected);
  }
}

TEST_F(BListBoxTest, DraggingTheThumbRoundsHalvesToEven) {
  struct Case {
    int32_t count;
    int32_t thumbTop;
    uint32_t expected;
  };
  // The thumb runs 264 pixels from 19; 24 items leave 6 hidden rows, 25 leave 7.
  const Case cases[] = {{24, 19 + 110, 2}, {25, 19 + 132, 4}, {25, 19 + 264, 7}, {25, 19, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thumbTop);
    list_->Clear();
    Fill(c.count);
    // The thumb is gripped 3 pixels below its top, which DragOffset remembers. The second mouse
    // position includes the same 3, so the thumb's top lands exactly on the case's value.
    MoveMouse(kListWindowLeft + 250, kListWindowTop + list_->Thumb->Top + 3);
    list_->Thumb->MouseDown(kLeftButton, MouseX, MouseY);
    EXPECT_EQ(list_->DragOffset, 3);
    MoveMouse(kListWindowLeft + 250, kListWindowTop + c.thumbTop + 3);
    // The press only starts the drag; the thumb and the top index follow the mouse in the draw.
    list_->Draw(Handler());
    EXPECT_EQ(list_->Thumb->Top, c.thumbTop);
    EXPECT_EQ(list_->TopIndex, c.expected);
    list_->Thumb->MouseUp(kLeftButton, MouseX, MouseY);
    EXPECT_FALSE(list_->Dragging);
  }
}

TEST_F(BListBoxTest, ADragOutsideTheTrackLeavesTheThumb) {
  Fill(25);
  MoveMouse(kListWindowLeft + 250, kListWindowTop + 19);
  list_->StartDrag();
  // Offset 400 is far below 283, the thumb's lowest place. The draw ignores such a position and
  // doesn't hold the thumb at the end of its range.
  MoveMouse(kListWindowLeft + 250, kListWindowTop + 400);
  list_->Draw(Handler());
  EXPECT_EQ(list_->Thumb->Top, 19);
  EXPECT_EQ(list_->TopIndex, 0u);
}

TEST_F(BListBoxTest, SingleSelectionTogglesThePressedRowAndClearsTheOthers) {
  Fill(5);
  std::vector<int32_t> clicked;
  std::vector<uint8_t> selectedAtClick;  // the event comes before the selection changes
  list_->OnItemClick = [&](int32_t index) {
    clicked.push_back(index);
    selectedAtClick.push_back(list_->GetItem(index).Selected);
  };
  int presses = 0;
  list_->OnMouseDown = [&] { ++presses; };
  OnRow(0);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_EQ(SelectedItems(), std::vector<int32_t>{0});
  OnRow(2);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_EQ(SelectedItems(), std::vector<int32_t>{2});
  // The second press on row 2 clears its own mark, so nothing is selected, yet LastIndex still
  // names the row pressed last.
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_TRUE(SelectedItems().empty());
  EXPECT_EQ(list_->LastIndex, 2);
  // Below the last item: no row, but the press event still fires.
  OnRow(7);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_FALSE(list_->RowPressed);
  EXPECT_EQ(clicked, (std::vector<int32_t>{0, 2, 2}));
  // The 1 comes from the third click, which finds item 2 still marked by the second.
  EXPECT_EQ(selectedAtClick, (std::vector<uint8_t>{0, 0, 1}));
  EXPECT_EQ(presses, 4);
}

TEST_F(BListBoxTest, MultipleSelectionTogglesOnlyThePressedRow) {
  Fill(5);
  list_->MultiSelect = 1;
  // Row r shows item TopIndex + r, so the presses on rows 0, 2 and 0 flip items 1, 3 and 1; item 1
  // ends up cleared again and item 3 stays marked.
  list_->SetTopIndex(1);
  for (int32_t row : {0, 2, 0}) {
    OnRow(row);
    list_->MouseDown(kLeftButton, MouseX, MouseY);
  }
  EXPECT_EQ(SelectedItems(), std::vector<int32_t>{3});
}

TEST_F(BListBoxTest, PressesOnADisabledOrEmptyListDoNothing) {
  int presses = 0;
  // Both buttons share one counter, so a final 0 covers left and right presses on the empty list
  // and on the disabled one.
  list_->OnMouseDown = [&] { ++presses; };
  list_->OnRightMouseDown = [&] { ++presses; };
  OnRow(0);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  list_->RightMouseDown(kRightButton, MouseX, MouseY);
  Fill(3);
  list_->SetEnabled(false);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  list_->RightMouseDown(kRightButton, MouseX, MouseY);
  EXPECT_EQ(presses, 0);
  EXPECT_TRUE(SelectedItems().empty());
}

TEST_F(BListBoxTest, RightPressesAndDoubleClicksReportRows) {
  Fill(3);
  std::vector<std::string> log;
  list_->OnItemRightClick = [&](int32_t i) { log.push_back("right " + std::to_string(i)); };
  list_->OnRightMouseDown = [&] { log.push_back("right press"); };
  list_->OnDblClick = [&] { log.push_back("double"); };
  OnRow(1);
  list_->RightMouseDown(kRightButton, MouseX, MouseY);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  // DblClick gets no position and goes by the last left press, so a press has to come before it.
  list_->DblClick();
  OnRow(10);
  list_->RightMouseDown(kRightButton, MouseX, MouseY);
  list_->MouseDown(kLeftButton, MouseX, MouseY);
  list_->DblClick();  // the last press hit no row
  // The row's own event comes before the general press event, and a right press below the items
  // fires only the general one.
  EXPECT_EQ(log, (std::vector<std::string>{"right 1", "right press", "double", "right press"}));
}

TEST_F(BListBoxTest, DeleteItemTakesTheLastForAnIndexOutsideTheList) {
  struct Case {
    int64_t index;
    std::vector<std::string> left;
  };
  const Case cases[] = {
      {0, {"b", "c"}}, {1, {"a", "c"}}, {2, {"a", "b"}}, {-1, {"a", "b"}}, {7, {"a", "b"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    list_->Clear();
    for (const char* text : {"a", "b", "c"}) list_->AddItem(text);
    // With three items, -1 and 7 are out of range and remove item 2, just as index 2 does, so a
    // bad index is no way to delete nothing.
    list_->DeleteItem(c.index);
    std::vector<std::string> left;
    for (int64_t i = 0; i < list_->Count; ++i) left.push_back(list_->GetItem(i).Text);
    EXPECT_EQ(left, c.left);
    // The record goes too; Count is not merely lowered.
    EXPECT_EQ(list_->Items.size(), 2u);
  }
  list_->Clear();
  list_->DeleteItem(0);
  EXPECT_EQ(list_->Count, 0);
}

TEST_F(BListBoxTest, ItemsAreFixedRecords) {
  EXPECT_EQ(list_->AddItem(std::string(40, 'x')), 0);
  EXPECT_EQ(list_->GetItem(0).Text, std::string(30, 'x'));
  // The 30-byte limit holds for whole records as well as for AddItem.
  list_->SetItem(0, TB_ListItem{std::string(35, 'y'), 1, 0xF800});
  EXPECT_EQ(list_->GetItem(0).Text.size(), 30u);
  EXPECT_EQ(list_->GetItem(0).Color, 0xF800);
  // Outside the records: ignored, and a zero record.
  list_->SetItemText(1, "z");
  list_->SetItemColor(-1, 1);
  EXPECT_EQ(list_->GetItem(1).Text, "");
  EXPECT_EQ(list_->GetItem(-1).Color, 0);
  // Records made by SetCapacity are reused before the list grows.
  list_->SetCapacity(4);
  EXPECT_EQ(list_->Count, 0);
  list_->AddItem("a");
  list_->AddItem("b");
  EXPECT_EQ(list_->Items.size(), 4u);
  EXPECT_EQ(list_->GetItem(3).Text, "");
  EXPECT_EQ(list_->GetItem(1).Text, "b");
}

// Counting bytes from 1, a longer text is cut before the first character that starts at or past
// the limit. Single bytes with limit 28 therefore keep 27; pairs start at 27 and 29, so 28 are
// kept; after one leading byte a pair starts at 28, so 27 are kept. No double-byte character is
// split.
TEST(CutRowText, KeepsTheBytesBeforeTheStartAtOrPastTheLimit) {
  const std::string wide = "\xD6\xD0";  // one double-byte character
  std::string pairs, oddPairs = "a";
  for (int i = 0; i < 20; ++i) pairs += wide;
  for (int i = 0; i < 20; ++i) oddPairs += wide;
  struct Case {
    std::string text;
    int32_t limit;
    size_t kept;
  };
  const Case cases[] = {
      {std::string(40, 'a'), 28, 27},
      {pairs, 28, 28},                 // the pair starting at 27 ends at the limit
      {oddPairs, 28, 27},              // the pair starting at 28 would pass it
      {std::string(28, 'a'), 28, 28},  // not longer than the limit: kept whole
      {"abc", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CutRowText(c.text, c.limit), c.text.substr(0, c.kept));
  }
}

TEST_F(BListBoxTest, HoverReportsTheRowOrMinusOneInEveryFrame) {
  Fill(3);
  std::vector<int32_t> hovered;
  list_->OnHover = [&](int32_t i) { hovered.push_back(i); };
  OnRow(1);
  list_->Draw(Handler());  // highlighting off: no row counts as hovered
  list_->HoverHighlight = true;
  // Set by hand without a press, so that the next draw shows the hover clearing it.
  list_->Dragging = true;
  list_->Draw(Handler());
  EXPECT_FALSE(list_->Dragging);  // the hover ends a drag
  OnRow(5);
  list_->Draw(Handler());
  list_->Draw(Handler());
  // Four draws give four reports, the last -1 repeated, so a handler can't take a call to mean
  // that the row has changed.
  EXPECT_EQ(hovered, (std::vector<int32_t>{-1, 1, -1, -1}));
  EXPECT_EQ(Handler().MouseOverWidget(), list_);
}

class BListBoxDrawTest : public KitDrawTest {};

TEST_F(BListBoxDrawTest, RowTextColours) {
  constexpr uint16_t kScreen = 0x1234;
  Twb_Form window;
  window.SetBounds(kListWindowLeft, kListWindowTop, 400, 400);
  auto* list = new TB_ListBox(window);
  window.SetVisible(true);
  struct Case {
    uint16_t itemColour;
    uint8_t selected;
    uint16_t text, back;
  };
  const Case cases[] = {
      {0, 0, 0x0841, kScreen},       // colour 0 is the default colour, on no box
      {0xF800, 0, 0xF800, kScreen},  //
      {0xF800, 1, 0xF800, 0x07FF},   // a selected row lies on a box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.itemColour << " selected " << int(c.selected));
    // Wipes the pixels of the case before, which would otherwise be counted again.
    BackSurface->Fill(kScreen);
    list->Clear();
    list->AddItem("MMMM");
    // AddItem takes only a text, so the mark and the colour are set by replacing the whole record.
    list->SetItem(0, TB_ListItem{"MMMM", c.selected, c.itemColour});
    list->Paint();
    int32_t text = 0, back = 0;
    // The first character's cell.
    for (int32_t y = kListWindowTop + 10; y < kListWindowTop + 24; ++y) {
      for (int32_t x = kListWindowLeft + 10; x < kListWindowLeft + 18; ++x) {
        const uint16_t p = Pixel(x, y);
        text += p == c.text;
        back += p == c.back;
      }
    }
    EXPECT_GT(text, 0);
    EXPECT_GT(back, 0);
    // The cell has 8 * 14 = 112 pixels and the two counts must cover them all, so a third colour
    // anywhere in it fails the case.
    EXPECT_EQ(text + back, 8 * 14);
  }
}

}  // namespace
