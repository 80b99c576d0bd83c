/*
 * Checks the bounty dialogue and the licence request through TradePort, judging them by the
 * notices shown, the requests sent and the modal window. AskTarget opens the shared TextInputForm
 * for a name; confirming it opens the amount box owned by PrizeHunterHandle, and confirming that
 * one sends the bounty if the money covers it. The name and amount steps therefore run in that
 * order, and the amount box can be reached only while the handle exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "features/trade/prize_hunter_handle.h"
#include "features/trade/trade_answers.h"
#include "tests/support/port_layers.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

using namespace std::string_literals;

namespace {

constexpr uint16_t kLicence = NQV_PrizeHunterHandle::kLicence;

class PrizeHunterTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    LayerAnswer<TradePort>(MakeTradeAnswers());
    DefineItem(kLicence);
  }
  static Twb_TextInputForm& AmountBox() { return *PrizeHunterHandle->AmountBox; }
  static void Name(const std::string& name) {
    TextInputForm->TextEditor->SetText(name);
    TextInputForm->Confirm();
  }
  static void Amount(const std::string& typed) {
    AmountBox().TextEditor->SetText(typed);
    AmountBox().Confirm();
  }
  // Low byte first, so 5000 (0x1388) becomes 88 13 00 00.
  static std::string Le32(uint32_t v) {
    return Raw({int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF), int(v >> 24)});
  }
};

TEST_F(PrizeHunterTest, TheLicenceIsAskedOnlyWithoutPkAndWithoutALicence) {
  struct Case {
    uint8_t pk;
    std::vector<uint16_t> bag3;
    std::vector<std::string> notices;
    std::vector<std::string> sent;
  };
  DefineItem(1001);
  // The PK value is checked before the bag: with PK 200 and a licence held, only the PK notice
  // appears.
  const Case cases[] = {
      {1, {}, {"您的PK值需为零"}, {}},
      {0, {1001, kLicence}, {"您身上已经有赏金猎人执照了"}, {}},
      {200, {kLicence}, {"您的PK值需为零"}, {}},
      {0, {}, {}, {"\x65"}},
      {0, {1001}, {}, {"\x65"}},
  };
  for (const Case& c : cases) {
    // A fresh role per case keeps the items of the previous case out of the bag.
    wb_Role1.Create();
    role().pkValue = c.pk;
    for (uint16_t id : c.bag3) ASSERT_TRUE(role().AddItem(id, 0, 0, id == kLicence ? 3 : 0));
    // Notices pile up over the cases, so only those added after this count are compared.
    const size_t before = NoticeTexts().size();
    Reach<TradePort>().BuyLicence();
    const std::vector<std::string> all = NoticeTexts();
    const std::vector<std::string> notices(all.begin() + ptrdiff_t(before), all.end());
    EXPECT_EQ(notices, c.notices) << int(c.pk) << " " << c.bag3.size();
    EXPECT_EQ(TakeRequests(), c.sent) << int(c.pk) << " " << c.bag3.size();
  }
  EXPECT_TRUE(PrizeHunterHandle);
}

TEST_F(PrizeHunterTest, ABountyGoesOutWithTheNameAndAnAmountTheMoneyCovers) {
  struct Case {
    uint32_t money;
    std::string name, typed;
    std::vector<std::string> sent;
    const char* notice;
  };
  const std::string fiveChars = "张三李四王";  // 10 GBK bytes
  // The length byte counts bytes, not characters. Were this source saved as UTF-8, the name would
  // take 15 bytes and the expected 0x0A would be wrong.
  ASSERT_EQ(fiveChars.size(), 10u);
  // An amount equal to the money passes and one more is refused. The last number case holds money
  // above the signed range: read as signed it would be -1 and refuse 2147483647. "ab" goes through
  // Raw because a literal \x02ab would be read as one hex escape.
  const Case cases[] = {
      {5000, fiveChars, "5000", {"\x64\x0A"s + fiveChars + Le32(5000)}, nullptr},
      {5000, fiveChars, "5001", {}, "您的钱不够喔"},
      {0, "ab", "0", {Raw({0x64, 2, 'a', 'b'}) + Le32(0)}, nullptr},
      {std::numeric_limits<uint32_t>::max(),
       "ab",
       "2147483647",
       {Raw({0x64, 2, 'a', 'b'}) + Le32(0x7FFFFFFF)},
       nullptr},
      // An empty box answers no amount.
      {5000, "ab", "", {}, nullptr},
  };
  for (const Case& c : cases) {
    role().money = c.money;
    Reach<TradePort>().AskTarget();
    EXPECT_EQ(MenuHandler->Modal, TextInputForm.get());
    EXPECT_EQ(TextInputForm->Prompt, "请输入悬赏对象姓名");
    Name(c.name);
    ASSERT_EQ(MenuHandler->Modal, &AmountBox());
    EXPECT_EQ(AmountBox().Prompt, "请输入悬赏金额");
    const size_t before = NoticeTexts().size();
    Amount(c.typed);
    EXPECT_EQ(TakeRequests(), c.sent) << c.typed;
    EXPECT_EQ(NoticeTexts().size(), before + (c.notice ? 1 : 0)) << c.typed;
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
    }
    // The name stays on the handle whether the amount was sent, refused or left empty.
    EXPECT_EQ(PrizeHunterHandle->TargetName, c.name);
  }
}

TEST_F(PrizeHunterTest, CancellingTheNameAsksNoAmount) {
  role().money = 100;
  Reach<TradePort>().AskTarget();
  TextInputForm->Cancel();
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_FALSE(AmountBox().Visible);
  EXPECT_TRUE(TakeRequests().empty());
  // Cancelling the amount posts nothing either.
  Reach<TradePort>().AskTarget();
  Name("ab");
  // 50 is within the money of 100, so only the cancelling can explain the missing request.
  AmountBox().TextEditor->SetText("50");
  AmountBox().Cancel();
  EXPECT_TRUE(TakeRequests().empty());
}

// The licence's answer frees the handle while its amount box may be open: the box leaves the
// window manager and a late answer of the shared box does nothing.
TEST_F(PrizeHunterTest, FreeingTheHandleTakesItsBoxAway) {
  role().money = 100;
  Reach<TradePort>().AskTarget();
  Name("ab");
  // Kept as a plain pointer because AmountBox() reads through the handle, which is gone after the
  // freeing. It is only compared from then on.
  Twb_TextInputForm* box = &AmountBox();
  ASSERT_TRUE(MenuHandler->IsRegistered(box));
  Reach<TradePort>().FreeBountyHunterHandle();
  EXPECT_FALSE(PrizeHunterHandle);
  EXPECT_FALSE(MenuHandler->IsRegistered(box));
  // Exactly one entry: a box queued twice would be freed twice.
  EXPECT_EQ(std::count(MenuHandler->FreeQueue.begin(), MenuHandler->FreeQueue.end(), box), 1);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  MenuHandler->Tick();
  Reach<TradePort>().AskTarget();
  Reach<TradePort>().FreeBountyHunterHandle();
  // Name uses only the shared box, so it still works without a handle. Confirming must neither
  // bring the handle back nor send anything.
  Name("ab");
  EXPECT_FALSE(PrizeHunterHandle);
  EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
