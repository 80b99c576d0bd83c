/*
 * Exercises the role's stall by putting goods in, taking them out and pricing them, then reading
 * back the role's entries, the notices that reached the shell port and the lines the goods window
 * was told to refresh. The fixture creates the global role, layers a notice recorder over the
 * shell port and relays notices to it, and frees the globals after each test. Two more tests run
 * without that fixture and cover where a stall's advert bubble is placed and which of its lines is
 * shown at a given time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/shell_port.h"
#include "world/men/man.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/map/stall_advert.h"

namespace role_stall_test {

struct StallNotices final : public ShellPort {
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  std::vector<std::string> notices;
};

struct StallWindowRecorder final : public TradePort {
  bool StallWindowExists() const override { return exists; }
  bool Shown() const override { return shown; }
  void RefreshLine(const StallEntry& entry, int32_t argument) override {
    // Records id/count@argument with the count as it stands when the window is told, so
    // "40001/0@7" means the entry had already been emptied.
    refreshed.push_back(std::to_string(entry.id) + "/" + std::to_string(entry.count) + "@" +
                        std::to_string(argument));
  }
  bool exists = true, shown = true;
  std::vector<std::string> refreshed;
};

class StallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    role = &wb_Role1.Create();
    link = &LayerAnswer<ShellPort>(std::make_unique<StallNotices>());
    RelayNotices(*link);
  }
  void TearDown() override { FreeAllGlobals(); }
  // The prices keep their defaults, which do not count as priced; a test that needs a price sets
  // it on the returned entry.
  static StallEntry Goods(uint16_t id, uint16_t value, uint16_t count) {
    StallEntry entry;
    entry.id = id;
    entry.value = value;
    entry.variant = 3;
    entry.count = count;
    return entry;
  }

  Twb_Role* role = nullptr;
  StallNotices* link = nullptr;
};

TEST_F(StallTest, APairFillsUpToAThousandPieces) {
  role->PutInStall(Goods(40001, 1, 600));
  // 600 and 600 would make 1200, so the entry stops at 1000 and a notice tells that no more fits.
  role->PutInStall(Goods(40001, 1, 600));
  const int32_t n = role->FindStallItemSlot(40001, 1);
  ASSERT_EQ(n, 0);
  EXPECT_EQ(role->stallEntries[0]->count, 1000);
  EXPECT_EQ(link->notices, std::vector<std::string>{"再也放不下这样物品"});
  role->PutInStall(Goods(40001, 2, 5));
  EXPECT_EQ(role->FindStallItemSlot(40001, 2), 1) << "another value is another pair";
  EXPECT_EQ(role->CountStallEntries(), 2);
}

TEST_F(StallTest, AFullStallRefusesANewPairUntilAnEntryIsEmptied) {
  // Ids 41000 to 41049 take places 0 to 49, so 41007 sits in place 7, the one emptied and filled
  // again below.
  for (uint16_t n = 0; n < 50; ++n) role->PutInStall(Goods(uint16_t(41000 + n), 0, 2));
  role->PutInStall(Goods(42000, 0, 1));
  EXPECT_EQ(link->notices, std::vector<std::string>{"随身摊内的物品种类已达上限"});
  EXPECT_EQ(role->FindStallItemSlot(42000, 0), -1);
  role->TakeFromStall(41007, 0, 0, 9);  // more than it holds: empty, no notice
  EXPECT_EQ(role->CountStallEntries(), 49);
  role->PutInStall(Goods(42000, 0, 1));
  EXPECT_EQ(role->FindStallItemSlot(42000, 0), 7) << "the emptied place is reused";
  EXPECT_EQ(link->notices.size(), 1u);
}

TEST_F(StallTest, PricesAreSetRestoredAndCounted) {
  role->PutInStall(Goods(40001, 1, 5));
  role->PutInStall(Goods(40002, 1, 5));
  // The entry to price is found by id and value. A price3 alone is enough for it to count as
  // priced.
  StallEntry price = Goods(40001, 1, 0);
  price.price3 = 700;
  role->SetStallPrice(price);
  role->SetStallPrice(Goods(40003, 1, 0));
  EXPECT_EQ(link->notices, std::vector<std::string>{"随身摊内无此样物品"});
  EXPECT_EQ(role->CountPricedStallEntries(), 1);
  // The first record has the right id but value 2 and must be passed over; matching by id alone
  // would restore a price1 of 1 instead of 4.
  const std::vector<StallPriceRecord> remembered = {{40002, 2, 1, 1, 1}, {40002, 1, 4, 5, 6}};
  role->RestoreStallPrice(40002, 1, remembered);
  EXPECT_EQ(role->stallEntries[1]->price1, 4);
  EXPECT_EQ(role->stallEntries[1]->price3, 6u);
  EXPECT_EQ(role->CountPricedStallEntries(), 2);
}

TEST_F(StallTest, TheGoodsWindowRefreshesItsLine) {
  auto& window = LayerAnswer<TradePort>(std::make_unique<StallWindowRecorder>());
  role->PutInStall(Goods(40001, 1, 5));
  // The second put happens while the window is hidden and must leave no record, though the entry
  // grows to 10 pieces.
  window.shown = false;
  role->PutInStall(Goods(40001, 1, 5));
  // Takes all 10 pieces, which frees the entry. The 7 comes back as the argument of the refresh,
  // while putting in passes 1.
  role->TakeFromStall(40001, 1, 7, 10);
  EXPECT_EQ(window.refreshed, (std::vector<std::string>{"40001/5@1", "40001/0@7"}))
      << "putting in refreshes a shown window, taking out any window";
  EXPECT_EQ(role->FindStallItemSlot(40001, 1), -1);
}

TEST(StallAdvertTest, TheBubbleSideAndHeightByPositionAndSceneMode) {
  const auto right = PlaceStallAdvert(400, 300, 0);
  ASSERT_TRUE(right);
  EXPECT_TRUE(right->rightHand);
  EXPECT_EQ(right->pictureX, 265);
  EXPECT_EQ(right->textX, 275);
  EXPECT_EQ(right->y, 160);
  // One pixel left of 400 the bubble changes sides: the picture starts 15 right of the man instead
  // of 135 left of him. In scene mode 1 it stands 155 above y instead of 140.
  const auto left = PlaceStallAdvert(399, 300, 1);
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->rightHand);
  EXPECT_EQ(left->pictureX, 414);
  EXPECT_EQ(left->textX, 436);
  EXPECT_EQ(left->y, 145);
  EXPECT_EQ(PlaceStallAdvert(10, 300, 6)->y, 300);
  // A man too far left or too low gets no placement at all, hence the optional result.
  EXPECT_FALSE(PlaceStallAdvert(-201, 0, 0));
  EXPECT_FALSE(PlaceStallAdvert(0, 721, 0));
  EXPECT_TRUE(PlaceStallAdvert(1000, -120, 0));
}

TEST(StallAdvertTest, TheLinesTakeTurnsEveryThreeSecondsPassingEmptyOnes) {
  ManStallAdvert advert;
  advert.lines[1] = "one";
  advert.lines[3] = "three";
  advert.lineCount = 2;
  advert.lineTime = 1000;
  std::vector<int> shown;
  for (uint32_t now = 1000; now <= 13000; now += 500)
    shown.push_back(CurrentStallAdvertLine(advert, now));
  // Each line until more than 3000 ms have passed (3000 ms exactly keeps it), then the next.
  const std::vector<int> expected = {1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 3,
                                     3, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3};
  EXPECT_EQ(shown, expected);
}

}  // namespace role_stall_test
