// The strongbox's access-code dialog and its withdrawal list, and the storage window in both
// variants with the porter.
#include "windows/items/storage_form.h"

#include <gtest/gtest.h>

#include "base/now_time.h"
#include "net/msg_sender.h"
#include "ui/vorn_scroll.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/store_lists.h"
#include "windows/items/strongbox_dialog.h"
#include "windows/tests/store_fixture.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/store_states.h"

namespace {

// Drives the strongbox dialog, its withdrawal list and the two storage windows through their
// handlers, then compares the exact request bytes and the notices. A strongbox order runs in
// steps: a press on a picture gathers groups of pieces and asks the fee, the test supplies the
// answer through FeeAnswered, then come the typed number, where one is asked, and the yes or no
// question. TakeRequests empties the list it returns, while NoticeTexts keeps growing through a
// test. The porter tests work on state held by HighLevelSkillController, and closing the window
// either ends the hire or confirms it.
constexpr uint16_t kGoods = 30001;

class StrongBoxTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    StrongBoxValues();
  }
  // Runs one dialog from opening to confirmation; confirming closes it, so each call opens it
  // again.
  void Confirm(uint8_t mode, const std::string& code) {
    OpenStrongBoxDialog(mode);
    StrongBoxDialog->CodeEditor->SetText(code);
    StrongBoxDialog->Confirm();
  }
};

// The third byte is the length of the code: "abc" goes as 3, 'a', 'b', 'c', and an empty code is
// still sent, as a lone 0.
TEST_F(StrongBoxTest, ApplyAndReleaseSendTheCodeWithItsLength) {
  Confirm(Tmev_ApplyStrongBox::kApply, "abc");
  Confirm(Tmev_ApplyStrongBox::kApply, "");
  Confirm(Tmev_ApplyStrongBox::kRelease, "xy");
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Raw({153, 36, 3, 'a', 'b', 'c'}), Raw({153, 36, 0}),
                                      Raw({153, 44, 2, 'x', 'y'})}));
  EXPECT_FALSE(StrongBoxDialog);
}

TEST_F(StrongBoxTest, WithdrawingOnePieceTellsBeforeItAsks) {
  // 1234 is 0x04D2 and goes low byte first as D2 04; after it come the value 0 in two bytes, the
  // 2, and the number of pieces.
  StrongBoxList->entries = {{1234, 0, 2, 5, "gold"}};
  StrongBoxList->chosenEntry = 0;
  Confirm(Tmev_ApplyStrongBox::kWithdrawOne, "x");
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"已成功提领出:gold"});
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({153, 38, 1, 'x', 0xD2, 0x04, 0, 0, 2, 1})});
  // The single withdrawal sent 1 although the entry holds 5; the counted one takes its number from
  // quantity.
  StrongBoxList->quantity = 4;
  Confirm(Tmev_ApplyStrongBox::kWithdrawCount, "x");
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({153, 38, 1, 'x', 0xD2, 0x04, 0, 0, 2, 4})});
}

TEST_F(StrongBoxTest, CancellingAWithdrawalHandsTheListBack) {
  // Turned off beforehand, so that the later true shows that closing the dialog set it.
  SelectionList->HoverHighlight = false;
  OpenStrongBoxDialog(Tmev_ApplyStrongBox::kWithdrawOne);
  EXPECT_EQ(MenuHandler->Modal, StrongBoxDialog.get());
  StrongBoxDialog->CloseForm();
  EXPECT_EQ(MenuHandler->Modal, SelectionList.get());
  EXPECT_TRUE(SelectionList->HoverHighlight);
  // Applying does not come from the list, so closing leaves no modal window behind.
  OpenStrongBoxDialog(Tmev_ApplyStrongBox::kApply);
  StrongBoxDialog->CloseForm();
  EXPECT_EQ(MenuHandler->Modal, nullptr);
  EXPECT_TRUE(TakeRequests().empty());
}

// Entries without pieces show no line; a line still withdraws its own entry.
TEST_F(StrongBoxTest, ListLinesKeepTheirEntries) {
  StrongBoxList->entries = {{1000, 0, 1, 0, "none"}, {1234, 7, 2, 300, "gold"}};
  ShowStrongBoxList();
  TVorn_Form& list = *SelectionList;
  ASSERT_EQ(list.Lines.size(), 1u);
  EXPECT_EQ(list.Lines[0], "gold" + std::string(20, ' ') + "x 300");
  EXPECT_FALSE(list.CloseOnChoose);
  list.OnChoose(1);
  EXPECT_EQ(StrongBoxList->chosenEntry, 1);
  EXPECT_EQ(StrongBoxDialog->Mode, Tmev_ApplyStrongBox::kWithdrawOne);
  EXPECT_FALSE(list.HoverHighlight);
  list.OnChoose(2);  // past the lines: no entry
  // The earlier choice of entry 1 is dropped, so it cannot be withdrawn by a press past the lines.
  EXPECT_EQ(StrongBoxList->chosenEntry, -1);
}

// The quantity travels in one byte: the prompt offers at most 255 and more is refused.
TEST_F(StrongBoxTest, QuantityPromptTopsAtOneByte) {
  StrongBoxList->entries = {{1234, 7, 2, 300, "gold"}};
  ShowStrongBoxList();
  SelectionList->OnRightChoose(1);
  EXPECT_EQ(TextInputForm->Prompt, "您将提领gold  请输入数量 1..255");
  // The entry holds 300, so 256 is refused because of the byte and not for want of pieces.
  AnswerNumber(256);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"您没有那么多 gold 请重新输入"});
  EXPECT_FALSE(StrongBoxDialog);
  EXPECT_TRUE(SelectionList->HoverHighlight);
  SelectionList->OnRightChoose(1);
  CancelNumber();
  EXPECT_FALSE(StrongBoxDialog);
  EXPECT_TRUE(SelectionList->HoverHighlight);
  SelectionList->OnRightChoose(1);
  AnswerNumber(3);
  ASSERT_TRUE(StrongBoxDialog);
  EXPECT_EQ(StrongBoxDialog->Mode, Tmev_ApplyStrongBox::kWithdrawCount);
  EXPECT_EQ(StrongBoxList->quantity, 3);
}

class StorageTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    DefineItem(kGoods);
    // The money bounds the fee tests: 300 pieces at 1 can be paid, three at 500 cannot.
    role().money = 1000;
  }
  // Pieces of the goods in bag 3, one per slot, with the count byte.
  void AddPieces(int32_t n, uint8_t countByte) {
    // n decides how many pieces are added; countByte is a property of each piece, and pieces that
    // differ in it fall into different groups.
    for (int32_t i = 0; i < n; ++i) role().AddItem(kGoods, 0, countByte, 0);
  }
  // The cast skips children of other types before column and row are compared. A missing cell
  // throws, which fails the test at once instead of handing back a null.
  static Tmev_ItemImageForStrongBox& Picture(Tmev_SaveStuffForm& window, int32_t c, int32_t r) {
    for (int32_t i = 0; i < window.Children.Count(); ++i) {
      auto* picture = dynamic_cast<Tmev_ItemImageForStrongBox*>(window.Children.Get(i));
      if (picture && picture->Column == c && picture->Row == r) return *picture;
    }
    throw std::logic_error("no picture");
  }
  Tmev_SaveStuffForm& Open(uint8_t porterMode = 0) {
    OpenStorageWindow(porterMode);
    // The goods lie in bag 3, so its tab has to be shown before a picture can stand for them.
    StorageWindow->SelectTab(3);
    return *StorageWindow;
  }
  // The fee question answered: the window's order for the typed number.
  std::vector<std::string> StoreTyped(int32_t typed, int32_t fee = 10) {
    // Needs a press beforehand, which fills the groups that the typed number is shared over.
    StorageWindow->FeeAnswered(kGoods, fee);
    AnswerNumber(typed);
    AnswerQuestion(true);
    return TakeRequests();
  }
};

TEST_F(StorageTest, ScrollRangeFollowsTheUsedSlots) {
  // The last top row is the row of the last used slot, five slots to a row: 5 pieces give 0, and
  // the sixth starts row 1.
  AddPieces(5, 1);
  Tmev_SaveStuffForm& window = Open();
  EXPECT_EQ(window.TabLastTop[3], 0);
  AddPieces(1, 1);
  window.UpdateScrollRange();
  EXPECT_EQ(window.TabLastTop[3], 1);
}

TEST_F(StorageTest, TheBarsArrowAndThumbScrollTheBag) {
  // The 21st piece lies alone in row 4, which is therefore the last top row.
  AddPieces(21, 1);
  Tmev_SaveStuffForm& window = Open();
  Twb_ScrollBar& bar = *window.ScrollBar;
  const Point at = bar.ScreenPos();
  bar.MouseDown(0, at.x + 5, at.y + bar.Height - 5);  // the down arrow
  EXPECT_EQ(window.TabTop[3], 1);
  // ThumbOffset counts from 28 pixels below the top of the bar; the extra 1 lands inside the
  // thumb.
  const int32_t thumbY = at.y + 28 + bar.ThumbOffset + 1;
  bar.MouseDown(0, at.x + 1, thumbY);
  // Dragging by a whole bar height overshoots the end, so the top row has to stop at 4.
  bar.MouseDrag(0, at.x + 1, thumbY + bar.Height);
  bar.MouseUp(0, at.x + 1, thumbY + bar.Height);
  EXPECT_EQ(window.TabTop[3], 4);
}

TEST_F(StorageTest, EmptyAndQuickSlotPiecesAreIgnored) {
  AddPieces(1, 1);
  // State 20 makes this a piece that presses skip, while cell (1, 0) has no piece.
  role().bags[3][0].state = 20;
  Tmev_SaveStuffForm& window = Open();
  window.LeftPress(Picture(window, 0, 0), 0);
  window.LeftPress(Picture(window, 1, 0), 0);
  window.RightPress(Picture(window, 0, 0));
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(kit->notices.empty());
}

TEST_F(StorageTest, ALeftPressAsksTheFeeOfOnePiece) {
  AddPieces(1, 4);
  Tmev_SaveStuffForm& window = Open();
  window.LeftPress(Picture(window, 0, 0), 0);
  // 30001 is 0x7531 and goes as 31 75; the last byte is the piece's count byte, 4.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({153, 39, 0x31, 0x75, 0, 0, 4})});
  window.FeeAnswered(kGoods, 25);
  EXPECT_EQ(OKCancelForm->Prompt, "item30001 此物品储存的费用共要25元请问您愿意储存吗");
  AnswerQuestion(true);
  // The order repeats that record and adds how many pieces go: the 4 is still the count byte, the
  // 1 the number stored.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({153, 37, 0x31, 0x75, 0, 0, 4, 1})});
}

// The first group is used up before the second is touched: typed 5 takes the 3 pieces of count
// byte 2 and then 2 of count byte 1, while typed 2 stays in the first group and sends no empty
// second entry.
TEST_F(StorageTest, TheTypedNumberIsSharedOverTheGroups) {
  AddPieces(3, 2);
  AddPieces(4, 1);
  Tmev_SaveStuffForm& window = Open();
  window.RightPress(Picture(window, 0, 0));
  // The fee is asked with the lowest count byte.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({153, 39, 0x31, 0x75, 0, 0, 1})});
  EXPECT_EQ(window.StorePieces, 7);
  EXPECT_EQ(StoreTyped(5), std::vector<std::string>{
                               Raw({153, 37, 0x31, 0x75, 0, 0, 2, 3, 0x31, 0x75, 0, 0, 1, 2})});
  // The orders take nothing out of the bag here, so each new press gathers 3 and 4 pieces again.
  window.RightPress(Picture(window, 0, 0));
  TakeRequests();
  EXPECT_EQ(StoreTyped(2), std::vector<std::string>{Raw({153, 37, 0x31, 0x75, 0, 0, 2, 2})});
  // One piece left over for the second group still goes as an entry.
  window.RightPress(Picture(window, 0, 0));
  TakeRequests();
  EXPECT_EQ(StoreTyped(4), std::vector<std::string>{
                               Raw({153, 37, 0x31, 0x75, 0, 0, 2, 3, 0x31, 0x75, 0, 0, 1, 1})});
}

// Each order gathers its groups afresh: an earlier item does not mix into the next order.
TEST_F(StorageTest, EachOrderStartsWithEmptyGroups) {
  DefineItem(30002);
  AddPieces(2, 1);
  // Count byte 9 is above the first item's 1, so a lowest value carried over from the earlier
  // press would show as 1.
  role().AddItem(30002, 0, 9, 0);
  Tmev_SaveStuffForm& window = Open();
  window.RightPress(Picture(window, 0, 0));
  window.RightPress(Picture(window, 2, 0));
  EXPECT_EQ(window.LowestSub, 9);
  ASSERT_EQ(window.Groups.size(), 1u);
  EXPECT_EQ(window.Groups[0].id, 30002);
}

// Counts travel in one byte: a share above 255 goes as several entries.
TEST_F(StorageTest, ALargeShareGoesInEntriesOfAtMost255) {
  // 300 splits into 255 and 45. The fee of 1 keeps the total at 300, within the money of 1000; the
  // default fee of 10 would come to 3000.
  AddPieces(300, 1);
  Tmev_SaveStuffForm& window = Open();
  window.RightPress(Picture(window, 0, 0));
  TakeRequests();
  EXPECT_EQ(
      StoreTyped(300, 1),
      std::vector<std::string>{Raw({153, 37, 0x31, 0x75, 0, 0, 1, 255, 0x31, 0x75, 0, 0, 1, 45})});
}

TEST_F(StorageTest, QuantityRefusalsAndShortMoney) {
  AddPieces(3, 1);
  Tmev_SaveStuffForm& window = Open();
  window.RightPress(Picture(window, 0, 0));
  TakeRequests();
  window.FeeAnswered(kGoods, 500);
  AnswerNumber(4);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"您没有那么多 item30001 请重新输入"});
  window.FeeAnswered(kGoods, 500);
  AnswerNumber(0);
  // Zero brings up no question, and it adds no notice to the list checked below.
  EXPECT_FALSE(OKCancelForm->Visible);
  window.FeeAnswered(kGoods, 500);
  // The fee counts for each piece: 500 alone could be paid, but three pieces make 1500 against
  // 1000.
  AnswerNumber(3);
  AnswerQuestion(true);
  // The end of the hire's request tells "脚夫功能已取消" after the refusal.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"您没有那么多 item30001 请重新输入",
                                                     "您的钱不够喔", "脚夫功能已取消"}));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({158, 38})});
  // The refusal for money also closes the window, so the reference must not be used from here on.
  EXPECT_FALSE(StorageWindow);
}

TEST_F(StorageTest, CancellingTheQuestionClosesAPlainWindow) {
  AddPieces(1, 1);
  const int32_t windows = MenuHandler->WindowCount;
  Tmev_SaveStuffForm& window = Open();
  EXPECT_EQ(MenuHandler->WindowCount, windows + 1);
  window.LeftPress(Picture(window, 0, 0), 0);
  window.FeeAnswered(kGoods, 1);
  AnswerQuestion(false);
  EXPECT_FALSE(StorageWindow);
  // The window leaves the manager and its modal state before it is freed.
  EXPECT_EQ(MenuHandler->WindowCount, windows);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

// A picture draws an active piece (then it may be dragged) and shows its tip once the mouse
// rested on it longer than 400 ms; empty cells and inactive pieces stay locked.
TEST_F(StorageTest, PicturesDrawActivePiecesAndTipAfterTheDelay) {
  AddPieces(1, 4);
  AddPieces(1, 1);
  // Slot 1 shows in cell (1, 0), and cell (2, 0) has no piece; the loop below expects both
  // pictures to stay locked.
  role().bags[3][1].state = 16;  // inactive
  Tmev_SaveStuffForm& window = Open();
  Tmev_ItemImageForStrongBox& piece = Picture(window, 0, 0);
  piece.MouseEnter();
  // Exactly 400 ms is still too short; the next millisecond brings the tip.
  wb_NowTime += 400;
  piece.Paint();
  EXPECT_FALSE(piece.Locked);
  EXPECT_TRUE(kit->shown.empty());
  wb_NowTime += 1;
  piece.Paint();
  // The second paint must not show the tip again: one rest gives one tip.
  piece.Paint();
  ASSERT_EQ(kit->shown.size(), 1u);
  EXPECT_EQ(kit->shown[0].id, kGoods);
  EXPECT_EQ(kit->shown[0].count, 4);
  EXPECT_EQ(kit->shown[0].x, piece.ScreenPos().x);
  // Leaving ends the rest.
  piece.MouseEnter();
  piece.MouseLeave();
  wb_NowTime += 1000;
  piece.Paint();
  EXPECT_EQ(kit->shown.size(), 1u);
  for (const auto& [c, r] : {std::pair{1, 0}, std::pair{2, 0}}) {
    Tmev_ItemImageForStrongBox& other = Picture(window, c, r);
    other.MouseEnter();
    wb_NowTime += 1000;
    other.Paint();
    EXPECT_TRUE(other.Locked) << c;
  }
  EXPECT_EQ(kit->shown.size(), 1u);
  // One picture a cell of the 5 x 4 grid.
  int32_t pictures = 0;
  for (int32_t i = 0; i < window.Children.Count(); ++i) {
    pictures += dynamic_cast<Tmev_ItemImageForStrongBox*>(window.Children.Get(i)) != nullptr;
  }
  EXPECT_EQ(pictures, Tmev_SaveStuffForm::kColumns * Tmev_SaveStuffForm::kRows);
}

// The buttons are checked after each selection, so a tab left pressed from an earlier round fails
// the test.
TEST_F(StorageTest, SelectingATabPressesOnlyItsButton) {
  Tmev_SaveStuffForm& window = Open();
  for (int32_t tab = 1; tab <= Tmev_SaveStuffForm::kTabs; ++tab) {
    window.SelectTab(tab);
    for (int32_t t = 1; t <= Tmev_SaveStuffForm::kTabs; ++t) {
      EXPECT_EQ(window.Tabs[size_t(t - 1)]->Down, t == tab ? 1 : 0) << tab << " " << t;
    }
  }
}

class PorterTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    HighLevelSkillController.Create();
  }
  // Returns a reference into the controller, so a test can both set up the hire and read what the
  // window made of it.
  static AdvancedSkillState& Porter() { return HighLevelSkillController->resumable; }
};

TEST_F(PorterTest, AFourthKindIsRefusedAndRightPressesDoNothing) {
  AddPieces(2, 1);
  ChoosePorterStorage(1);
  Tmev_SaveStuffForm& window = *StorageWindow;
  window.SelectTab(3);
  // Three entries with other ids are taken, so the goods would be a fourth kind.
  Porter().autoWorkItems = {AutoWorkItem{1, 0, 0}, AutoWorkItem{2, 0, 0}, AutoWorkItem{3, 0, 0}};
  window.LeftPress(Picture(window, 0, 0), 0);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"脚夫要送物品已超过上限3个物品"});
  window.RightPress(Picture(window, 0, 0));
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(PorterTest, ClosingWithoutGoodsEndsTheHire) {
  // Kind 2 needs a strongbox of one's own; without it a notice comes up and no window opens.
  ChoosePorterStorage(2);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"你没有保险箱"});
  EXPECT_FALSE(StorageWindow);
  ChoosePorterStorage(1);
  EXPECT_EQ(Porter().autoWorkKind, 1);
  StorageWindow->CloseForm();
  // The end of the hire's request tells "脚夫功能已取消" before the window's own notice.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"你没有保险箱", "脚夫功能已取消",
                                                     "脚夫运送物品尚未设定完成 雇用失败"}));
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({158, 38})});
  EXPECT_EQ(Porter().autoWorkKind, 0);
  // The advanced-skill controller knows of a rented strongbox: the porter may carry there.
  HighLevelSkillController->strongBoxOwned = true;
  ChoosePorterStorage(2);
  EXPECT_EQ(Porter().autoWorkKind, 2);
  EXPECT_TRUE(StorageWindow);
}

TEST_F(PorterTest, AHandOverFillsAPorterEntry) {
  role().AddItem(kGoods, 7, 1, 0);
  role().money = 1100;
  ChoosePorterStorage(1);
  Tmev_SaveStuffForm& window = *StorageWindow;
  window.SelectTab(3);
  // A number that the press has to replace: the porter's load becomes 100 pieces, although the bag
  // was given one.
  window.StorePieces = 120;
  window.LeftPress(Picture(window, 0, 0), 0);
  EXPECT_EQ(window.StorePieces, 100);
  // Drops what the press sent, so that the list read below holds the hand-over alone.
  TakeRequests();
  window.FeeAnswered(kGoods, 1);
  EXPECT_EQ(OKCancelForm->Prompt, "item30001请问您愿意储存吗");
  AnswerQuestion(true);
  EXPECT_EQ(Porter().autoWorkItems[0].itemId, kGoods);
  EXPECT_EQ(Porter().autoWorkItems[0].value, 7);
  EXPECT_EQ(Porter().autoWorkStart, 100000u);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"脚夫正在帮你存放东西"});
  // 100 pieces go to the bank at once: [34][0][id][value][kind][count], then the sequence
  // value and check byte.
  const std::vector<std::string> sent = TakeRequests();
  ASSERT_EQ(sent.size(), 1u);
  // The count takes two bytes here, 100 and 0, unlike the single byte of a strongbox order.
  EXPECT_EQ(sent[0].substr(0, 9), Raw({34, 0, 0x31, 0x75, 7, 0, 1, 100, 0}));
  // With an entry filled, closing confirms the hire instead of ending it.
  window.CloseForm();
  EXPECT_EQ(NoticeTexts().back(), "脚夫运送物品设定完成 雇用成功");
}

// This window asks no fee, so the question follows the left press at once, without FeeAnswered in
// between.
TEST_F(StorageTest, TheNpcVariantSendsTheListContext) {
  AddPieces(3, 2);
  AddPieces(4, 1);
  OpenStorageWindow2();
  Ttal_SaveStuffForm& window = *StorageWindow2;
  window.SelectTab(3);
  // The request carries the low byte of the context: 0x109 goes as 9.
  SelectionList->Context = 0x109;
  window.LeftPress(Picture(window, 0, 0), 0);
  EXPECT_EQ(OKCancelForm->Prompt, "item30001请问您愿意储存吗");
  AnswerQuestion(true);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({0x31, 0x79, 9, 0x31, 0x75, 0, 0, 2, 1, 0})});
  // A typed number is shared over the groups as in the strongbox variant.
  window.RightPress(Picture(window, 0, 0));
  AnswerNumber(5);
  AnswerQuestion(true);
  // Counts are two bytes wide in this request: 3, 0 from the first group and 2, 0 from the second
  // make up the typed 5.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0x31, 0x79, 9, 0x31, 0x75, 0, 0, 2, 3, 0,
                                                          0x31, 0x75, 0, 0, 1, 2, 0})});
  EXPECT_TRUE(StorageWindow2);
}

}  // namespace
