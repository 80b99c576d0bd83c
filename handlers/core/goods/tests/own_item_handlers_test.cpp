// The own role's item, equipment and value messages.
#include "handlers/core/goods/own_item_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/tests/item_fixture.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tests/support/item_defs.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// Records the equipment notices that reach the stage controller.
struct EquipmentNotices final : public ShellPort {
  // Leaves out the two middle arguments, so expectations compare the item and the direction only,
  // in the order of the calls.
  void EquipmentChanged(uint16_t item, uint16_t, uint8_t, bool takenOff) override {
    told.push_back({item, takenOff});
  }
  std::vector<std::pair<uint16_t, bool>> told;
};

// Gives the handlers a state to read; the test keeps a reference to it and switches the automatic
// work on while the port is in place.
struct WorkingSkill final : public SkillsPort {
  AdvancedSkillState* State() override { return &state; }
  AdvancedSkillState state;
};

// Shorthands over the globals of the base fixture. The role holds bags, worn slots and values,
// while the men hold what shows on them, so one message may have to be checked in both.
class OwnItemTest : public ItemHandlerTest {
 protected:
  Twb_Role& Role() { return *wb_Role1; }
  Twb_Man& Own() { return *GetOwnMan(); }
  Twb_Man& Other() { return *ManManager->GetManById(kOtherId); }
  // Five bytes: two for the id, two for the value, one for the variant. The accepted cut lengths
  // in EachMessageCutShortIsDropped count on this size.
  static std::string Key(uint16_t id, uint16_t value = 0, uint8_t variant = 0) {
    return Bytes().U16(id).U16(value).U8(variant).str();
  }
};

TEST_F(OwnItemTest, AUseResultRemovesPiecesInUseFirstAndAddsFreshMedicine) {
  DefineTestItem({.id = 28001, .kind = 18});
  // The byte after the key is the number of pieces used up. With 0 this kind 18 item is gained
  // instead, so the count becomes 1; the 1 sent next takes that piece away again.
  HandleItemUsed(Key(28001) + '\0');
  EXPECT_EQ(Role().CountItemById(28001), 1);
  HandleItemUsed(Key(28001) + '\1');
  EXPECT_EQ(Role().CountItemById(28001), 0);

  // Six pieces, the first in state 17, which is the one in use. Using three takes that one and two
  // free ones, which leaves 6 - 3 = 3 free pieces and an empty first place.
  Give(40001, 3, 17);
  for (int i = 0; i < 5; ++i) Give(40001, 3);
  HandleItemUsed(Key(40001) + '\3');
  EXPECT_FALSE(Role().HasItem(40001, 0, 4));
  EXPECT_EQ(Role().CountFreeItemById(40001), 3);
  EXPECT_EQ(Role().bags[3][0].id, 0);  // the piece in use went first

  DefineTestItem({.id = 37002, .kind = 27});
  // The result of a kind 27 item shows on the own man, as a timed mark with its duration, and not
  // as a piece in the bags.
  HandleItemUsed(Key(37002) + '\0');
  EXPECT_EQ(Own().timedMarkKind, 1);
  EXPECT_EQ(Own().timedMarkDuration, 900000u);
}

TEST_F(OwnItemTest, ToolWorkIsToppedUpAfterItsFoodOrToolIsUsed) {
  auto& skill = LayerAnswer<SkillsPort>(std::make_unique<WorkingSkill>()).state;
  DefineTestItem({.id = 28007, .kind = 20});
  DefineTestItem({.id = 45010, .kind = 20});
  // Status 3 lets the top-up run once automatic work is on. Status 6, set near the end, stops it
  // although autoWorkKind is still 1.
  Own().status = 3;
  HandleItemUsed(Key(28007) + '\0');
  EXPECT_TRUE(Sent().empty());  // no automatic work
  skill.autoWorkKind = 1;
  HandleItemUsed(Key(28007) + '\0');
  EXPECT_EQ(Sent(), Strings{"9E 27 04"});
  // With pieces of 28007 in the bag the quick slots are filled from them; with none, as just
  // before, a request goes to the server.
  Give(28007, 3);
  Give(28007, 3);
  HandleItemUsed(Key(28007) + '\0');
  EXPECT_EQ(Calls(), Strings{"FillQuickSlots 28007 400"});
  HandleItemUsed(Key(45010) + '\0');
  EXPECT_EQ(Sent(), Strings{"9E 27 02"});
  Give(45010, 3);
  Give(45010, 3);
  // With 45010 in the bag this use neither sends a request nor fills a slot. The empty checks at
  // the end cover it together with the use in status 6.
  HandleItemUsed(Key(45010) + '\0');
  Own().status = 6;
  HandleItemUsed(Key(28007) + '\0');
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(OwnItemTest, WornEquipmentConfirmsTheOwnSlotAndDressesOtherMen) {
  DefineTestItem({.id = 18120, .kind = 1, .equipSlot = 6});
  // The role's slot already holds the new item; the message only has to clear its pending state
  // and show the item on the own man.
  Role().equip[6] = {18120, 7, 1, Twb_Role::kPendingPutOn};  // the put-on asked for
  StageTables->weaponAttributes[1] = {.itemId = 18120, .value = 7, .kind1 = 11};
  HandleEquipWorn(Bytes().I32(kOwnId).U8(6).Raw(Key(18120, 7, 1)).str());
  EXPECT_EQ(Role().equip[6].pending, 0);
  EXPECT_EQ(Own().equipEffects[2].item, 18120);
  // After the man's id come records of a slot and a key. The record with slot 255 does not keep
  // the next one from being applied, and the variant 4 of that one becomes the level shown.
  HandleEquipWorn(Bytes().I32(kOtherId).U8(255).Raw(Key(11111)).U8(1).Raw(Key(11112, 3, 4)).str());
  EXPECT_EQ(Other().equipEffects[0].item, 11112);
  EXPECT_EQ(Other().equipEffects[0].level, 4);
  HandleEquipWorn(Bytes().I32(999).U8(1).Raw(Key(11112)).str());  // an unknown man: nothing
}

TEST_F(OwnItemTest, TakeOffCodesOfOtherMenFoldAbove20) {
  // Slot 3 shows in equipEffects[1] and slot 1 in equipEffects[0]. Code 23 folds to 23 - 20 = 3
  // and so empties [1] alone; code 10 is taken without folding and empties [0].
  Other().SetManEquipEffect(3, 1, 1, 1);
  Other().SetManEquipEffect(1, 2, 2, 2);
  HandleEquipRemoved(Bytes().I32(kOtherId).U8(23).str());
  EXPECT_EQ(Other().equipEffects[1].item, 0);
  EXPECT_EQ(Other().equipEffects[0].item, 2);
  HandleEquipRemoved(Bytes().I32(kOtherId).U8(10).str());
  EXPECT_EQ(Other().equipEffects[0].item, 0);
  // The own man's codes below 10 confirm a take-off; slot 0 is no slot.
  EXPECT_THROW(HandleEquipRemoved(Bytes().I32(kOwnId).U8(0).str()), RangeError);
}

// The speed charm or an attribute weapon worn by another man in view leaves the own battle's
// speed and commands alone; only the own man's put-on and take-off reach the stage controller.
TEST_F(OwnItemTest, OnlyTheOwnMansEquipmentReachesTheStage) {
  DefineTestItem({.id = 27173, .kind = 1, .equipSlot = 3});
  auto& told = LayerAnswer<ShellPort>(std::make_unique<EquipmentNotices>()).told;
  struct Case {
    int32_t man;
    std::vector<std::pair<uint16_t, bool>> told;
  };
  // Both men get the same three messages. The take-off carries only slot 3, yet the notice must
  // name 27173, so the item has to be found from what was worn there.
  for (const Case& c :
       {Case{kOtherId, {}}, Case{kOwnId, {{27173, false}, {18120, false}, {27173, true}}}}) {
    told.clear();
    HandleEquipWorn(Bytes().I32(c.man).U8(3).Raw(Key(27173)).str());
    HandleEquipWorn(Bytes().I32(c.man).U8(6).Raw(Key(18120)).str());
    HandleEquipRemoved(Bytes().I32(c.man).U8(3).str());
    EXPECT_EQ(told, c.told) << c.man;
  }
}

TEST_F(OwnItemTest, ReceivedAndCollectedItemsAreFreePieces) {
  DefineTestItem({.id = 40001, .kind = 20});
  // Nine bytes stand before the keys, and each key is one piece. Two received, one collected and
  // one gained by work make 4; the differing value of the second key does not matter to a count by
  // id.
  HandleItemsReceived(Bytes().Zeros(9).Raw(Key(40001)).Raw(Key(40001, 2)).str());
  HandleItemsCollected(Key(40001));
  HandleWorkItemGained(Key(40001));
  EXPECT_EQ(Role().CountFreeItemById(40001), 4);
  EXPECT_EQ(Notices(), (Strings{"您已成功领取物品", "获得打工物品i001"}));
  // With an escort job open, the second form of the work reward also frees that job and brings the
  // money that follows the key.
  jobs->open[DeliveryJob::kEscort] = {};
  HandleWorkItemGained2(Bytes().Raw(Key(40001)).I32(77).str());
  EXPECT_EQ(Role().money, 77u);
  EXPECT_EQ(Calls(), Strings{"FreeEscort"});
  EXPECT_EQ(Notices(), Strings{"获得打工物品i001"});
}

TEST_F(OwnItemTest, RewardsTellTheGainsAndFreeTheDeliveryJobs) {
  DefineTestItem({.id = 47073, .kind = 20});
  // The piece matches the post job in id, value and variant, so it is the parcel that has to leave
  // the bag when the job is freed.
  Give(47073, 3, 0, 1, 2);
  jobs->open[DeliveryJob::kPost] = {47073, 1, 2};
  Role().money = 100;
  Role().worldExp = 10;
  Role().fame = 50;
  // The message carries new totals, and the notices tell the differences: 600 - 100 = 500, 12 - 10
  // = 2 and 40 - 50 = -10. Fame may fall.
  HandleRewards(Bytes().I32(600).I32(12).I32(40).str());
  EXPECT_EQ(Notices(), (Strings{"获得金钱500", "获得江湖历练2", "获得名声-10"}));
  EXPECT_EQ(Calls(), (Strings{"HideTalk", "FreePost"}));
  EXPECT_EQ(Role().CountItemById(47073), 0);
  EXPECT_EQ(Role().money, 600u);
  EXPECT_EQ(Role().fame, 40u);
  EXPECT_EQ(Role().worldExp, 12u);

  jobs->open[DeliveryJob::kEscort] = {};
  // These totals lie below the 600 money and 12 experience held, so they are refused. The talk is
  // hidden and the escort freed before that, while the money stays and no gain is told.
  EXPECT_THROW(HandleRewards(Bytes().I32(599).I32(0).I32(0).str()), RangeError);
  EXPECT_EQ(Calls(), (Strings{"HideTalk", "FreeEscort"}));
  EXPECT_EQ(Role().money, 600u);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(OwnItemTest, ValuesByCodeSkillsWearAndNumbers) {
  HandleRoleNumbers(Bytes().U16(300).I32(5000).U16(200).U8(9).str());
  EXPECT_EQ(Role().jingMax, 300);
  EXPECT_EQ(Role().qiMax, 5000);
  EXPECT_EQ(Role().shenMax, 200);
  EXPECT_EQ(Role().attr251, 9);
  HandleRoleValue128(Bytes().U16(3805).U16(12).I32(345).str());
  EXPECT_EQ(Role().GetSkillLevel(3805), 12);
  // Code 60 is the money; an unsigned flag reads the four bytes above 2^31.
  HandleRoleValues123(Bytes().U8(60).U8(1).U32(3000000000u).str());
  EXPECT_EQ(Role().money, 3000000000u);
  // The byte after the code is an index: code 62 with 4 writes conditions[4], and code 100 with 2
  // below writes the level of basicSkills[2].
  HandleRoleValues114(Bytes().U8(62).U8(4).U8(0).I32(7).str());
  EXPECT_EQ(Role().conditions[4], 7);
  HandleRoleValues118(Bytes().U8(100).U8(2).U8(1).U8(0).I32(33).str());
  EXPECT_EQ(Role().basicSkills[2].level, 33);
  // The wear message names no slot. The worn piece is found by its key, here with variant 9, and
  // the byte after the key becomes its new variant.
  Role().equip[3] = {40001, 1, 9, 0};
  HandleEquipWear(Key(40001, 1, 9) + '\x08');
  EXPECT_EQ(Role().equip[3].variant, 8);
}

TEST_F(OwnItemTest, ItemEffectsByKind) {
  link->notices.clear();
  // The first payload byte is the kind. For kind 5 the own man is told that the effect began at 25
  // and ended at 20; the same kind for another man tells nothing.
  struct Case {
    std::string payload;
    Strings notices;
  };
  const Case cases[] = {
      {Bytes{1}.str(), {"使用守护者之烟"}},
      {Bytes{2}.str(), {"守护者之烟失效了"}},
      {Bytes{4}.str(), {}},
      {Bytes{5}.I32(kOwnId).U8(25).str(), {"你感到身轻如燕...@1"}},
      {Bytes{5}.I32(kOwnId).U8(20).str(), {"轻功效果已结束@1"}},
      {Bytes{6}.I32(kOwnId).U8(25).str(), {}},
      {Bytes{5}.I32(kOtherId).U8(30).str(), {}},
      {Bytes{9}.str(), {}},
  };
  for (const Case& c : cases) {
    HandleItemEffect(c.payload);
    EXPECT_EQ(Notices(), c.notices) << int(c.payload[0]);
  }
  // The step is the received number times 14 less 20. The own man's last row carried 25, giving
  // 330, and the other man's carried 30, giving 400.
  EXPECT_EQ(Own().GetStep(), 25 * 14 - 20);
  EXPECT_EQ(Other().GetStep(), 30 * 14 - 20);
  EXPECT_EQ(Role().effectMark, 0);
  EXPECT_FALSE(StageTables->inContest);
  // Kind 3 stays out of the table because it sets inContest, which the check before it needs to
  // find unset.
  HandleItemEffect(Bytes{3}.str());
  EXPECT_TRUE(StageTables->inContest);
}

TEST_F(OwnItemTest, AttributePillWindowsOpenAndResultsCloseThem) {
  // The first byte is the mode and the next seven are values 0 to 6. The values are set before the
  // mode and the option.
  HandleRebirthPill(Bytes{5, 1, 2, 3, 4, 5, 6, 7}.str());
  EXPECT_EQ(Calls(), (Strings{"PillForm", "Value 0=1", "Value 1=2", "Value 2=3", "Value 3=4",
                              "Value 4=5", "Value 5=6", "Value 6=7", "Mode 5", "Option 1"}));
  // Byte 15 is not passed on as it stands: the window gets mode 8, and no option call follows.
  HandleRebirthPill(Bytes{15, 0, 0, 0, 0, 0, 0, 0}.str());
  EXPECT_EQ(Calls().back(), "Mode 8");  // no option named: left as it is
  // A message of two bytes is a result, one of eight bytes opens the window. An empty notice
  // differs from nullptr: the window still closes, only without a text, as for kind 8 with result
  // 0.
  struct Case {
    uint8_t kind, result;
    const char* notice;  // nullptr: nothing at all
    bool closes;
  };
  const Case cases[] = {
      {2, 1, "您已经使用过脱胎换骨丹", true},
      {2, 4, nullptr, false},
      {2, 0, nullptr, false},
      {3, 7, nullptr, false},
      {8, 0, "", true},
      {3, 2, "您所设定的属性值不符合规定", true},
      {6, 5, "", true},
      {6, 4, "", true},
      {8, 1, "一生最多吃10颗", true},
      {14, 1, "使用超过次数", true},
      {16, 1, "", true},
      {22, 3, "设定属性成功", true},
      {25, 2, "已拥有基本武功，无法使用此物品", true},
      {25, 4, "已佩戴用于属性的装备，无法使用此物品", true},
      {0, 1, nullptr, false},
      {26, 1, nullptr, false},
  };
  for (const Case& c : cases) {
    HandleRebirthPill(Bytes{c.kind, c.result}.str());
    // nullptr and the empty text both expect no notice; the pointer has to be tested before it is
    // dereferenced.
    EXPECT_EQ(Notices(), c.notice && *c.notice ? Strings{c.notice} : Strings{}) << int(c.kind);
    EXPECT_EQ(Calls(), c.closes ? Strings{"ClosePillForm"} : Strings{}) << int(c.kind);
  }
}

// Until the advanced skills build the attribute-pill window, each of its operations logs its
// wait once, however often a pill message reaches it.
TEST(AttributePillWindowTest, WithoutTheSkillsEachOperationLogsItsWaitOnce) {
  TempDir logs;
  OpenClientLogs(logs.Path() + "/");
  // The plain port with nothing overridden, so its default operations run. Two rounds give each of
  // them the chance to log twice.
  SkillsPort waiting;
  for (int round = 0; round < 2; ++round) {
    waiting.OpenPillWindow();
    waiting.SetPillValue(0, 1);
    waiting.SetPillMode(5);
    waiting.SetPillOption(1);
    waiting.ClosePillWindow();
  }
  // The name is asked for while the log is still open, and the file is read only after closing,
  // when all lines have been written out.
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  for (const char* name :
       {"OpenPillWindow", "SetPillValue", "SetPillMode", "SetPillOption", "ClosePillWindow"}) {
    const std::string line = std::string("not built: ") + name;
    const size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    // This search starts one past the first find, so a second line for the same operation would be
    // found here.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
  }
}

// Each message cut before its end is dropped; the cuts at record ends are whole messages.
TEST_F(OwnItemTest, EachMessageCutShortIsDropped) {
  DefineTestItem({.id = 40001, .kind = 20});
  // The rewards row names a money total of 1, which HandleRewards would refuse if the role held
  // more.
  Role().money = 0;
  const std::string key = Key(40001);
  // The last value of a row lists the cut lengths that are accepted. A man's id alone is whole
  // with 4 bytes, as it may be followed by no record; the nine leading bytes of the received items
  // are whole without a key; and the collected keys may end at 0 or 5.
  ExpectCutsDropped({
      {HandleItemUsed, key + '\0', {}},
      {HandleEquipWorn, Bytes().I32(kOtherId).U8(1).Raw(key).str(), {4}},
      {HandleEquipRemoved, Bytes().I32(kOtherId).U8(1).str(), {4}},
      {HandleItemsReceived, Bytes().Zeros(9).Raw(key).str(), {9}},
      {HandleWorkItemGained, key, {}},
      {HandleRewards, Bytes().I32(1).I32(0).I32(0).str(), {}},
      {HandleItemsCollected, key + key, {0, 5}},
      {HandleWorkItemGained2, Bytes().Raw(key).I32(1).str(), {}},
      {HandleRoleNumbers, Bytes().U16(1).I32(1).U16(1).U8(1).str(), {}},
      {HandleRoleValues114, Bytes().U8(62).U8(1).U8(0).I32(1).str(), {0}},
      {HandleRoleValues118, Bytes().U8(100).U8(1).U8(1).U8(0).I32(1).str(), {0}},
      {HandleRoleValues123, Bytes().U8(60).U8(0).I32(1).str(), {0}},
      {HandleRoleValue128, Bytes().U16(3805).U16(1).I32(1).str(), {}},
      {HandleEquipWear, key + '\1', {}},
      {HandleItemEffect, Bytes{5}.I32(kOtherId).U8(20).str(), {}},
      {HandleRebirthPill, Bytes{1, 1, 2, 3, 4, 5, 6, 7}.str(), {}},
  });
  // A negative amount or id is no value.
  EXPECT_THROW(HandleRewards(Bytes().I32(-1).I32(0).I32(0).str()), RangeError);
  // Four bytes are a whole message here, as the cut list shows, so it is the negative id that is
  // refused.
  EXPECT_THROW(HandleEquipWorn(Bytes().I32(-5).str()), RangeError);
}

// Record lists apply the whole records before a cut one.
TEST_F(OwnItemTest, ValueRecordsBeforeACutValueStay) {
  struct Case {
    void (*handle)(const std::string&);
    std::string first;
  };
  const Case cases[] = {
      {HandleRoleValues114, Bytes().U8(62).U8(1).U8(0).I32(5).str()},
      {HandleRoleValues118, Bytes().U8(100).U8(1).U8(1).U8(0).I32(5).str()},
      {HandleRoleValues123, Bytes().U8(60).U8(0).I32(5).str()},
  };
  for (const Case& c : cases) {
    Role().conditions[1] = 0;
    Role().basicSkills[1].level = 0;
    Role().money = 0;
    // One whole record and then the same record less its last byte: for message 114 that is 7 + 6
    // = 13 bytes.
    const std::string cut = c.first + c.first.substr(0, c.first.size() - 1);
    EXPECT_THROW(c.handle(cut), RangeError);
    // Each handler writes a different one of the three fields, and all start at 0, so the sum is 5
    // whichever ran. The cast keeps the sum signed, money being unsigned.
    EXPECT_EQ(Role().conditions[1] + Role().basicSkills[1].level + int64_t(Role().money), 5);
  }
}

}  // namespace
