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

// The refresh after a deletion reads the advanced records anew: a line names its series only for
// series 1-3, and its level is its own record's.
TEST_F(SkillDeleteTest, TheRefreshListsTheAdvancedRecordsAsTheyAreNow) {
  role->practiceRecords[4] = {};
  role->practiceRecords[6] = {4, 5, 77, 0};  // no series of that number: the trade alone
  role->practiceRecords[7] = {0, 1, 66, 0};
  role->practiceRecords[9] = {3, 11, 88, 0};
  SkillDeletionResult();
  const auto& lines = Window().list->lines;
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[11], "猎人"s + std::string(25, ' ') + "77");
  EXPECT_EQ(lines[12], "伐木"s + std::string(25, ' ') + "66");
  EXPECT_EQ(lines[13], "(星)厨师"s + std::string(25, ' ') + "88");
  EXPECT_EQ(Window().advancedIndex, (std::vector<int32_t>{6, 7, 9}));
}

TEST_F(SkillDeleteTest, ClosingOrOpeningAgainLetsTheManagerFreeTheWindow) {
  NQV_DelSKillForm* first = &Window();
  OpenSkillDeletion();
  EXPECT_FALSE(MenuHandler->IsRegistered(first));
  ASSERT_TRUE(SkillDeleteWindow);
  NQV_DelSKillForm* second = &Window();
  EXPECT_TRUE(MenuHandler->IsRegistered(second));
  EXPECT_EQ(MenuHandler->Modal, second);
  second->CloseClicked();
  EXPECT_FALSE(SkillDeleteWindow);
  EXPECT_FALSE(MenuHandler->IsRegistered(second));
  EXPECT_NE(MenuHandler->Modal, second);
  MenuHandler->Tick();
}

TEST_F(SkillDeleteTest, ABasicTradeClosedWithoutAChoiceIsUnmarked) {
  ClickRow(2);
  ASSERT_TRUE(PickSkillPtWindow);
  EXPECT_EQ(MenuHandler->Modal, PickSkillPtWindow.get());
  EXPECT_EQ(Window().page, NQV_DelSKillForm::kChoosingLevels);
  EXPECT_TRUE(Window().list->entries[2].marked);
  PickSkillPtWindow->CloseForm();
  EXPECT_FALSE(PickSkillPtWindow);
  EXPECT_FALSE(Window().list->entries[2].marked);
  EXPECT_EQ(Window().page, NQV_DelSKillForm::kLifeSkills);
  EXPECT_EQ(MenuHandler->Modal, &Window());
}

// The choices stand in two columns of five; the last one made for a line counts.
TEST_F(SkillDeleteTest, EachChoiceGivesItsLevelsAndTheLastCounts) {
  for (int32_t k : {6, 2, 9, 0, 5, 4, 1, 8, 3, 7}) {
    ClickRow(0);
    Choose(k);
    EXPECT_FALSE(PickSkillPtWindow) << k;
    EXPECT_TRUE(Window().list->entries[0].marked) << k;
    EXPECT_EQ(Window().list->entries[0].levels, 10 * (k + 1));
  }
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
  for (int32_t r : {3, 5}) {  // the first empty row and one further down
    ClickRow(r);
    EXPECT_EQ(Window().list->selected, -1) << r;
    EXPECT_EQ(Window().clickedLine, -1) << r;
    EXPECT_FALSE(Window().list->entries[size_t(r)].marked) << r;
  }
}

// A mark belongs to its page's line: after a page change no line of the other page is marked,
// so the delete button does not send what the player marked elsewhere.
TEST_F(SkillDeleteTest, ChangingThePageForgetsTheMarks) {
  Window().MartialTabClicked();
  ClickRow(1);
  Window().LifeSkillTabClicked();
  Window().scrollBar->ScrollDown();
  Window().Paint();
  ClickRow(10);  // the advanced record
  Window().MartialTabClicked();
  for (const auto& entry : Window().list->entries) EXPECT_FALSE(entry.marked);
  Window().DeleteClicked();
  Window().SendRequests("P", "C");
  EXPECT_TRUE(TakeSent().empty());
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
