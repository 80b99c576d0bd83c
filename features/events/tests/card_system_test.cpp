// The card collection: the set file's text fields, the bonus lines, counting by the set's id,
// filing a card, claiming a reward and searching.
#include "features/events/card_system.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/scroll_list_box.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/tests/compose_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Stands in for the port's card flags with two sets that a test changes while the window is open,
// so the next query sees the new state.
struct CardFlags final : ShellPort {
  bool HasCard(int32_t setId, int32_t slot) const override {
    // The flag number is (setId - 1) * 16 + slot, with slots counted from 1: set 7, slot 2 is 6 *
    // 16 + 2 = 98. The tests below build their flags with the same sum.
    return cards.count((setId - 1) * 16 + slot) != 0;
  }
  bool IsCardSetClaimed(int32_t setId) const override { return claimed.count(setId) != 0; }
  std::set<int32_t> cards, claimed;
};

// A length byte followed by the text, zero-filled to capacity, so the field takes capacity + 1
// bytes. The text must fit, because capacity - text.size() is unsigned and would wrap.
std::string Text(const std::string& text, size_t capacity) {
  Bytes b;
  b.U8(uint8_t(text.size())).Raw(text).Zeros(capacity - text.size());
  return b.str();
}

// Builds one set of 407 bytes: id, name, 14 card ids, two reward item and count pairs, money and
// description, all as text fields.
std::string SetRecord(const std::string& id, const std::string& name,
                      std::vector<std::string> cards, const std::string& money = "0") {
  std::string r = Text(id, 5) + Text(name, 20);
  // Missing cards become empty fields, so the reward fields that follow keep their offsets however
  // few cards a test names.
  cards.resize(14);
  for (const std::string& card : cards) r += Text(card, 10);
  r += Text("601", 10) + Text("2", 10) + Text("", 10) + Text("", 10) + Text(money, 20);
  return r + Text("a set", 160);
}

class CardSystemTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    flags_ = &LayerAnswer<ShellPort>(std::make_unique<CardFlags>());
    // The names become "Card16101" and so on; the notices and the search below depend on them.
    for (uint16_t id : {16101, 16102, 16103}) Define(id, 44).SetName("Card" + std::to_string(id));
  }
  void TearDown() override {
    CardSystem.Free();
    ComposeTest::TearDown();
  }
  // The header is a zero word and the record count. Without bonuses no second file is written.
  void WriteSets(const std::vector<std::string>& records, const std::string& bonuses = {}) {
    std::string body;
    for (const std::string& r : records) body += r;
    dir_.Write("dat/Zqicard1.dat", Bytes().U16(0).U16(uint16_t(records.size())).str() + body);
    if (!bonuses.empty()) dir_.Write("dat/Zqicard2.dat", bonuses);
  }
  CardFlags* flags_ = nullptr;
};

TEST_F(CardSystemTest, SetFieldsAreNumbersInTextAndBadNumbersReadZero) {
  WriteSets({SetRecord("3", "Dragons", {"16101", "x1", "70000", "16102"}, "-5")});
  const auto sets = ReadCardSets(dir_ / "dat/Zqicard1.dat");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].id, 3);
  EXPECT_EQ(sets[0].name, "Dragons");
  EXPECT_EQ(sets[0].cards[0], 16101);
  EXPECT_EQ(sets[0].cards[1], 0);  // not a number
  EXPECT_EQ(sets[0].cards[2], 0);  // beyond 16 bits
  EXPECT_EQ(sets[0].cards[3], 16102);
  EXPECT_EQ(sets[0].rewardItem1, 601);
  EXPECT_EQ(sets[0].rewardCount1, 2);
  EXPECT_EQ(sets[0].rewardMoney, 0u);
  EXPECT_EQ(sets[0].description, "a set");
  // The count announces two sets, but only 300 of the first one's 407 bytes are there, so no whole
  // record can be read.
  dir_.Write("dat/cut.dat", Bytes().U16(0).U16(2).str() + SetRecord("1", "A", {}).substr(0, 300));
  EXPECT_TRUE(ReadCardSets(dir_ / "dat/cut.dat").empty());
}

// The five numbers are the sets needed and two pairs of bonus kind and amount. A pair of zeros
// adds no text, and the count is padded to three places.
TEST_F(CardSystemTest, BonusLines) {
  EXPECT_EQ(BonusLine({5, 6, 10, 0, 0}), "完成  5套　臂力+10");
  EXPECT_EQ(BonusLine({12, 1, 100, 23, 3}), "完成 12套　最大精+100_抗一般毒+3");
}

// Set 7 is the first record, yet its flags are 97 and 98; counting by position in the file would
// look at 1 and 2 and miss them. Set 2 names no cards, so nothing is left to collect.
TEST_F(CardSystemTest, CountsUseTheSetIdAndAnEmptySetCountsAsCompleted) {
  WriteSets({SetRecord("7", "Seven", {"16101", "16102"}), SetRecord("2", "Empty", {})},
            Bytes().U16(0).U16(2).Zeros(2).U16(2).U8(6).U16(10).U8(0).U16(0)
                .Zeros(2).U16(1).U8(1).U16(5).U8(0).U16(0).str());
  OpenCardSystem();
  ASSERT_TRUE(CardSystem);
  TCard_System& window = *CardSystem;
  EXPECT_EQ(window.CountCompletedSets(), 1);  // the empty set
  // An incomplete set shows its cards filed and needed after the name; once complete it shows the
  // name alone.
  EXPECT_EQ(window.GetSetLine(0), "Seven                   0/2");
  flags_->cards = {6 * 16 + 1, 6 * 16 + 2};
  EXPECT_EQ(window.CountCompletedSets(), 2);
  EXPECT_EQ(window.GetSetLine(0), "Seven");
  // The gold lines stop at the first that needs more, though a later one needs fewer.
  flags_->cards.clear();
  window.ShowRewards();
  window.Draw(*MenuHandler);
  EXPECT_EQ(window.BonusList->Lines,
            (Strings{"完成  2套　臂力+10", "完成  1套　最大精+5"}));
}

// Card 16101 fills slots 1 and 3 of set 4. The request ends in the set id as a low-first word, 04
// 00, and slot 03.
TEST_F(CardSystemTest, FilingAsksForTheHighestSlotAndClaimingChecksTheFlags) {
  WriteSets({SetRecord("4", "Four", {"16101", "16102", "16101"})});
  Give(16101);
  Give(16103);
  OpenCardSystem();
  TCard_System& window = *CardSystem;
  window.FillOwnedCards();
  ASSERT_EQ(window.OwnedCells[0]->ItemId, 16101);
  window.OwnedCells[0]->DblClick();
  ASSERT_TRUE(OKCancelForm->Visible);
  OKCancelForm->Confirm();
  EXPECT_EQ(Sent(), Strings{"0C 05 04 00 03"});
  window.OwnedCells[1]->DblClick();
  EXPECT_EQ(Notices(), Strings{"Card16103不属于Four"});
  ClearRecords();
  // Only slot 3 is flagged. The card is refused although slot 1 is still free, so the check looks
  // at the same highest slot as the request.
  flags_->cards = {3 * 16 + 3};
  window.OwnedCells[0]->DblClick();
  EXPECT_EQ(Notices(), Strings{"Card16101已经存在于Four中"});
  ClearRecords();
  window.ClaimReward();
  EXPECT_EQ(Notices(), Strings{"套卡尚未搜集完成"});
  ClearRecords();
  // Flags 49, 50 and 51 complete set 4, and the claim goes out with the set id only.
  flags_->cards = {3 * 16 + 1, 3 * 16 + 2, 3 * 16 + 3};
  window.ClaimReward();
  EXPECT_EQ(Sent(), Strings{"0C 04 04 00"});
  // The set stays complete here, so it is the claimed flag alone that stops the second request.
  flags_->claimed = {4};
  window.ClaimReward();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Strings{"奖励已经领过了"});
}

TEST_F(CardSystemTest, SearchingByCardNameAndSortingByIdHighestFirst) {
  WriteSets({SetRecord("1", "One", {"16101"}), SetRecord("2", "Two", {"16102", "16103"})});
  for (uint16_t id : {16101, 16103, 16102}) Give(id);
  OpenCardSystem();
  TCard_System& window = *CardSystem;
  // The lower-case text finds "Card16103", so case does not matter. LineMap holds indexes into the
  // sets, and 1 is the second set.
  window.SearchEditor->SetText("card16103");
  window.SearchSets();
  EXPECT_EQ(window.LineMap, (std::vector<size_t>{1}));
  window.SearchEditor->SetText("nothing");
  window.SearchSets();
  EXPECT_EQ(Notices(), Strings{"找不到需要nothing的套组"});
  // A search without a hit leaves both sets listed instead of an empty list.
  EXPECT_EQ(window.LineMap.size(), 2u);
  window.FillOwnedCards();
  window.SortCards();
  // The cells are filled again after sorting, and only then are they compared with the new order.
  window.FillOwnedCards();
  EXPECT_EQ(window.OwnedCells[0]->ItemId, 16103);
  EXPECT_EQ(window.OwnedCells[2]->ItemId, 16101);
}

}  // namespace
