// The auction-item query: "0" drops the standing query, a name typed is looked up as it stands,
// items that cannot be auctioned are refused; the names queried go to the top of the recent
// names file once, which keeps at most 100 lines and never breaks a query when it cannot be
// written.
#include "features/housing/services/auction_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "gfx/wb_file.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "ui/look_up_items.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/choice_fixture.h"

namespace {

using Strings = std::vector<std::string>;
const std::string kLongName(31, 'L');  // one byte more than the file's readers take

class AuctionQueryTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    savedDataRoot_ = DataRoot;
    DataRoot = dir_.Path();
    dir_.MakeDir("prlfile");
    Item(1000, "0x", 0);
    Item(1001, "A", 0);
    Item(1002, "B", 0);
    Item(1003, "bound", 4);
    Item(1004, kLongName, 0);
    Item(1005, "A", 0);  // a later record of the same name is never found
    for (uint8_t barred : {5, 8, 9, 12}) Item(uint16_t(1100 + barred), "c" + std::to_string(barred), barred);
    Item(1111, "c11", 11);
    Item(1200, "Z", 0);
    Item(1003, "bound twin", 0);  // shares the barred item's id; its own category decides
  }
  void TearDown() override {
    ChoiceTest::TearDown();
    DataRoot = savedDataRoot_;
  }
  static void Item(uint16_t id, const std::string& name, uint8_t itemClass) {
    ItemTable->Add(ItemDef{}.SetId(id).SetName(name).SetItemClass(itemClass));
  }
  std::string File() const { return dir_.Read("prlfile/LookUpItem.txt"); }

  TempDir dir_;
  std::string savedDataRoot_;
};

TEST_F(AuctionQueryTest, TheTextDecidesBetweenCancelLookUpAndRefusal) {
  const struct {
    const char* text;
    bool ok;
    Strings requests, notices;
  } cases[] = {
      {" 0 ", true, {"94 11 00 00"}, {}},
      {"\t0\r", true, {"94 11 00 00"}, {}},
      {"0x", true, {"94 11 E8 03"}, {}},
      {"A", true, {"94 11 E9 03"}, {}},
      {"A ", true, {}, {"无此物品"}},
      {"a", true, {}, {"无此物品"}},
      {"bound", true, {}, {"所查询的物品是不可拍卖的"}},
      {"c5", true, {}, {"所查询的物品是不可拍卖的"}},
      {"c8", true, {}, {"所查询的物品是不可拍卖的"}},
      {"c9", true, {}, {"所查询的物品是不可拍卖的"}},
      {"c12", true, {}, {"所查询的物品是不可拍卖的"}},
      {"c11", true, {"94 11 57 04"}, {}},
      {"bound twin", true, {"94 11 EB 03"}, {}},
      {"", true, {}, {}},
      {"A", false, {}, {}},
  };
  for (const auto& c : cases) {
    AuctionQueryEntered(c.ok, c.text);
    EXPECT_EQ(TakeQueuedRequests(), c.requests) << c.text;
    EXPECT_EQ(Notices(), c.notices) << c.text;
  }
}

TEST_F(AuctionQueryTest, TheFileKeepsEachNameOnceNewestFirst) {
  AuctionQueryEntered(true, "A");
  EXPECT_EQ(Panel().lastQueryName, "A");
  AuctionQueryEntered(true, "B");
  AuctionQueryEntered(true, "A");
  EXPECT_EQ(File(), "B\r\nA\r\n");
  dir_.Write("prlfile/LookUpItem.txt", "b\r\n");
  AuctionQueryEntered(true, "B");
  EXPECT_EQ(File(), "b\r\n") << "letter case is ignored";
  dir_.Write("prlfile/LookUpItem.txt", "z\r\n");
  AuctionQueryEntered(true, "Z");
  EXPECT_EQ(File(), "z\r\n") << "up to the last letter";
  EXPECT_EQ(TakeQueuedRequests().size(), 5u) << "every query is sent";
  AuctionQueryEntered(true, " 0 ");
  EXPECT_EQ(File(), "z\r\n") << "a cancel is not remembered";
}

// A name longer than the readers take is written whole, read back cut, so it is written again.
TEST_F(AuctionQueryTest, ALongNameIsWrittenWholeAndAgainAtTheTop) {
  AuctionQueryEntered(true, kLongName);
  EXPECT_EQ(File(), kLongName + "\r\n");
  EXPECT_EQ(LookUpItemLines(), Strings{std::string(30, 'L')});
  AuctionQueryEntered(true, kLongName);
  EXPECT_EQ(File(), kLongName + "\r\n" + std::string(30, 'L') + "\r\n");
}

TEST_F(AuctionQueryTest, TheFileKeepsAtMostAHundredLines) {
  std::string lines;
  for (int i = 0; i < 120; ++i) lines += "n" + std::to_string(i) + "\r\n";
  dir_.Write("prlfile/LookUpItem.txt", lines);
  AuctionQueryEntered(true, "A");
  const Strings kept = LookUpItemLines();
  ASSERT_EQ(kept.size(), 100u);
  EXPECT_EQ(kept.front(), "A");
  EXPECT_EQ(kept.back(), "n98");
}

// Overlong lines, a double-byte character across the cut, a lone lead byte at the end, empty
// and unended lines: each read within its bytes, no character split.
TEST_F(AuctionQueryTest, BadLinesAreReadWithinTheirBytes) {
  const std::string wide = std::string(29, 'w') + "\xC4\xE3" + "tail";
  dir_.Write("prlfile/LookUpItem.txt", std::string(300, 'x') + "\r\n" + wide + "\n\r\n\xC4");
  EXPECT_EQ(LookUpItemLines(), (Strings{std::string(30, 'x'), std::string(29, 'w'), "", "\xC4"}));
  AuctionQueryEntered(true, "A");
  EXPECT_EQ(LookUpItemLines().front(), "A");
}

// The query has gone out when the file cannot be written: the failure is only logged.
TEST_F(AuctionQueryTest, AnUnwritableFileLeavesTheQuerySent) {
  DataRoot = dir_.Path() + "missing/";
  AuctionQueryEntered(true, "B");
  EXPECT_EQ(TakeQueuedRequests(), Strings{"94 11 EA 03"});
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
