/*
 * Plays the lottery window from its opening through the trade port to its confirm or cancel. The
 * fixture opens the window before the test body runs, so the bodies start with a live handle and
 * type into its three fields. A valid entry sends one request and closes the window; a refused one
 * leaves it open with a notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/trade/npc_lottery.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/wb_edit.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

namespace {

class NpcLotteryTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
    Reach<TradePort>().OpenLottery();
  }
  void Enter(const char* a, const char* b, const char* c) {
    LotteryHandle->Editors[0]->SetText(a);
    LotteryHandle->Editors[1]->SetText(b);
    LotteryHandle->Editors[2]->SetText(c);
  }
};

TEST_F(NpcLotteryTest, OpensFocusedOnTheFirstField) {
  ASSERT_TRUE(LotteryHandle);
  EXPECT_TRUE(LotteryHandle->Visible);
  EXPECT_EQ(MenuHandler->Focus, LotteryHandle->Editors[0]);
  // Enter goes round the three fields.
  LotteryHandle->Editors[2]->OnEnter();
  EXPECT_EQ(MenuHandler->Focus, LotteryHandle->Editors[0]);
  LotteryHandle->Editors[0]->OnEnter();
  EXPECT_EQ(MenuHandler->Focus, LotteryHandle->Editors[1]);
}

TEST_F(NpcLotteryTest, ThreeNumbersFromZeroToThirtyOneAreSent) {
  role().money = 300;
  Enter("0", "31", "7");
  LotteryHandle->ConfirmClick();
  // The length 4 is given because the second byte is zero; without it the string would end after
  // the first byte. 0, 31 and 7 go out as 00, 1F and 07.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{std::string("\x84\x00\x1F\x07", 4)});
  EXPECT_FALSE(LotteryHandle);
  MenuHandler->Tick();
}

TEST_F(NpcLotteryTest, RefusalsKeepTheWindowOpen) {
  struct Case {
    uint32_t money;
    const char *a, *b, *c;
    const char* notice;
  };
  // 299 is one short of the 300 that suffices above, and 32 is one past the highest number; the
  // empty field, the minus sign and the letter share the range notice.
  const Case cases[] = {{299, "1", "2", "3", "钱不够"},
                        {300, "32", "2", "3", "请于每个栏位输入 0 - 31 的数字"},
                        {300, "1", "", "3", "请于每个栏位输入 0 - 31 的数字"},
                        {300, "1", "2", "-1", "请于每个栏位输入 0 - 31 的数字"},
                        {300, "1", "2", "a", "请于每个栏位输入 0 - 31 的数字"}};
  for (const Case& c : cases) {
    role().money = c.money;
    Enter(c.a, c.b, c.c);
    LotteryHandle->ConfirmClick();
    EXPECT_EQ(NoticeTexts().back(), c.notice) << c.a << c.b << c.c;
    ASSERT_TRUE(LotteryHandle);
  }
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(NpcLotteryTest, CancelFreesTheWindow) {
  LotteryHandle->CloseClick();
  EXPECT_FALSE(LotteryHandle);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  MenuHandler->Tick();
  Reach<TradePort>().OpenLottery();
  EXPECT_TRUE(LotteryHandle);
}

}  // namespace
