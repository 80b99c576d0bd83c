// The wedding prize window: the copy of the bags, choosing and taking back prizes by pressing and
// releasing cells, the refused items, scrolling, and what OK and cancel send in both modes.
#include "features/society/weddings/wed_gift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "features/society/society_answers.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/tests/store_fixture.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint16_t kA = 100, kB = 101, kC = 102, kCard = 40386;

std::string Prize(uint16_t id, uint16_t value = 0, uint8_t kind = 0) {
  std::string bytes;
  AppendLe16(bytes, id);
  AppendLe16(bytes, value);
  return bytes + char(kind);
}

std::string Request(uint8_t sub, const std::string& cells) {
  return std::string{char(138), char(sub)} + cells;
}

class WedGiftTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    InstallSocietyAnswers();
    for (uint16_t id : {kA, kB, kC}) DefineItem(id, 20);  // bag 3
    DefineItem(kCard, 20);
    DefineItem(200, 5);      // bag 1
    DefineItem(201, 20, 4);  // a class never given away
    DefineItem(12020, 5);    // special gear
    DefineItem(24065, 5);
    DefineItem(300, 60);  // a kind of no bag here
  }
  // Puts the pieces into the own bag from slot 0.
  void Fill(int32_t bag, const std::vector<uint16_t>& ids, uint8_t state = 0) {
    for (size_t i = 0; i < ids.size(); ++i)
      role().bags[size_t(bag)][i] = {ids[i], uint16_t(i), 1, 1, state, 0};
    role().bagLen[size_t(bag)] = int32_t(ids.size());
  }
  static void Open(uint8_t mode, const std::string& payload = {}) {
    Reach<SocietyPort>().OpenWedGift(mode, payload);
  }
  static TVorn_WedGift& Window() { return *WedGift; }
  static TVorn_WedGiftImage& PrizeCell(int32_t n) { return *Window().PrizeCells[size_t(n)]; }
  static TVorn_WedImage& BagCell(int32_t column, int32_t row) {
    for (int32_t i = 0; i < Window().Children.Count(); ++i) {
      auto* cell = dynamic_cast<TVorn_WedImage*>(Window().Children.Get(i));
      if (cell && cell->Column == column && cell->Row == row) return *cell;
    }
    throw std::logic_error("no such bag cell");
  }
  // A press on the cell and its release over the target (nothing: over no widget).
  static void PressAndRelease(Twb_Image& cell, Twb_GrBasic* target) {
    cell.Paint();
    cell.MouseDown(kLeftButton, 0, 0);
    MenuHandler->ClearMouseOver();
    if (target) MenuHandler->ClaimMouseOver(target);
    cell.MouseUp(kLeftButton, 0, 0);
  }
  static std::vector<uint16_t> Prizes() {
    std::vector<uint16_t> ids;
    for (int32_t n = 0; n < 3; ++n) ids.push_back(PrizeCell(n).Item);
    return ids;
  }
  static std::string Asked() {
    return MenuHandler->Modal == OKCancelForm.get() ? OKCancelForm->Prompt : std::string();
  }
};

TEST(WedGiftKindTest, KindsGoToTheirBags) {
  const struct {
    uint8_t kind;
    int32_t bag;
  } cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {33, 3}, {34, 4},
               {35, 3}, {39, 3}, {40, 0}, {44, 0}, {45, 0}, {255, 0}};
  for (const auto& c : cases) EXPECT_EQ(WedGiftBagOfKind(c.kind), c.bag) << int(c.kind);
}

TEST_F(WedGiftTest, ChangingOldPrizesSendsOnlyWhenTheChoiceDiffers) {
  Fill(3, {kB});
  Open(2, Prize(kA, 7, 2) + Prize(0) + Prize(0));
  ASSERT_TRUE(WedGift);
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{kA, 0, 0}));
  EXPECT_EQ(Window().BagCount[3], 2);
  Window().TabClick(3);
  PressAndRelease(BagCell(0, 0), nullptr);  // B goes to the first empty cell
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{kA, kB, 0}));
  Window().ConfirmClick();
  EXPECT_EQ(TakeRequests(), Strings{Request(8, Prize(kA, 7, 2) + Prize(kB, 0, 1) + Prize(0))});
  EXPECT_FALSE(WedGift);
  EXPECT_TRUE(NoticeTexts().empty());

  Open(2, Prize(kA, 7, 2));
  Window().TabClick(3);
  PressAndRelease(PrizeCell(0), nullptr);  // A back into the bag copy
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, 0, 0}));
  const int32_t slot = 1;  // the old prize's place after B
  EXPECT_EQ(Window().ShownSlot(1, 0), slot);
  PressAndRelease(BagCell(1, 0), &PrizeCell(2));
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, 0, kA}));
  Window().ConfirmClick();
  EXPECT_TRUE(TakeRequests().empty());
}

TEST_F(WedGiftTest, AllPrizesTakenBackAndConfirmedSetsNoPrizes) {
  Open(2, Prize(kA) + Prize(kC));
  PressAndRelease(PrizeCell(0), nullptr);
  PressAndRelease(PrizeCell(1), nullptr);
  Window().ConfirmClick();
  EXPECT_EQ(Asked(), "确定结婚当天不送任何礼品给来宾？");
  AnswerQuestion(false);
  ASSERT_TRUE(WedGift);
  EXPECT_EQ(MenuHandler->Modal, &Window());
  EXPECT_TRUE(TakeRequests().empty());
  Window().ConfirmClick();
  AnswerQuestion(true);
  EXPECT_EQ(TakeRequests(), Strings{Request(3, std::string(15, '\0'))});
  EXPECT_FALSE(WedGift);
}

TEST_F(WedGiftTest, RefusedItemsStayInTheBag) {
  Fill(3, {kCard, 201, kC});
  Fill(1, {12020, 24065, 200});
  Open(1);
  Window().TabClick(3);
  for (int32_t column : {0, 1}) PressAndRelease(BagCell(column, 0), &PrizeCell(0));
  Window().TabClick(1);
  for (int32_t column : {0, 1}) PressAndRelease(BagCell(column, 0), nullptr);
  EXPECT_EQ(NoticeTexts(), Strings(4, "此物品不能当奖品"));
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, 0, 0}));
  PressAndRelease(BagCell(2, 0), &PrizeCell(1));
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, 200, 0}));
  EXPECT_EQ(Window().ShownSlot(2, 0), -1);  // it left the bag view
  PressAndRelease(BagCell(0, 0), nullptr);  // refused again, whichever cell it aims at
  Window().TabClick(3);
  PressAndRelease(BagCell(2, 0), &PrizeCell(1));  // a filled cell takes nothing
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, 200, 0}));
  Window().ConfirmClick();
  EXPECT_EQ(TakeRequests(), Strings{Request(3, Prize(0) + Prize(200, 2, 1) + Prize(0))});
}

TEST_F(WedGiftTest, OnlyFreeItemsShowAndTheBarScrollsByRowsOfFive) {
  std::vector<uint16_t> twelve(12, kA);
  Fill(3, twelve);
  role().bags[3][1].state = 0x80;  // marked for the shop: still free
  role().bags[3][2].state = 5;     // busy elsewhere
  role().bags[3][3].id = 47040;    // never shown in bag 3
  Open(1);
  Window().TabClick(3);
  EXPECT_EQ(Window().ScrollMax[3], 2);
  EXPECT_EQ(Window().ScrollMax[1], 0);
  EXPECT_EQ(Window().ScrollBar->Max, 2);
  EXPECT_EQ(Window().ShownSlot(1, 0), 1);
  EXPECT_EQ(Window().ShownSlot(2, 0), -1);
  EXPECT_EQ(Window().ShownSlot(3, 0), -1);
  Window().ScrollBar->SetPosition(2);
  Window().ScrollBar->OnChange();
  EXPECT_EQ(Window().ScrollRow[3], 2);
  EXPECT_EQ(Window().ShownSlot(1, 0), 11);
  EXPECT_EQ(Window().ShownSlot(2, 0), -1);  // past the bag
  Window().TabClick(1);
  EXPECT_EQ(Window().ScrollBar->Max, 0);
  Window().TabClick(3);
  EXPECT_EQ(Window().ScrollBar->Position, 2);
  EXPECT_EQ(role().bags[3][0].state, 0);  // the role's own bags never change
}

TEST_F(WedGiftTest, ClosingAfterABookingTellsOfTheInvitationCards) {
  Open(1);
  Window().CancelClick();
  EXPECT_EQ(Asked(), "确定结婚当天不送任何礼品给来宾？");
  AnswerQuestion(false);
  Window().CancelClick();
  AnswerQuestion(true);
  EXPECT_EQ(TakeRequests(), Strings{Request(3, std::string(15, '\0'))});
  EXPECT_EQ(NoticeTexts(), Strings{"收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友"});
  Open(2, Prize(kA));
  Window().CancelClick();
  EXPECT_FALSE(WedGift);
  EXPECT_EQ(NoticeTexts().size(), 1u);
}

TEST_F(WedGiftTest, AnOpenWindowKeepsItsChoiceWhenOldPrizesCome) {
  Fill(3, {kB});
  Open(1);
  Window().TabClick(3);
  PressAndRelease(BagCell(0, 0), nullptr);
  Open(2, Prize(kA) + Prize(kC));
  EXPECT_EQ(Window().Mode, 1);
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{kB, 0, 0}));
  Window().ConfirmClick();
  EXPECT_EQ(TakeRequests(), Strings{Request(3, Prize(kB, 0, 1) + Prize(0) + Prize(0))});
}

// In every bag a piece leaves the view as a prize and comes back when taken back.
TEST_F(WedGiftTest, APrizeTakenBackShowsAgainInItsOwnBag) {
  const struct {
    int32_t bag;
    uint16_t id;
    uint8_t kind;
  } cases[] = {{1, 400, 5}, {2, 401, 12}, {3, 402, 35}, {4, 403, 34}};
  for (const auto& c : cases) {
    DefineItem(c.id, c.kind);
    Fill(c.bag, {c.id});
    Open(1);
    Window().TabClick(c.bag);
    PressAndRelease(BagCell(0, 0), nullptr);
    EXPECT_EQ(Prizes(), (std::vector<uint16_t>{c.id, 0, 0})) << c.bag;
    EXPECT_EQ(Window().ShownSlot(0, 0), -1) << c.bag;
    PressAndRelease(PrizeCell(0), nullptr);
    EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, 0, 0})) << c.bag;
    EXPECT_EQ(Window().ShownSlot(0, 0), 0) << c.bag;
    Window().CloseWindow();
  }
}

// A full bag copy scrolled to its end: the rows past its 310 slots show nothing, not the next
// bag's pieces.
TEST_F(WedGiftTest, TheLastRowsOfAFullBagShowNothingPastIt) {
  Fill(1, std::vector<uint16_t>(320, 200));
  Fill(2, {200});
  Open(1);
  EXPECT_EQ(Window().BagCount[1], 310);
  EXPECT_EQ(Window().ScrollMax[1], 61);
  Window().ScrollBar->SetPosition(61);
  Window().ScrollBar->OnChange();
  EXPECT_EQ(Window().ShownSlot(4, 0), 309);
  for (int32_t row = 1; row < 4; ++row) EXPECT_EQ(Window().ShownSlot(0, row), -1) << row;
}

TEST_F(WedGiftTest, AnOldPrizeOfNoBagShowsNowhereYetCounts) {
  Open(2, Prize(300) + Prize(kA));
  EXPECT_EQ(Prizes(), (std::vector<uint16_t>{0, kA, 0}));
  for (int32_t bag = 1; bag <= 4; ++bag) EXPECT_EQ(Window().BagCount[bag], bag == 3 ? 1 : 0);
  Window().ConfirmClick();  // cells 0, A, 0 against 300, A, 0: 300 remains
  EXPECT_EQ(TakeRequests(), Strings{Request(8, Prize(0) + Prize(kA) + Prize(0))});
}

// Every cut of four records: whole records up to three are read, nothing past the end.
TEST_F(WedGiftTest, OldPrizesCutAtEveryLengthReadWholeRecordsOnly) {
  const std::string whole = Prize(kA, 1, 1) + Prize(kB, 2, 2) + Prize(kC, 3, 3) + Prize(kA);
  for (size_t n = 0; n <= whole.size(); ++n) {
    Open(2, whole.substr(0, n));
    const size_t records = std::min<size_t>(n / 5, 3);
    std::vector<uint16_t> expected{kA, kB, kC};
    for (size_t i = records; i < 3; ++i) expected[i] = 0;
    EXPECT_EQ(Prizes(), expected) << n;
    EXPECT_EQ(Window().BagCount[3], int32_t(records)) << n;
    Window().CancelClick();
    ASSERT_FALSE(WedGift) << n;
  }
}

}  // namespace
