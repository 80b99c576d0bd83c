// The point-spending window of books and pills: the arts each kind offers, the points a line may
// take under its cap, giving points back, the number prompt's refusals, the request of each
// kind, the question about points left and the refusal in battle.
#include "windows/skills/point_drill_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "ui/ports/battle_port.h"
#include "ui/wb_edit.h"
#include "ui/wb_scroll.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/kf_manager.h"

namespace {

using namespace std::string_literals;

struct FightingBattle : BattlePort {
  bool BattleRunning() const override { return true; }
};

TEST(DrillAllowance, TheCapLimitsTheLastLevelBelowIt) {
  const struct {
    uint8_t kind;
    int32_t remaining;
    uint16_t level;
    int32_t proficiency;
    DrillCap cap;
    int32_t allowed;
  } cases[] = {
      {2, 400000, 195, 480000, {1, 196, 500000}, 20001},
      {2, 10000, 195, 480000, {1, 196, 500000}, 10000},  // at most the pool
      {0, 10000, 199, 80050, {1, 200, 90000}, 100},
      {0, 10000, 189, 80050, {1, 190, 90000}, 10000},  // below 190 the pool
      {0, 10000, 190, 80050, {1, 191, 90000}, 100},    // from 190 the cap
      {0, 10000, 199, 89950, {1, 200, 90000}, 1},      // the last point
      {8, 2000000, 195, 480000, {1, 196, 500000}, 20001},
      {2, 400000, 150, 0, {1, 200, 5}, 400000},        // not one below the cap
      {5, 2000000, 195, 600000, {1, 196, 500000}, 0},  // past the cap points
      {9, 2000000, 195, 480000, {1, 196, 500000}, 2000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AllowedDrillPoints(c.kind, c.remaining, c.level, c.proficiency, c.cap), c.allowed)
        << int(c.kind) << " " << c.level;
  }
}

class PointDrillTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    role = &wb_Role1.Create();
    TextInputForm->TextEditor->Visible = true;  // the number prompt's editor, as the game shows it
    for (uint16_t id : {1040, 1003, 5500})
      SkillData().Names.push_back({id, "A" + std::to_string(id)});
    role->skills[0] = {0, 195, 480000, 1040};
    role->skills[2] = {0, 100, 5, 1003};
    role->skills[4] = {0, 300, 7, 5500};
    role->skillCount = 3;
  }
  void TearDown() override {
    KFManager.Free();
    ListProcedureTest::TearDown();
  }
  Ttal_DrillWugon& Open(uint8_t kind) {
    OpenPointDrill(kind);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x31\x10"s});
    PointDrillWindow->StoreCaps({{1040, 196, 500000}, {1003, 200, 1}});
    return *PointDrillWindow;
  }
  std::vector<uint16_t> Listed() const {
    std::vector<uint16_t> ids;
    for (const auto& line : PointDrillWindow->lines) ids.push_back(line.id);
    return ids;
  }
  // A click on visible row r, then the prompt answered with the number or cancelled.
  void Assign(int32_t row, bool ok, int32_t number) {
    PointDrillWindow->ClickRow(row);
    if (!ok) return TextInputForm->Cancel();
    TextInputForm->TextEditor->SetText(std::to_string(number));
    TextInputForm->Confirm();
  }

  Twb_Role* role = nullptr;
};

TEST_F(PointDrillTest, EachKindOffersItsArts) {
  Open(2);
  EXPECT_EQ(Listed(), (std::vector<uint16_t>{1040, 1003, 5500}));
  PointDrillWindow->CloseForm();
  MenuHandler->Tick();
  Open(1);
  EXPECT_EQ(Listed(), std::vector<uint16_t>{5500});
  PointDrillWindow->CloseForm();
  MenuHandler->Tick();
  Open(9);
  EXPECT_EQ(Listed(), std::vector<uint16_t>{1040});
  EXPECT_EQ(PointDrillWindow->remaining, 2000000);
  EXPECT_EQ(MenuHandler->Modal, PointDrillWindow.get());
}

TEST_F(PointDrillTest, KindsAboveTenAreIgnored) {
  Ttal_DrillWugon& window = PointDrillWindow.Create();
  window.OpenForItem(11);
  EXPECT_EQ(window.remaining, 0);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PointDrillTest, AnArtWithoutACapRecordIsRefused) {
  Open(0);
  PointDrillWindow->caps = {};
  PointDrillWindow->ClickRow(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该武功等级已达上限.."});
  EXPECT_EQ(Prompt(), "");
  EXPECT_EQ(PointDrillWindow->remaining, 10000);
}

TEST_F(PointDrillTest, ThePromptOffersTheAllowedPointsWithTheKindsDigits) {
  Open(2);
  PointDrillWindow->ClickRow(0);
  EXPECT_EQ(PointDrillWindow->allowed, 20001);
  EXPECT_EQ(Prompt(), "    请输入熟练度    可输入点数:0..20001");
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 6);
  EXPECT_FALSE(PointDrillWindow->Visible);
  TextInputForm->TextEditor->SetText("300");
  TextInputForm->Confirm();
  EXPECT_EQ(TextInputForm->TextEditor->MaxLength, 16);
  EXPECT_TRUE(PointDrillWindow->Visible);
  EXPECT_EQ(PointDrillWindow->remaining, 400000 - 300);
}

TEST_F(PointDrillTest, ClickingALineAgainGivesItsPointsBack) {
  Open(2);
  Assign(0, true, 300);
  PointDrillWindow->ClickRow(0);
  EXPECT_EQ(PointDrillWindow->remaining, 400000);
  EXPECT_EQ(PointDrillWindow->assignments[0].art, 0);
}

TEST_F(PointDrillTest, OnlyOneToTheAllowedPointsAreTaken) {
  Open(2);  // the first line may take 20,001
  for (int32_t number : {-1, 0, 20002}) {
    Assign(0, number != -1, number);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入正确数量"}) << number;
    EXPECT_EQ(PointDrillWindow->remaining, 400000);
  }
  for (int32_t number : {1, 20001}) {
    Assign(0, true, number);
    EXPECT_TRUE(TakeNotices().empty()) << number;
    EXPECT_EQ(PointDrillWindow->remaining, 400000 - number);
    EXPECT_EQ(PointDrillWindow->assignments[0].points, number);
  }
}

TEST_F(PointDrillTest, ACastratedRoleMayNotSpendOnABarredArt) {
  role->castrated = 1;
  Open(2);
  PointDrillWindow->ClickRow(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"自宫者不能再自修此武功"});
  EXPECT_EQ(PointDrillWindow->selected, 0);
}

TEST_F(PointDrillTest, AFullyAssignedPoolIsSentAtOnce) {
  Open(8);  // 6,500 points of proficiency
  Assign(1, true, 6500);
  PointDrillWindow->ConfirmClicked();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(49).U8(196).U16(1003).U32(6500)});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"使用「独尊周天丹」"});
  EXPECT_FALSE(PointDrillWindow);
}

TEST_F(PointDrillTest, KindZeroSendsTwoBytePointsAndAsksAboutTheRest) {
  Open(0);
  Assign(1, true, 700);
  Assign(0, true, 50);
  PointDrillWindow->ConfirmClicked();
  EXPECT_EQ(Question(), "确定要放弃剩余武技值？");
  OKCancelForm->Cancel();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(PointDrillWindow->remaining, 10000 - 750);
  PointDrillWindow->ConfirmClicked();
  OKCancelForm->Confirm();
  EXPECT_EQ(TakeSent(),
            std::vector<std::string>{Bytes().U8(49).U8(14).U16(1040).U16(50).U16(1003).U16(700)});
}

TEST_F(PointDrillTest, PointsLeftAreQuestionedForProficiencyToo) {
  Open(2);
  PointDrillWindow->ConfirmClicked();  // nothing assigned: nothing happens
  EXPECT_EQ(Question(), "");
  Assign(1, true, 10);
  PointDrillWindow->ConfirmClicked();
  EXPECT_EQ(Question(), "确定要放弃剩余熟练度？");
  EXPECT_FALSE(PointDrillWindow->Visible) << "hidden behind the question";
}

TEST_F(PointDrillTest, InBattleTheWindowClosesWithoutSending) {
  Open(8);
  Assign(1, true, 6500);
  LayerAnswer<BattlePort>(std::make_unique<FightingBattle>());
  PointDrillWindow->ConfirmClicked();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"战斗中不能使用"});
  EXPECT_FALSE(PointDrillWindow);
}

// Each kind spends its whole pool on one offered art: the request's sub-code and point width,
// the prompt's digits and the notice after sending come from the kind.
TEST_F(PointDrillTest, EachKindSendsItsSubCodeAndNotice) {
  role->skills[6] = {0, 100, 0, 1001};
  const struct {
    uint8_t kind;
    int32_t row;
    uint16_t art;
    int32_t pool;
    uint8_t subCode;
    int32_t digits;
    const char* notice;
  } cases[] = {
      {0, 1, 1003, 10000, 14, 5, "使用「武技天书(满)」"},
      {1, 0, 5500, 2500000, 92, 7, "使用「武学全书(满)」"},
      {2, 1, 1003, 400000, 94, 6, "使用「武学秘本(满)」"},
      {3, 1, 1003, 50000, 158, 5, "使用「武曲周天丹(小)」"},
      {4, 1, 1003, 500000, 159, 6, "使用「武曲周天丹(中)」"},
      {5, 1, 1003, 2000000, 160, 7, "使用「武曲周天丹(大)」"},
      {6, 1, 1003, 5000000, 161, 7, "使用「武曲周天丹(特大)」"},
      {7, 1, 1003, 500000, 167, 6, "使用「究极周天丹」"},
      {8, 1, 1003, 6500, 196, 4, "使用「独尊周天丹」"},
      {9, 0, 1040, 2000000, 198, 7, "使用「百家武学秘本」"},
      {10, 0, 1001, 5000000, 199, 7, "使用「旷世内功丹」"},
  };
  for (const auto& c : cases) {
    Ttal_DrillWugon& window = Open(c.kind);
    window.StoreCaps({{1040, 196, 500000}, {1003, 200, 1}, {5500, 400, 1}, {1001, 200, 1}});
    EXPECT_EQ(window.remaining, c.pool) << int(c.kind);
    window.ClickRow(c.row);
    EXPECT_EQ(TextInputForm->TextEditor->MaxLength, c.digits) << int(c.kind);
    TextInputForm->TextEditor->SetText(std::to_string(c.pool));
    TextInputForm->Confirm();
    PointDrillWindow->ConfirmClicked();
    Bytes request = Bytes().U8(49).U8(c.subCode).U16(c.art);
    if (c.kind == 0) {
      request.U16(uint16_t(c.pool));
    } else {
      request.U32(uint32_t(c.pool));
    }
    EXPECT_EQ(TakeSent(), std::vector<std::string>{request.str()}) << int(c.kind);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.notice}) << int(c.kind);
    EXPECT_FALSE(PointDrillWindow) << int(c.kind);
    MenuHandler->Tick();
  }
}

// A click on the window (at 230, 85): refused in battle and while unconscious, else the row under
// it (x 10-282, y 80+21i to 96+21i) is selected; a click between rows or below the last selects
// nothing.
TEST_F(PointDrillTest, AClickSelectsTheRowUnderIt) {
  const struct {
    int32_t x, y;
    int32_t sceneMode;
    bool unconscious;
    int32_t selected;
    const char* notice;
  } cases[] = {
      {10, 80, 0, false, 0, ""},
      {282, 96, 0, false, 0, ""},
      {283, 80, 0, false, -1, ""},
      {9, 80, 0, false, -1, ""},
      {10, 97, 0, false, -1, ""},
      {10, 101, 0, false, 1, ""},
      {100, 143, 0, false, -1, ""},  // a fourth row, but three arts
      {10, 80, 2, false, -1, "战斗中不得执行本指令"},
      {10, 80, 0, true, -1, "昏迷中......"},
  };
  Ttal_DrillWugon& window = Open(2);
  for (const auto& c : cases) {
    SceneCtrl.Create().sceneMode = c.sceneMode;
    role->conditions[9] = c.unconscious ? 71 : 0;
    window.MouseDown({}, window.Left + c.x, window.Top + c.y);
    EXPECT_EQ(window.selected, c.selected) << c.x << "," << c.y;
    const std::vector<std::string> notices = TakeNotices();
    EXPECT_EQ(notices.empty() ? "" : notices.front(), std::string(c.notice)) << c.x << "," << c.y;
    if (!window.Visible) TextInputForm->Cancel();  // the prompt opened: back to the window
    TakeNotices();
  }
  SceneCtrl.Free();
}

// An empty pool refuses every line but the one holding points, which gives them back first; the
// first cap record with the art's id decides.
TEST_F(PointDrillTest, AnEmptyPoolRefusesAndTheFirstCapRecordCounts) {
  Open(8);
  Assign(1, true, 6500);
  PointDrillWindow->ClickRow(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已无剩余点数！"});
  PointDrillWindow->ClickRow(1);
  EXPECT_EQ(PointDrillWindow->remaining, 6500);
  TextInputForm->Cancel();
  TakeNotices();
  PointDrillWindow->StoreCaps({{1040, 196, 500000}, {1003, 100, 1}, {1003, 200, 1}});
  PointDrillWindow->ClickRow(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"该武功等级已达上限.."});
}

// Ten arts scroll by one line and no further; a click then selects the line under the row.
TEST_F(PointDrillTest, TenArtsScrollByOneLine) {
  for (uint16_t i = 0; i < 7; ++i) role->skills[10 + i] = {0, 100, 0, uint16_t(1100 + i)};
  Ttal_DrillWugon& window = Open(2);
  ASSERT_EQ(window.lines.size(), 10u);
  window.ScrollDown();
  window.ScrollDown();
  EXPECT_EQ(window.firstVisible, 1);
  EXPECT_EQ(window.thumb->Top, Ttal_DrillWugon::kThumbBottom);
  window.MouseDown({}, window.Left + 10, window.Top + 80);
  EXPECT_EQ(window.selected, 1);
}

}  // namespace
