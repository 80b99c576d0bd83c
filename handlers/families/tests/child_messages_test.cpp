// The child sub-codes of message 191 and the naming prompt.
#include "handlers/families/child_messages.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/errors.h"
#include "handlers/core/social/sect_messages.h"
#include "handlers/families/family_state.h"
#include "handlers/tests/social_fixture.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kSpouse = 601, kOtherParent = 602;
// A child's id is its parent's id plus 30000000, which is why the expected calls below show
// 30000500 for the own child and 30000602 for the other.
constexpr int32_t kOwnChild = SocialTest::kOwnId + 30000000, kOtherChild = kOtherParent + 30000000;
constexpr uint16_t kToy = 40700;

class ChildTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    // The default variant 9 shows up when a message names the item alone: sub-code 80 below ends
    // in "AddItem 40700 0 9".
    DefineTestItem({.id = kToy, .kind = 20, .defaultVariant = 9});
  }
  // Calls the handler directly, so a RangeError from a malformed body reaches the test's
  // EXPECT_THROW.
  void Child(uint8_t sub, const std::string& fields = {}) {
    HandleSectAndChildren(Bytes{sub}.Raw(fields).str());
  }
  // Five bytes in all: item, value, variant. The cuts at 3 and 4 bytes below rely on that size.
  static std::string Piece(uint16_t item, uint16_t value, uint8_t variant) {
    return Bytes().U16(item).U16(value).U8(variant).str();
  }
  static std::string Double(double value) {
    // The bit pattern is copied into an integer because the double must travel as its eight raw
    // bytes; a numeric conversion would lose the fraction.
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Bytes().U64(bits).str();
  }
};

TEST_F(ChildTest, ABirthClearsTheMarkOfWhoeverCarriedTheChild) {
  Twb_Man& spouse = AddMan(kSpouse, "Wife");
  Player(kSpouse)->pregnant = 1;
  spouse.pregnancyMark = 1;
  wb_Role1->spouseId = kSpouse;
  // The own role has no pregnancy running, so the birth is put down to the spouse, and both the
  // player record and the man on the map lose their mark. The value 3 gives no notice; 2 and 1
  // below do.
  Child(61, Bytes{3}.str());
  EXPECT_EQ(Player(kSpouse)->pregnant, 0);
  EXPECT_EQ(spouse.pregnancyMark, 0);
  EXPECT_TRUE(TakeNotices().empty());
  // The own man carried it: his mark goes, the spouse's stays.
  Player(kSpouse)->pregnant = 1;
  Player(kOwnId)->pregnant = 1;
  // A start time other than 0 is set together with the own player's mark; the birth must reset
  // both.
  wb_Role1->pregnantSince = 45000.5;
  Child(61, Bytes{2}.str());
  EXPECT_EQ(wb_Role1->pregnantSince, 0);
  EXPECT_EQ(Player(kOwnId)->pregnant, 0);
  EXPECT_EQ(Player(kSpouse)->pregnant, 1);
  Child(61, Bytes{1}.str());
  EXPECT_EQ(TakeNotices(), (Strings{"恭喜你生了一个漂亮的女儿", "恭喜你生了一个胖嘟嘟的儿子"}));
}

TEST_F(ChildTest, PregnancyDatesAndTheMarksOfOtherPlayers) {
  // The first double is the time from which pregnancy is allowed, the second the start of the
  // present one. The start is not 0, so the own man gets his mark.
  Child(95, Double(45000) + Double(44990.25));
  EXPECT_EQ(wb_Role1->pregnancyAllowedAt, 45000);
  EXPECT_EQ(ManManager->ownMan->pregnancyMark, 1);
  Child(62, Double(45000.5));
  EXPECT_EQ(wb_Role1->pregnantSince, 0);
  EXPECT_EQ(ManManager->ownMan->pregnancyMark, 0);
  // The whole part of the number is the day and the fraction the time: .5 of a day prints as
  // 12:00:00.
  EXPECT_EQ(TakeNotices(), Strings{"2023-3-15 12:00:00之后,才能再怀孕"});
  // 1e300 is a valid double but far beyond any date, so it has to be refused before it is turned
  // into text.
  EXPECT_THROW(Child(62, Double(1e300)), RangeError);
  AddMan(kSpouse, "Wife");
  // This parent is added as a player without a man on the map, so the list must cope with an id
  // that has only a player record to mark.
  AddPlayer(kOtherParent, "Far");
  Child(99, Bytes().U16(2).I32(kSpouse).I32(kOtherParent).str());
  EXPECT_EQ(Player(kSpouse)->pregnant, 1);
  EXPECT_EQ(ManManager->GetManById(kSpouse)->pregnancyMark, 1);
  EXPECT_EQ(Player(kOtherParent)->pregnant, 1);
  // A count beyond the ids sent drops the list before any mark changes.
  EXPECT_THROW(Child(100, Bytes().U16(3).I32(kSpouse).I32(kOtherParent).str()), RangeError);
  EXPECT_EQ(Player(kSpouse)->pregnant, 1);
  Child(100, Bytes().U16(1).I32(kSpouse).str());
  EXPECT_EQ(Player(kSpouse)->pregnant, 0);
  EXPECT_EQ(ManManager->GetManById(kSpouse)->pregnancyMark, 0);
}

TEST_F(ChildTest, PiecesPassBetweenTheRoleAndTheChild) {
  wb_Role1->AddItem(kToy, 1, 2, 20);
  Child(69, Piece(kToy, 1, 2));
  EXPECT_EQ(wb_Role1->HasItem(kToy, 2, 0), true);
  EXPECT_EQ(TakeCalls(), Strings{"AddItem 40700 1 2"});
  // A cut last record is dropped after the whole ones before it.
  EXPECT_THROW(Child(70, Piece(kToy, 1, 2) + Piece(kToy, 3, 4).substr(0, 3)), RangeError);
  EXPECT_EQ(wb_Role1->CountFreeItemById(kToy), 1);
  EXPECT_EQ(TakeCalls(), Strings{"FindChildItem 1 40700 1 2"});
  // Four of five bytes hold no piece at all, yet the taking-out notice is expected here too, so it
  // appears three times in total with the placing one.
  EXPECT_THROW(Child(70, Piece(kToy, 1, 2).substr(0, 4)), RangeError);
  EXPECT_EQ(TakeNotices(), (Strings{"放置物品成功", "取出物品成功", "取出物品成功"}));
  Child(74, Bytes{0}.U16(kToy).U16(2).str());
  // The money comes first and replaces the role's amount. Past the one-byte field two pieces
  // remain, 2 x 5 bytes, which the call reports as 10.
  Child(75, Bytes().I32(1234).U8(0).Raw(Piece(kToy, 0, 9) + Piece(kToy, 0, 9)).str());
  EXPECT_EQ(wb_Role1->money, 1234u);
  Child(80, Bytes().U16(kToy).str());
  Child(81, Bytes().U16(kToy).str());
  Child(92, Piece(kToy, 5, 6));
  Child(93, Piece(kToy, 5, 6));
  // The extra last byte is the new value: the piece has value 5 and variant 6, and the recorded
  // call carries 5, 7 and 6.
  Child(98, Piece(kToy, 5, 6) + "\7");
  EXPECT_EQ(TakeCalls(), (Strings{"AddItemCounts 4", "RemoveSoldList 10", "AddItem 40700 0 9",
                                  "AddItem 40700 5 6", "FindChildItem 1 40700 5 6",
                                  "SetItemKind 40700 5 7 6"}));
  EXPECT_EQ(TakeNotices(), (Strings{"小孩捡到i700", "i700掉落地上"}));
  // Item 40701 has no definition; it is refused before anything is added.
  EXPECT_THROW(Child(80, Bytes().U16(40701).str()), RangeError);
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ChildTest, ToolsOfTheOwnChildFillItsSlotsAndOtherChildrenHoldTheirs) {
  Child(71, Bytes().I32(kOwnChild).Raw(Piece(kToy, 1, 1)).U8(2).str());
  // With page 3 open, equipping and unequipping are also reported to the window, which counts
  // places from 0: kind 6 becomes 5. The first message came before the page was set and gives no
  // such call.
  record.childPage = 3;
  Child(71, Bytes().I32(kOwnChild).Raw(Piece(kToy, 4, 9)).U8(6).str());
  Child(72, Bytes().I32(kOwnChild).Raw(Piece(kToy, 4, 9)).U8(6).str());
  Child(71, Bytes().I32(kOtherChild).Raw(Piece(kToy, 1, 1)).U8(2).str());
  Child(72, Bytes().I32(kOtherChild).Raw(Piece(kToy, 1, 1)).U8(2).str());
  // Taking off is expected to clear the wear only here, at kind 3; the same message with kind 2
  // above leaves no call.
  Child(72, Bytes().I32(kOtherChild).Raw(Piece(kToy, 1, 1)).U8(3).str());
  EXPECT_EQ(TakeCalls(),
            (Strings{"Equip 30000500 40700 2 1 1", "Equip 30000500 40700 6 9 4",
                     "EquipDone 40700 4 5 9", "Unequip 30000500 40700 6 9 4", "UnequipDone 5 9",
                     "SetWear 30000602 40700 2 1 1", "SetWear 30000602 0 3 0 0"}));
  // Both kinds are refused for putting on and taking off alike, before any call is made.
  for (uint8_t kind : {0, 10}) {
    EXPECT_THROW(Child(71, Bytes().I32(kOwnChild).Raw(Piece(kToy, 1, 1)).U8(kind).str()),
                 RangeError);
    EXPECT_THROW(Child(72, Bytes().I32(kOwnChild).Raw(Piece(kToy, 1, 1)).U8(kind).str()),
                 RangeError);
  }
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ChildTest, ChildrenGoOutWorkComeBackAndStop) {
  // The position in these two lists is the index in the calls below: the own child is 0 and the
  // other 1.
  record.childIds = {kOwnChild, kOtherChild};
  record.childStates = {0, 0};
  Child(76, Bytes().I32(kOwnChild).U8(4).str());
  Child(76, Bytes().I32(kOtherChild).U8(5).str());
  // 999 is in no list, so none of the expected calls belongs to it.
  Child(76, Bytes().I32(999).U8(5).str());
  EXPECT_EQ(TakeCalls(),
            (Strings{"SetChildState 0 4", "SetKidState 30000500 4", "StartWork 0",
                     "SetChildState 1 5", "SetKidState 30000602 5", "StartWhirl 1 1"}));
  Twb_Man& parent = AddMan(kOtherParent, "Dad");
  Child(77, Bytes().I32(kOtherChild).str());
  // The parent is found from the child's id, 30000602 - 30000000 = 602, and his man is told that a
  // child follows.
  EXPECT_EQ(parent.childFollows, 1);
  EXPECT_EQ(TakeCalls(), (Strings{"SetKidState 30000602 0", "StartWhirl 1 2",
                                  "PlaceNearOwner 30000602 1", "SetChildState 1 0"}));
  Child(79, Bytes().I32(kOwnChild).str());
  EXPECT_EQ(TakeCalls(), (Strings{"StopChildWork 0", "SetChildState 0 7", "EndChildWorkMode",
                                  "SetKidState 30000500 7"}));
  EXPECT_EQ(TakeNotices(), Strings{"工具或种子用完，小孩停止做技能"});
  // A child the manager does not hold is brought in by the registry.
  Child(77, Bytes().I32(12345).str());
  // Index -1 stands for a child outside the lists; no list state is set and no whirl call is made
  // for it.
  EXPECT_EQ(TakeCalls(), (Strings{"SetKidState 12345 0", "PlaceNearOwner 12345 -1"}));
  Player(kOtherParent)->childMark = 1;
  Child(78, Bytes().I32(kOtherChild).str());
  EXPECT_EQ(Player(kOtherParent)->childMark, 0);
  Child(94, Bytes{9}.str());
  // The kid is given 7, the state left by the stop above, and not the 9 of this message.
  EXPECT_EQ(TakeCalls(),
            (Strings{"RemoveChild 30000602", "SetOwnChildState 9", "SetKidState 30000500 7"}));
  // Without an own child the state is not given to anyone.
  record.childIds = {kOtherChild};
  Child(94, Bytes{9}.str());
  EXPECT_EQ(TakeCalls(), Strings{});
}

TEST_F(ChildTest, RecordsAndListsReachTheChildrenManagerWhole) {
  // One byte short of the needed size is refused and the exact size accepted, here and for the 24
  // bytes of sub-code 73.
  EXPECT_THROW(Child(68, std::string(1776, '\0')), RangeError);
  Child(68, std::string(1777, '\0'));
  EXPECT_THROW(Child(73, std::string(23, '\0')), RangeError);
  Child(73, std::string(24, '\0'));
  record.childPage = 1;
  Child(73, std::string(24, '\0'));
  // The count promises two entries but 49 bytes follow; only the 39 bytes of the one whole entry
  // are passed on. Sub-code 101 differs: all 70 bytes are handed over although its count is 0.
  Child(82, Bytes().U16(2).Zeros(39 + 10).str());
  Child(101, Bytes().U16(0).Zeros(70).str());
  Child(83, Bytes().I32(kOtherChild).U16(4501).str());
  Child(65, Bytes().I32(kOtherChild).Raw("Kid").str());
  EXPECT_EQ(TakeCalls(), (Strings{"LoadOwnChildDetail 1777", "SetOwnSkills 24", "OpenChildMenu 2",
                                  "SetOwnSkills 24", "LoadChildList 39", "LoadAwayList 70",
                                  "RouteChanged 30000602 4501", "SetChildName 30000602 Kid"}));
}

TEST_F(ChildTest, TheCardTheListsAndTheSettings) {
  // No card is open yet, so these entries are ignored; the same message is loaded once cardOpen is
  // true.
  Child(84, "entries");
  record.listTag = 256;
  // The tag has to fit in one byte: 256 is refused, 7 accepted.
  EXPECT_THROW(Child(67, "card"), RangeError);
  record.listTag = 7;
  Child(67, "card");
  record.cardOpen = true;
  // A second card while one is open loads nothing, so LoadChildren is expected once.
  Child(67, "card");
  Child(84, "entries");
  Child(63, "list");
  Child(64);
  Child(96);
  record.listVisible = true;
  Child(96);
  EXPECT_EQ(TakeCalls(),
            (Strings{"LoadChildren 7 card", "LoadVisits entries", "ShowServerList 191 63 list",
                     "ShowServerList 191 64 ", "CloseSelectionList"}));
  Child(90, Bytes{0}.str());
  Child(90, Bytes{1}.str());
  Child(91, Bytes{2}.str());
  for (uint8_t place : {0, 1, 2, 3}) Child(103, Bytes{place}.str());
  for (uint8_t sub : {86, 87, 97, 102, 88, 89}) Child(sub);
  EXPECT_EQ(TakeCalls(), (Strings{"SetKeepResources 0", "SetKeepResources 1", "SetPickUp 0"}));
  EXPECT_EQ(TakeNotices(), (Strings{"设定技能要保留的资源 完成", "设定资源放置小孩身上 完成",
                                    "设定资源放置钱庄 完成", "设定资源放置保险箱 完成",
                                    "设定技能要保留的资源 完成", "设定战斗时要捡的物品 完成",
                                    "小孩空间或负重不足", "输入密码或暗码错误"}));
  Child(66, Bytes().I32(300).I32(4000).str());
  EXPECT_EQ(wb_Role1->money, 4000u);
  EXPECT_EQ(wb_Role1->fame, 300u);
  // The amount is kept unsigned; a negative one is refused, and the single notice below belongs to
  // the valid message.
  EXPECT_THROW(Child(66, Bytes().I32(300).I32(-1).str()), RangeError);
  EXPECT_EQ(TakeNotices(), Strings{"已成功将小孩送给系统"});
}

TEST_F(ChildTest, TheNameIsAskedUntilItIsGoodAndGoesWithTheKey) {
  // The key sent here has to survive the refused names, because it is returned with the accepted
  // one.
  Child(85, Bytes().U16(0x0102).str());
  EXPECT_EQ(TextInputForm->Prompt, "请为小孩取名");
  // The cancel button is hidden while a name is demanded and comes back after a good one, as the
  // form is shared.
  EXPECT_FALSE(TextInputForm->CancelButton->Visible);
  AskChildName(true, "");
  EXPECT_EQ(TakeNotices(), Strings{"请输入适当的名字"});
  EXPECT_EQ(TextInputForm->Prompt, "请为小孩取名");
  EXPECT_FALSE(TextInputForm->CancelButton->Visible);
  AskChildName(true, "系统");
  EXPECT_EQ(TakeNotices(), Strings{"请输入适当的名字"});
  EXPECT_TRUE(TakeRequests().empty());
  AskChildName(true, "AB");
  // Byte by byte: 164 and 23, the key 0x0102 low byte first, then "AB" without a length.
  EXPECT_EQ(TakeRequests(), Strings{"A4 17 02 01 41 42"});
  EXPECT_TRUE(TextInputForm->CancelButton->Visible);
  // An answer of false sends nothing and raises no notice, even with a usable name.
  AskChildName(false, "AB");
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
