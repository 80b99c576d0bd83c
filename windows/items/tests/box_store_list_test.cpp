// The storage box's list: taking one piece or a typed number out, the room checks before each,
// and the pop-up of a record.
#include "windows/items/box_store_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "tests/support/item_defs.h"
#include "windows/tests/list_notice_link.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

// Opens box 1 with two records, five Swords of weight 20 and an Empty without pieces, so that each
// test has one line that can give goods and one that cannot. The fourth number of a record is its
// piece count.
class BoxStoreListTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    ItemTable.Create();
    DefineTestItem({.id = 500, .kind = 20, .weight = 20});
    DefineTestItem({.id = 600, .kind = 20, .weight = 1});
    Twb_Role& role = wb_Role1.Create();
    role.strength = 200;  // room enough to carry
    ShowBoxStoreList(1, {{500, 7, 3, 5, "Sword"}, {600, 0, 0, 0, "Empty"}});
  }
  // Sets the count the space check reads; 300 is refused and 299 still lets one piece in.
  void Held(int32_t pieces) { wb_Role1->bagCount[4] = pieces; }
};

TEST_F(BoxStoreListTest, TheListShowsTheRecordsUnderTheBoxsName) {
  EXPECT_EQ(list_->Subtitle, "大型置物箱");
  EXPECT_EQ(list_->Lines[0], "Sword                   x 5");
  // The note counts records, not pieces, so the empty one is included.
  EXPECT_EQ(list_->Note, "目前已存放2种物品");
  EXPECT_EQ(list_->Context3, 2u);
  EXPECT_FALSE(list_->CloseOnChoose);
  EXPECT_FALSE(list_->CloseOnRightChoose);
}

TEST_F(BoxStoreListTest, OnePieceGoesOutWhileTheRoleHasRoomForIt) {
  Held(300);
  list_->OnChoose(1);
  EXPECT_EQ(notices_->notices, (std::vector<std::pair<std::string, int32_t>>{{"空间不足", 2}}));
  EXPECT_TRUE(Sent().empty());
  Held(299);
  list_->OnChoose(1);
  // F4 01 is item 500 with the low byte first, 07 00 and 03 are the record's next two numbers, and
  // the last byte is the single piece. The s suffix keeps the string from ending at the zero byte.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x78\x01\xF4\x01\x07\x00\x03\x01"s});
  EXPECT_EQ(BoxStoreTakes->choice, 1);
  list_->OnChoose(2);
  EXPECT_TRUE(Sent().empty()) << "nothing of an empty record";
  // With the space count cleared only weight can refuse: the Sword's 20 is more than 15.
  Held(0);
  wb_Role1->strength = 3;  // carries 15
  list_->OnChoose(1);
  // The earlier notice was only looked at, not taken, so it comes out here ahead of the new one.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"空间不足", "空间或负重不足"}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BoxStoreListTest, ATypedNumberIsCheckedAgainstTheRecordAndTheRoom) {
  list_->OnRightChoose(2);
  EXPECT_EQ(Prompt(), "您将提领Empty  请输入数量 1..0") << "an empty record still asks";
  TextInputForm->Cancel();
  list_->OnRightChoose(1);
  EXPECT_EQ(Prompt(), "您将提领Sword  请输入数量 1..5");
  EXPECT_FALSE(list_->HoverHighlight);
  // The answer is passed in directly, as if 6 had been typed for a record of 5.
  TakeFromBoxEntered(*list_, true, 6);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您没有那么多 Sword 请重新输入"});
  EXPECT_TRUE(list_->HoverHighlight);
  EXPECT_EQ(MenuHandler->Modal, list_) << "the list stays usable";
  for (const int32_t nothing : {0, -1, -5}) {
    TakeFromBoxEntered(*list_, true, nothing);
    EXPECT_TRUE(Sent().empty()) << nothing;
  }
  // A cancelled prompt sends nothing, even though 3 would be a valid number.
  TakeFromBoxEntered(*list_, false, 3);
  EXPECT_TRUE(Sent().empty());
  TakeFromBoxEntered(*list_, true, 3);
  // A typed number travels in two bytes, 03 00, where the left click's request ends in a single
  // one.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x78\x01\xF4\x01\x07\x00\x03\x03\x00"s});
  EXPECT_EQ(BoxStoreTakes->quantity, 3);
  wb_Role1->strength = 10;  // carries 50: three of weight 20 are too heavy
  TakeFromBoxEntered(*list_, true, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(BoxStoreListTest, AWithdrawalRewritesTheKeptRecord) {
  RewriteBoxStoreLine(1, {500, 7, 3, 2, "Sword"}, 2);
  EXPECT_EQ(list_->Lines[0], "Sword                   x 2");
  // No line has been clicked yet, so this entry leaves no notice. After the right click the same 3
  // is measured against the rewritten count of 2 and refused, which gives the single notice
  // expected below.
  TakeFromBoxEntered(*list_, true, 3);
  list_->OnRightChoose(1);
  TakeFromBoxEntered(*list_, true, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"您没有那么多 Sword 请重新输入"});
}

}  // namespace
