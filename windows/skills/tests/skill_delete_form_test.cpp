// The skill deletion window: the life-skill page with its advanced lines, marking and the level
// choice of a basic trade, the requests the delete button prepares for the password
// confirmation, and the refresh after the deletion result.
#include "windows/skills/skill_delete_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "ui/ports/shell_port.h"
#include "ui/vorn_scroll.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

using namespace std::string_literals;

struct PasswordLink : ShellPort {
  void OpenPanelWindow(PanelWindow window, int32_t arg) override {
    if (window == PanelWindow::kDeleteSkills) purposes.push_back(arg);
  }
  std::vector<int32_t> purposes;
};

class SkillDeleteTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    shell_ = &LayerAnswer<ShellPort>(std::make_unique<PasswordLink>());
    role = &wb_Role1.Create();
    for (uint16_t id : {1003, 1004, 1005})
      SkillData().Names.push_back({id, "A" + std::to_string(id)});
    role->skills[0] = {0, 30, 0, 1003};
    role->skills[1] = {0, 40, 0, 1004};
    role->skills[2] = {0, 50, 0, 1005};
    role->skillCount = 3;
    role->lifeSkills[0] = {45, 0};
    role->practiceRecords[4] = {2, 3, 120, 0};  // 月 织布, level 120
    OpenSkillDeletion();
  }
  void TearDown() override {
    KFManager.Free();
    ListProcedureTest::TearDown();
  }
  NQV_DelSKillForm& Window() { return *SkillDeleteWindow; }
  // A left click on visible row r of the list.
  void ClickRow(int32_t r) {
    NQV_DelSkillListBox& list = *Window().list;
    const Point at = list.ScreenPos();
    list.MouseDown({}, at.x + 40, at.y + 10 + r * list.lineHeight + 2);
  }
  // A click on level choice k (0-9).
  void Choose(int32_t k) {
    Tmev_PickSkillPtForm& pick = *PickSkillPtWindow;
    pick.MouseDown({}, pick.Left + (k < 5 ? 20 : 100), pick.Top + 47 + 20 * (k % 5));
  }

  Twb_Role* role = nullptr;
  PasswordLink* shell_ = nullptr;
};

TEST_F(SkillDeleteTest, TheLifeSkillPageListsTheTradesThenTheAdvancedRecords) {
  const auto& lines = Window().list->lines;
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "伐木技能"s + std::string(25, ' ') + "45");
  EXPECT_EQ(lines[11], "(月)织布"s + std::string(25, ' ') + "120");
  EXPECT_EQ(Window().advancedIndex, std::vector<int32_t>{4});
  EXPECT_EQ(Window().page, NQV_DelSKillForm::kLifeSkills);
  EXPECT_EQ(MenuHandler->Modal, &Window());
}

TEST_F(SkillDeleteTest, ABasicTradeClosedWithoutAChoiceIsUnmarked) {
  ClickRow(2);
  ASSERT_TRUE(PickSkillPtWindow);
  EXPECT_EQ(Window().page, NQV_DelSKillForm::kChoosingLevels);
  EXPECT_TRUE(Window().list->entries[2].marked);
  PickSkillPtWindow->CloseForm();
  EXPECT_FALSE(PickSkillPtWindow);
  EXPECT_FALSE(Window().list->entries[2].marked);
  EXPECT_EQ(Window().page, NQV_DelSKillForm::kLifeSkills);
  EXPECT_EQ(MenuHandler->Modal, &Window());
}

TEST_F(SkillDeleteTest, TheLastChoiceOfALineCounts) {
  ClickRow(0);
  Choose(6);
  ClickRow(0);
  Choose(2);
  EXPECT_TRUE(Window().list->entries[0].marked);
  EXPECT_EQ(Window().list->entries[0].levels, 30);
  ClickRow(0);
  Choose(9);
  EXPECT_EQ(Window().list->entries[0].levels, 100);
}

TEST_F(SkillDeleteTest, DeleteSendsTheTradesThenTheAdvancedRecordsAfterThePassword) {
  ClickRow(0);
  Choose(2);
  ClickRow(11);  // below the eleven rows shown
  EXPECT_EQ(Window().list->selected, 0);
  Window().scrollBar->ScrollDown();
  Window().Paint();
  ClickRow(10);  // the twelfth line, an advanced record: no level choice
  EXPECT_TRUE(Window().list->entries[11].marked);
  EXPECT_FALSE(PickSkillPtWindow);
  Window().DeleteClicked();
  EXPECT_EQ(shell_->purposes, std::vector<int32_t>{3});
  EXPECT_FALSE(MenuHandler->IsRegistered(&Window()));
  EXPECT_FALSE(Window().Visible);
  Window().SendRequests("P", "C");
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"\x6A\x03\x01P\x01"
                                                  "C\x00\x00\x1E"s,
                                                  "\xA0\x05\x01P\x01"
                                                  "C\x02\x03"s}));
  EXPECT_FALSE(SkillDeleteWindow);
}

TEST_F(SkillDeleteTest, TheMartialPageSendsTheMarkedArtsAndARightClickUnmarks) {
  Window().MartialTabClicked();
  EXPECT_EQ(Window().list->lines[1], "A1004"s + std::string(26, ' ') + "40");
  ClickRow(0);
  ClickRow(2);
  ClickRow(1);
  EXPECT_FALSE(PickSkillPtWindow);
  NQV_DelSkillListBox& list = *Window().list;
  const Point at = list.ScreenPos();
  list.RightMouseDown({}, at.x + 25, at.y + 10 + list.lineHeight + 2);
  EXPECT_FALSE(list.entries[1].marked);
  Window().DeleteClicked();
  Window().SendRequests("P", "C");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x6A\x02\x01P\x01"
                                                 "C\xEB\x03\xED\x03"s});
}

TEST_F(SkillDeleteTest, ClicksBelowTheLastLineDoNothing) {
  Window().MartialTabClicked();
  ClickRow(5);
  EXPECT_EQ(Window().list->selected, -1);
  EXPECT_EQ(Window().clickedLine, -1);
}

TEST_F(SkillDeleteTest, TheRefreshLeavesNoHoleInTheSlotsOrTheList) {
  Window().MartialTabClicked();
  role->skills[0] = {};
  role->skills[1] = {};
  role->skillCount = 1;
  Window().RefreshAfterDeletion();
  EXPECT_EQ(role->skills[0].id, 1005);
  EXPECT_EQ(role->skills[1].id, 0);
  EXPECT_EQ(Window().list->lines, std::vector<std::string>{"A1005"s + std::string(26, ' ') + "50"});
  SkillDeletionResult();
  EXPECT_EQ(Window().page, NQV_DelSKillForm::kLifeSkills);
  EXPECT_EQ(Window().list->lines.size(), 12u);
}

TEST_F(SkillDeleteTest, NothingMarkedStillAsksAndSendsNothing) {
  Window().DeleteClicked();
  EXPECT_EQ(shell_->purposes, std::vector<int32_t>{3});
  Window().SendRequests("P", "C");
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_FALSE(SkillDeleteWindow);
}

}  // namespace
