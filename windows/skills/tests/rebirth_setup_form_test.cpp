// The set-up after the third rebirth: which arts enter which column, the choice per column and
// its cap, the request and the command panel's record, and the practice window after closing.
#include "windows/skills/rebirth_setup_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "tests/support/bytes.h"
#include "ui/ports/skills_port.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"

namespace {

// Records the practice windows asked for (the item that opened each, 0 for none).
struct PracticeOpener : SkillsPort {
  void OpenDrillWindow(uint16_t item) override { opened.push_back(item); }
  std::vector<uint16_t> opened;
};

class RebirthSetupTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    practice_ = &LayerAnswer<SkillsPort>(std::make_unique<PracticeOpener>());
    role = &wb_Role1.Create();
    // The panel record and the clock are shared between tests, so both are set afresh; a choice
    // left in the panel would be shown as chosen on opening.
    Panel() = {};
    wb_NowTime = 5000;
  }
  void TearDown() override {
    // Some tests leave the set-up open, and it is a global, so it is freed before the base fixture
    // is taken down.
    RebirthSetupWindow.Free();
    ListProcedureTest::TearDown();
  }
  void Hold(std::vector<std::pair<uint16_t, uint16_t>> arts) {
    // Clears all slots first, so the rows depend on this call alone, in the order given.
    role->skills = {};
    for (size_t i = 0; i < arts.size(); ++i)
      role->skills[i] = {0, arts[i].second, 0, arts[i].first};
  }
  std::vector<uint16_t> Column(int32_t c) const {
    std::vector<uint16_t> ids;
    for (const auto& row : RebirthSetupWindow->columns[size_t(c)]) ids.push_back(row.id);
    return ids;
  }

  Twb_Role* role = nullptr;
  PracticeOpener* practice_ = nullptr;
};

TEST_F(RebirthSetupTest, ArtsEnterTheirColumnFromItsMinimumLevel) {
  // 5509 stays out at 349 while 5500 and 5532 enter at 342, so one level for the whole column does
  // not decide. In the middle column 2202 enters at 138; 3843 at 137 does not, and 1003 enters no
  // column even at 500.
  Hold({{5500, 342}, {5509, 349}, {5532, 342}, {2202, 138}, {3843, 137}, {4247, 270}, {1003, 500}});
  OpenThreeTurnSetup();
  EXPECT_EQ(Column(0), (std::vector<uint16_t>{5500, 5532}));
  EXPECT_EQ(Column(1), std::vector<uint16_t>{2202});
  EXPECT_EQ(Column(2), std::vector<uint16_t>{4247});
  EXPECT_EQ(MenuHandler->Modal, RebirthSetupWindow.get());
}

TEST_F(RebirthSetupTest, ACastratedRoleNeverSeesABarredArt) {
  // Other tests see both arts enter the middle column at this level or lower, so the empty column
  // comes from the bar.
  Hold({{2202, 200}, {4023, 200}});
  role->castrated = 1;
  OpenThreeTurnSetup();
  EXPECT_TRUE(Column(1).empty());
}

TEST_F(RebirthSetupTest, AChosenRowClickedAgainClearsAndConfirmSendsTheThreeArts) {
  Hold({{5500, 342}, {5501, 400}, {2202, 138}, {4247, 300}});
  OpenThreeTurnSetup();
  TTal_ThreeTurnRoleWugon& window = *RebirthSetupWindow;
  window.ClickRow(0, 0);
  // A second row in the same column replaces the first, so column 0 ends at row 1; the two clicks
  // on column 1 cancel out and leave kNone.
  window.ClickRow(0, 1);
  window.ClickRow(2, 0);
  window.ClickRow(1, 0);
  window.ClickRow(1, 0);
  EXPECT_EQ(window.chosen, (std::array<uint8_t, 3>{1, TTal_ThreeTurnRoleWugon::kNone, 0}));
  window.SendChoice();
  // The codes 49 and 91, then one art per column in order, 0 for a column without a choice. The
  // same three go to the panel.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(49).U8(91).U16(5501).U16(0).U16(4247)});
  EXPECT_EQ(Panel().autoPracticeArts, (std::array<uint16_t, 3>{5501, 0, 4247}));
  EXPECT_EQ(Panel().autoPracticeChosenAt, 5000u);
  EXPECT_EQ(practice_->opened, std::vector<uint16_t>{0});
  EXPECT_FALSE(RebirthSetupWindow);
}

TEST_F(RebirthSetupTest, ReopeningShowsTheChoiceAndClearingAllZeroesTheTime) {
  Hold({{5500, 342}, {5501, 400}});
  Panel().autoPracticeArts = {5501, 0, 0};
  Panel().autoPracticeChosenAt = 77;
  OpenThreeTurnSetup();
  // The stored art is found again as its row: 5501 is row 1. Clicking it leaves no art at all, and
  // then the time is set to 0 and not to the clock's 5000.
  EXPECT_EQ(RebirthSetupWindow->chosen[0], 1);
  RebirthSetupWindow->ClickRow(0, 1);
  RebirthSetupWindow->SendChoice();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(49).U8(91).U16(0).U16(0).U16(0)});
  EXPECT_EQ(Panel().autoPracticeChosenAt, 0u);
}

TEST_F(RebirthSetupTest, ARowAtItsColumnsCapCannotBeChosen) {
  // 500 in the first column and 250 in the second are at the cap, while 399 in the third is still
  // below its own; hence two notices and one choice.
  Hold({{5500, 500}, {2202, 250}, {4247, 399}});
  OpenThreeTurnSetup();
  RebirthSetupWindow->ClickRow(0, 0);
  RebirthSetupWindow->ClickRow(1, 0);
  RebirthSetupWindow->ClickRow(2, 0);
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{"该武功等级已达上限..", "该武功等级已达上限.."}));
  EXPECT_EQ(
      RebirthSetupWindow->chosen,
      (std::array<uint8_t, 3>{TTal_ThreeTurnRoleWugon::kNone, TTal_ThreeTurnRoleWugon::kNone, 0}));
}

TEST_F(RebirthSetupTest, TheCloseButtonSendsNothingAndOpensThePracticeWindow) {
  Hold({{5500, 342}});
  OpenThreeTurnSetup();
  RebirthSetupWindow->ClickRow(0, 0);
  RebirthSetupWindow->CloseForm();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(Panel().autoPracticeArts, (std::array<uint16_t, 3>{}));
  EXPECT_EQ(practice_->opened, std::vector<uint16_t>{0});
  EXPECT_FALSE(RebirthSetupWindow);
}

TEST_F(RebirthSetupTest, AClickOnARowChoosesIt) {
  Hold({{4023, 200}, {4024, 200}});
  OpenThreeTurnSetup();
  TTal_ThreeTurnRoleWugon& window = *RebirthSetupWindow;
  window.MouseDown({}, window.Left + 250, window.Top + 70 + 20 + 5);
  EXPECT_EQ(window.chosen[1], 1);
}

// A click on the set-up (at 150, 60) chooses the row of the column under it: rows of 16 pixels
// every 20 from y 70; the columns span x 20-184, 208-372 and 396-560.
TEST_F(RebirthSetupTest, AClickHitsTheRowsOfTheThreeColumns) {
  Hold({{5500, 342}, {5501, 342}, {4023, 200}, {4024, 200}, {4247, 300}, {4010, 300}});
  OpenThreeTurnSetup();
  TTal_ThreeTurnRoleWugon& window = *RebirthSetupWindow;
  constexpr uint8_t kNone = TTal_ThreeTurnRoleWugon::kNone;
  // Both ends count: x 184 and y 86 still hit, 185 and 87 miss. At y 110 a third row would start,
  // but each column holds two arts here, so nothing is chosen.
  const struct {
    int32_t x, y;
    std::array<uint8_t, 3> chosen;
  } cases[] = {
      {20, 70, {0, kNone, kNone}},      {184, 86, {0, kNone, kNone}},
      {185, 70, {kNone, kNone, kNone}}, {19, 70, {kNone, kNone, kNone}},
      {20, 87, {kNone, kNone, kNone}},  {20, 90, {1, kNone, kNone}},
      {20, 110, {kNone, kNone, kNone}}, {208, 70, {kNone, 0, kNone}},
      {372, 106, {kNone, 1, kNone}},    {373, 70, {kNone, kNone, kNone}},
      {396, 70, {kNone, kNone, 0}},     {560, 90, {kNone, kNone, 1}},
      {561, 70, {kNone, kNone, kNone}},
  };
  for (const auto& c : cases) {
    // A click on a chosen row clears it, so the choice of one case must not reach the next.
    window.chosen.fill(kNone);
    window.MouseDown({}, window.Left + c.x, window.Top + c.y);
    EXPECT_EQ(window.chosen, c.chosen) << c.x << "," << c.y;
  }
}

}  // namespace
