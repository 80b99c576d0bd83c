// Message 151's number-lottery sub-codes reach the ticket form: bought groups fill its list,
// the period and the sale come from the server, and the current period's draw closes the form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "features/trade/b_list_box.h"
#include "features/trade/lotto_exchange_form.h"
#include "features/trade/select_num_form.h"
#include "features/trade/trade_answers.h"
#include "handlers/core/goods/lottery_handlers.h"
#include "handlers/tests/handler_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/wb_menu.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

class LottoNumberFormTest : public HandlerTest {
 protected:
  void SetUp() override {
    HandlerTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
    wb_Role1.Create();
  }
  static void Lotto(const std::string& payload) { HandleLotto(payload); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int64_t i = 0; i < SelectNumForm->GroupList->Count; ++i)
      lines.push_back(SelectNumForm->GroupList->Items[size_t(i)].Text);
    return lines;
  }
};

TEST_F(LottoNumberFormTest, BoughtGroupsAreListedWithTheirCounts) {
  Lotto(std::string("\x1F\x02\x00\x10\x27\x00\x00\x03\x0F\x16\x1F\x28\x31", 13));
  ASSERT_TRUE(SelectNumForm);
  EXPECT_EQ(SelectNumForm->OwnPicksBought, 2);
  EXPECT_EQ(wb_Role1->money, 10000u);
  // Computer picks: two whole groups; a cut third is not listed.
  Lotto(std::string("\x20\x05\x00\x10\x27\x00\x00\x00\x00"
                    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E",
                    23));
  EXPECT_EQ(SelectNumForm->ComputerPicksBought, 5);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"03 ,15 ,22 ,31 ,40 ,49", "01 ,02 ,03 ,04 ,05 ,06",
                                               "07 ,08 ,09 ,10 ,11 ,12"}));
}

TEST_F(LottoNumberFormTest, PeriodSaleAndTheCurrentDraw) {
  Lotto(std::string("\x25\x01\x0F\x00", 4));
  EXPECT_EQ(Reach<TradePort>().CurrentPeriod(), 15);
  Lotto(std::string("\x25\x05\x01", 3));
  EXPECT_EQ(SelectNumForm->SaleClosed, 1);
  Lotto(std::string("\x25\x05\x00", 3));
  EXPECT_EQ(SelectNumForm->SaleClosed, 0);
  Lotto(std::string("\x25\x05\x02", 3));  // neither open nor closed
  EXPECT_EQ(SelectNumForm->SaleClosed, 0);
  Reach<TradePort>().ShowSelectNumForm();
  // An earlier period's draw leaves the sale and the form.
  Lotto(std::string("\x25\x04\x0E\x00\x01\x02\x03\x04\x05\x06\x07", 11));
  MenuHandler->Tick();
  EXPECT_TRUE(SelectNumForm->Visible);
  EXPECT_EQ(SelectNumForm->SaleClosed, 0);
  Lotto(std::string("\x25\x04\x0F\x00\x01\x02\x03\x04\x05\x06\x07", 11));
  MenuHandler->Tick();
  EXPECT_FALSE(SelectNumForm->Visible);
  EXPECT_EQ(SelectNumForm->SaleClosed, 1);
}

// Sub-code 42's four class counts open the lotto exchange menu; a body cut anywhere is dropped
// before anything is kept or opened.
TEST_F(LottoNumberFormTest, TheExchangeCountsAreTakenWholeOrNotAtAll) {
  const std::string whole = Bytes{42}.I32(3).I32(0).I32(70000).I32(-1).str();
  for (size_t length = 1; length < whole.size(); ++length) {
    EXPECT_THROW(Lotto(whole.substr(0, length)), RangeError) << length;
    EXPECT_FALSE(Lotto2Form) << length;
    EXPECT_FALSE(LottoCounts) << length;
  }
  Lotto(whole);
  ASSERT_TRUE(Lotto2Form);
  EXPECT_EQ(*LottoCounts, (LottoClassCounts{3, 0, 70000, -1}));
  EXPECT_EQ(Lotto2Form->Classes[1]->Lines.back(), "X0") << "no item record: the suffix alone";
  EXPECT_THROW(Lotto(whole.substr(0, 9)), RangeError);
  EXPECT_EQ(*LottoCounts, (LottoClassCounts{3, 0, 70000, -1})) << "a cut body keeps the counts";
}

}  // namespace
