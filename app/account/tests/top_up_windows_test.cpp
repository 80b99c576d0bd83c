// The stored-value windows, the top-up chooser and its windows, and the renewal window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/account/batch_top_up.h"
#include "app/account/month_card_form.h"
#include "app/account/month_card_form2.h"
#include "app/account/phone_recharge_form.h"
#include "app/account/save_month_card_form.h"
#include "app/account/select_recharge_form.h"
#include "app/account/shoes_or_drug_form.h"
#include "app/account/use_point_card_form.h"
#include "app/tests/account_fakes.h"
#include "app/tests/account_fixture.h"
#include "tests/support/bytes.h"
#include "ui/modal_button2.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/vorn_form.h"

namespace {

// A request with two texts of 2-byte length after the head bytes, and a last byte.
std::string CardRequest(std::string head, const std::string& number, const std::string& password,
                        uint8_t last) {
  // For a two-byte head and two texts of 10 bytes the request is 2 + (2 + 10) + (2 + 10) + 1 = 27
  // bytes long.
  return head + Bytes().U16(uint16_t(number.size())).Raw(number).str() +
         Bytes().U16(uint16_t(password.size())).Raw(password).str() + char(last);
}

class TopUpTest : public AccountTest {};

TEST_F(TopUpTest, TheStoredValueWindowSendsCardsOf10To20Bytes) {
  MenuHandler->AddForm(&MonthCardForm.Create());
  // The password stays at a valid 10 bytes, so the number decides: 9 bytes is one too short, while
  // 10 and 20 are the accepted limits.
  const struct {
    const char* number;
    const char* password;
    bool sent;
  } cases[] = {
      {"123456789", "abcdefghij", false},
      {"1234567890", "abcdefghij", true},
      {"12345678901234567890", "abcdefghij", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    MonthCardForm->CardNumberEditor->SetText(c.number);
    MonthCardForm->CardPasswordEditor->SetText(c.password);
    MonthCardOk();
    const std::vector<std::string> sent = TakeSent();
    if (c.sent) {
      EXPECT_EQ(sent, std::vector<std::string>{CardRequest("\xC1\x08", c.number, c.password, 0)});
      EXPECT_EQ(MessageShown(), "");
    } else {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(MessageShown(), "卡片资料错误，请重新输入");
      // Closed so that the next case does not find this message still showing.
      MessageForm->Close();
    }
    // Both editors are emptied whether the card was sent or refused.
    EXPECT_TRUE(MonthCardForm->CardNumberEditor->RawText.empty());
    EXPECT_TRUE(MonthCardForm->CardPasswordEditor->RawText.empty());
  }
}

TEST_F(TopUpTest, ThePointsAreRefreshedAtMostEveryFiveSeconds) {
  MonthCardForm.Create();
  MonthCardForm->Refresh();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{std::string("\xC1\x05")});
  clock.Advance(3000);
  MonthCardForm->Refresh();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(kit->notices, std::vector<std::string>{"还未到刷新时间"});
  // 3000 + 2000 gives exactly five seconds since the accepted refresh, which is enough. The
  // refused try in between did not restart the interval.
  clock.Advance(2000);
  MonthCardForm->Refresh();
  EXPECT_EQ(TakeSent().size(), 1u);
}

TEST_F(TopUpTest, EveryLinkNeedsTheAtmSwitch) {
  MonthCardForm.Create();
  Twb_MonthCardForm& form = *MonthCardForm;
  const int32_t x = form.Left + 200;
  // The switches are bits: 32 for MyCard, 16 for ATM, 48 for both. Link 4 needs both, so each
  // single bit brings the notice about the other one.
  account->cardSwitches = 32;            // MyCard only
  form.MouseDown(0, x, form.Top + 170);  // link 4
  EXPECT_EQ(kit->notices, std::vector<std::string>{"ATM 充值功能暂时未开放"});
  account->cardSwitches = 16;  // ATM only
  // Notices pile up in the kit, so the first one is removed before the next comparison.
  kit->notices.clear();
  form.MouseDown(0, x, form.Top + 170);
  EXPECT_EQ(kit->notices, std::vector<std::string>{"Mycard 充值功能暂时未开放"});
  // Link 2 needs the ATM bit alone, so it opens while MyCard is still off.
  form.MouseDown(0, x, form.Top + 95);  // link 2
  EXPECT_EQ(account->Take(), std::vector<std::string>{"web http://127.0.0.1/topup/atm/guide"});
  form.MouseDown(0, x, form.Top + 140);  // between the links
  EXPECT_TRUE(account->Take().empty());
  account->cardSwitches = 48;
  form.MyCardButton->MouseDown(0, 0, 0);
  EXPECT_EQ(account->Take(), std::vector<std::string>{"web http://127.0.0.1/topup/mycard"});
}

class RenewalTest : public AccountTest {
 protected:
  // The base fixture comes first. The selection list must exist before a card is submitted, since
  // GF and GD cards are shown in it.
  void SetUp() override {
    AccountTest::SetUp();
    SelectionList.Create();
    OpenSaveMonthCardForm();
  }
  void Submit(const std::string& number, const std::string& password) {
    // A failed ASSERT leaves just this helper; the calling test goes on.
    ASSERT_TRUE(SaveMonthCardForm);
    SaveMonthCardForm->CardNumberEditor->SetText(number);
    SaveMonthCardForm->CardPasswordEditor->SetText(password);
    SaveMonthCardForm->Submit();
    // The tick lets the delayed release happen, so that callers can check whether the window is
    // gone.
    MenuHandler->Tick();
  }
};

TEST_F(RenewalTest, OpeningEndsTheConnectionWait) {
  // The call was recorded while SetUp opened the window.
  EXPECT_EQ(account->Take(), std::vector<std::string>{"end waiting"});
  EXPECT_EQ(MenuHandler->Focus, SaveMonthCardForm->CardNumberEditor);
}

TEST_F(RenewalTest, ACardThatNothingCanSendIsRefusedAndAskedForAgain) {
  for (const char* number : {"123456789012", "ZZ123", "GD99999999"}) {
    SCOPED_TRACE(number);
    Submit(number, "pw");
    EXPECT_FALSE(SaveMonthCardForm);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(MessageShown(), "卡片资料错误，请重新输入");
    MessageForm->Close();
    // Closing the message is what brings the window back, and the next number relies on that.
    ASSERT_TRUE(SaveMonthCardForm);
  }
  // Counted over all three numbers: a refused card must not start waiting for an answer.
  EXPECT_EQ(std::count(account->calls.begin(), account->calls.end(), "begin waiting"), 0);
}

TEST_F(RenewalTest, GfAndGdCardsGoToTheConfirmationList) {
  Submit("gf12", "secret");
  EXPECT_TRUE(SelectionList->Shown);
  // The prefix is put in capitals, the digits are filled with zeros to eight and the password with
  // spaces to ten: gf12 becomes GF00000012, and secret gets four spaces.
  EXPECT_EQ(SelectionList->Texts2, (std::vector<std::string>{"GF00000012", "secret    "}));
  EXPECT_FALSE(SaveMonthCardForm);
  SelectionList->CloseList();
  // The first card released the window, so it has to be opened again.
  OpenSaveMonthCardForm();
  Submit("GD 77", "x");
  // The space inside the number is dropped before the zeros are added: GD 77 becomes GD00000077.
  EXPECT_EQ(SelectionList->Texts2[0], "GD00000077");
}

TEST_F(RenewalTest, OtherAccountCardsOpenTheirWindowAndFreeTheRenewal) {
  Submit("td5", "pw");
  EXPECT_FALSE(SaveMonthCardForm);
  ASSERT_TRUE(MonthCardForm2);
  EXPECT_EQ(MonthCardForm2->CardText, "TD00000005");
  EXPECT_EQ(MenuHandler->Focus, MonthCardForm2->AccountEditor);
  // The window collects the other player's password and wipes it on cancel.
  MonthCardForm2->PasswordEditor->SetText("hers");
  MonthCardForm2->Cancel();
  MenuHandler->Tick();
  EXPECT_FALSE(MonthCardForm2);
  // The next game-end report can open the renewal window again.
  OpenSaveMonthCardForm();
  EXPECT_TRUE(SaveMonthCardForm);
}

TEST_F(RenewalTest, GiftCardsChooseAGiftWhichIsRefusedForLackOfARequest) {
  Submit("GH42", "pw");
  ASSERT_TRUE(ShoesOrDrug);
  EXPECT_EQ(MenuHandler->Modal, ShoesOrDrug.get());
  EXPECT_EQ(ShoesOrDrug->ListKind, 2);
  EXPECT_STREQ(ShoesOrDrug->LineText(1), "迷宫记录仪");
  Twb_ShoesOrDrug& gifts = *ShoesOrDrug;
  gifts.MouseDown(0, gifts.Left + 42, gifts.Top + 62);
  EXPECT_EQ(gifts.Chosen, 2);
  // The short line has five double-width characters, 10 cells of 8 pixels, so it ends at 42 + 80 =
  // 122. A click at 124 misses it and the earlier choice stays.
  gifts.MouseDown(0, gifts.Left + 42 + 8 * 10 + 2, gifts.Top + 42);  // past the short line
  EXPECT_EQ(gifts.Chosen, 2);
  gifts.Confirm();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(MessageShown(), "卡片资料错误，请重新输入");
}

TEST_F(RenewalTest, CancelEndsTheGame) {
  // Drops the calls recorded while opening, so that just the one made by cancelling is compared.
  account->Take();
  SaveMonthCardForm->CancelButton->MouseDown(0, 0, 0);
  EXPECT_EQ(account->Take(), std::vector<std::string>{"quit game"});
}

class PointCardTest : public AccountTest {
 protected:
  void Submit(const std::string& number, const std::string& password) {
    // A window kept after a refusal is used again; it is opened anew only once it has been
    // released.
    if (!UsePointCardForm) OpenPointCardTopUp();
    UsePointCardForm->CardNumberEditor->SetText(number);
    UsePointCardForm->CardPasswordEditor->SetText(password);
    UsePointCardForm->Submit();
  }
};

TEST_F(PointCardTest, ANineCharacterCardIsRefusedAndTenAreSent) {
  Submit("123456789", "abcdefghij");
  EXPECT_EQ(MessageShown(), "卡片资料错误，请重新输入");
  EXPECT_TRUE(TakeSent().empty());
  ASSERT_TRUE(UsePointCardForm);
  EXPECT_EQ(UsePointCardForm->CardNumberEditor->RawText, "123456789");  // kept to correct
  MessageForm->Close();
  Submit("1234567890", "abcdefghij");
  // The head is a single byte here, so the request has 1 + 12 + 12 + 1 = 26 bytes.
  EXPECT_EQ(TakeSent(),
            std::vector<std::string>{CardRequest("\x78", "1234567890", "abcdefghij", 0)});
  MenuHandler->Tick();
  EXPECT_FALSE(UsePointCardForm);
}

TEST_F(PointCardTest, ABatchTopUpWindowMerelyShownStopsTheCard) {
  BatchTopUp.Create();
  // Tries the two reasons apart: first a batch window that is shown but idle, then one that is
  // hidden but waiting. Either alone stops the card.
  for (const bool waiting : {false, true}) {
    BatchTopUp->Visible = !waiting;
    BatchTopUp->State = waiting ? TForm4::kWaiting : TForm4::kIdle;
    Submit("1234567890", "abcdefghij");
    EXPECT_EQ(MessageShown(), "内挂正在进行充值操作");
    EXPECT_TRUE(TakeSent().empty());
    MessageForm->Close();
  }
}

TEST_F(PointCardTest, PaymentPagesOpenOnlyForTheirChannels) {
  // The channels are bits: 2 for Alipay and 4 for WeChat, so 4 refuses Alipay and 6 allows both.
  account->channels = 4;
  OpenAlipayTopUp();
  EXPECT_EQ(kit->notices, std::vector<std::string>{"支付宝充值功能暂时未开放"});
  EXPECT_FALSE(PhoneRechargeForm);
  OpenWeChatTopUp();
  ASSERT_TRUE(PhoneRechargeForm);
  EXPECT_EQ(PhoneRechargeForm->Mode, Twb_PhoneRechargeForm::kWeChatMode);
  account->channels = 6;
  // Opening Alipay while the WeChat page is up must change the mode and leave the window modal.
  OpenAlipayTopUp();
  EXPECT_EQ(PhoneRechargeForm->Mode, Twb_PhoneRechargeForm::kAlipayMode);
  EXPECT_EQ(MenuHandler->Modal, PhoneRechargeForm.get());
  ClosePhoneRechargeForm();
  MenuHandler->Tick();
  EXPECT_FALSE(PhoneRechargeForm);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(PointCardTest, TheFirstRefreshOfANewPageWindowIsAlwaysAllowed) {
  account->channels = 2;
  // The stopwatch is shared by all such windows, so a time left by an earlier test is cleared
  // first.
  PointsRefreshWatch.Reset();
  OpenAlipayTopUp();
  PhoneRechargeForm->Refresh();
  clock.Advance(3000);
  PhoneRechargeForm->Refresh();
  // The second try came after three seconds and was refused, so just one request went out.
  EXPECT_EQ(TakeSent().size(), 1u);
  EXPECT_EQ(kit->notices, std::vector<std::string>{"还未到刷新时间"});
  // A new window may refresh at once; the stopwatch is the run's.
  ClosePhoneRechargeForm();
  MenuHandler->Tick();
  OpenAlipayTopUp();
  // The clock has not moved since the refused try, so the five-second rule alone would refuse this
  // one too.
  PhoneRechargeForm->Refresh();
  EXPECT_EQ(TakeSent().size(), 1u);
}

}  // namespace
