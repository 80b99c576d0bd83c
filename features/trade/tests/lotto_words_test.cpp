/*
 * Checks the exchange of word pieces for gifts and the swapping of pieces between two players.
 * Plain tests feed count arrays to the rule functions. Window tests pass answers in through a
 * TradePort, work the forms that appear and compare the exact request bytes that leave. Rows in
 * count arrays and windows start at 0 while words in answers and requests start at 1, so row 13 is
 * word 14. TakeRequests empties what it returns, so a comparison sees only what was sent since the
 * previous one.
 */
#include "features/trade/lotto_words.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/trade/b_combo_box.h"
#include "features/trade/b_label.h"
#include "features/trade/b_list_box.h"
#include "features/trade/change_gift_form.h"
#include "features/trade/change_word_form.h"
#include "features/trade/choose_word_form.h"
#include "features/trade/trade_answers.h"
#include "ui/add_button.h"
#include "ui/picture_label.h"
#include "ui/text_input_form.h"
#include "ui/wb_dialogs.h"
#include "windows/tests/store_fixture.h"
#include "world/ports/trade_port.h"

namespace {

// Builds counts by zero-based row. The braces after the array matter: rows a case does not name
// must hold 0.
WordCounts WordRows(std::initializer_list<std::pair<size_t, int32_t>> set) {
  WordCounts a{};
  for (auto [row, n] : set) a[row] = n;
  return a;
}

// Turns takes into pairs of one-based word and pieces, in the order they were taken. A missing
// result becomes the same empty list as a take of nothing, which is how the table of takes writes
// a refusal.
std::vector<std::pair<int, int>> TakenWords(const std::optional<std::vector<WordTake>>& takes) {
  std::vector<std::pair<int, int>> words;
  if (takes)
    for (const WordTake& t : *takes) words.emplace_back(t.row + 1, t.pieces);
  return words;
}

TEST(LottoWordsTest, RulesOfTheGifts) {
  WordCounts all{};
  for (size_t r = 0; r < kSequenceWords; ++r) all[r] = 1;
  WordCounts six = all;
  // One of every sequence word plus two more of rows 0, 3 and 13 is just enough for gift 0. The
  // variant named five lacks one piece at row 13 and must be refused.
  six[0] = 3;
  six[3] = 3;
  six[13] = 3;
  WordCounts five = six;
  five[13] = 2;
  struct Case {
    int32_t gift;
    WordCounts a;
    bool allowed;
  };
  // Accepted and refused rows sit close together to mark each border. Gift 6 fits four pieces of
  // row 3 plus two more of any sequence row shown, so 4 + 5 passes while 5 alone or 2 + 9 fails.
  // Gifts 7 and 8 want five neighbouring rows; the run may wrap from 13 to 0, but 12, 13, 1, 2, 3
  // has a gap at 0. Gift 9 wants four different words, gift 10 four pieces of whatever mix, and
  // row 16 does not count towards it. Gift 18 looks at row 21 only.
  const Case cases[] = {
      {0, six, true},
      {0, five, false},
      {1, all, true},
      {1, WordRows({{0, 5}}), false},
      {2, WordRows({{5, 1}, {6, 1}, {12, 1}, {13, 1}}), true},
      {3, WordRows({{5, 1}, {6, 1}, {12, 1}}), false},
      {2, WordRows({{6, 1}, {12, 1}, {13, 1}}), false},
      {6, WordRows({{3, 6}}), true},
      {6, WordRows({{3, 4}, {0, 5}}), true},
      {6, WordRows({{3, 5}}), false},
      {6, WordRows({{3, 2}, {0, 9}}), false},
      {7, WordRows({{11, 1}, {12, 1}, {13, 1}, {0, 1}, {1, 1}}), true},
      {8, WordRows({{12, 1}, {13, 1}, {1, 1}, {2, 1}, {3, 1}}), false},
      {7, WordRows({{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}), true},
      {9, WordRows({{4, 10}}), false},
      {9, WordRows({{0, 1}, {4, 1}, {8, 1}, {13, 1}}), true},
      {10, WordRows({{4, 10}}), true},
      {10, WordRows({{4, 3}, {16, 9}}), false},
      {11, WordRows({{14, 1}}), true},
      {18, WordRows({{21, 1}}), true},
      {18, WordRows({{20, 1}}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(CanExchange(c.gift, c.a), c.allowed) << c.gift;
}

TEST(LottoWordsTest, WhatAnExchangeTakes) {
  WordCounts six{};
  for (size_t r = 0; r < kSequenceWords; ++r) six[r] = 1;
  six[0] = six[3] = six[13] = 3;
  std::vector<std::pair<int, int>> gift0;
  for (int w = 1; w <= 14; ++w) gift0.emplace_back(w, 1);
  // The extra pieces follow the fourteen singles as entries of their own and are not merged with
  // them, so the order of this list is part of the check.
  gift0.insert(gift0.end(), {{1, 2}, {4, 2}, {14, 2}});
  struct Case {
    int32_t tag;
    WordCounts a;
    std::vector<std::pair<int, int>> words;  // empty: nothing is sent
  };
  // Surplus pieces stay behind. Seven of row 3 give up six for gift 6, and five different words
  // give up the lowest four for gift 9. Gift 10 takes from the lowest row upwards until it has
  // four pieces: 1 + 2 + 1 out of 1, 2 and 3. Tag 103 takes the four words of gift 3, while tag
  // 106 takes nothing from the same counts.
  const Case cases[] = {
      {0, six, gift0},
      {6, WordRows({{3, 4}, {0, 5}}), {{4, 4}, {1, 2}}},
      {6, WordRows({{3, 7}}), {{4, 6}}},
      {7,
       WordRows({{11, 1}, {12, 1}, {13, 1}, {0, 1}, {1, 1}}),
       {{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}}},
      {9, WordRows({{1, 2}, {4, 1}, {8, 1}, {9, 1}, {13, 1}}), {{2, 1}, {5, 1}, {9, 1}, {10, 1}}},
      {10, WordRows({{4, 10}}), {{5, 4}}},
      {10, WordRows({{1, 1}, {2, 2}, {3, 3}}), {{2, 1}, {3, 2}, {4, 1}}},
      {103, WordRows({{5, 1}, {6, 1}, {12, 1}, {13, 1}}), {{6, 1}, {7, 1}, {13, 1}, {14, 1}}},
      {15, WordRows({{18, 2}}), {{19, 1}}},
      {9, WordRows({{4, 10}}), {}},
      {106, WordRows({{5, 1}, {6, 1}, {12, 1}, {13, 1}}), {}},
      {0, WordRows({{0, 1}}), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(TakenWords(TakeForGift(c.tag, c.a)), c.words) << c.tag;
  EXPECT_EQ(GiftCode(0), 1);
  // Gift 3 yields 0 here; its request carries a code that depends on the chosen tool, as the
  // golden tools test shows with 13.
  EXPECT_EQ(GiftCode(3), 0);
  EXPECT_EQ(GiftCode(8), 24);
  EXPECT_EQ(GiftCode(9), 8);
  EXPECT_EQ(GiftCode(18), 23);
  EXPECT_EQ(GiftCode(105), 15);
  // A record is the one-based word followed by the count, low byte first: row 14 with 0x102 pieces
  // becomes 0F 02 01. The length 6 is given because the zero byte would otherwise end the literal
  // early.
  EXPECT_EQ(WordRecords({{1, 3}, {14, 0x102}}), std::string("\x02\x03\x00\x0F\x02\x01", 6));
}

class LottoWordWindowsTest : public StoreWindowTest {
 protected:
  void SetUp() override {
    StoreWindowTest::SetUp();
    answers = MakeTradeAnswers();
  }
  TB_ChangeGiftForm& Gifts() { return *ChangeGiftForm; }
  // Leaves exactly these pieces put forward. The counts must be shown first: they reset every row,
  // and PutForward moves nothing from a row that holds nothing. The pairs use one-based words,
  // hence the minus one.
  void Allocate(std::initializer_list<std::pair<uint8_t, int>> pieces) {
    std::vector<LottoWord> words;
    for (auto [word, n] : pieces) words.push_back({word, uint16_t(n)});
    answers->ShowGiftCounts(words);
    for (auto [word, n] : pieces)
      for (int i = 0; i < n; ++i) Gifts().PutForward(word - 1);
  }
  std::unique_ptr<TradePort> answers;
};

TEST_F(LottoWordWindowsTest, CountsResetEveryRowAndPagesShowTheirRows) {
  // Words 0 and 23 name no row, so their nines must not turn up anywhere; word 3 lands in row 2
  // and word 20 in row 19.
  answers->ShowGiftCounts({{3, 5}, {20, 2}, {0, 9}, {23, 9}});
  ASSERT_TRUE(ChangeGiftForm);
  EXPECT_EQ(MenuHandler->Modal, ChangeGiftForm.get());
  for (size_t r = 0; r < kWordCount; ++r) {
    const std::string expect = r == 2 ? "5" : r == 19 ? "2" : "0";
    EXPECT_EQ(Gifts().Rows[r].count->Caption, expect) << r;
    EXPECT_EQ(Gifts().Rows[r].allocation->Caption, "0") << r;
  }
  EXPECT_TRUE(Gifts().Rows[6].word->Visible);
  EXPECT_FALSE(Gifts().Rows[7].word->Visible);
  EXPECT_FALSE(Gifts().HintLabel->Visible);
  Gifts().ShowPage(3);
  Gifts().NextPage();
  // Page 3 is the last one, so NextPage stays there. With seven rows to a page it holds row 21
  // alone.
  EXPECT_EQ(Gifts().Page, 3);
  for (size_t r = 0; r < kWordCount; ++r) EXPECT_EQ(Gifts().Rows[r].count->Visible, r == 21) << r;
  Gifts().PreviousPage();
  EXPECT_EQ(Gifts().Page, 2);
  // Putting forward and taking back move pieces; resetting brings them all back.
  Gifts().PutForward(2);
  Gifts().PutForward(0);  // none held
  // The button does the same as a direct call, its tag being the row. Two pieces have now moved: 5
  // becomes 3 held and 2 put forward.
  Gifts().Rows[2].putForward->OnTagClick(2, 0);
  EXPECT_EQ(Gifts().Count(2), 3);
  EXPECT_EQ(Gifts().Allocation(2), 2);
  Gifts().TakeBack(2);
  Gifts().TakeBack(0);
  EXPECT_EQ(Gifts().Allocation(0), 0);
  Gifts().ResetAllocations();
  EXPECT_EQ(Gifts().Count(2), 5);
  EXPECT_EQ(Gifts().Allocation(2), 0);
  // A top-up's word.
  answers->AddGiftWord(3);
  EXPECT_EQ(Gifts().Count(2), 6);
  EXPECT_EQ(NoticeTexts().back(), "储值成功，您得到一个「武」");
  answers->AddGiftWord(30);
  // Word 30 does not exist, so the list still holds only the notice for word 3.
  EXPECT_EQ(NoticeTexts().size(), 1u);
}

TEST_F(LottoWordWindowsTest, AnExchangeAsksThenSendsTheTakenWords) {
  Allocate({{1, 3},
            {2, 1},
            {3, 1},
            {4, 3},
            {5, 1},
            {6, 1},
            {7, 1},
            {8, 1},
            {9, 1},
            {10, 1},
            {11, 1},
            {12, 1},
            {13, 1},
            {14, 3}});
  Gifts().ChooseGift(0);
  AnswerQuestion(true);
  // The third byte is the gift code, 1 for gift 0. Three-byte records follow, singles first and
  // then the three pairs.
  std::string expected = Raw({0xA2, 2, 1});
  for (int w = 1; w <= 14; ++w) expected += Raw({w, 1, 0});
  expected += Raw({1, 2, 0, 4, 2, 0, 14, 2, 0});
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{expected});
  // Word 1 had three pieces forward; the single and the pair use them up.
  EXPECT_EQ(Gifts().Allocation(0), 0);
  // The lowered allocations stay until the next counts.
  Gifts().ChooseGift(1);
  EXPECT_EQ(NoticeTexts().back(), "兑换球数不足");
  EXPECT_TRUE(TakeRequests().empty());
  // A cancelled question sends nothing.
  Allocate({{15, 1}});
  Gifts().ChooseGift(11);
  AnswerQuestion(false);
  EXPECT_TRUE(TakeRequests().empty());
  // The refusal left the allocation untouched, so the same gift can be asked for again without
  // allocating anew.
  Gifts().ChooseGift(11);
  AnswerQuestion(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 2, 16, 15, 1, 0})});
}

TEST_F(LottoWordWindowsTest, TheGoldenToolsAskForATool) {
  Allocate({{6, 1}, {7, 1}, {13, 1}, {14, 1}});
  Gifts().ChooseGift(3);
  ASSERT_TRUE(ListTextInputForm);
  EXPECT_EQ(ListTextInputForm->Entries.size(), 6u);
  Gifts().ChooseGift(3);  // already asking: nothing more
  // The tool's name selects the code 13 in the request; the usual question still comes before
  // anything is sent.
  Gifts().ToolChosen(true, "黄金锄头");
  AnswerQuestion(true);
  EXPECT_EQ(TakeRequests(),
            std::vector<std::string>{Raw({0xA2, 2, 13, 6, 1, 0, 7, 1, 0, 13, 1, 0, 14, 1, 0})});
}

TEST_F(LottoWordWindowsTest, TheChosenWordIsSentAndTakenFromTheChoiceRow) {
  answers->ShowGiftCounts({{18, 2}});
  answers->ShowWordChooser();
  ASSERT_TRUE(ChooseWordForm);
  EXPECT_EQ(MenuHandler->Modal, ChooseWordForm.get());
  // Text that is not one of the words gives a notice and keeps the form open for another try.
  ChooseWordForm->Words->SetText("x");
  ChooseWordForm->Confirm();
  EXPECT_EQ(NoticeTexts().back(), "请选择所要的字");
  EXPECT_TRUE(ChooseWordForm);
  ChooseWordForm->Words->SetText("剑");
  ChooseWordForm->Confirm();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 3, 16})});
  // The choice is paid for with one piece of word 18, so 2 becomes 1.
  EXPECT_EQ(Gifts().Count(17), 1);
  EXPECT_FALSE(ChooseWordForm);
}

class WordTradeTest : public LottoWordWindowsTest {
 protected:
  // The base SetUp has to run first, as it creates the answers used here. The player then owns
  // five of word 2, one of word 15 and 500 money.
  void SetUp() override {
    LottoWordWindowsTest::SetUp();
    role().money = 500;
    answers->OpenSwapWindow("partner");
    answers->ShowOwnSwapWords({{2, 5}, {15, 1}});
  }
  TB_ChangeWordForm& Trade() { return *ChangeWordForm; }
  void Offer(int32_t line, int32_t n) {
    Trade().AskWordCount(line);
    AnswerNumber(n);
  }
};

TEST_F(WordTradeTest, OffersCarryEveryWordAboveZeroInOrder) {
  EXPECT_EQ(Trade().Sides[1].name->Caption, "partner");
  EXPECT_EQ(Trade().Sides[0].list->GetItem(1).Text, "下x 0");
  Offer(1, 3);
  EXPECT_EQ(Trade().Sides[0].list->GetItem(1).Text, "下x 3");
  Offer(14, 1);
  Offer(1, 0);
  // A request restates the whole offer rather than the change. Setting word 2 back to 0 therefore
  // drops it from the third request, and word 15 remains.
  EXPECT_EQ(TakeRequests(),
            (std::vector<std::string>{Raw({0xA2, 6, 2, 3, 0}), Raw({0xA2, 6, 2, 3, 0, 15, 1, 0}),
                                      Raw({0xA2, 6, 15, 1, 0})}));
  Offer(1, 6);
  EXPECT_EQ(NoticeTexts().back(), "数字已超过上限");
  EXPECT_TRUE(TakeRequests().empty());
  Trade().AskMoney();
  AnswerNumber(501);
  EXPECT_EQ(NoticeTexts().back(), "数字已超过上限");
  Trade().AskMoney();
  AnswerNumber(500);
  // Money travels as four bytes, low byte first: 500 is 0x1F4, so F4 01 00 00.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 11, 0xF4, 1, 0, 0})});
  EXPECT_EQ(Trade().Sides[0].money->Caption, "500");
}

// Counts come as 16 unsigned bits: an offer of all of a large count is sent whole; the first
// word's line offers too.
TEST_F(WordTradeTest, AnOfferAboveThirtyTwoThousandIsSentWhole) {
  EXPECT_EQ(Trade().Left, 150);
  EXPECT_EQ(Trade().Width, 500);
  EXPECT_EQ(Trade().Height, 399);
  answers->ShowOwnSwapWords({{1, 1}, {3, 40000}});
  Offer(0, 1);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 6, 1, 1, 0})});
  // Withdrawing word 1 keeps it out of the request compared below, and the request this causes is
  // thrown away.
  Offer(0, 0);
  TakeRequests();
  Offer(2, 40000);
  EXPECT_EQ(Trade().Sides[0].list->GetItem(2).Text, "武x 40000");
  // 40000 is 0x9C40, sent as 40 9C; a signed 16-bit count would have turned it negative.
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 6, 3, 0x40, 0x9C})});
}

TEST_F(WordTradeTest, AfterTheOwnConfirmTheOfferIsLocked) {
  Trade().Confirm(0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 7})});
  EXPECT_EQ(Trade().Sides[0].confirm->SourceRect.left, 70);
  EXPECT_TRUE(Trade().Sides[0].trade->Enabled);
  Trade().AskWordCount(1);
  Trade().AskMoney();
  // Neither question may open once the own side has confirmed, so the number prompt is not the
  // modal window.
  EXPECT_NE(MenuHandler->Modal, TextInputForm.get());
  Trade().Trade(0);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 8})});
  EXPECT_FALSE(Trade().Sides[0].trade->Enabled);
}

TEST_F(WordTradeTest, ThePartnersWordsAreRebuiltEachTimeAndTheLeaveCloses) {
  answers->ShowPartnerWords({{1, 4}, {22, 2}});
  answers->ShowPartnerWords({{22, 3}, {40, 1}});
  // Word 1 is absent from the second answer, so its earlier 4 falls back to 0 instead of
  // lingering.
  EXPECT_EQ(Trade().Sides[1].list->GetItem(0).Text, "天x 0");
  EXPECT_EQ(Trade().Sides[1].list->GetItem(21).Text, "千x 3");
  answers->ShowPartnerMoney(70);
  EXPECT_EQ(Trade().Sides[1].money->Caption, "70");
  answers->MarkConfirmed(false);
  answers->MarkPartnerConfirmedAgain();
  EXPECT_EQ(Trade().Sides[1].confirm->SourceRect.left, 70);
  EXPECT_EQ(Trade().Sides[1].trade->SourceRect.left, 70);
  Trade().CloseClicked();
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({0xA2, 9})});
  EXPECT_FALSE(answers->SwapWindowOpen());
}

}  // namespace
