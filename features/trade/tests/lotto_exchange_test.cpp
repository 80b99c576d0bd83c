// The lotto exchange menu: its four prize classes with their multipliers, one pick a class, and
// the exchange sent with the prize window's lottery number and prize row.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/trade/b_combo_box.h"
#include "features/trade/lotto_exchange_form.h"
#include "features/trade/num_gift_form.h"
#include "features/trade/trade_answers.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

namespace {

// The menu is opened through the answers and pressed by position, so the form's layout and the row
// numbers must agree.
class LottoExchangeTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    answers = MakeTradeAnswers();
    for (uint16_t id : {58513, 31081, 37158, 37151, 28205}) DefineItem(id);
  }
  static std::vector<std::string> Lines(size_t c) { return Lotto2Form->Classes[c]->Lines; }
  // A press on the row of the class's column.
  static void Press(size_t c, int32_t row) {
    // Classes 2 and 3 share one column, the last starting lower at 250. Rows are 21 high and the 4
    // lands inside one: Press(3, 1) hits 422 across and 250 + 21 + 4 = 275 down from the form's
    // corner.
    static constexpr int32_t kRowLeft[] = {18, 218, 418, 418}, kRowTop[] = {80, 80, 80, 250};
    Lotto2Form->MouseDown(kLeftButton, Lotto2Form->Left + kRowLeft[c] + 4,
                          Lotto2Form->Top + kRowTop[c] + 21 * row + 4);
  }
  // The prize window's chosen period and claim row.
  static void ChooseLottery(int32_t claimKind) {
    TB_Num_Gift_Form::Open();
    NumGiftForm->PeriodBox->SetText(NumGiftForm->PeriodItems.back());
    NumGiftForm->ClaimKind = uint8_t(claimKind);
  }

  std::unique_ptr<TradePort> answers;
};

TEST_F(LottoExchangeTest, TheClassesCarryTheirMultipliersAndTheLastCounts) {
  // Each count multiplies its own class only, and the first item of the first three classes keeps
  // a fixed number: 300 reaches rows two and three of class 2, while its first stays X10. A count
  // of 0 still lists its lines.
  answers->FillLists(std::array<int32_t, 4>{7, 12, 300, 0});
  ASSERT_TRUE(Lotto2Form);
  EXPECT_EQ(MenuHandler->Modal, Lotto2Form.get());
  EXPECT_EQ(Lines(0), (std::vector<std::string>{"item58513X2", "item31081X7", "item37158X7"}));
  EXPECT_EQ(Lines(1), (std::vector<std::string>{"item37151X10", "item31081X12", "item37158X12"}));
  EXPECT_EQ(Lines(2), (std::vector<std::string>{"item28205X10", "item31081X300", "item37158X300"}));
  EXPECT_EQ(Lines(3), (std::vector<std::string>{"item31081X0", "item37158X0"}));
  TTal_Lotto2::CloseWindow();
  EXPECT_FALSE(Lotto2Form);
  // The prize window's claim opens the menu without counts: those of the last message stay.
  answers->FillLists(std::nullopt);
  EXPECT_EQ(Lines(1)[2], "item37158X12");
}

TEST_F(LottoExchangeTest, OnePickAClassAndFourPicksSendTheExchange) {
  answers->FillLists(std::array<int32_t, 4>{1, 1, 1, 1});
  Press(0, 1);
  Press(0, 2);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"头奖:选项上限已满"});
  Press(0, 1);  // unpicked, then another
  Press(0, 2);
  Press(3, 1);
  Press(3, 0);
  EXPECT_EQ(NoticeTexts().back(), "四奖,普奖:选项上限已满");
  Press(1, 0);
  // Class 2 has no pick yet, so the menu refuses with a notice and sends nothing.
  Lotto2Form->Confirm();
  EXPECT_EQ(NoticeTexts().back(), "尚未完成,各组选项");
  EXPECT_TRUE(TakeRequests().empty());

  Press(2, 2);
  EXPECT_EQ(Lotto2Form->Classes[2]->FirstSelected(), 3);
  Lotto2Form->Confirm();
  EXPECT_TRUE(Lotto2Form) << "no lottery chosen: nothing sent, the menu stays";
  EXPECT_TRUE(TakeRequests().empty());

  ChooseLottery(4);
  // Opening the prize window can send requests of its own, which would mix with the exchange.
  TakeRequests();
  const int32_t number = NumGiftForm->ChosenPeriod();
  Lotto2Form->Confirm();
  // After the period, low byte first, come the claim row 4 and one pick per class, counted from 1:
  // rows 2, 0, 2 and 1 go out as 3, 1, 3, 2.
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({0xA2, 0x1C, number & 0xFF, number >> 8, 4, 3, 1, 3, 2})});
  EXPECT_FALSE(Lotto2Form);
}

TEST_F(LottoExchangeTest, ClassesScrollOnlyPastTheirShownRows) {
  answers->FillLists(std::array<int32_t, 4>{1, 1, 1, 1});
  PrizePickColumn& column = *Lotto2Form->Classes[2];
  // Nine lines with six shown leave Top between 0 and 3, so the fourth step down changes nothing.
  // The thumb travels from 78 to 180 in proportion: Top 2 gives 78 + 102 x 2 / 3 = 146.
  column.Fill(std::vector<std::string>(9, "x"));  // six shown
  column.ScrollDown();
  column.ScrollDown();
  column.ScrollDown();
  column.ScrollDown();
  EXPECT_EQ(column.Top, 3);
  EXPECT_EQ(column.Thumb->Top, 180);
  column.ScrollUp();
  EXPECT_EQ(column.Top, 2);
  EXPECT_EQ(column.Thumb->Top, 78 + (180 - 78) * 2 / 3);
  column.Thumb->SetTop(78);
  column.ThumbMoved();
  EXPECT_EQ(column.Top, 0);
  Lotto2Form->Classes[0]->ScrollDown();
  EXPECT_EQ(Lotto2Form->Classes[0]->Top, 0) << "three lines fit";
}

}  // namespace
