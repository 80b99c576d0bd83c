// The practice rules: the level caps, the sect transcripts, the requirements of the kind-1 and
// kind-2 arts, and the route search of the ordinary arts with and without a weapon.
#include "windows/skills/practice_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

using Strings = std::vector<std::string>;

// Arts: 1101 through basics 1 and 8, 1102 through 12, 1103 through 1 and 3, 1104 through 8.
constexpr uint16_t kRuleSaberOrBody = 1101, kRuleFist = 1102, kRuleWeaponsOnly = 1103,
                   kRuleBody = 1104;
constexpr uint16_t kRuleSaber = 20001, kRuleSword = 20002, kRuleGauntlet = 18005;
constexpr uint16_t kRuleWaiver = 40787, kRuleTranscript13 = 33781;

class PracticeRulesTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role = &wb_Role1.Create();
    ItemTable.Create();
    for (auto [id, kind] : {std::pair<uint16_t, uint8_t>{kRuleSaber, 1},
                            {kRuleSword, 2},
                            {kRuleGauntlet, 4},
                            {kRuleWaiver, 20},
                            {kRuleTranscript13, 20}}) {
      ItemDef def;
      def.SetId(id).SetKind(kind).SetName("item");
      ItemTable->Add(def);
    }
    std::vector<KFAtrRec> rows;
    for (auto [id, basics] :
         {std::pair<uint16_t, std::array<uint8_t, 3>>{kRuleSaberOrBody, {1, 8, 0}},
          {kRuleFist, {12, 0, 0}},
          {kRuleWeaponsOnly, {1, 3, 0}},
          {kRuleBody, {0, 8, 0}}}) {
      KFAtrRec row;
      row.id = id;
      row.categories = basics;
      rows.push_back(row);
    }
    KFAtr.Create(std::move(rows));
    SkillData();
    // Every basic skill at level 100 and every category with an art in use.
    for (BasicSkill& b : role->basicSkills) b = {100, 1};
    role->martialSlots.fill(1);
    role->combatExp = 200000;
  }
  void Wield(uint16_t weapon) { role->equip[size_t(Twb_Role::kWeaponSlot)].id = weapon; }
  void Hold(uint16_t item) { role->AddItem(item, 0, 0, 0); }
  // The route and the notices it gave.
  std::pair<int32_t, Strings> Route(uint16_t art, int32_t level) {
    const int32_t route = PracticeRoute(*role, art, level);
    return {route, TakeNotices()};
  }

  Twb_Role* role = nullptr;
};

const std::string kRuleNeedsWeapon = "练习武功必须搭配相对应的武器",
                  kRuleNoBasic = "无符合的基本武功";

TEST(PracticeTables, CapsCastrationAndWeaponClasses) {
  for (auto [art, cap] : {std::pair{1050, 200}, {3613, 200}, {1051, 100}, {3614, 100}, {1052, 0}})
    EXPECT_EQ(PracticeLevelCap(art), cap) << art;
  for (auto [art, barred] : {std::pair{1001, true},
                             {1003, false},
                             {2300, true},
                             {2308, true},
                             {2309, false},
                             {4022, false},
                             {4031, true}})
    EXPECT_EQ(IsBarredForCastrated(art), barred) << art;
  for (auto [gun, weaponClass] : {std::pair{15901, 8}, {15902, 1}, {15906, 5}})
    EXPECT_EQ(PracticeWeaponClass(uint16_t(gun)), weaponClass) << gun;
  EXPECT_EQ(BasicSkillName(13), "闪躲纵跃");
  EXPECT_EQ(BasicSkillName(16), "");
  ASSERT_NE(SectTranscriptOf(21), nullptr);
  EXPECT_EQ(SectTranscriptOf(21)->arts[2], 2132);
  EXPECT_EQ(SectTranscriptOf(20), nullptr);
}

TEST_F(PracticeRulesTest, TheLevelCapRefusesOnlyAboveTheCap) {
  EXPECT_TRUE(CheckLevelCap(1050, 200));
  EXPECT_TRUE(CheckLevelCap(1052, 5000));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(CheckLevelCap(1050, 201));
  EXPECT_FALSE(CheckLevelCap(1051, 101));
  EXPECT_EQ(TakeNotices(), Strings(2, "武功等级过高，无法再练"));
}

TEST_F(PracticeRulesTest, TheSectTranscriptMustBeHeldForAnArtOfItsRow) {
  EXPECT_FALSE(CheckSectTranscript(*role, 13, 1334));
  Hold(kRuleTranscript13);
  EXPECT_TRUE(CheckSectTranscript(*role, 13, 1334));
  EXPECT_FALSE(CheckSectTranscript(*role, 13, 1050)) << "not an art of the row";
  EXPECT_FALSE(CheckSectTranscript(*role, 99, 1334)) << "a sect without a row";
  EXPECT_EQ(TakeNotices(), Strings(3, "缺少石壁抄本"));
}

// Each value's refusal is the rule table's (its tests name them all); the check tells it.
TEST_F(PracticeRulesTest, KindOneTellsTheTablesRefusal) {
  role->jingMax = 888, role->qiMax = 8888, role->shenMax = 888, role->combatExp = 10000000;
  role->schoolSkill = 100;
  EXPECT_TRUE(CheckSpecialRequirements(*role, 1, 1050, 0));
  EXPECT_TRUE(TakeNotices().empty());
  role->basicSkills[12].level = 99;
  EXPECT_FALSE(CheckSpecialRequirements(*role, 1, 1050, 0));
  EXPECT_EQ(TakeNotices(), Strings{"闪躲纵跃等级不足"});
}

TEST_F(PracticeRulesTest, KindTwoArtsNeedTheirOwnValues) {
  EXPECT_TRUE(CheckSpecialRequirements(*role, 2, 3862, 0));
  EXPECT_TRUE(CheckSpecialRequirements(*role, 2, 3801, 0));
  role->combatExp = 1499999;
  EXPECT_FALSE(CheckSpecialRequirements(*role, 2, 2203, 0));
  role->combatExp = 1500000;
  role->basicSkills[12].level = 99;
  EXPECT_FALSE(CheckSpecialRequirements(*role, 2, 2203, 0));
  EXPECT_EQ(TakeNotices(), (Strings{"实战经验不足", "闪躲踪跃等级不足"}));
  // Other arts: 3972 wants 1500 online hours (48 counter units an hour), then the values.
  role->composure = 20, role->agility = 25, role->combatExp = 4000000, role->worldExp = 27000;
  EXPECT_FALSE(CheckSpecialRequirements(*role, 2, 3972, 1499 * 48));
  EXPECT_EQ(TakeNotices(), Strings{"你在线时间还不够喔！"});
  EXPECT_TRUE(CheckSpecialRequirements(*role, 2, 3972, 1500 * 48));
  EXPECT_TRUE(CheckSpecialRequirements(*role, 2, 3900, 0)) << "only 3972 counts the hours";
  role->composure = 19;
  EXPECT_FALSE(CheckSpecialRequirements(*role, 2, 3900, 0));
  role->composure = 20, role->worldExp = 26999;
  EXPECT_FALSE(CheckSpecialRequirements(*role, 2, 3900, 0));
  EXPECT_EQ(TakeNotices(), (Strings{"定力不足", "江湖历练不足"}));
}

TEST_F(PracticeRulesTest, TheRouteFollowsTheWeapon) {
  struct Case {
    uint16_t weapon;
    uint16_t art;
    int32_t route;
    std::string notice;
  };
  const Case cases[] = {
      {kRuleSword, kRuleSaberOrBody, 8, ""},         // the sword does not fit basic 1: body skill 8
      {kRuleSaber, kRuleSaberOrBody, 1, ""},         // the saber fits basic 1
      {kRuleGauntlet, kRuleFist, 12, ""},            // a gauntlet goes with the unarmed skills
      {15901, kRuleFist, 12, ""},                    // so does gun 15901
      {kRuleSaber, kRuleFist, 0, kRuleNeedsWeapon},  // a saber does not
      {kRuleSword, kRuleWeaponsOnly, 3, ""},         // the sword fits basic 3
      {kRuleGauntlet, kRuleWeaponsOnly, 0, kRuleNeedsWeapon},
      {0, kRuleWeaponsOnly, 0, kRuleNeedsWeapon},  // a list of weapon skills alone wants a weapon
      {0, kRuleSaberOrBody, 8, ""},                // without a weapon the weapon skills are skipped
      {0, kRuleFist, 12, ""},
      {0, 9999, 0, ""},  // an unknown art: refused without a notice
  };
  for (const Case& c : cases) {
    Wield(c.weapon);
    const auto [route, notices] = Route(c.art, 100);
    EXPECT_EQ(route, c.route) << c.weapon << " " << c.art;
    EXPECT_EQ(notices, c.notice.empty() ? Strings{} : Strings{c.notice})
        << c.weapon << " " << c.art;
  }
}

TEST_F(PracticeRulesTest, TheRouteNeedsATrainedBasicInUseAndItsLevel) {
  role->basicSkills[7] = {};
  EXPECT_EQ(Route(kRuleBody, 100), (std::pair{0, Strings{kRuleNoBasic}}));
  Wield(kRuleSword);
  EXPECT_EQ(Route(kRuleBody, 100), (std::pair{0, Strings{kRuleNoBasic}}));
  EXPECT_EQ(Route(kRuleSaberOrBody, 100), (std::pair{0, Strings{kRuleNeedsWeapon}}))
      << "only basic 1, which the sword does not fit";
  Wield(0);
  role->basicSkills[7] = {0, 5};  // proficiency alone counts as trained
  role->martialSlots[7] = 0;
  EXPECT_EQ(Route(kRuleBody, 100), (std::pair{0, Strings{"必须先装备该武功才可以练习"}}));
  role->martialSlots[7] = 1;
  // Level 150: 50 is more than 99 / 2, not more than 100 / 2; from 195 on the basic's level is
  // not asked.
  role->basicSkills[7].level = 99;
  EXPECT_EQ(Route(kRuleBody, 150), (std::pair{0, Strings{"基本武功等级不足"}}));
  EXPECT_EQ(Route(kRuleBody, 195), (std::pair{8, Strings{}}));
  role->basicSkills[7].level = 100;
  role->combatExp = 150 * 150 * 5 - 1;
  EXPECT_EQ(Route(kRuleBody, 150), (std::pair{0, Strings{"实战经验不足"}}));
  role->combatExp = 150 * 150 * 5;
  EXPECT_EQ(Route(kRuleBody, 150), (std::pair{8, Strings{}}));
  // Item 40787 waives both.
  role->basicSkills[7].level = 1, role->combatExp = 0;
  Hold(kRuleWaiver);
  EXPECT_EQ(Route(kRuleBody, 150), (std::pair{8, Strings{}}));
}

}  // namespace
