/*
 * Drives the list boxes, the picture label and the floating window with mouse calls made directly
 * on them, and checks what they select, report and show. The paged lists ask an Owner for page,
 * products and request count and report back to it, while item pop-ups go to a PopupGame installed
 * as the items port; both record the calls they get. Hover is checked by moving the mouse first
 * and drawing the widget afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/float_form.h"
#include "ui/mail_list_box.h"
#include "ui/paged_list_boxes.h"
#include "ui/picture_label.h"
#include "ui/ports/items_port.h"
#include "ui/scroll_list_box.h"
#include "ui/tests/kit_fixture.h"
#include "ui/vorn_scroll.h"

namespace {

// Rows are 15 pixels high from y 10 of a box at the surface's corner.
constexpr int32_t RowY(int32_t row) {
  // The extra 5 puts the point well inside the row: row 2 covers y 40 to 54 and gives 45.
  return 10 + 15 * row + 5;
}

class PopupGame : public ItemsPort {
 public:
  void ShowItemInfo(uint16_t item, uint16_t, int32_t, int32_t x, int32_t y,
                    uint8_t count) override {
    calls.push_back("show " + std::to_string(item) + " at " + std::to_string(x) + "," +
                    std::to_string(y) + " count " + std::to_string(count));
  }
  void HideItemInfo() override { calls.push_back("hide"); }
  std::vector<std::string> calls;
};

class Owner : public PagedListOwner {
 public:
  int32_t Page() const override { return page; }
  // Products start at 1000 so that a test can tell a product number from a line number.
  uint16_t LineItem(int32_t line) const override { return uint16_t(1000 + line); }
  uint8_t LineCountByte(int32_t line) const override { return uint8_t(line % 7); }
  int32_t CurrentLine() const override { return current; }
  void ChooseLine(int32_t line) override { current = line; }
  uint8_t RequestCount() const override { return requests; }
  void ResetRequestCount() override { requests = 0; }
  void SelectEntry(int32_t line) override {
    // Raising the count here lets a list that draws repeatedly see its own requests waiting.
    entries.push_back(line);
    ++requests;
  }
  void OpenBankItems() override { calls.push_back("bank"); }
  void SendStoreRequest() override { calls.push_back("store"); }
  void CloseMenu() override { calls.push_back("close"); }

  int32_t page = 0;
  int32_t current = -1;
  uint8_t requests = 0;
  std::vector<int32_t> entries;
  std::vector<std::string> calls;
};

class CompositeListTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    game_ = &LayerAnswer<ItemsPort>(std::make_unique<PopupGame>());
    window_.SetVisible(true);
  }
  template <class Box>
  Box& Make() {
    auto* box = new Box(&window_, owner_);
    box->SetBounds(0, 0, 300, 250);
    box->SetVisible(true);
    for (int i = 0; i < 40; ++i) box->Lines.push_back("line" + std::to_string(i));
    return *box;
  }
  void MouseAt(int32_t x, int32_t y) { MoveMouse(x, y); }

  PopupGame* game_ = nullptr;
  Twb_Form window_;
  Owner owner_;
};

TEST_F(CompositeListTest, MailLinesReadOrMarkByWhereTheyAreClicked) {
  auto* box = new TRusk_ListBox(&window_);
  box->SetAutoSize(false);
  box->SetBounds(0, 0, 300, 300);
  for (int i = 0; i < 3; ++i) box->AddItem("letter number " + std::to_string(i));
  box->Marks = {"0", "7", "0"};
  box->VisibleRows = 3;
  std::vector<int32_t> read;
  box->OnReadMail = [&](int32_t i) { read.push_back(i); };
  // The x position decides what a click on a row does: 5 changes the mark, 45 reads the letter,
  // and 30 in between does nothing.
  box->MouseDown(0, 30, RowY(1));  // between the box and the text rectangle
  EXPECT_TRUE(read.empty());
  EXPECT_EQ(box->Selected, -1);
  box->MouseDown(0, 45, RowY(1));
  EXPECT_EQ(read, std::vector<int32_t>{1});
  EXPECT_EQ(box->Selected, 1);
  box->MouseDown(0, 5, RowY(1));
  EXPECT_EQ(box->Marks[1], "1");  // any mark but "1" becomes "1"
  // The first click turns "0" into "1" and the second turns it back.
  box->MouseDown(0, 5, RowY(0));
  box->MouseDown(0, 5, RowY(0));
  EXPECT_EQ(box->Marks[0], "0");
}

TEST_F(CompositeListTest, MailPastTheOneByteIndexIsNotRequested) {
  auto* box = new TRusk_ListBox(&window_);
  // With 258 letters, rows 0 to 2 show letters 255 to 257, so letter 256 exists and its click is
  // refused for its index, which no longer fits in one byte.
  for (int i = 0; i < 258; ++i) box->AddItem("letter number");
  box->TopIndex = 255;
  box->VisibleRows = 3;
  std::vector<int32_t> read;
  box->OnReadMail = [&](int32_t i) { read.push_back(i); };
  box->MouseDown(0, 45, RowY(1));  // letter 256
  box->MouseDown(0, 45, RowY(0));  // letter 255
  EXPECT_EQ(read, std::vector<int32_t>{255});
  EXPECT_EQ(box->Selected, 255);
}

TEST_F(CompositeListTest, ChooserSelectsOnItsPageAndFollowsTheHover) {
  auto& box = Make<TRusk_ListBox3>();
  owner_.page = 2;
  std::vector<int32_t> selected;
  box.OnSelect = [&](int32_t row) { selected.push_back(row); };
  box.MouseDown(0, 15, RowY(0));
  EXPECT_EQ(box.Selected, 0);
  MouseAt(15, RowY(3));
  box.Draw(Handler());
  // Hovering leaves the chosen line at 28 and sets the hover to 28 + 3 = 31. That line holds
  // product 1031, and its count byte is 31 % 7 = 3.
  EXPECT_EQ(owner_.current, 28);
  EXPECT_EQ(box.HoverIndex, 31);
  // The product's pop-up stands at (25, 25) with the product's count byte.
  EXPECT_EQ(game_->calls, std::vector<std::string>{"show 1031 at 25,25 count 3"});
  box.MouseDown(0, 290, 240);  // no row: the hovered line is taken
  EXPECT_EQ(box.Selected, 3);
  EXPECT_EQ(selected, (std::vector<int32_t>{0, 3}));
  // Leaving the rows hides the pop-up and clears the hover at the next draw.
  MouseAt(290, 240);
  box.Draw(Handler());
  EXPECT_EQ(game_->calls.back(), "hide");
  EXPECT_EQ(box.HoverIndex, -1);
}

TEST_F(CompositeListTest, WorkListOpensTheSelectedEntryWhileFewRequestsWait) {
  auto& box = Make<TRusk_ListBox5>();
  owner_.page = 1;
  owner_.requests = 5;
  box.MouseDown(0, 5, RowY(2));
  EXPECT_EQ(owner_.requests, 0);
  for (int i = 0; i < 4; ++i) box.Draw(Handler());
  EXPECT_EQ(owner_.entries, (std::vector<int32_t>{12, 12}));
}

TEST_F(CompositeListTest, StoreMenuClosesAfterAnyClick) {
  auto& box = Make<TRusk_ListBox7>();
  // Row 1 sends the store request and row 0 opens the bank; the click at (290, 240) hits no row
  // and still closes the menu.
  box.MouseDown(0, 5, RowY(1));
  box.MouseDown(0, 290, 240);
  box.MouseDown(0, 5, RowY(0));
  EXPECT_EQ(owner_.calls, (std::vector<std::string>{"store", "close", "close", "bank", "close"}));
}

TEST_F(CompositeListTest, StorageListsNeverTakeTheMouse) {
  auto& box = Make<TRusk_ListBox6>();
  MouseAt(5, RowY(0));
  box.Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
  // The second list has the same bounds and the mouse has not moved, which shows that the point
  // does lie on a row and that the first list ignored it.
  auto& work = Make<TTAL_ListBox5>();
  work.Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), &work);
}

TEST_F(CompositeListTest, ScrollListShowsOneRowMoreThanTheBarCounts) {
  auto* list = new TScrollListBox(window_);
  list->AutoSize = false;
  list->SetFontSize(0);  // the bar's lines follow the rows
  list->SetBounds(0, 0, 200, 100);
  for (int i = 0; i < 5; ++i) list->AddItem("entry " + std::to_string(i));
  // Five entries give the bar a count of 4, equal to its visible lines, so ScrollDown has nowhere
  // to go and the position stays 0.
  EXPECT_EQ(list->ScrollBar->VisibleLines, 4);
  EXPECT_EQ(list->ScrollBar->Count, 4);
  list->ScrollBar->ScrollDown();
  EXPECT_EQ(list->Position(), 0);
  std::vector<int32_t> selected;
  list->OnSelect = [&](int32_t line) { selected.push_back(line); };
  // Row 4 starts at y 10 + 60 = 70. The next click, at y 88, falls in row 5, which has no entry,
  // and selects the last line instead.
  list->MouseDown(0, 25, 10 + 15 * 4 + 3);  // the fifth line
  list->MouseDown(0, 25, 10 + 15 * 5 + 3);  // below the last line
  EXPECT_EQ(selected, (std::vector<int32_t>{4, 4}));
  list->SetLineSpacing(5);
  EXPECT_EQ(list->ScrollBar->LineHeight, 20);
  list->Selectable = false;
  list->MouseDown(0, 25, 13);
  EXPECT_EQ(selected.size(), 2u);
}

TEST_F(CompositeListTest, PictureLabelsWithoutPictureAreNeverHit) {
  window_.SetBounds(100, 50, 400, 300);
  auto* image = new TB_Image(&window_);
  image->SetBounds(10, 10, 100, 40);
  image->SetVisible(true);
  image->SetCaption("hi");
  // The image covers x 110 to 209 and y 60 to 99 on the surface, so the mouse is over it in both
  // draws and the picture alone makes the difference.
  MouseAt(130, 80);
  image->Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
  image->Picture = 3;
  image->Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), image);
  // The label stays where SetCaption put it.
  EXPECT_EQ(image->LabelX, 100 + 10 + (100 - 16) / 2);
  EXPECT_EQ(image->LabelY, 50 + 10 + 12);
  // The label was placed at 100 + 10 + (100 - 16) / 2 = 152, and moving the window does not move
  // it.
  window_.SetLeft(300);
  EXPECT_EQ(image->LabelX, 152);
  std::vector<int32_t> presses;
  image->Id = 4;
  image->OnPress = [&](int32_t id) { presses.push_back(id); };
  image->MouseDown(0, 0, 0);
  image->Enabled = false;
  image->MouseDown(0, 0, 0);
  EXPECT_EQ(presses, std::vector<int32_t>{4});
}

TEST_F(KitTest, FloatingWindowsMoveOnlyWhenMovable) {
  for (const auto& [movable, moves] :
       std::vector<std::pair<uint8_t, bool>>{{1, true}, {2, false}}) {
    Tmev_FloatForm form(movable);
    form.SetBounds(100, 100, 50, 50);
    // The form is grabbed 10 right of and 20 below its corner, so a drag to (20, 30) puts the
    // corner at (10, 10), and one to (0, 0) would give (-10, -20) but stops at 0.
    form.MouseDown(0, 110, 120);
    form.MouseDrag(0, 20, 30);
    EXPECT_EQ(form.Left, moves ? 10 : 100) << int(movable);
    EXPECT_EQ(form.Top, moves ? 10 : 100) << int(movable);
    form.MouseDrag(0, 0, 0);
    EXPECT_EQ(form.Left, moves ? 0 : 100);  // never negative
    form.MouseUp(0, 0, 0);
    // After the release a drag has no effect until the next MouseDown.
    form.MouseDrag(0, 300, 300);
    EXPECT_EQ(form.Left, moves ? 0 : 100);
  }
}

}  // namespace
