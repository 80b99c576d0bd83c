// The housing confirmation window through the housing answers: for each confirmation its
// layout, its lines, the checks before the request, the request's bytes and whether it closes;
// cancelling sends nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/housing/buy_up_stall_form.h"
#include "features/housing/house_confirm_form.h"
#include "features/housing/housing_answers.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/housing_port.h"
#include "ui/wb_button.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;

// The filler weighs 0, so it can raise the number of carried pieces without touching the weight;
// the good is defined anew in each case with the weight under test.
constexpr uint16_t kConfirmGood = 500, kConfirmFiller = 501;

// A test fills the fields of Home(), opens the window through the port, presses a button, then
// takes the queued requests and the notices. Taking them empties them, so each step of a test sees
// only its own.
class HouseConfirmTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallHousingAnswers();
    HomeHandle.Create();
    Define(kConfirmFiller, "Filler", 0, 0);
  }
  Tmev_homeHandle& Home() { return *HomeHandle; }
  // The window opened for the mode, as the opener of each confirmation opens it.
  Tmev_OkCancelForm& Open(uint8_t mode) {
    // The mode must be set before the window opens, since the button layout is settled at opening.
    Home().ConfirmMode = mode;
    Reach<HousingPort>().OpenHousingConfirm();
    EXPECT_TRUE(HousingConfirmForm);
    return *HousingConfirmForm;
  }
  // The selected plot as a press on plot 1 of village map 21000 selects it.
  void SelectVillagePlot() {
    // Map 21000 is 0x5208, low byte first in the request, so this selection is sent as 08 52
    // followed by plot 01.
    Home().SelectedPlotIndex = 1;
    Home().SelectedPlot = 1;
    Home().SelectedMap = 21000;
  }
  void OwnPlots(int count) {
    // Fills the first slots with plots 1 to count and leaves the later ones as they were, so a
    // caller that wants fewer plots than before must clear the array first.
    for (int i = 0; i < count; ++i) Home().OwnPlots[size_t(i)].plot = uint8_t(i + 1);
  }
  static Strings Texts(const Tmev_OkCancelForm& form) {
    Strings texts;
    // The lines are asked from the form anew on each call, so the result shows the housing fields
    // as they are now, not as they were at opening.
    for (const Tmev_OkCancelForm::Line& line : form.Lines()) texts.push_back(line.text);
    return texts;
  }
  // OK pressed; whether the window is still open after the window manager's tick.
  bool PressOk() {
    // The click may close the window and the tick then frees it, so after a result of false the
    // reference that Open returned must not be used.
    HousingConfirmForm->OkButton->OnClick();
    Handler().Tick();
    return bool(HousingConfirmForm);
  }
};

// The price is 1000000: exactly that much buys, 999999 does not. With 3 plots and no money only
// the plot limit is reported, which shows that the limit is checked first and ends the attempt.
TEST_F(HouseConfirmTest, BuyingAPlotChecksThePlotLimitThenTheMoneyAndAlwaysCloses) {
  struct Case {
    int plots;
    uint32_t money;
    Strings sent, notices;
  } cases[] = {
      {0, 1000000, {"9E 01 08 52 01"}, {}},
      {0, 999999, {}, {"你的金钱不足, 购买失败"}},
      {2, 1000000, {"9E 01 08 52 01"}, {}},
      {3, 50000000, {}, {"你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"}},
      {3, 0, {}, {"你所拥有的空地数量已满(最多3栋) 无法再购买任何空地"}},
  };
  for (const Case& c : cases) {
    Home().OwnPlots = {};
    OwnPlots(c.plots);
    wb_Role1->money = c.money;
    SelectVillagePlot();
    Tmev_OkCancelForm& form = Open(0);
    EXPECT_EQ(Handler().Modal, &form);
    EXPECT_FALSE(PressOk()) << c.plots << " plots, money " << c.money;
    EXPECT_EQ(TakeQueuedRequests(), c.sent) << c.plots << " plots, money " << c.money;
    EXPECT_EQ(Notices(), c.notices) << c.plots << " plots, money " << c.money;
    EXPECT_EQ(Handler().Modal, nullptr);
  }
}

TEST_F(HouseConfirmTest, ALoanInstalmentNeedsItsMoneyAndShortMoneyKeepsTheWindowOpen) {
  // The second line of the window shows this 4 as the period and the loan beside it as the amount
  // due.
  Home().LoanPeriodsLeft = 4;
  Home().HouseLoan = 1000000;  // a big village house
  wb_Role1->money = 999999;
  Tmev_OkCancelForm& form = Open(2);
  EXPECT_EQ(Texts(form), (Strings{"贷款期数6期", "第4期1000000 两", "欲缴纳请点选确定"}));
  // One short of the amount, the press is refused and the same window stays modal, so the second
  // press below works on it without opening it again.
  EXPECT_TRUE(PressOk());
  EXPECT_EQ(Notices(), Strings{"你的金钱不足, 缴贷失败"});
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(Handler().Modal, &form);
  wb_Role1->money = 1000000;
  EXPECT_FALSE(PressOk());
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 0D"});
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HouseConfirmTest, TheStallLinesAreSoldOrCancelledByTheirLineNumber) {
  Home().StallLine = 7;
  Home().StallItemName = "Tea";
  Home().StallCount = 12;
  Home().StallTotal = 3400;
  RegraterStall();
  Tmev_OkCancelForm& sell = Open(3);
  EXPECT_EQ(Texts(sell), (Strings{"收购品名: Tea", "收购数量: 12", "收购总额: 3400"}));
  EXPECT_FALSE(PressOk());
  // The order counts: the sale goes out first, then 9E 1D, which the cancelled line further down
  // does not send.
  EXPECT_EQ(TakeQueuedRequests(), (Strings{"9E 13 07", "9E 1D"}))
      << "selling closes the buy-up stall";
  EXPECT_FALSE(RegraterForm);

  // The sale closed the stall, so it is put up again; otherwise the check that cancelling leaves
  // it open would have nothing to look at.
  RegraterStall();
  Tmev_OkCancelForm& cancel = Open(4);
  EXPECT_EQ(Texts(cancel), (Strings{"你确定要取消收购", "Tea"}));
  EXPECT_FALSE(PressOk());
  EXPECT_EQ(TakeQueuedRequests(), Strings{"9E 12 07"});
  EXPECT_TRUE(RegraterForm) << "cancelling a line leaves the stall open";
  EXPECT_TRUE(Notices().empty());
}

// Both limits are exclusive: with capacity 100 a weight of 99 passes and 100 fails, and 299
// carried pieces pass where 300 fail. A refusal sends nothing and keeps the window open.
TEST_F(HouseConfirmTest, TakingAGoodBackNeedsWeightBelowTheCapacityAndFewerThan300Pieces) {
  struct Case {
    uint8_t weight;
    int pieces;
    bool sent;
  } cases[] = {{99, 0, true}, {100, 0, false}, {99, 299, true}, {99, 300, false}};
  wb_Role1->strength = 20;  // carrying capacity 100
  wb_Role1->constitution = 0;
  Home().GoodsLine = 9;
  Home().GoodsName = "Vase";
  for (const Case& c : cases) {
    Define(kConfirmGood, "Vase", 0, c.weight);
    for (int i = 0; i < c.pieces; ++i) wb_Role1->AddItem(kConfirmFiller, 0, 0, 0);
    // Makes sure that the pieces were counted one by one and none are left from the case before,
    // as the 299 and 300 cases depend on the exact number.
    ASSERT_EQ(wb_Role1->CountCarriedPieces(false), c.pieces);
    Home().GoodsItemId = kConfirmGood;
    Tmev_OkCancelForm& form = Open(5);
    EXPECT_EQ(Texts(form), (Strings{"你确定要取消贩卖", "Vase"}));
    // PressOk tells whether the window is still open, hence the negation: a request that was sent
    // means a closed window.
    EXPECT_EQ(PressOk(), !c.sent) << "weight " << int(c.weight) << ", " << c.pieces << " pieces";
    EXPECT_EQ(TakeQueuedRequests(), c.sent ? Strings{"9E 16 09"} : Strings{});
    EXPECT_EQ(Notices(), c.sent ? Strings{} : Strings{"空间或负重不足"});
    // Only a refused case still has its window here; it is closed so that the next case opens its
    // own.
    if (HousingConfirmForm) HousingConfirmForm->Close();
    wb_Role1->RemoveItemsById(kConfirmFiller, 0, c.pieces);
  }
}

TEST_F(HouseConfirmTest, CancelSendsNothingAndFreesTheWindowInEveryMode) {
  // Money and a selected plot are there, so in mode 0 the silence comes from the cancel and not
  // from a failed check. Mode 9 is included although no other test here opens it.
  wb_Role1->money = 50000000;
  SelectVillagePlot();
  for (uint8_t mode : {0, 2, 3, 4, 5, 9}) {
    Tmev_OkCancelForm& form = Open(mode);
    Frame();
    form.CancelButton->OnClick();
    Handler().Tick();
    EXPECT_FALSE(HousingConfirmForm) << int(mode);
    EXPECT_EQ(Handler().Modal, nullptr);
  }
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HouseConfirmTest, ThePlotPurchasePlacesItsButtonsApartAndTheLinesFollowTheMode) {
  struct Case {
    uint8_t mode;
    int32_t ok, cancel, top;
  } cases[] = {{0, 36, 142, 96}, {2, 30, 112, 89}, {5, 30, 112, 89}};
  SelectVillagePlot();
  for (const Case& c : cases) {
    Tmev_OkCancelForm& form = Open(c.mode);
    EXPECT_EQ(form.OkButton->Left, c.ok) << int(c.mode);
    EXPECT_EQ(form.CancelButton->Left, c.cancel) << int(c.mode);
    EXPECT_EQ(form.OkButton->Top, c.top) << int(c.mode);
    // Closing and ticking between cases gives the next mode a new window, and with it a layout of
    // its own.
    form.Close();
    Handler().Tick();
  }
  Tmev_OkCancelForm& form = Open(0);
  EXPECT_EQ(Texts(form), (Strings{"百花村1号", "此地价1000000 两", "欲购买请点选确定"}));
  // The lines follow the mode while painting; the layout stays that of the opening.
  Home().ConfirmMode = 4;
  Home().StallItemName = "Tea";
  EXPECT_EQ(Texts(form), (Strings{"你确定要取消收购", "Tea"}));
  // Mode 4 is now set, yet OK stays at 36, where the purchase put it, and does not move to the 30
  // of the other modes checked above.
  EXPECT_EQ(form.OkButton->Left, 36);
}

}  // namespace
