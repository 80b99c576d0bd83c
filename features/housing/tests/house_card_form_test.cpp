// The house card: the furniture rows and their scrolling, the pieces' kinds and the press that
// arranges the home, the item pop-up's delay, the picture buttons' requests and windows, the
// closing through the housing answers; and the shared item cell in the buy-up stall's mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/housing/furniture_item_image.h"
#include "features/housing/home_stalls.h"
#include "features/housing/house_card_form.h"
#include "features/housing/housing_answers.h"
#include "features/housing/layout/home_layout.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/items_port.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// The item pop-ups asked for: item and the price shown.
class CardItemInfo final : public ItemsPort {
 public:
  // Records the request instead of opening a window, so a test can count the pop-ups and see which
  // item each one was for.
  void ShowItemInfo(uint16_t item, uint16_t, int32_t price, int32_t x, int32_t y,
                    uint8_t) override {
    shown.push_back({item, price, x, y});
  }
  struct Shown {
    uint16_t item;
    int32_t price, x, y;
  };
  std::vector<Shown> shown;
};

// Runs the card with the real housing answers installed and a fixed clock. wb_NowTime is a global,
// so TearDown sets it back to 0; otherwise the time of one test would reach the next.
class HouseCardTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    HomeHandle.Create();
    wb_NowTime = 10000;
  }
  void TearDown() override {
    wb_NowTime = 0;
    ChoiceTest::TearDown();
  }
  Tmev_homeAttForm& Card() {
    OpenHouseCard();
    return *HouseCardForm;
  }
  // Pieces into bag 3 in slot order.
  void Carry(const std::vector<uint16_t>& items) {
    // The second field holds the one-based slot, which lets a test tell where a list entry came
    // from: the piece in slot index 3 carries 4. Slots past the new length keep their old
    // contents, and bagLen alone marks the end.
    for (size_t slot = 0; slot < items.size(); ++slot) {
      role_->bags[3][slot] = ItemSlot{items[slot], uint16_t(slot + 1), 2, 1, 0, 0};
    }
    role_->bagLen[3] = int32_t(items.size());
  }
  // The button at a window point of the card, as a click there finds it.
  Twb_Button* ButtonAt(int32_t left, int32_t top) {
    // Compares positions inside the card, not on the screen. The first child at the point decides,
    // and the result is null when that child is not a button.
    for (int32_t i = 0; i < HouseCardForm->Children.Count(); ++i) {
      auto* child = HouseCardForm->Children.Get(i);
      if (child->Left == left && child->Top == top) return dynamic_cast<Twb_Button*>(child);
    }
    return nullptr;
  }
  void Press(int32_t left, int32_t top) {
    Twb_Button* button = ButtonAt(left, top);
    // A failed ASSERT returns from this helper only, which keeps the null button from being
    // pressed; the calling test goes on.
    ASSERT_NE(button, nullptr) << left << "," << top;
    button->OnClick();
  }
  static Strings Queued() { return TakeQueuedRequests(); }
};

// The figures fit four pieces a row. Five pieces fill 2 rows and twelve fill 3; RowCount is two
// more than that (4 and 5), and the list can move one step less than the filled rows (1 and 2), so
// the last filled row can reach the top.
TEST_F(HouseCardTest, FurnitureRowsScrollUntilTheLastRowOfPiecesIsOnTop) {
  struct Case {
    int32_t pieces, rows, steps, thumbTop;
  };
  // The thumb runs 250..305 over the steps the list can take.
  for (const Case c : {Case{0, 2, 0, 250}, Case{5, 4, 1, 305}, Case{12, 5, 2, 305}}) {
    Carry(std::vector<uint16_t>(size_t(c.pieces), 49501));
    Tmev_homeAttForm& card = Card();
    card.BuildFurnitureList();
    EXPECT_EQ(card.Count, c.pieces);
    EXPECT_EQ(card.RowCount, c.rows) << c.pieces;
    // Five presses are more than any case has steps, so the loop also checks that FirstRow stops
    // at its limit; the loop upwards does the same for 0.
    for (int32_t i = 0; i < 5; ++i) card.RowsDown();
    EXPECT_EQ(card.FirstRow, c.steps) << c.pieces;
    if (c.steps != 0) {
      EXPECT_EQ(card.RowThumb->Top, c.thumbTop) << c.pieces;
    }
    for (int32_t i = 0; i < 5; ++i) card.RowsUp();
    EXPECT_EQ(card.FirstRow, 0);
    card.PageRight();
    card.PageLeft();
    EXPECT_EQ(card.Page, 1) << "one page only";
    CloseHouseCard();
    // Lets the window manager finish with the closed card before the next case opens another.
    Handler().Tick();
  }
}

// Furniture runs from 49501 to 49522, both included. Three of the 300 slots hold other items,
// which leaves 297 pieces, still more than the 240 the list takes.
TEST_F(HouseCardTest, OnlyFurnitureCountsAndTheListStopsAt240) {
  std::vector<uint16_t> items(300, 49522);
  items[0] = 1000;      // not furniture
  items[1] = 49500;     // just below the range
  items[2] = 49523;     // just above
  Carry(items);
  Tmev_homeAttForm& card = Card();
  card.BuildFurnitureList();
  EXPECT_EQ(card.Count, 240);
  EXPECT_EQ(card.Furniture[0].id, 49522);
  EXPECT_EQ(card.Furniture[0].value, 4) << "the fourth slot's piece";
  // The list's last index is 239, so 240 is the first cell outside it and gives kind 0 instead of
  // reading past the end.
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfCell(240), 0) << "past the list";
}

// Kinds do not follow the order of the item numbers: 49503 is kind 8 and 49504 is kind 7. Numbers
// on either side of the furniture range give 0.
TEST_F(HouseCardTest, PiecesGiveTheirLayoutKindAndAPressArrangesAndClosesTheCard) {
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfItem(49503), 8);
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfItem(49504), 7);
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfItem(49501), 1);
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfItem(49522), 17);
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfItem(49500), 0);
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfItem(49523), 0);
  // The higher number goes first, so the cells show that the list keeps the order of the bag and
  // does not sort.
  Carry({49504, 49503});
  Tmev_homeAttForm& card = Card();
  card.BuildFurnitureList();
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfCell(0), 7);
  EXPECT_EQ(Tmev_FurnitureItemImage::KindOfCell(1), 8);
  EXPECT_EQ(HomeHandle->CellMode, Tmev_FurnitureItemImage::kHouseCardCells);
  EXPECT_TRUE(HomeHandle->CellsReady);
  EXPECT_EQ(Handler().Modal, &card);
  // Off a house map the layout refuses; the card closes all the same, modality with it.
  HomeLayout.Create();
  // The press closes the card, so `card` must not be used after this line.
  card.Cells[1]->MouseDown(0, 0, 0);
  EXPECT_FALSE(HouseCardForm);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_EQ(Notices(), Strings{"需在家中才能布置"});
  Handler().Tick();
}

// The delay counts from the frame in which the mouse enters the cell, here at 10000: nothing at
// 10400, the pop-up at 10401. After the return at 15401 the count starts again, and the second one
// comes at 15802.
TEST_F(HouseCardTest, TheItemPopUpComesAfterMoreThan400MsOncePerVisit) {
  Define(49503, "桌子");
  Carry({49503});
  auto& info = LayerAnswer<ItemsPort>(std::make_unique<CardItemInfo>());
  Card();
  const int32_t x = 135 + 58 + 10, y = 58 + 225 + 10;  // the first cell
  MoveMouse(x, y);
  Frame();
  Frame();  // the cell claimed the mouse in the first frame's drawing; it enters now
  wb_NowTime += 400;
  Frame();
  EXPECT_TRUE(info.shown.empty()) << "400 ms is not more than 400";
  wb_NowTime += 1;
  Frame();
  ASSERT_EQ(info.shown.size(), 1u);
  EXPECT_EQ(info.shown[0].item, 49503);
  wb_NowTime += 5000;
  Frame();
  EXPECT_EQ(info.shown.size(), 1u) << "once per visit";
  MoveMouse(10, 10);
  // Leaving takes two frames just as entering does; without them the cell would not see a new
  // visit.
  Frame();
  Frame();
  MoveMouse(x, y);
  Frame();
  Frame();
  wb_NowTime += 401;
  Frame();
  EXPECT_EQ(info.shown.size(), 2u) << "again after leaving and coming back";
}

TEST_F(HouseCardTest, PictureButtonsSendTheirRequestsAndOpenTheirWindows) {
  Tmev_homeAttForm& card = Card();
  (void)card;
  Press(172, 390);  // open the door
  Press(314, 390);  // close it
  // The same request serves both buttons; its last byte is 01 to open and 02 to close.
  EXPECT_EQ(Queued(), (Strings{"9E 0A 01", "9E 0A 02"}));
  Press(138, 364);  // sell: asked first
  EXPECT_TRUE(Queued().empty());
  OKCancelForm->Cancel();
  EXPECT_TRUE(Queued().empty()) << "cancel sends nothing";
  Press(138, 364);
  OKCancelForm->Confirm();
  EXPECT_EQ(Queued(), Strings{"9E 03"});
  struct Case {
    int32_t left, top;
    uint8_t menuKind;
  };
  for (const Case c : {Case{205, 364, 0}, Case{280, 364, 1}, Case{351, 362, 2}}) {
    // None of the three buttons sets 9, so a button that did nothing could not pass, not even the
    // one that expects 0.
    HomeHandle->MenuKind = 9;
    Press(c.left, c.top);
    EXPECT_EQ(HomeHandle->MenuKind, c.menuKind);
  }
  HomeHandle->InputMode = 9;
  Press(72, 364);
  EXPECT_EQ(HomeHandle->InputMode, 0);
  // The last button stands at 362 or 364 depending on the art in use, so the test looks for it at
  // 362 first and presses it where it is.
  const bool simplified = ButtonAt(419, 362) != nullptr;
  Press(419, simplified ? 362 : 364);
  EXPECT_EQ(HomeHandle->ConfirmMode, 2);
}

TEST_F(HouseCardTest, AHouseSoldClosesTheCardAndItsModality) {
  Card();
  Reach<HousingPort>().CloseHouseCard();
  EXPECT_FALSE(HouseCardForm);
  EXPECT_EQ(Handler().Modal, nullptr);
  Reach<HousingPort>().CloseHouseCard();  // no card: nothing
  Handler().Tick();
}

// Presses bare cells without opening a stall window. CellMode selects which list a cell reads and
// CellsReady lets it read at all, so SetUp sets both by hand.
class StallCellTest : public HouseCardTest {
 protected:
  void SetUp() override {
    HouseCardTest::SetUp();
    HomeStalls.Create();
    HomeHandle->CellMode = Tmev_FurnitureItemImage::kBuyUpStallCells;
    HomeHandle->CellsReady = true;
    // The entry's own line number, 5, differs from its index, 3, on purpose: a test can then see
    // which of the two reaches the confirmation.
    HomeStalls->buy[3] = BuyUpEntry{5, "石头", 1001, 2, 3, 40, 7, 700};
  }
  Tmev_FurnitureItemImage cell_{nullptr, 1, 1, 0, 0};  // line 3
  Tmev_FurnitureItemImage empty_{nullptr, 0, 0, 0, 0};  // line 0
};

// The stall belongs to the tenant when there is one, else to the house's owner. Visitors use the
// left button, which gives confirmation 3, and the stall's master the right one, which gives 4.
// The wrong button brings a notice and leaves ConfirmMode at 0.
TEST_F(StallCellTest, TheStallsOwnerAndVisitorsPressTheirOwnButtons) {
  struct Case {
    int32_t own, owner, tenant;
    bool right;
    Strings notices;
    uint8_t confirmMode;
  };
  const Case cases[] = {
      {10001, 10001, 0, false, {"你是收购摊主人 无法点选此栏位左键"}, 0},
      {10002, 10001, 10002, false, {"你是收购摊主人 无法点选此栏位左键"}, 0},
      {10001, 10001, 10002, false, {}, 3},  // the owner of a let house is a visitor
      {10003, 10001, 0, true, {"你不是收购摊主人 无法点选此栏位右键"}, 0},
      {10001, 10001, 0, true, {}, 4},
  };
  for (const Case& c : cases) {
    role_->SetRoleId(c.own);
    HomeHandle->HouseOwnerId = c.owner;
    HomeHandle->HouseTenantId = c.tenant;
    // Both fields are cleared for each case, or the values of an accepted press would still be
    // there when the next one is refused.
    HomeHandle->ConfirmMode = 0;
    HomeHandle->StallLine = 0;
    if (c.right) {
      cell_.RightMouseDown(0, 0, 0);
    } else {
      cell_.MouseDown(0, 0, 0);
    }
    EXPECT_EQ(Notices(), c.notices) << c.own;
    EXPECT_EQ(HomeHandle->ConfirmMode, c.confirmMode) << c.own;
    if (c.confirmMode != 0) {
      EXPECT_EQ(HomeHandle->StallLine, 5);
      EXPECT_EQ(HomeHandle->StallItemId, 1001);
      EXPECT_EQ(HomeHandle->StallItemName, "石头");
      EXPECT_EQ(HomeHandle->StallCount, 7);
      EXPECT_EQ(HomeHandle->StallTotal, 700);
    }
  }
  EXPECT_EQ(cell_.Piece().id, 1001);
  EXPECT_EQ(cell_.Piece().fourth, 40);
  HomeHandle->CellsReady = false;
  EXPECT_EQ(cell_.Piece().id, 0) << "not before the window's cells are ready";
}

// A visitor's left press on an empty line still sets confirmation mode 3, but with item 0. In the
// visitor's own mode the cell reads visitorPicks instead of buy, hence 1002 and not 1001, and
// neither button changes the mode or gives a notice.
TEST_F(StallCellTest, AnEmptyLineAndTheVisitorsPicksOpenNothing) {
  role_->SetRoleId(10003);
  HomeHandle->HouseOwnerId = 10001;
  empty_.MouseDown(0, 0, 0);
  EXPECT_EQ(HomeHandle->ConfirmMode, 3);
  EXPECT_EQ(HomeHandle->StallItemId, 0) << "the confirmation opens only for a line";
  HomeHandle->ConfirmMode = 0;
  HomeHandle->CellMode = Tmev_FurnitureItemImage::kStallVisitorCells;
  HomeStalls->visitorPicks[3] = SalesStallPick{"石头", 1002, 3, 4, 900, 950, 2};
  EXPECT_EQ(cell_.Piece().id, 1002);
  EXPECT_EQ(cell_.Piece().fourth, 900) << "the list price";
  cell_.MouseDown(0, 0, 0);
  cell_.RightMouseDown(0, 0, 0);
  EXPECT_EQ(HomeHandle->ConfirmMode, 0);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
