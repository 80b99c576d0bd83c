// The rented stall's money window: what it refuses before asking the server for money out of
// the till, and the goods window it hands the focus back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/port.h"
#include "features/trade/stall_goods_form.h"
#include "features/trade/stall_money_form.h"
#include "features/trade/trade_answers.h"
#include "net/msg_fields.h"
#include "tests/support/port_layers.h"
#include "ui/wb_button.h"
#include "ui/wb_edit.h"
#include "windows/chat/stall_timers.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

namespace {

using Requests = std::vector<std::string>;

class StallMoneyTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
  }
  // SetText puts the text in without the limit that typing has. The reference is good until the
  // window closes, so after a sent request the test looks at StallMoneyForm instead.
  static Ttal_InputEditForm_Money& Open(const std::string& typed) {
    Reach<TradePort>().OpenStallMoneyWindow();
    StallMoneyForm->AmountEditor->SetText(typed);
    return *StallMoneyForm;
  }
};

TEST_F(StallMoneyTest, AnAmountWithinTheTillAndTheLimitIsAskedFor) {
  // The role may hold 6000000 at most: 5999000 + 1000 is asked for, 1001 is not. A carried
  // 4294967295 is the largest 32-bit count, where a 32-bit sum would wrap round and look small.
  // Letters and a minus sign empty the editor without a notice, while 0 stays in it.
  const struct {
    uint32_t carried;
    int32_t till;
    const char* typed;
    const char* notice;  // nullptr: none
    bool sent, cleared;
  } cases[] = {
      {0, 5000, "5000", nullptr, true, false},
      {0, 5000, "5001", "随身摊内无那么多金额！", false, true},
      {5999000, 5000, "1000", nullptr, true, false},
      {5999000, 5000, "1001", "玩家金额上限已满", false, true},
      {4294967295u, 999999999, "999999999", "玩家金额上限已满", false, true},
      // Longer than the editor takes, set into it from elsewhere: refused, never overflowing.
      {0, 999999999, "123456789012345678901234567890", "玩家金额上限已满", false, true},
      {0, 5000, "", "请输入正确数字", false, false},
      {0, 5000, "12a", nullptr, false, true},
      {0, 5000, "-1", nullptr, false, true},
      {0, 5000, "0", nullptr, false, false},
      {0, 0, "1", "随身摊内无那么多金额！", false, true},
  };
  for (const auto& c : cases) {
    role().money = c.carried;
    BarStall().stallValue = c.till;
    Ttal_InputEditForm_Money& window = Open(c.typed);
    window.OKButton->MouseDown(kLeftButton, 0, 0);
    const Requests sent = TakeRequests();
    if (c.sent) {
      // Built in this branch because std::stoul throws on the empty text that one of the refused
      // cases types.
      const std::string request =
          std::string{char(160), char(50)} + MsgPackInt(int32_t(std::stoul(c.typed)));
      EXPECT_EQ(sent, Requests{request}) << c.typed;
      EXPECT_FALSE(StallMoneyForm) << c.typed;
    } else {
      EXPECT_TRUE(sent.empty()) << c.typed;
      ASSERT_TRUE(StallMoneyForm) << c.typed;
      // An empty editor is expected either after clearing or where nothing was typed in the first
      // place.
      EXPECT_EQ(window.AmountEditor->RawText.empty(), c.cleared || std::string(c.typed).empty())
          << c.typed;
      EXPECT_EQ(MenuHandler->Modal, &window);
      if (c.notice) {
        EXPECT_EQ(MenuHandler->Focus, window.AmountEditor) << c.typed;
      }
    }
    ASSERT_EQ(kit->notices.size(), c.notice ? 1u : 0u) << c.typed;
    if (c.notice) {
      EXPECT_EQ(kit->notices[0].first, c.notice);
      EXPECT_EQ(kit->notices[0].second, 2);
    }
    // Notices and an open window would carry over into the next case, whose count starts from
    // none.
    kit->notices.clear();
    if (StallMoneyForm) StallMoneyForm->CloseWindow();
  }
}

TEST_F(StallMoneyTest, EnterConfirmsNineDigitsAtMostAndClosingReturnsToTheStall) {
  OpenStallGoodsWindow(true);
  BarStall().stallValue = 100;
  Ttal_InputEditForm_Money& window = Open("");
  // Twelve key presses leave nine digits: typing stops at the limit that SetText passes by.
  for (int k = 0; k < 12; ++k) window.AmountEditor->CharInput('1');
  EXPECT_EQ(window.AmountEditor->RawText, "111111111");
  window.AmountEditor->SetText("100");
  window.AmountEditor->OnEnter();
  EXPECT_EQ(TakeRequests().size(), 1u);
  EXPECT_FALSE(StallMoneyForm);
  // Modality and focus both go back to the goods window after a request; cancelling returns
  // modality in the same way.
  EXPECT_EQ(MenuHandler->Modal, TKStallGoodsWindow.get());
  EXPECT_EQ(MenuHandler->Focus, TKStallGoodsWindow.get());
  Open("5").CancelButton->MouseDown(kLeftButton, 0, 0);
  EXPECT_FALSE(StallMoneyForm);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(MenuHandler->Modal, TKStallGoodsWindow.get());
}

}  // namespace
