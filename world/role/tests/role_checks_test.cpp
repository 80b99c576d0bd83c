// The own role's small tests and answers: where and how an item may be used, skills, disciples,
// life skills, full gear sets, a skill's progress, the ring answers, and the work tools.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/wb_cursor.h"
#include "world/men/managers/group_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/notice_link.h"
#include "world/tests/role_fixture.h"

namespace {

class RoleChecksTest : public RoleTest {
 protected:
  // Map 9151 is one of the maps on which items may be used, so a refusal in the later tests comes
  // from the state they set and not from the map.
  void SetUp() override {
    RoleTest::SetUp();
    SceneCtrl.Create().mapNumber = 9151;
  }
  // Whether the item may be used, with the notices it showed.
  bool Usable() {
    // Old notices are dropped first, so the caller compares only what this one call showed.
    net->notices.clear();
    return role->CanUseItemHere();
  }
};

TEST_F(RoleChecksTest, ItemsAreUsedOnlyOnTheListedMaps) {
  // The refused numbers sit right beside accepted ones: 999 before 1000, 1307 after 1306, 2804
  // after 2803, 6463 after 6462 and 17109 after 17108.
  for (const uint16_t map : {1307, 2804, 6463, 999, 17109}) {
    SceneCtrl->mapNumber = map;
    EXPECT_FALSE(Usable()) << map;
    EXPECT_EQ(net->notices, std::vector<std::string>{"此场景无法使用此物品"}) << map;
  }
  for (const uint16_t map : {1000, 1300, 1306, 2803, 6460, 6462, 8106, 9151, 9352, 10701, 17108}) {
    SceneCtrl->mapNumber = map;
    EXPECT_TRUE(Usable()) << map;
    EXPECT_TRUE(net->notices.empty()) << map;
  }
}

TEST_F(RoleChecksTest, ACarriageABoatAndAGroupRefuseInTheirOrder) {
  // Carriage and ship are both set, yet one notice appears: the carriage is asked first and the
  // first refusal ends the check.
  role->carriageWord = 1;
  role->shipId = 3;
  EXPECT_FALSE(Usable());
  EXPECT_EQ(net->notices, std::vector<std::string>{"坐马车时无法使用此物品"});
  role->carriageWord = 0;
  EXPECT_FALSE(Usable());
  EXPECT_EQ(net->notices, std::vector<std::string>{"坐船时无法使用此物品"});
  role->shipId = 0;

  ManManager->AddMan(4100);
  {
    // The inner block ends this group's life before the member case links another group by hand.
    Twb_Group led("甲", kOwnId);
    battle->running = false;
    EXPECT_TRUE(Usable()) << "a leader without a battle";
    battle->running = true;
    EXPECT_FALSE(Usable());
    EXPECT_EQ(net->notices, std::vector<std::string>{"战斗中无法使用此物品"});
  }
  Twb_Group other("乙", 4100);
  // The own man is now a plain member and no battle runs, so membership alone causes the refusal.
  Own().group = &other;
  Own().groupLeader = 0;
  battle->running = false;
  EXPECT_FALSE(Usable());
  EXPECT_EQ(net->notices, std::vector<std::string>{"队员无法使用此物品"});
  // The group lives on this test's stack, so the pointer must be cleared before the function
  // returns. Usable() then shows that nothing else was refusing.
  Own().group = nullptr;
  EXPECT_TRUE(Usable());
}

TEST_F(RoleChecksTest, SkillsDisciplesLifeSkillsAndGearAreCounted) {
  EXPECT_FALSE(role->HasSkillAbove9999());
  // Entry 49 is the last one a scan must reach, and 9999 itself does not count as above.
  role->skills[49].id = 9999;
  EXPECT_FALSE(role->HasSkillAbove9999());
  role->skills[49].id = 10000;
  EXPECT_TRUE(role->HasSkillAbove9999());

  role->disciples[0].id = 1;
  role->disciples[57].id = 2;
  role->disciples[99].id = 3;
  EXPECT_EQ(role->CountDisciples(), 3) << "anywhere among the hundred";

  for (size_t i = 0; i < role->lifeSkills.size(); ++i) role->lifeSkills[i].level = uint8_t(40 + i);
  // The eleven levels run from 40 to 50, which makes 440 + 55 = 495. That is more than a byte
  // holds, so the sum needs a wider type than the levels.
  EXPECT_EQ(role->GetLifeSkillTotal(), 11 * 40 + 55);

  const uint16_t set1[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  // Slot 7 stays empty here. The foreign piece in slot 9 must not stand in for the missing seventh
  // piece.
  for (int32_t slot = 1; slot <= 6; ++slot) role->equip[size_t(slot)].id = set1[slot - 1];
  role->equip[9].id = 20083;  // a piece of set 2
  EXPECT_FALSE(role->WearsFullGearSet(1)) << "six pieces";
  role->equip[7].id = set1[6];
  EXPECT_TRUE(role->WearsFullGearSet(1));
  EXPECT_FALSE(role->WearsFullGearSet(2));
  EXPECT_FALSE(role->WearsFullGearSet(3));
  EXPECT_FALSE(role->WearsFullGearSet(0));
}

TEST_F(RoleChecksTest, ASkillsProgressGoesToItsFirstRecord) {
  role->skills[3].id = 500;
  role->skills[8].id = 500;
  // Two records share id 500. Entry 3 takes level and progress, and entry 8 keeps level 0.
  role->SetSkillProgress(500, 12, 3400);
  EXPECT_EQ(role->skills[3].level, 12);
  EXPECT_EQ(role->skills[3].exp, 3400);
  EXPECT_EQ(role->skills[8].level, 0);
  role->SetSkillProgress(501, 1, 1);  // not held: nothing
  EXPECT_EQ(role->skills[3].level, 12);
}

TEST_F(RoleChecksTest, TheRingAnswersGoOutOnlyForTheRingsOfAPair) {
  Cursor.Create();
  // 23045 is 0x5A05 and goes out as 05 5A, with 01 for yes; 23046 goes out as 06 5A, with 02 for
  // no. 23047 belongs to no pair, so its answer adds no packet.
  Cursor->ItemNumber = 23045;
  role->AnswerRingOffer(true, 1234);
  Cursor->ItemNumber = 23046;
  role->AnswerRingOffer(false, 1234);
  Cursor->ItemNumber = 23047;
  role->AnswerRingOffer(true, 1234);
  // The summons answer does not depend on the cursor, which still holds 23047, and its packet
  // carries no item number.
  role->AnswerRingSummons(true, 77);
  role->AnswerRingSummons(false, 77);
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{"9B 34 D2 04 00 00 01 05 5A", "9B 34 D2 04 00 00 02 06 5A",
                                      "9B 36 4D 00 00 00 01", "9B 36 4D 00 00 00 02"}));
}

TEST_F(RoleChecksTest, TheAdvancedSkillToolsAreExactlyTheListedIds) {
  for (const uint16_t id : {16121, 16125, 44201, 44205, 44211, 44218, 44222, 44226, 44229, 44231,
                            55001, 55003, 55028, 55048, 59601, 59630, 59634, 59663, 59667, 59696})
    EXPECT_TRUE(Twb_Role::IsAdvancedSkillTool(id)) << id;
  // These ids lie just outside the accepted ones, as 16120 and 16126 do around 16121 and 16125, or
  // in the gaps between them.
  for (const uint16_t id :
       {0,     16120, 16126, 44200, 44206, 44210, 44212, 44217, 44223, 44225, 44230, 44232, 55000,
        55004, 55027, 55049, 59600, 59631, 59632, 59633, 59664, 59665, 59666, 59697, 65535})
    EXPECT_FALSE(Twb_Role::IsAdvancedSkillTool(id)) << id;
  // Numbers past 16 bits are no tools, whatever their low word.
  EXPECT_FALSE(Twb_Role::IsAdvancedSkillTool(65536 + 16121));
  // -65536 + 16121 is -49415, which would read as 16121 if cut to 16 bits, so the test must
  // compare the full number.
  EXPECT_FALSE(Twb_Role::IsAdvancedSkillTool(-65536 + 16121));
}

}  // namespace
