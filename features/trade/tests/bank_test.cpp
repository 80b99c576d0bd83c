/*
 * Plays bank conversations by answering prompts and clicking cells and lines, then checks the
 * bytes sent, the notices and whether the conversation lives on. GetBankHandle makes a handle when
 * there is none, while BankHandle is empty once the conversation has ended, which tells a refusal
 * that ends it from one that doesn't. Reading the requests drains their queue, so each step's
 * requests are read before the next step's. Grid cells learn their pieces when painted, so a frame
 * has to run between changing a bag and clicking a cell.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "features/trade/bank_handle.h"
#include "features/trade/bank_item_form.h"
#include "features/trade/bank_receive_form.h"
#include "features/trade/portable_bank_menu.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"
#include "world/men/man_manager.h"

namespace {

constexpr uint16_t kBankPiece = 40700, kPortableBank = 48012;

class BankTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    // The own man has to exist because the portable bank tests set and read his portableBank flag.
    ManManager.Create(7).AddOwnMan();
    DefineItem(kBankPiece);
    DefineItem(kPortableBank);
    DefineItem(NQV_BankItemForm::kBeltBag);
  }
  static void Frame() {
    MenuHandler->FireMouseEnterLeave();
    MenuHandler->DrawAll();
  }
  static void AnswerText(const std::string& text) {
    TextInputForm->TextEditor->SetText(text);
    TextInputForm->Confirm();
  }
  // The requests of one code, each without its code byte.
  std::vector<std::string> Sent(uint8_t code) {
    std::vector<std::string> of;
    // Requests with other codes are dropped here for good, so asking for a second code right
    // afterwards finds nothing.
    for (const std::string& r : TakeRequests()) {
      if (!r.empty() && uint8_t(r[0]) == code) of.push_back(r.substr(1));
    }
    return of;
  }
  // The store requests' (kind byte, pieces).
  std::vector<std::pair<int, int>> StoreGroups() {
    std::vector<std::pair<int, int>> groups;
    for (const std::string& r : Sent(34)) {
      // After the code byte, byte 5 is the kind and bytes 6 and 7 are the pieces, low byte first.
      // Requests under code 34 must therefore have at least eight bytes left.
      groups.emplace_back(uint8_t(r[5]), uint8_t(r[6]) | uint8_t(r[7]) << 8);
    }
    return groups;
  }
  // Pieces of the bank piece in bag 3 with the kind bytes, in slot order.
  void HoldPieces(std::initializer_list<uint8_t> kinds) {
    for (uint8_t kind : kinds) ASSERT_TRUE(role().AddItem(kBankPiece, 1, kind, 0));
    // Holds only if bag 3 was empty before and each piece takes a slot of its own, also when two
    // are alike.
    ASSERT_EQ(role().bagLen[3], int32_t(kinds.size()));
  }
  NQV_BankItemImage& Cell(int32_t index) {
    // After the four tabs.
    return *static_cast<NQV_BankItemImage*>(BankItemWindow->Children.Get(4 + index));
  }
  // Opens the bag grid on bag 3 and paints it so that its cells know their pieces.
  NQV_BankItemForm& OpenGrid() {
    GetBankHandle().ShowItemForm();
    NQV_BankItemForm& form = *BankItemWindow;
    form.InitScroll();
    form.TabClicked(3);
    Frame();
    return form;
  }
};

// The amount follows the leading 3 as four bytes, low byte first. 2147483648 is one more than a
// signed 32-bit number can hold, and 101 is one more than the money held. Just the first five
// bytes are compared; more may follow them.
TEST_F(BankTest, DepositTextsThatAreNoWholeAmountSendNothing) {
  struct Case {
    const char* text;
    bool sent;
    const char* notice;
  };
  const Case cases[] = {
      {"100", true, nullptr},          {"12a", false, nullptr},  {"-5", false, nullptr},
      {"", false, nullptr},            {"2147483648", false, nullptr},
      {"101", false, "您的钱不够喔"},
  };
  for (const Case& c : cases) {
    role().money = 100;
    GetBankHandle().AskDeposit();
    AnswerText(c.text);
    const std::vector<std::string> sent = Sent(33);
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u) << c.text;
      EXPECT_EQ(sent[0].substr(0, 5), Raw({3, 100, 0, 0, 0})) << c.text;
      // An accepted deposit keeps its handle, so it is freed by hand. Refused ones have ended the
      // conversation themselves, and each case thus starts without one.
      FreeBankHandle();
    } else {
      EXPECT_TRUE(sent.empty()) << c.text;
      EXPECT_FALSE(BankHandle) << c.text;
    }
    if (c.notice) {
      EXPECT_EQ(NoticeTexts().back(), c.notice);
    }
  }
}

TEST_F(BankTest, WithdrawalAboveTheBalanceIsRefusedAndEndsTheConversation) {
  BankModule().balance = 300;
  GetBankHandle().Mode = 0;
  BankHandle->AskWithdraw();
  AnswerText("301");
  EXPECT_TRUE(Sent(33).empty());
  EXPECT_EQ(NoticeTexts().back(), "您的存款不足");
  EXPECT_FALSE(BankHandle);
  // Exactly the balance is sent.
  GetBankHandle().AskWithdraw();
  AnswerText("300");
  const std::vector<std::string> sent = Sent(33);
  ASSERT_EQ(sent.size(), 1u);
  // 300 is 0x012C, which goes out as 2C 01 00 00 after the leading 1.
  EXPECT_EQ(sent[0].substr(0, 5), Raw({1, 0x2C, 1, 0, 0}));
}

TEST_F(BankTest, RemittanceSendsTheNameAfterTheCheckByteWithoutALength) {
  role().money = 1000;
  GetBankHandle().AskRemit();
  ASSERT_TRUE(ListTextInputForm);
  ListTextInputForm->Editor->SetText("");
  ListTextInputForm->Confirm();
  EXPECT_EQ(NoticeTexts().back(), "姓名不可为空白");
  GetBankHandle().AskRemit();
  ListTextInputForm->Editor->SetText("张三");
  ListTextInputForm->Confirm();
  AnswerNumber(1001);
  EXPECT_TRUE(Sent(33).empty());
  EXPECT_EQ(NoticeTexts().back(), "您的钱不够喔");
  EXPECT_TRUE(BankHandle) << "a refused remittance keeps the conversation";
  GetBankHandle().AskRemit();
  ListTextInputForm->Editor->SetText("张三");
  ListTextInputForm->Confirm();
  AnswerNumber(500);
  const std::vector<std::string> sent = Sent(33);
  ASSERT_EQ(sent.size(), 1u);
  // 500 is 0x01F4, which goes out as F4 01 00 00 after the leading 2.
  EXPECT_EQ(sent[0].substr(0, 5), Raw({2, 0xF4, 1, 0, 0}));
  // Leading byte and amount take 5 bytes, then come 4 more, the check byte and the name, 14 in
  // all. The name starts at byte 10 and has to be four bytes long, two for each character, so this
  // file's encoding matters.
  EXPECT_EQ(sent[0].size(), 5u + 4 + 1 + 4);
  EXPECT_EQ(sent[0].substr(10), "张三");
}

TEST_F(BankTest, StoringGroupsThePendingPiecesByKindByteInOrder) {
  role().money = 1000;
  HoldPieces({3, 3, 5, 3});
  OpenGrid();
  // One click gathers all four pieces, whatever their kind bytes, but asks about a single one:
  // item 40700 is 0x9EFC, sent low byte first, then value 1 as a word and kind byte 3.
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  const std::vector<std::string> asked = Sent(113);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], Raw({0xFC, 0x9E, 1, 0, 3}));
  EXPECT_EQ(BankModule().available, 4);
  BankModule().feePerPiece = 10;
  NQV_BankItemForm::StoreConfirmed(true, 4);
  // A group is a run of neighbours with the same kind byte. 3, 3, 5, 3 gives two of 3, one of 5
  // and one more of 3; the separate runs of 3 are not joined, since the pieces go out in the order
  // they are pending.
  EXPECT_EQ(StoreGroups(), (std::vector<std::pair<int, int>>{{3, 2}, {5, 1}, {3, 1}}));
  EXPECT_TRUE(BankHandle->PendingKinds.empty());
}

TEST_F(BankTest, StoringRefusalsSendNothing) {
  // A fee above the money empties the pending pieces.
  role().money = 39;
  HoldPieces({3, 3, 5, 3});
  OpenGrid();
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  Sent(113);
  BankModule().feePerPiece = 10;
  NQV_BankItemForm::StoreConfirmed(true, 4);
  EXPECT_TRUE(StoreGroups().empty());
  EXPECT_EQ(NoticeTexts().back(), "您的钱不够喔");
  EXPECT_TRUE(BankHandle->PendingKinds.empty());
}

TEST_F(BankTest, ARightClickOnAPieceHeldOnlyWithKindByte255SendsNothing) {
  HoldPieces({255});
  OpenGrid();
  // A marker value: a click that had counted the piece would have replaced the 7.
  BankModule().available = 7;
  Cell(0).RightMouseDown(kRightButton, 0, 0);
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_EQ(BankModule().available, 7);
  // The next click gathers afresh: the first click's piece is not pending twice.
  role().AddItem(kBankPiece, 1, 4, 0);
  // Paints the grid again so that cell 1 knows the piece just added.
  Frame();
  Cell(1).MouseDown(kLeftButton, 0, 0);
  // Each piece is listed once, and a piece with kind byte 255 can be pending next to another one
  // although it can't be stored by itself.
  EXPECT_EQ(BankHandle->PendingKinds, (std::vector<uint8_t>{4, 255}));
}

TEST_F(BankTest, TheBeltBagWithItemsOnItIsNotGathered) {
  role().AddItem(NQV_BankItemForm::kBeltBag, 1, 0, 0);
  // Anything in a pocket slot makes the belt bag count as loaded, and the click is then refused
  // before a fee is asked.
  role().pocket[0].id = kBankPiece;
  OpenGrid();
  Cell(0).MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(NoticeTexts().back(), "请先卸下霹雳腰包上的东西");
  EXPECT_TRUE(BankHandle->PendingKinds.empty());
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(BankTest, TheStoredListPagesPastItsEndByOneBlankPage) {
  GetBankHandle().SetRecords(std::vector<StoredItem>(20, StoredItem{kBankPiece, 2, 1, 0}));
  BankHandle->ShowStoredItems();
  NQV_BankListBox& list = *BankReceiveWindow->List;
  ASSERT_EQ(list.LineCount(), 20);
  // A step is 18 lines and isn't bound by the 20 lines there are: 36 and 54 both start past the
  // last one. First stops at 54, and one step back gives 36.
  const int32_t expected[] = {18, 36, 54, 54};
  for (int32_t first : expected) {
    list.ScrollDown();
    EXPECT_EQ(list.First, first);
  }
  list.ScrollUp();
  EXPECT_EQ(list.First, 36);
}

TEST_F(BankTest, StoredListClicksTakeOnePieceAtMostOncePerSecond) {
  // A record holds item, pieces, value and kind byte. The request repeats value 2 and kind byte 7,
  // which shows that the second record was taken, with 1 piece instead of its 5.
  GetBankHandle().SetRecords({{kBankPiece, 2, 1, 6}, {kBankPiece, 5, 2, 7}});
  BankHandle->ShowStoredItems();
  NQV_BankListBox& list = *BankReceiveWindow->List;
  const Point at = list.ScreenPos();
  const int32_t lineY = at.y + 10 + list.LineHeight() + 2;  // line 1
  wb_NowTime += 1000;
  list.MouseDown(kLeftButton, at.x + 22, lineY);
  // The second click comes 999 after the first and is refused. One more makes 1000 since the
  // first, and the third click goes through, so the wait counts from the last accepted click and a
  // refused one doesn't restart it.
  wb_NowTime += 999;
  list.MouseDown(kLeftButton, at.x + 22, lineY);
  std::vector<std::string> sent = Sent(34);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 8), Raw({1, 0xFC, 0x9E, 2, 0, 7, 1, 0}));
  // Off the lines, the line clicked before is taken again.
  wb_NowTime += 1;
  list.MouseDown(kLeftButton, at.x + 2, at.y + 2);
  EXPECT_EQ(Sent(34).size(), 1u);
}

// With portableBank set, the bank depends on the item still being held. Once a frame has run
// without it, the conversation is over and the flag is back to 0.
TEST_F(BankTest, TheBankClosesWhenThePortableBankItemIsGone) {
  role().AddItem(kPortableBank, 1, 0, 0);
  GetOwnMan()->portableBank = 1;
  OpenGrid();
  EXPECT_TRUE(BankHandle);
  role().RemoveItem(kPortableBank, 1, 0, 0);
  Frame();
  EXPECT_EQ(NoticeTexts().back(), "方便袋随身钱庄已损坏");
  EXPECT_FALSE(BankHandle);
  EXPECT_EQ(GetOwnMan()->portableBank, 0);
  MenuHandler->Tick();
  EXPECT_FALSE(MenuHandler->IsRegistered(BankItemWindow.get()));
}

TEST_F(BankTest, PortableMenuOptionsRunTheServicesAndCloseTheMenu) {
  OpenPortableBankMenu();
  Tmev_VIBank& menu = *PortableBankMenu;
  EXPECT_EQ(MenuHandler->Modal, &menu);
  // Between two options nothing happens.
  menu.MouseDown(kLeftButton, menu.Left + 85, menu.Top + 100 + 28 + 20);
  EXPECT_TRUE(PortableBankMenu);
  menu.MouseDown(kLeftButton, menu.Left + 85, menu.Top + 100 + 28 + 5);
  // The click has freed the menu, so the reference to it is dead from here on.
  EXPECT_FALSE(PortableBankMenu);
  EXPECT_EQ(Sent(35).size(), 1u);
  ASSERT_TRUE(BankHandle);
  EXPECT_EQ(BankHandle->Mode, 0);
}


TEST_F(BankTest, CancelledPromptsSendNothingAndKeepTheConversation) {
  role().money = 1000;
  BankModule().balance = 1000;
  GetBankHandle().AskDeposit();
  TextInputForm->TextEditor->SetText("5");
  // The text is a valid amount, so it is the cancel alone that keeps the request back.
  TextInputForm->Cancel();
  GetBankHandle().AskWithdraw();
  TextInputForm->TextEditor->SetText("5");
  TextInputForm->Cancel();
  GetBankHandle().AskRemit();
  ListTextInputForm->Editor->SetText("张三");
  ListTextInputForm->Confirm();
  CancelNumber();
  EXPECT_TRUE(Sent(33).empty());
  EXPECT_TRUE(BankHandle);
  // A remittance of exactly the money held is sent.
  GetBankHandle().AskRemit();
  ListTextInputForm->Editor->SetText("张三");
  ListTextInputForm->Confirm();
  AnswerNumber(1000);
  EXPECT_EQ(Sent(33).size(), 1u);
}

TEST_F(BankTest, ItemsThatMayNotBeStoredAreRefused) {
  struct Case {
    uint8_t itemClass;
    bool asked;
  };
  const Case cases[] = {{0, true}, {10, false}, {11, false}, {4, false}, {12, false}};
  for (const Case& c : cases) {
    // Gives each class an item of its own, such as 40720 for class 10, so that no definition
    // replaces another.
    const uint16_t id = uint16_t(40710 + c.itemClass);
    DefineItem(id, 20, c.itemClass);
    GetBankHandle().RequestStore(id, 2, 1);
    const std::vector<std::string> asked = Sent(113);
    if (c.asked) {
      EXPECT_EQ(asked, std::vector<std::string>{Raw({id & 0xFF, id >> 8, 2, 0, 1})});
      EXPECT_EQ(BankHandle->FeeItem, id);
    } else {
      EXPECT_TRUE(asked.empty()) << int(c.itemClass);
      EXPECT_EQ(NoticeTexts().back(), "此物品不可储存") << int(c.itemClass);
    }
  }
}

TEST_F(BankTest, ACancelledFeeQuestionStoresNothingAndEmptiesEveryPendingList) {
  HoldPieces({3, 5});
  NQV_BankItemForm& form = OpenGrid();
  Cell(0).MouseDown(kLeftButton, 0, 0);
  ASSERT_EQ(BankHandle->PendingItems.size(), 2u);
  // Clears the modal window so that the last check proves that the answer puts the grid back in
  // front, even after a cancel.
  MenuHandler->SetModal(0, nullptr);
  NQV_BankItemForm::StoreConfirmed(false, 2);
  EXPECT_TRUE(StoreGroups().empty());
  EXPECT_TRUE(BankHandle->PendingItems.empty());
  EXPECT_TRUE(BankHandle->PendingValues.empty());
  EXPECT_TRUE(BankHandle->PendingKinds.empty());
  EXPECT_EQ(MenuHandler->Modal, &form);
}

TEST_F(BankTest, TakingALineWithoutARecordSendsNothing) {
  GetBankHandle().SetRecords({{0, 4, 1, 1}, {kBankPiece, 4, 2, 7}});
  for (int32_t line : {-1, 0, 2, 1000}) BankHandle->TakeOne(line);
  EXPECT_TRUE(Sent(34).empty());
  BankHandle->TakeOne(1);
  EXPECT_EQ(Sent(34).size(), 1u);
}

TEST_F(BankTest, TheQuantityPromptTakesBackTheRightClickedLine) {
  GetBankHandle().SetRecords({{kBankPiece, 9, 1, 6}, {kBankPiece, 9, 2, 7}});
  BankHandle->ShowStoredItems();
  NQV_BankListBox& list = *BankReceiveWindow->List;
  const Point at = list.ScreenPos();
  const int32_t lineY = at.y + 10 + list.LineHeight() + 2;  // line 1
  // 65536 is one more than the two-byte piece field can carry and would arrive there as 0, which
  // is refused as well. Every way out of the prompt, sent or not, has to switch PopupOn back on
  // and make the list's window modal again.
  struct Case {
    bool onLine, confirmed;
    int32_t pieces;
    bool sent;
  };
  const Case cases[] = {{true, true, 3, true},
                        {true, true, 65536, false},
                        {true, true, 0, false},
                        {true, false, 3, false},
                        // Off the lines the prompt names no record; the list still recovers.
                        {false, true, 3, false}};
  for (const Case& c : cases) {
    list.RightMouseDown(kRightButton, c.onLine ? at.x + 22 : at.x + 2, c.onLine ? lineY : at.y + 2);
    EXPECT_FALSE(list.PopupOn);
    // Without this the modal check at the end could pass on a window left over from before the
    // answer.
    MenuHandler->SetModal(0, nullptr);
    if (c.confirmed) {
      AnswerNumber(c.pieces);
    } else {
      CancelNumber();
    }
    const std::vector<std::string> sent = Sent(34);
    if (c.sent) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].substr(0, 8), Raw({1, 0xFC, 0x9E, 2, 0, 7, 3, 0}));
    } else {
      EXPECT_TRUE(sent.empty()) << c.pieces << " " << c.onLine << c.confirmed;
    }
    EXPECT_TRUE(list.PopupOn);
    EXPECT_EQ(MenuHandler->Modal, BankReceiveWindow.get());
  }
}

TEST_F(BankTest, AnEmptyStoredListIsToldAndNotShown) {
  GetBankHandle().SetRecords({});
  BankHandle->ShowStoredItems();
  EXPECT_EQ(NoticeTexts().back(), "您没有任何物品");
  // The window exists all the same, so its pointer doesn't tell whether the list is shown.
  EXPECT_FALSE(BankReceiveWindow->Visible);
  EXPECT_FALSE(MenuHandler->IsRegistered(BankReceiveWindow.get()));
}

TEST_F(BankTest, GridCellsFollowTheTabAndItsScrollRow) {
  // Bag 2 with 30 slots (last row 5), bag 3 with 21 (last row 4), bag 1 empty (last row 0).
  role().bagLen[2] = 30;
  // bagLen was raised by hand, so the slots it now covers are blanked before one of them is
  // filled.
  for (int32_t i = 0; i < 30; ++i) role().bags[2][size_t(i)] = ItemSlot{};
  role().bags[2][26].id = kBankPiece;
  role().bags[2][26].value = 9;
  role().bags[2][26].variant = 4;
  for (int32_t i = 0; i < 21; ++i) role().AddItem(kBankPiece, 1, 3, 0);
  GetBankHandle().ShowItemForm();
  NQV_BankItemForm& form = *BankItemWindow;
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(form.LastRow[1], 0);
  EXPECT_EQ(form.LastRow[2], 5);
  EXPECT_EQ(form.LastRow[3], 4);
  form.TabClicked(2);
  form.ScrollBar->SetPosition(3);
  form.ScrollBar->OnChange();
  EXPECT_EQ(form.FirstRow[2], 3);
  // With five cells to a row, scroll row 3 and grid row 2 give slot (3 + 2) * 5 + 1 = 26.
  EXPECT_EQ(form.SlotOf(1, 2), 26);
  Frame();
  // Cell 11 is column 1 of grid row 2 and, after the frame, stands for slot 26. Its value 9 goes
  // out as a word and its variant 4 as the kind byte.
  Cell(2 * 5 + 1).MouseDown(kLeftButton, 0, 0);
  EXPECT_EQ(Sent(113), std::vector<std::string>{Raw({0xFC, 0x9E, 9, 0, 4})});
}

TEST_F(BankTest, OnlyTheGridsCloseButtonForgetsThePortableBank) {
  role().AddItem(kPortableBank, 1, 0, 0);
  GetOwnMan()->portableBank = 1;
  OpenGrid();
  CloseBank();
  EXPECT_EQ(GetOwnMan()->portableBank, 1);
  EXPECT_FALSE(BankHandle);
  EXPECT_FALSE(BankItemWindow) << "the conversation's windows go with it";
  EXPECT_FALSE(BankReceiveWindow);
  // The windows are new ones here; a form reference kept from the first opening would be dead.
  OpenGrid();
  BankItemWindow->CloseClicked();
  EXPECT_EQ(GetOwnMan()->portableBank, 0);
  EXPECT_FALSE(BankHandle);
}

TEST_F(BankTest, ThePortableMenuStaysWhenTheRequestRateRefusesItemServices) {
  for (int32_t option : {2, 3}) {
    OpenPortableBankMenu();
    Tmev_VIBank& menu = *PortableBankMenu;
    const int32_t x = menu.Left + 85, y = menu.Top + 100 + 28 * option + 5;
    // Each call uses up part of the request allowance, and after five the menu's click is refused.
    // It goes through once the clock has moved on by 1001.
    for (int i = 0; i < 5; ++i) role().CanSendRequest();
    menu.MouseDown(kLeftButton, x, y);
    EXPECT_TRUE(PortableBankMenu) << option;
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_FALSE(BankHandle);
    wb_NowTime += 1001;
    menu.MouseDown(kLeftButton, x, y);
    EXPECT_FALSE(PortableBankMenu) << option;
    EXPECT_TRUE(BankHandle) << option;
    // Ends the conversation and drops its requests so that the next option is tested from the same
    // start.
    FreeBankHandle();
    TakeRequests();
  }
}

}  // namespace
