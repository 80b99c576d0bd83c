// The craft practice choice: its entries stand for the grades the role practises, a choice
// opens the composition chooser on the grade's practice recipes and closes, a grade at level
// 100 is refused and keeps the window, and one window at a time.
#include "windows/skills/practice_skill_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "windows/items/compose/compose_chooser.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

constexpr uint8_t kSmithing = 7, kTailoring = 4;

class PracticeSkillFormTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role = &wb_Role1.Create();
  }
  void TearDown() override {
    ComposeChooser.Free();
    FreeRecipeTable();
    PracticeSkillWindow.Free();
    ListProcedureTest::TearDown();
  }
  Strings EntryTexts() const {
    Strings texts;
    for (const auto& entry : PracticeSkillWindow->Entries) texts.push_back(entry.text);
    return texts;
  }
  Twb_Role* role = nullptr;
};

TEST_F(PracticeSkillFormTest, TheEntriesAreTheGradesTheRolePractises) {
  role->practiceRecords[0] = {2, kSmithing, 30, 0};
  role->practiceRecords[1] = {3, kSmithing, 0, 0};  // a grade at level 0 is no entry
  role->practiceRecords[2] = {1, kTailoring, 10, 0};
  OpenPracticeSkillForm(kSmithing);
  ASSERT_TRUE(PracticeSkillWindow);
  EXPECT_EQ(EntryTexts(), (Strings{"", "练习月系进阶打铁", ""}));
  const auto& moon = PracticeSkillWindow->Entries[1];
  EXPECT_EQ(moon.left, 250 + 55);
  EXPECT_EQ(moon.top, 100 + 50 + 30);
  EXPECT_EQ(moon.width, 8 * int32_t(moon.text.size()) + 8);
  // A second opening, even for another craft, leaves the open window.
  OpenPracticeSkillForm(kTailoring);
  EXPECT_EQ(PracticeSkillWindow->LifeSkill, kSmithing);
}

TEST_F(PracticeSkillFormTest, ACraftTheRoleLacksIsRefused) {
  role->practiceRecords[0] = {1, kTailoring, 10, 0};
  OpenPracticeSkillForm(kSmithing);
  EXPECT_FALSE(PracticeSkillWindow);
  EXPECT_EQ(TakeNotices(), Strings{"职业不符"});
  // A record of the craft in any grade is the craft; the window then offers what it has.
  role->practiceRecords[1] = {0, kSmithing, 10, 0};
  OpenPracticeSkillForm(kSmithing);
  ASSERT_TRUE(PracticeSkillWindow);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(EntryTexts(), (Strings{"", "", ""}));
}

TEST_F(PracticeSkillFormTest, AChosenGradeOpensItsPracticeRecipesUnlessItIsAtTheTop) {
  role->practiceRecords[0] = {2, kSmithing, 100, 0};
  OpenPracticeSkillForm(kSmithing);
  const auto& moon = PracticeSkillWindow->Entries[1];
  PracticeSkillWindow->MouseDown({}, moon.left + 2, moon.top + 2);
  EXPECT_EQ(TakeNotices(), Strings{"技能等级已是最高级，无需再练习"});
  EXPECT_TRUE(PracticeSkillWindow);
  EXPECT_FALSE(ComposeChooser);

  role->practiceRecords[0].word = 99;
  PracticeSkillWindow->MouseDown({}, moon.left + 2, moon.top + 2);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 61574);
  EXPECT_FALSE(PracticeSkillWindow);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(PracticeSkillFormTest, AClickOutsideTheEntriesChoosesNothing) {
  role->practiceRecords[0] = {1, kSmithing, 50, 0};
  OpenPracticeSkillForm(kSmithing);
  const auto& sun = PracticeSkillWindow->Entries[0];
  PracticeSkillWindow->MouseDown({}, sun.left + sun.width + 1, sun.top + 2);
  EXPECT_TRUE(PracticeSkillWindow);
  EXPECT_FALSE(ComposeChooser);
  // Any craft's text chooses its recipes; a grade the role lacks stands at level 0.
  PracticeSkillWindow->ChoosePractice("练习日系进阶织布");
  EXPECT_FALSE(PracticeSkillWindow);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 61634);
}

}  // namespace
