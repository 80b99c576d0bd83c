/*
 * Checks the small parts the item mall is built from: duration texts, the search of the role's
 * bag, scroll bars, buttons and item pictures. MallGame stands behind the role and item ports,
 * handing out bags and recording each information pop-up as text. The tests press widgets
 * directly, or move the mouse and the main loop clock and paint, then compare what the callbacks
 * reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/trade/mall_buttons.h"
#include "features/trade/mall_scroll.h"
#include "features/trade/mall_utils.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/kit_records.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_scroll.h"

namespace {

// The own role's bags and the item information pop-up as the mall widgets ask for them.
class MallGame : public RolePort, public ItemsPort {
 public:
  // Bags other than the third all hold item 9, so a search that looks in the wrong bag would find
  // it and fail the test.
  std::vector<KitBagItem> RoleBag(int32_t bag) const override {
    return bag == 3 ? bag3 : std::vector<KitBagItem>{{9, 0, 0, 0}};
  }
  // Keeps the arguments as one line of text, so a test can compare both the values and how often
  // the pop-up was asked for.
  void ShowItemInfo(uint16_t item, uint16_t count, int32_t value, int32_t x, int32_t y,
                    uint8_t extra) override {
    shown.push_back(std::to_string(item) + " " + std::to_string(count) + " " +
                    std::to_string(value) + " at " + std::to_string(x) + "," + std::to_string(y) +
                    " extra " + std::to_string(extra));
  }

  std::vector<KitBagItem> bag3;
  std::vector<std::string> shown;
};

class MallTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Ownership goes to the port layer, which answers both ports with this object; only a plain
    // pointer is kept here for setting bags and reading the record.
    game_ = &LayerAnswer<RolePort, ItemsPort>(std::make_unique<MallGame>());
    // The corner is away from the origin so that screen and window coordinates differ and mixing
    // them up changes a result.
    window_.SetBounds(100, 50, 400, 400);
  }

  MallGame* game_ = nullptr;
  Twb_Form window_;
};

TEST(FormatDuration, WritesTheNonZeroPartsLargestFirst) {
  const struct {
    uint32_t seconds;
    const char* text;
  } cases[] = {
      {90061, "1天1小时1分1秒"},
      {3600, "1小时"},
      {0, "无"},
      {59, "59秒"},
      {86400, "1天"},
      {86460, "1天1分"},
      {4294967295u, "49710天6小时28分15秒"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
}

TEST_F(MallTest, FindOwnItemSlotSearchesTheThirdBag) {
  game_->bag3 = {{5, 0, 0, 0}, {7, 1, 0, 0}, {7, 2, 0, 0}};
  // Item 7 lies in slots 1 and 2, and the first one counts. Slots start at 0, so "not found" has
  // to be -1.
  EXPECT_EQ(FindOwnItemSlot(7), 1);
  EXPECT_EQ(FindOwnItemSlot(5), 0);
  EXPECT_EQ(FindOwnItemSlot(9), -1);  // only in another bag
}

// ---- TWex_Scroll ----

class MallScrollTest : public MallTest {
 protected:
  // The thumb runs from 35 to 98.
  template <class Scroll>
  std::unique_ptr<Scroll> Make() {
    auto scroll = std::make_unique<Scroll>(&window_, 1);
    scroll->Layout(10, 20, 12, 100);
    // Records the range at the moment of the call, which shows whether the indexes were updated
    // before the owner was told. The raw pointer stays good when the unique_ptr is returned, as
    // the scroll itself does not move.
    scroll->OnChange = [this, s = scroll.get()] {
      changes_.push_back(std::to_string(s->FirstIndex) + ".." + std::to_string(s->LastIndex));
    };
    return scroll;
  }
  std::vector<std::string> changes_;
};

TEST_F(MallScrollTest, LayoutPlacesTheStandardParts) {
  auto scroll = Make<TWex_Scroll>();
  EXPECT_EQ(scroll->Thumb->MinPos, 35);
  EXPECT_EQ(scroll->Thumb->MaxPos, 98);
  EXPECT_EQ(scroll->Thumb->Top, 35);
  EXPECT_EQ(scroll->DownButton->Top, 108);
  EXPECT_EQ(scroll->TrackY, 36);
  EXPECT_EQ(scroll->TrackHeight, 69);
  EXPECT_TRUE(scroll->LaidOut);
  scroll->SetTrack(5, 6, 10, 50);
  // SetTrack adds the window's corner: 100 + 5 across and 50 + 6 down.
  EXPECT_EQ(scroll->TrackX, 105);
  EXPECT_EQ(scroll->TrackY, 56);
}

TEST_F(MallScrollTest, WithoutStepsTheThumbRestsAtTheTop) {
  auto scroll = Make<TWex_Scroll>();
  scroll->Thumb->Top = 60;
  // A maximum of 0 leaves no step to divide the travel by, so the thumb goes to the top of its
  // range.
  scroll->SetMax(0);
  EXPECT_EQ(scroll->Thumb->Top, 35);
  scroll->DownButton->OnClick();
  EXPECT_EQ(scroll->Position, 0);
  EXPECT_EQ(changes_.size(), 1u);  // placing the thumb only
}

TEST_F(MallScrollTest, ArrowsStepByPages) {
  auto scroll = Make<TWex_Scroll>();
  // Here one position is a whole page: position p covers entries 5p to 5p + 4, and a maximum of 4
  // gives five pages.
  scroll->SetPageSize(5);
  scroll->SetMax(4);
  changes_.clear();
  scroll->DownButton->OnClick();
  EXPECT_EQ(scroll->Position, 1);
  // The travel is 98 - 35 = 63, and a quarter of it in whole numbers is 15, so the thumb stands at
  // 50.
  EXPECT_EQ(scroll->Thumb->Top, 35 + 63 / 4);
  for (int i = 0; i < 6; ++i) scroll->DownButton->OnClick();
  EXPECT_EQ(scroll->Thumb->Top, 98);
  scroll->UpButton->OnClick();
  // Seven clicks down give only four reports, because the clicks at the last position change
  // nothing.
  EXPECT_EQ(changes_, (std::vector<std::string>{"5..9", "10..14", "15..19", "20..24", "15..19"}));
}

TEST_F(MallScrollTest, TheThumbChoosesThePositionUnderIt) {
  auto scroll = Make<TWex_Scroll>();
  scroll->SetPageSize(5);
  scroll->SetMax(4);
  changes_.clear();
  struct Case {
    int32_t mouse;
    int32_t position;
  };
  // (thumb - 35) * 5 div 63, the bottom end held at the last position.
  for (const Case c : {Case{60, 1}, Case{60, 1}, Case{98, 4}, Case{400, 4}, Case{0, 0}}) {
    scroll->Thumb->MoveTo(c.mouse);
    EXPECT_EQ(scroll->Position, c.position) << c.mouse;
  }
  // Only changes are reported.
  EXPECT_EQ(changes_, (std::vector<std::string>{"5..9", "20..24", "0..4"}));
  scroll->Thumb->Dragging = true;
  scroll->Thumb->MouseUp(kLeftButton, 0, 0);  // the release places the thumb
  EXPECT_EQ(scroll->Thumb->Top, 35);
}

TEST_F(MallScrollTest, TheSecondScrollShowsEntriesFromItsPosition) {
  auto scroll = Make<TWex_Scroll2>();
  scroll->SetPageSize(5);
  // In this scroll a position is the first entry shown, not a page, so a step moves the range by
  // one and position 10 covers 10 to 14.
  scroll->SetMax(10);
  changes_.clear();
  for (int i = 0; i < 3; ++i) scroll->DownButton->OnClick();
  EXPECT_EQ(scroll->FirstIndex, 3);
  EXPECT_EQ(scroll->LastIndex, 7);
  // The owner sees the entries of the new position when it is told.
  EXPECT_EQ(changes_, (std::vector<std::string>{"1..5", "2..6", "3..7"}));
  scroll->Thumb->MoveTo(98);
  EXPECT_EQ(scroll->FirstIndex, 10);
  EXPECT_EQ(scroll->LastIndex, 14);
}

TEST_F(MallScrollTest, AScrollWithoutAWindowOwnsItsParts) {
  TWex_Scroll scroll(nullptr, 1);
  scroll.SetTrack(1, 2, 3, 4);
  EXPECT_EQ(scroll.TrackX, 0);
  // The travel has no length here, so MoveTo must leave the position at 0 instead of dividing by
  // it.
  scroll.Layout(0, 0, 12, 20);  // no room for the thumb
  scroll.SetMax(3);
  scroll.Thumb->MoveTo(5);
  EXPECT_EQ(scroll.Position, 0);
}

// ---- buttons ----

TEST_F(MallTest, ButtonsReportTheirIdAfterTheirOwnPress) {
  std::vector<std::string> log;
  auto* add = new TWex_AddButton(&window_);
  add->Id = 3;
  add->OnClick = [&] { log.push_back("click"); };
  add->OnPressId = [&](int32_t id) { log.push_back("press " + std::to_string(id)); };
  add->OnRightPressId = [&](int32_t id) { log.push_back("right " + std::to_string(id)); };
  auto* tab = new TWex_TabButton(&window_);
  tab->Id = 8;
  tab->OnPressId = [&](int32_t id) { log.push_back("tab " + std::to_string(id)); };
  add->MouseDown(kLeftButton, 0, 0);
  add->RightMouseDown(kRightButton, 0, 0);
  tab->MouseDown(kLeftButton, 0, 0);
  // The plain click comes before the report with the id, and the right press has a report of its
  // own.
  EXPECT_EQ(log, (std::vector<std::string>{"click", "press 3", "right 3", "tab 8"}));
  EXPECT_EQ(window_.Id, 8);  // the tab's own press
}

TEST_F(MallTest, AnItemImageNeverDragsAndReportsPresses) {
  auto* image = new TWex_ItemImage(&window_);
  EXPECT_TRUE(image->Locked);
  // Id 0 means an empty cell, which stays locked; only a real item unlocks it.
  image->SetItem(0, 1, 0, 0, 0);
  EXPECT_TRUE(image->Locked);
  image->SetItem(1200, 3, 2, 77, 0);
  EXPECT_FALSE(image->Locked);
  image->Id = 5;
  std::vector<int32_t> presses;
  image->OnPressId = [&](int32_t id) { presses.push_back(id); };
  // Right presses are stored as negative ids so that a single list shows both kinds and their
  // order.
  image->OnRightPressId = [&](int32_t id) { presses.push_back(-id); };
  image->MouseDown(kLeftButton, 0, 0);
  image->RightMouseDown(kRightButton, 0, 0);
  // The picture is unlocked at this point, yet neither button may start a drag.
  EXPECT_FALSE(image->Dragging);
  EXPECT_EQ(Handler().RightDragSource, nullptr);
  EXPECT_EQ(presses, (std::vector<int32_t>{5, -5}));
}

TEST_F(MallTest, AnItemImageShowsTheInformationOnceAfterTheMouseRests) {
  struct Case {
    uint8_t kind;
    std::vector<std::string> shown;
  };
  // The value reaches the pop-up for kind 2 but is replaced by -1 for kind 0. The place is the
  // picture's own corner, 40,60, without the window's corner added.
  const Case cases[] = {
      {0, {"1200 3 -1 at 40,60 extra 2"}},
      {2, {"1200 3 77 at 40,60 extra 2"}},
      {23, {}},  // a hidden picture shows nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    game_->shown.clear();
    // A new picture for each case starts with no resting time and nothing shown yet.
    TWex_ItemImage image(&window_);
    image.SetBounds(40, 60, 36, 36);
    image.SetItem(1200, 3, 2, 77, c.kind);
    image.MouseEnter();
    MainLoopClock += 400;
    // 400 on the clock is still too early and 401 is enough. The second paint after that must not
    // ask again.
    image.Paint();
    EXPECT_TRUE(game_->shown.empty());
    MainLoopClock += 1;
    image.Paint();
    image.Paint();
    EXPECT_EQ(game_->shown, c.shown);
  }
}

TEST_F(MallTest, LeavingAnItemImageClosesThePopUp) {
  TWex_ItemImage image(&window_);
  image.SetItem(1200, 1, 0, 0, 0);
  Twb_Form popup;
  Handler().SetPopup(&popup);
  image.MouseEnter();
  image.MouseLeave();
  EXPECT_EQ(Handler().Popup, nullptr);
  // Leaving also ends the wait, so time passing afterwards brings no pop-up.
  MainLoopClock += 1000;
  image.Paint();
  EXPECT_TRUE(game_->shown.empty());
  Handler().CancelShow(&popup);
}

TEST_F(MallTest, TextButtonCentresItsText) {
  TWex_StrBtn button(&window_);
  button.SetBounds(0, 0, 100, 20);
  struct Case {
    std::string text;
    uint8_t size;
    int32_t offset;
  };
  // Characters count 8 wide in size 0 and 12 in size 1: (100 - 24) / 2 = 38 and (100 - 36) / 2 =
  // 32. Twenty characters need 160, more than the button has, and the offset is held at 0 rather
  // than going negative.
  for (const Case& c : {Case{"abc", 0, 38}, Case{"abc", 1, 32}, Case{std::string(20, 'a'), 0, 0}}) {
    button.SetText(c.text, c.size, 0);
    EXPECT_EQ(button.TextOffset, c.offset) << c.text << " " << int(c.size);
  }
}

TEST_F(MallTest, TextButtonAndBarWorkInScreenCoordinates) {
  TWex_StrBtn button(&window_);
  button.SetBounds(300, 100, 100, 20);
  button.SetVisible(true);
  button.ClickArg = 4;
  TWex_ShowBar bar(&window_, -1);
  bar.SetBounds(300, 200, 331, 43);
  bar.SetVisible(true);
  bar.ClickArg = 6;
  std::vector<int32_t> clicks;
  button.OnClick = [&](uint16_t arg) { clicks.push_back(arg); };
  bar.OnClick = [&](uint16_t arg) { clicks.push_back(arg); };
  // The window's corner is not added.
  MoveMouse(305, 105);
  button.Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), &button);
  EXPECT_EQ(button.CurrentColor, 0xFFE0);
  // This point would lie inside the button if the window's corner, 100,50, were added to its
  // bounds.
  MoveMouse(405, 155);
  // The first drawing left the button marked as under the mouse; without clearing that, the next
  // check would see the old mark.
  Handler().ClearMouseOver();
  button.Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), nullptr);
  EXPECT_EQ(button.CurrentColor, 0xFFFF);
  // A press outside still fires the click, but does not select.
  button.MouseDown(kLeftButton, 405, 155);
  EXPECT_FALSE(button.Selected);
  button.MouseDown(kLeftButton, 305, 105);
  EXPECT_TRUE(button.Selected);
  bar.MouseDown(kLeftButton, 10, 10);
  EXPECT_FALSE(bar.Pressed);
  bar.MouseDown(kLeftButton, 310, 210);
  EXPECT_TRUE(bar.Pressed);
  MoveMouse(310, 210);
  bar.Draw(Handler());
  EXPECT_EQ(Handler().MouseOverWidget(), &bar);
  // Four presses give four clicks, each with its widget's ClickArg, whether they landed inside or
  // outside.
  EXPECT_EQ(clicks, (std::vector<int32_t>{4, 4, 6, 6}));
}

}  // namespace
