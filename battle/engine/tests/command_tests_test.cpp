// The special commands' availability tests, the peace command's label, the stop of a continuous
// action and the wait between two repeated own actions.
#include "battle/engine/command_tests.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/frame_rate.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/school_weapons.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/role/own_role.h"
#include "world/role/rules/move_timing.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Keeps text and colour in one string, so an expected "text/0" checks both at once.
struct Notices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    lines.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> lines;
};

class CommandTestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    role = &wb_Role1.Create();
    notices = &LayerAnswer<ChatPort>(std::make_unique<Notices>());
    FrameRateMeter& meter = FrameRate.Create();
    // Fifty ticks at 0 to 49 ms and one at 1000 ms give the meter a full second to measure before
    // a test asks for a duration.
    for (uint32_t i = 0; i < 50; ++i) meter.CountTick(i);
    meter.CountTick(1000);
  }
  void TearDown() override { FreeAllGlobals(); }
  // The school effect test looks up the second value, the word, in the school weapon tables; the
  // item decides which table is searched.
  void Wield(uint16_t item, uint16_t word) {
    role->equip[size_t(Twb_Role::kWeaponSlot)] = {item, word, 0, 0};
  }

  TLUMEK_Fight* fight = nullptr;
  Twb_Role* role = nullptr;
  Notices* notices = nullptr;
};

TEST_F(CommandTestsTest, ASchoolEffectNeedsItsWeaponInTheTableAndNoEffectRunning) {
  SchoolWeaponTables& tables = SchoolWeapons.Create();
  // Word 77 in table A grants effects 4 and 2, word 88 in table B grants effect 3. The cases reach
  // table A with item 15903 and table B with item 13107.
  tables.TableA.Entries[1] = {77, {4, 2}};
  tables.TableB.Entries[19] = {88, {3, 0}};
  struct Case {
    uint16_t item, word;
    int32_t n;
    bool allowed;
  };
  // Item 13107 with word 77 fails because that word stands in the other table, and 15907 fails
  // although its word is listed. Effects 0 and 5 are refused for a weapon that grants 4 and 2.
  const Case cases[] = {{15903, 77, 2, true},  {15903, 77, 4, true},  {15903, 77, 3, false},
                        {15903, 78, 2, false}, {15907, 77, 2, false}, {13107, 88, 3, true},
                        {13107, 77, 2, false}, {15903, 77, 0, false}, {15903, 77, 5, false}};
  for (const Case& c : cases) {
    Wield(c.item, c.word);
    EXPECT_EQ(fight->SchoolEffectAllowed(c.n), c.allowed) << c.item << " " << c.n;
  }
  Wield(15903, 77);
  // Effects count from 1 and this array from 0, so effect 2 is entry 1.
  fight->SchoolEffectActive[1] = 1;
  EXPECT_FALSE(fight->SchoolEffectAllowed(2)) << "effect 2 runs";
  // Cleared first, so that the next refusal can come from the role alone.
  fight->SchoolEffectActive[1] = 0;
  fight->BattleKind = 5;
  fight->Players[0].KindRole = 2;
  EXPECT_FALSE(fight->SchoolEffectAllowed(2)) << "a restricted role of the headquarters battle";
}

TEST_F(CommandTestsTest, TheWaitIsTheShowTimeAndAPauseByTheGrade) {
  Human& own = fight->Players[0];
  own.AttackSkill = 100601;
  own.AttackSkillLevel = 250;
  // The wait applies just when the skill shown last is the one about to be repeated; a different
  // id gives 0 whatever the grade.
  fight->LastShownSkill = 100602;
  EXPECT_EQ(fight->ActionWaitMs(), 0) << "another skill's show ended last";
  fight->LastShownSkill = 100601;
  // 681 ms of show and a pause of 500 make 1181 ms.
  EXPECT_EQ(fight->ActionWaitMs(), 681 + 500) << "without skill 3004: grade 10, 500 more";
  // With skill 3004 among the role's skills, the level counts: 250 gives grade 2, and the pause
  // shrinks to 500 / 9, cut to 55 ms.
  role->skills[3].id = 3004;
  // Level 250 is grade 2: the show at that grade and 500 / 9 more.
  EXPECT_EQ(fight->ActionWaitMs(), MoveDuration(100601, 2) + 55);
}

TEST_F(CommandTestsTest, ThePeaceCommandIsNamedByTheAttackMode) {
  const char* labels[] = {"和平(L)", "服务(L)", "全体(L)"};
  for (uint8_t mode = 0; mode < 3; ++mode) {
    fight->SetPeaceLabel(mode);
    EXPECT_EQ(fight->Commands[34].Name, labels[mode]);
  }
  // The loop ended on mode 2, so its label must still stand after a mode that has none.
  fight->SetPeaceLabel(3);
  EXPECT_EQ(fight->Commands[34].Name, "全体(L)") << "another mode leaves it";
}

TEST_F(CommandTestsTest, UniqueSkillsAndContinuations) {
  EXPECT_FALSE(fight->UniqueSkillAllowed());
  // The skill is found by its id in a slot other than the first, so the whole list matters, not
  // one fixed place.
  role->skills[9].id = 5532;
  EXPECT_TRUE(fight->UniqueSkillAllowed());
  // The role still has the skill; KindRole 1 alone now refuses it, and the sect skill command with
  // it.
  fight->Players[0].KindRole = 1;
  EXPECT_FALSE(fight->UniqueSkillAllowed());
  EXPECT_FALSE(fight->SectSkillCommandAllowed());

  fight->StopContinuousAction();
  EXPECT_TRUE(notices->lines.empty()) << "no continuation runs";
  // Both flags are set as for a running continuation. The stop must withdraw the request and tell
  // the player once.
  fight->ContinuePending = fight->ContinueRequested = 1;
  fight->StopContinuousAction();
  EXPECT_EQ(fight->ContinueRequested, 0);
  EXPECT_EQ(notices->lines, (std::vector<std::string>{"取消连续动作/0"}));
}

TEST_F(CommandTestsTest, OnlyTheKillRaceScenesAreThemselves) {
  // Asked before the test creates the scene control, the function must still answer, with false.
  EXPECT_FALSE(IsKillRaceScene());
  SceneCtrl.Create().mapNumber = 1751;
  EXPECT_TRUE(IsKillRaceScene());
  // The neighbouring map number shows that the match is exact and not a range from 1751 up.
  SceneCtrl->mapNumber = 1752;
  EXPECT_FALSE(IsKillRaceScene());
}

}  // namespace
