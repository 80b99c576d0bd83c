// The sales stall visitor's window: picking goods within the own money and the purchase limit,
// the twelve picks, the purchase request, the refused purchase, the closing that leaves the
// stall, the house owner's refusal and the goods list's scrolling.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/furniture_item_image.h"
#include "features/housing/home_stalls.h"
#include "features/housing/sales_stall_visitor_form.h"
#include "tests/support/queued_requests.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

constexpr int32_t kVisitorRole = 10001;

class SalesStallVisitorTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    HomeHandle.Create();
    role_->roleId = kVisitorRole;
    // Another role owns the house by default, since a press by the owner's own role is refused and
    // marks nothing.
    HomeHandle->HouseOwnerId = 20002;
  }
  // The window with goods at these asking prices (item 28001 + line, value line + 1).
  Tmev_Chandlery_BuyerForm& Stall(const std::vector<int32_t>& prices, uint32_t money) {
    role_->money = money;
    OpenChandleryBuyerForm();
    for (size_t i = 0; i < prices.size(); ++i) {
      SalesStallEntry& good = HomeStalls->visitor[i];
      good.name = "good" + std::to_string(i);
      // Good i gets item 28001 + i and both value and slot i + 1, so good 2 is item 28003, value
      // 3, slot 3. Purchases and refusals name goods by slot, which starts at 1, while the tests
      // index visitor from 0.
      good.item = uint16_t(28001 + i);
      good.value = uint16_t(i + 1);
      good.kind = 2;
      good.price = prices[i];
      good.used = 1;
      good.slot = uint8_t(i + 1);
    }
    HomeHandle->GoodsCount = uint8_t(prices.size());
    ShowChandleryBuyerForm();
    return *ChandleryBuyerForm;
  }
  // A press on the name of the shown line.
  static void Pick(int32_t line) {
    ChandleryBuyerForm->MouseDown(0, 135 + 140, 58 + 79 + 27 * line + 5);
  }
  static std::vector<int> Marks(size_t n) {
    std::vector<int> marks;
    for (size_t i = 0; i < n; ++i) marks.push_back(HomeStalls->visitor[i].marked);
    return marks;
  }
};

TEST_F(SalesStallVisitorTest, PicksStayWithinTheOwnMoneyAndSixMillion) {
  const std::string refused = "你的金钱不足或购买金额超过6百万  此物品将不被列入";
  struct Case {
    uint32_t money;
    std::vector<int32_t> prices;
    std::vector<int32_t> picks;
    std::vector<int> marks;
    int32_t total;
    Strings notices;
  };
  // Both limits are inclusive. With 100 in hand the first good takes all of it and the second
  // would make 101. In the third case 3000000 + 2999999 + 1 is exactly 6000000 and passes, and one
  // more is refused although the money would cover it.
  const Case cases[] = {
      {100, {100, 1}, {0, 1}, {1, 0}, 100, {refused}},
      {99, {100}, {0}, {0}, 0, {refused}},
      {10000000, {3000000, 2999999, 1, 1}, {0, 1, 2, 3}, {1, 1, 1, 0}, 6000000, {refused}},
      // A marked good pressed again stays marked and is not counted twice.
      {500, {100, 200}, {0, 0, 1}, {1, 1}, 300, {}},
  };
  for (const Case& c : cases) {
    Stall(c.prices, c.money);
    for (const int32_t line : c.picks) Pick(line);
    EXPECT_EQ(Marks(c.prices.size()), c.marks) << c.money;
    EXPECT_EQ(HomeStalls->visitorTotal, c.total) << c.money;
    EXPECT_EQ(Notices(), c.notices) << c.money;
    ChandleryBuyerForm->CloseStall();
    Handler().Tick();
    TakeQueuedRequests();
  }
}

TEST_F(SalesStallVisitorTest, AThirteenthPickIsUndoneAndThePicksKeepTheFirstTwelve) {
  // Fourteen goods at 5 cost 70 at most, so with 1000 in hand only the number of picks can refuse
  // one.
  Tmev_Chandlery_BuyerForm& stall = Stall(std::vector<int32_t>(14, 5), 1000);
  for (int32_t line = 0; line < 10; ++line) Pick(line);
  stall.ScrollDown();
  stall.ScrollDown();
  EXPECT_EQ(stall.TopLine, 2);
  Pick(8);  // good 10
  Pick(9);  // good 11
  EXPECT_TRUE(Notices().empty());
  Pick(10);  // below the shown lines: nothing
  EXPECT_EQ(HomeStalls->visitorPickCount, 12);
  stall.ScrollDown();
  stall.ScrollDown();
  Pick(8);  // good 12, the 13th
  EXPECT_EQ(Notices(), Strings{"你已经超过收购数量"});
  EXPECT_EQ(HomeStalls->visitor[12].marked, 0);
  EXPECT_EQ(HomeStalls->visitorTotal, 60) << "the total stays the sum of the twelve";
  EXPECT_EQ(HomeStalls->visitorPickCount, 12);
  EXPECT_EQ(HomeStalls->visitorPicks[11].slot, 12);
  // ChosenLine counts goods, not shown lines: 4 + 8 = 12. It moves even though the pick was
  // undone.
  EXPECT_EQ(stall.ChosenLine, 12);
}

TEST_F(SalesStallVisitorTest, BuyingSendsThePicksOnceAndTheCellsShowThem) {
  Tmev_Chandlery_BuyerForm& stall = Stall({100, 200, 300}, 1000);
  stall.Buy();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "nothing picked";
  // Picked in reverse, so that the cell order below can only come from the goods, not from the
  // presses.
  Pick(2);
  Pick(0);
  EXPECT_EQ(HomeHandle->CellMode, Tmev_FurnitureItemImage::kStallVisitorCells);
  const FurnitureCellPiece first = stall.Cells[0]->Piece();
  EXPECT_EQ(first.id, 28001) << "picks in goods order";
  EXPECT_EQ(stall.Cells[1]->Piece().id, 28003);
  EXPECT_EQ(stall.Cells[2]->Piece().id, 0);
  stall.Buy();
  // After 9E 17 come six bytes for each pick: slot, item, value and kind, the two-byte values low
  // byte first. 01 61 6D 01 00 02 is slot 1, item 0x6D61 = 28001, value 1, kind 2. No price is
  // sent.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 17 01 61 6D 01 00 02 03 63 6D 03 00 02"});
  // The first purchase emptied the picks, so this one is like buying with nothing picked. The
  // marks must outlive it, because ReturnUnboughtGoods lowers the total only for goods still
  // marked.
  stall.Buy();
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "a second purchase sends nothing";
  EXPECT_EQ(stall.Cells[0]->Piece().id, 0);
  EXPECT_EQ(HomeStalls->visitorTotal, 400) << "the marks and the total stay";
  EXPECT_EQ(Marks(3), (std::vector<int>{1, 0, 1}));
}

TEST_F(SalesStallVisitorTest, ARefusedPurchaseGivesItsGoodsBack) {
  Stall({100, 200, 300, 400, 500, 600}, 5000);
  Pick(1);
  Pick(4);
  Pick(5);
  // The numbers are slots: 2 and 5 are goods 1 and 4, and 1300 - 200 - 500 leaves 600. Slots run
  // from 1 to 6 here, so 0 and 31 match no good and change nothing.
  ReturnUnboughtGoods({2, 5, 0, 31});
  EXPECT_EQ(Marks(6), (std::vector<int>{0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(HomeStalls->visitorTotal, 600);
  // The pick list is emptied as a whole, though good 5 is still marked and still counted in the
  // total.
  EXPECT_EQ(HomeStalls->visitorPickCount, 0);
  ReturnUnboughtGoods({1, 2});
  EXPECT_EQ(HomeStalls->visitorTotal, 600) << "unmarked goods do not lower the total";
}

TEST_F(SalesStallVisitorTest, LeavingOrClosingLeavesTheStallAndOnlyThePurchaseTells) {
  for (const bool leaveButton : {true, false}) {
    Tmev_Chandlery_BuyerForm& stall = Stall({100}, 1000);
    EXPECT_EQ(Handler().Modal, &stall);
    Pick(0);
    // The loop goes on reading stall.Children after the click, so it relies on the closed window
    // living on until the Tick below.
    for (int32_t i = 0; i < stall.Children.Count(); ++i) {
      Twb_GrBasic* child = stall.Children.Get(i);
      const bool leave = child->Left == 451 && child->Top == 359;
      const bool close = child->Left == 515 && child->Top == 36;
      // The cast is to a reference, so a widget of another type at that place throws and fails the
      // test instead of being passed over.
      if (leaveButton ? leave : close) dynamic_cast<Twb_Button&>(*child).OnClick();
    }
    EXPECT_FALSE(ChandleryBuyerForm);
    EXPECT_EQ(Handler().Modal, nullptr);
    EXPECT_EQ(HomeHandle->CellMode, Tmev_FurnitureItemImage::kHouseCardCells);
    EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 1C"});
    EXPECT_TRUE(Notices().empty());
    Handler().Tick();
  }
  ChandleryPurchaseDone();
  EXPECT_TRUE(Notices().empty()) << "no window, no line";
  Stall({100}, 1000);
  ChandleryPurchaseDone();
  EXPECT_FALSE(ChandleryBuyerForm);
  // A single leave request also shows that the earlier call without a window queued nothing, since
  // the queue was last emptied inside the loop.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 1C"});
  EXPECT_EQ(Notices(), Strings{"你已成功买入点选物品"});
  Handler().Tick();
}

TEST_F(SalesStallVisitorTest, TheHouseOwnerCannotPick) {
  // The refusal goes by HouseOwnerId alone: it comes although the tenant is another role and the
  // price is within the money.
  HomeHandle->HouseOwnerId = kVisitorRole;
  HomeHandle->HouseTenantId = 30003;  // let: the tenant keeps the stall
  Stall({100}, 1000);
  Pick(0);
  EXPECT_EQ(Notices(), Strings{"你是贩卖摊主人 无法点选此栏位"});
  EXPECT_EQ(Marks(1), std::vector<int>{0});
  EXPECT_EQ(HomeStalls->visitorTotal, 0);
}

TEST_F(SalesStallVisitorTest, TheGoodsListScrollsPastTenAndTheThumbFollows) {
  Tmev_Chandlery_BuyerForm& ten = Stall(std::vector<int32_t>(10, 1), 1000);
  EXPECT_EQ(ten.ShownLines, 10);
  ten.ScrollDown();
  EXPECT_EQ(ten.TopLine, 0);
  EXPECT_EQ(ten.Thumb->Top, Tmev_Chandlery_BuyerForm::kThumbMin);
  ten.CloseStall();
  Handler().Tick();
  Tmev_Chandlery_BuyerForm& stall = Stall(std::vector<int32_t>(14, 1), 1000);
  struct Step {
    void (Tmev_Chandlery_BuyerForm::*move)();
    int32_t top, thumb;
  };
  for (const Step s : {Step{&Tmev_Chandlery_BuyerForm::ScrollDown, 1, 145},
                       Step{&Tmev_Chandlery_BuyerForm::ScrollDown, 2, 195},
                       Step{&Tmev_Chandlery_BuyerForm::ScrollDown, 3, 245},
                       Step{&Tmev_Chandlery_BuyerForm::ScrollDown, 4, 295},
                       Step{&Tmev_Chandlery_BuyerForm::ScrollDown, 4, 295},
                       Step{&Tmev_Chandlery_BuyerForm::ScrollUp, 3, 245}}) {
    (stall.*s.move)();
    EXPECT_EQ(stall.TopLine, s.top);
    EXPECT_EQ(stall.Thumb->Top, s.thumb);
  }
  stall.Thumb->Top = 95 + 100;
  stall.ThumbMoved();
  EXPECT_EQ(stall.TopLine, 2);
  // PlaceThumb works the other way round: TopLine stays 2 and the thumb goes back from 240 to 95 +
  // 2 * 50 = 195.
  stall.Thumb->Top = 240;
  stall.PlaceThumb();
  EXPECT_EQ(stall.Thumb->Top, 195);
  Pick(0);
  EXPECT_EQ(HomeStalls->visitor[2].marked, 1) << "the shown line of the top good";
}

TEST_F(SalesStallVisitorTest, TheWindowPlacesItsButtonsThumbEditorsAndCells) {
  Tmev_Chandlery_BuyerForm& stall = Stall({100}, 1000);
  struct Widget {
    int32_t left, top, width, height;
  };
  std::vector<Widget> shown;
  std::vector<uint16_t> editorColours;
  for (int32_t i = 0; i < stall.Children.Count(); ++i) {
    const Twb_GrBasic* child = stall.Children.Get(i);
    // Hidden or disabled children are left out, so each rectangle found below belongs to a widget
    // in use. Editor colours are collected whatever the state.
    if (child->Visible && child->Enabled) {
      shown.push_back({child->Left, child->Top, child->Width, child->Height});
    }
    if (dynamic_cast<const Twb_Editor*>(child)) editorColours.push_back(child->FontColor);
  }
  const auto has = [&shown](Widget w) {
    for (const Widget& s : shown) {
      if (s.left == w.left && s.top == w.top && s.width == w.width && s.height == w.height) {
        return true;
      }
    }
    return false;
  };
  for (const Widget w : {Widget{515, 36, 16, 16}, Widget{339, 359, 76, 30},
                         Widget{451, 359, 76, 30}, Widget{318, 71, 16, 20},
                         Widget{318, 317, 16, 20}, Widget{312, 95, 10, 10},
                         Widget{95, 352, 140, 32}, Widget{332, 69, 140, 32},
                         Widget{448, 108, 36, 36}, Widget{488, 308, 36, 36}}) {
    EXPECT_TRUE(has(w)) << w.left << "," << w.top;
  }
  EXPECT_EQ(editorColours, (std::vector<uint16_t>{31, 31}));
}

}  // namespace
