// The shortcut refills of jing and energy: how many entries a refill takes, how its uses are
// grouped into requests, which pairs of an item count, and the page the bar shows afterwards;
// the emptying of one entry and one shown slot.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/item_table.h"
#include "world/ports/trade_port.h"
#include "world/tests/role_fixture.h"

namespace {

// The ids show up in the requests low byte first: 28101 is 0x6DC5 and is sent as C5 6D.
constexpr uint16_t kJingPill = 28101, kBigPill = 28102, kEnergyThenJing = 28103,
                   kThirdPairJing = 28104, kOther = 28105, kThirdPairEnergy = 28106;

// Puts pills straight into the shortcut pages and reads the use requests back from the sent bytes.
// Code 22 in an item's pairs raises jing and code 26 energy, which the role keeps in shen; codes
// 41 and 42 count for neither and only push a later pair back.
class RefillTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    Define(kJingPill, {{22, 20}});
    Define(kBigPill, {{22, 50}});
    Define(kEnergyThenJing, {{26, 40}, {22, 30}});
    Define(kThirdPairJing, {{41, 1}, {42, 1}, {22, 30}});
    Define(kOther, {{41, 5}});
    Define(kThirdPairEnergy, {{41, 1}, {42, 1}, {26, 30}});
    // The bar shows a page no refill touches, so that clearing an entry releases its piece.
    Store().CurrentRow = kShortcutPageCount;
    // A gap of 500 leaves room for 25 small pills, so the tests that do not lower jing are not
    // limited by it.
    role->jingMax = 600;
    role->jing = 100;
    role->shenMax = 600;
    role->shen = 100;
  }
  // Pairs are numbered from 1 in the order given. That order matters, since a jing refill does not
  // look at the third pair.
  static void Define(uint16_t id, std::initializer_list<std::pair<int32_t, int32_t>> pairs) {
    if (!ItemTable) ItemTable.Create();
    ItemDef def;
    def.SetId(id).SetName("pill").SetKind(20);
    int pair = 1;
    for (const auto& [code, amount] : pairs) def.SetAttribute(pair++, code, amount);
    ItemTable->Add(def);
  }
  void Put(int32_t page, int32_t slot, uint16_t id, uint8_t kind = 0, uint8_t count = 1) {
    // The value is 7 throughout and appears as 07 00 in each request.
    Page(page)[size_t(slot)] = {
        .id = id, .value = 7, .variant = kind, .filled = count, .page = uint8_t(page)};
  }
  // The use requests sent: item, value, kind and count of each.
  std::vector<std::string> Uses() {
    std::vector<std::string> uses;
    // Seven bytes in hex with spaces between them are 20 characters. Reading the sent bytes also
    // empties the log, so each call returns only what went out since the last one.
    for (const std::string& hex : Sent()) uses.push_back(hex.substr(0, 20));
    return uses;
  }
};

TEST_F(RefillTest, AttributeFiftyOneLimitsTheJingEntriesOfOneRefill) {
  struct Case {
    uint16_t attr51;
    int32_t used;
  };
  // From 15 on nothing is used; below that the limit is 14 less attribute 51, but at least 1: 14
  // gives 1 and not 0, 12 gives 2 and 0 gives 14.
  for (const Case& c : {Case{15, 0}, Case{14, 1}, Case{13, 1}, Case{12, 2}, Case{0, 14}}) {
    SCOPED_TRACE(c.attr51);
    for (int32_t page = 1; page <= 3; ++page)
      for (int32_t slot = 0; slot < 8; ++slot) Put(page, slot, kJingPill);
    // The refill moves the counter, the shown page and the bar, so each case sets them back.
    role->attr51 = c.attr51;
    role->jingSkipCount = 0;
    Store().CurrentRow = kShortcutPageCount;
    role->quickSlots = {};
    EXPECT_EQ(role->AutoRefillJing(), c.used > 0);
    int32_t left = 0;
    for (int32_t page = 1; page <= 3; ++page)
      for (const QuickSlot& entry : Page(page)) left += entry.id != 0;
    EXPECT_EQ(left, 24 - c.used);
    EXPECT_EQ(role->jingSkipCount, c.used);
    const std::vector<std::string> uses = Uses();
    if (c.used > 0) {
      char expected[24];
      // The last byte is the number of uses in hex, 0E for 14.
      std::snprintf(expected, sizeof expected, "0B C5 6D 07 00 00 %02X", c.used);
      EXPECT_EQ(uses, std::vector<std::string>{expected}) << "one request for one kind";
    } else {
      EXPECT_TRUE(uses.empty());
    }
  }
}

TEST_F(RefillTest, TheFirstItemIsUsedEvenBeyondTheGapAndTheMaximumItselfStillFits) {
  role->jing = 590;
  // 590 + 50 passes 600, yet the first item is used all the same; otherwise a role with only big
  // pills could never close a small gap.
  Put(1, 0, kBigPill);
  Put(1, 1, kJingPill);
  EXPECT_TRUE(role->AutoRefillJing());
  EXPECT_EQ(Uses(), std::vector<std::string>{"0B C6 6D 07 00 00 01"});
  EXPECT_EQ(role->jingSkipCount, 1);
  EXPECT_EQ(Page(1)[1].id, kJingPill) << "nothing after the first";

  role->jing = 560;
  role->jingSkipCount = 0;
  Put(2, 0, kJingPill);
  Put(2, 1, kJingPill);
  Put(2, 2, kJingPill);
  // Pages are searched from the first, so the pill left here would be taken before those of page
  // 2.
  Page(1)[1] = {};
  EXPECT_TRUE(role->AutoRefillJing());
  EXPECT_EQ(Uses(), std::vector<std::string>{"0B C5 6D 07 00 00 02"}) << "560 + 40 = 600 fits";
  EXPECT_EQ(Page(2)[2].id, kJingPill);
}

TEST_F(RefillTest, UsesOfOneItemAndKindShareARequestAndOtherKindsHaveTheirOwn) {
  // An entry gives as many uses as its count: 3 + 1 of kind 2 make one request of 4, and kind 5
  // gets its own.
  Put(1, 0, kJingPill, 2, 3);
  Put(1, 1, kJingPill, 2);
  Put(1, 2, kJingPill, 5);
  Put(1, 3, kOther);
  EXPECT_TRUE(role->AutoRefillJing());
  EXPECT_EQ(Uses(), (std::vector<std::string>{"0B C5 6D 07 00 02 04", "0B C5 6D 07 00 05 01"}));
  EXPECT_EQ(Page(1)[3].id, kOther);
}

TEST_F(RefillTest, JingCountsTheFirstTwoPairsAndEnergyAllThree) {
  Put(1, 0, kThirdPairJing);
  Put(1, 1, kEnergyThenJing);
  // Lowered so that exactly two uses of 30 fit.
  role->jing = 540;  // 30 of the second pair twice: 600 still fits
  Put(1, 2, kEnergyThenJing);
  EXPECT_TRUE(role->AutoRefillJing());
  EXPECT_EQ(Uses(), std::vector<std::string>{"0B C7 6D 07 00 00 02"});
  EXPECT_EQ(Page(1)[0].id, kThirdPairJing) << "a third pair never counts for jing";

  // 560 + 40 reaches the maximum of 600 exactly.
  role->shen = 560;
  Put(1, 1, kEnergyThenJing);
  const uint8_t pending = role->jingSkipCount;
  EXPECT_TRUE(role->AutoRefillEnergy());
  EXPECT_EQ(Uses(), std::vector<std::string>{"0B C7 6D 07 00 00 01"}) << "40 of the first pair";
  EXPECT_EQ(role->jingSkipCount, pending) << "energy leaves the jing counter";
  // Takes away the jing-only item on this page, leaving a single candidate on page 3.
  Page(1) = {};
  Put(3, 4, kThirdPairEnergy);
  role->shen = 0;
  role->attr51 = 15;  // no limit for energy
  EXPECT_TRUE(role->AutoRefillEnergy());
  EXPECT_EQ(Uses(), std::vector<std::string>{"0B CA 6D 07 00 00 01"}) << "the third pair's 30";
  EXPECT_FALSE(role->AutoRefillEnergy()) << "nothing left";
}

TEST_F(RefillTest, TheBarShowsThePageClearedLastOrTheNextWhenItIsEmpty) {
  Put(3, 2, kJingPill);
  Put(3, 5, kOther);
  Put(5, 0, kJingPill);
  Put(6, 0, kOther);
  EXPECT_TRUE(role->AutoRefillJing());
  // Page 5 was cleared last but holds nothing more, so the bar goes on to page 6, the next with an
  // entry.
  EXPECT_EQ(Store().CurrentRow, 6) << "page 5 is empty now";
  EXPECT_EQ(role->quickSlots[0].id, kOther);
  Put(3, 2, kJingPill);
  // Page 4 is filled to show that the bar does not move on while page 3 still holds an entry.
  Put(4, 0, kOther);
  // Only drops the requests of the first refill from the log.
  Sent();
  EXPECT_TRUE(role->AutoRefillJing());
  EXPECT_EQ(Store().CurrentRow, 3);
  EXPECT_EQ(role->quickSlots[5].id, kOther);
}

TEST_F(RefillTest, JingIsDueForARefillByItsMaximum) {
  struct Case {
    uint16_t jingMax, jing;
    bool due;
  };
  // The limit goes by bands of the maximum: up to 600 a refill is due below 80, from 601 to 1200
  // below 300, and otherwise below 600. A maximum of 0 belongs to the last band, so 599 is due
  // there.
  for (const Case& c : {Case{600, 79, true}, Case{600, 80, false}, Case{1, 79, true},
                        Case{601, 299, true}, Case{601, 300, false}, Case{1200, 299, true},
                        Case{1200, 300, false}, Case{0, 599, true}, Case{1201, 600, false}}) {
    role->jingMax = c.jingMax;
    EXPECT_EQ(role->IsJingRefillDue(c.jing), c.due) << c.jingMax << " " << c.jing;
  }
}

TEST_F(RefillTest, ClearingAnEntryKeepsItsLinkAndReleasesItsPiece) {
  // A piece in the shown state does not count as free, so the count of 1 further down proves the
  // release.
  Give(20001, 3, kShownState);
  Page(4)[2] = {.id = 20001, .filled = 1, .bagSlot = 9, .bound = 1, .page = 4};
  role->ClearShortcutEntry(4, 2);
  EXPECT_EQ(Page(4)[2].id, 0);
  EXPECT_EQ(Page(4)[2].bagSlot, 0);
  EXPECT_EQ(Page(4)[2].bound, 1) << "the link byte stays";
  EXPECT_EQ(Page(4)[2].page, 0);
  EXPECT_EQ(role->lastShortcutPage, 4);
  EXPECT_EQ(role->CountFreeItemById(20001), 1);
  // Slots run from 0 to 7. Here a slot outside is an error, while WipeQuickSlot below ignores one.
  EXPECT_THROW(role->ClearShortcutEntry(4, 8), RangeError);

  role->quickSlots[3] = {.id = 20002, .value = 1, .filled = 1, .bagSlot = 4, .bound = 1, .page = 1};
  role->WipeQuickSlot(8);
  role->WipeQuickSlot(-1);
  EXPECT_EQ(role->quickSlots[3].id, 20002);
  role->WipeQuickSlot(3);
  EXPECT_EQ(role->quickSlots[3].value, 0);
  // Unlike clearing an entry, wiping a bar slot empties the link byte too.
  EXPECT_EQ(role->quickSlots[3].bound, 0);
}

}  // namespace
