/*
 * Checks how the item grid finds the item under the mouse, when it opens and closes the
 * information pop-up, and what it reports on presses. The fixture puts a grid of two rows by three
 * into a window at (100, 50) and records the pop-up calls in place of the game. Tests move the
 * mouse in screen coordinates, set MainLoopClock forward by hand and call Draw, which updates the
 * hovered item that later presses report.
 */
#include "battle/stage/b_item_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/trade/b_label.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/items_port.h"
#include "ui/tests/kit_fixture.h"

namespace {

// Writes what the grid asks of the item information pop-up.
class InfoGame : public ItemsPort {
 public:
  void ShowItemInfo(uint16_t item, uint16_t count, int32_t value, int32_t x, int32_t y,
                    uint8_t extra) override {
    calls.push_back("show " + std::to_string(item) + " " + std::to_string(count) + " " +
                    std::to_string(value) + " at " + std::to_string(x) + "," + std::to_string(y) +
                    " extra " + std::to_string(extra));
  }
  void HideItemInfo() override { calls.push_back("hide"); }
  // Returns the calls and empties the record, so each check sees just what came after the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
};

constexpr int32_t kWindowLeft = 100, kWindowTop = 50;

class BItemGridTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The port layer owns the recorder; game_ merely points to it.
    game_ = &LayerAnswer<ItemsPort>(std::make_unique<InfoGame>());
    window_.SetBounds(kWindowLeft, kWindowTop, 300, 300);
    grid_ = new TB_ItemGrid(&window_);
    // Two rows of three 36 x 36 cells, 40 pixels apart, from (10, 20).
    grid_->SetLayout(3, 2);
    // Cells are held by row, then column, relative to the window: cell (1, 2) starts at (90, 60),
    // on the screen at (190, 110).
    for (int32_t i = 0; i < 2; ++i) {
      for (int32_t j = 0; j < 3; ++j)
        grid_->Cells[size_t(i)][size_t(j)] = {10 + 40 * j, 20 + 40 * i, 36, 36};
    }
    // Nine items fill three rows, one more than the grid shows, so there is something to scroll
    // to.
    for (uint16_t i = 0; i < 9; ++i) grid_->AddItem({uint16_t(1000 + i), uint16_t(i), uint8_t(i)});
  }
  void OnCell(int32_t row, int32_t column) {
    MoveMouse(kWindowLeft + 10 + 40 * column + 5, kWindowTop + 20 + 40 * row + 5);
  }
  void Draw() {
    // The grid enters itself as the widget under the mouse while drawing, so the old entry must go
    // first or it would outlast the mouse's leaving.
    Handler().ClearMouseOver();
    grid_->Draw(Handler());
  }

  InfoGame* game_ = nullptr;
  Twb_Form window_;
  TB_ItemGrid* grid_ = nullptr;
};

TEST_F(BItemGridTest, TheScrollRowChoosesTheFirstItemRow) {
  struct Case {
    uint8_t scrollRow;
    int32_t row, column;
    int32_t item;
  };
  // Scroll rows count from 1: row 2 with cell (1, 0) gives 3 + 3 + 0 = item 6, and row 3 with the
  // same cell gives 9, past the last index, 8.
  const Case cases[] = {
      {1, 0, 0, 0},  {2, 0, 0, 3}, {2, 0, 2, 5}, {2, 1, 0, 6}, {3, 1, 0, -1},  // past the last item
      {0, 0, 0, -1},                                                           // nothing shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.scrollRow) << ": " << c.row << "," << c.column);
    grid_->ScrollRow = c.scrollRow;
    OnCell(c.row, c.column);
    EXPECT_EQ(grid_->HitTest(), c.item);
  }
  // Between cells, on the right edge of a cell and on its top-left corner.
  grid_->ScrollRow = 2;
  MoveMouse(kWindowLeft + 48, kWindowTop + 25);
  EXPECT_EQ(grid_->HitTest(), -1);
  // The first column covers 10 to 45: its left edge belongs to the cell, but 10 + 36 = 46 does
  // not.
  MoveMouse(kWindowLeft + 46, kWindowTop + 25);
  EXPECT_EQ(grid_->HitTest(), -1);
  MoveMouse(kWindowLeft + 10, kWindowTop + 20);
  EXPECT_EQ(grid_->HitTest(), 3);
}

TEST_F(BItemGridTest, TheInformationOpensAfterMoreThanTwoSecondsOnOneItem) {
  // Starts with no item hovered, so the first hide comes from entering an item.
  grid_->HoverIndex = -1;
  OnCell(0, 1);
  Draw();
  EXPECT_EQ(Handler().MouseOverWidget(), grid_);
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"hide"});
  MainLoopClock += 2000;
  Draw();
  EXPECT_TRUE(game_->Take().empty());
  MainLoopClock += 1;
  Draw();
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"show 1001 1 -1 at 150,70 extra 1"});
  // The pop-up is asked for once per stay, however long the mouse rests.
  MainLoopClock += 5000;
  Draw();
  EXPECT_TRUE(game_->Take().empty());
  // Another item closes it and waits again.
  OnCell(1, 2);
  Draw();
  MainLoopClock += 2001;
  Draw();
  EXPECT_EQ(game_->Take(), (std::vector<std::string>{"hide", "show 1005 5 -1 at 190,110 extra 5"}));
  // Off the items.
  MoveMouse(0, 0);
  Draw();
  Draw();
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"hide"});
  EXPECT_EQ(grid_->HoverIndex, -1);
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
}

TEST_F(BItemGridTest, TheFirstDrawingHidesAPopUpLeftOpen) {
  MoveMouse(0, 0);
  Draw();
  EXPECT_EQ(game_->Take(), std::vector<std::string>{"hide"});
}

TEST_F(BItemGridTest, PressesReportTheHoveredItem) {
  std::vector<std::string> log;
  grid_->OnMouseDown = [&](int32_t i) { log.push_back("down " + std::to_string(i)); };
  grid_->OnMouseUp = [&](int32_t i) { log.push_back("up " + std::to_string(i)); };
  grid_->OnRightMouseDown = [&](int32_t i) { log.push_back("right " + std::to_string(i)); };
  grid_->OnDblClick = [&](int32_t i) { log.push_back("double " + std::to_string(i)); };
  OnCell(1, 1);
  // Needed between moving and pressing: a double click carries no position, so its item comes from
  // the last drawing. Cell (1, 1) is item 4.
  Draw();
  grid_->MouseDown(kLeftButton, MouseX, MouseY);
  grid_->MouseUp(kLeftButton, MouseX, MouseY);
  grid_->RightMouseDown(kRightButton, MouseX, MouseY);
  grid_->DblClick();
  MoveMouse(0, 0);
  Draw();
  grid_->MouseDown(kLeftButton, MouseX, MouseY);
  OnCell(0, 0);
  Draw();
  // The mouse is over item 0 here, so nothing but the disabled state keeps this press out of the
  // log.
  grid_->SetEnabled(false);
  grid_->MouseDown(kLeftButton, MouseX, MouseY);
  EXPECT_EQ(log, (std::vector<std::string>{"down 4", "up 4", "right 4", "double 4"}));
}

TEST_F(BItemGridTest, ItemsByIndex) {
  // The later items move down by one, so index 8 is past the end in the next call.
  grid_->DeleteItem(0);
  grid_->DeleteItem(8);  // past the last item: nothing
  EXPECT_EQ(grid_->Count(), 8);
  EXPECT_EQ(grid_->GetItem(0).Id, 1001);
  // An index outside the list, negative ones included, gives an item of zeros.
  EXPECT_EQ(grid_->GetItem(8).Id, 0);
  EXPECT_EQ(grid_->GetItem(-1).Value, 0);
  grid_->HoverTime = 5;
  grid_->Clear();
  EXPECT_EQ(grid_->Count(), 0);
  EXPECT_EQ(grid_->HoverTime, 0u);
  // A layout without rows leaves no cells, and the scroll row is still 1.
  grid_->SetLayout(4, 0);
  EXPECT_TRUE(grid_->Cells.empty());
  EXPECT_EQ(grid_->ScrollRow, 1);
}

TEST_F(BItemGridTest, ALabelReportsAPressWithItsId) {
  auto* label = new TB_Label(&window_);
  label->Id = 7;
  std::vector<int32_t> clicks;
  label->OnClick = [&](int32_t id) { clicks.push_back(id); };
  // The press alone reports the click; no release is needed.
  label->MouseDown(kLeftButton, 0, 0);
  label->SetEnabled(false);
  label->MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(clicks, std::vector<int32_t>{7});
}

}  // namespace
