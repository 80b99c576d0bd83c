// The inner-force windows: the cost of a use, the rows of the arts the role has, a press that
// hits no row, the 易筋经 need by level, the 点穴疗伤 target pick, and setting the share of inner
// power with the buttons that hide the window a quarter second after their press.
#include "windows/skills/inner_force.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gfx/mouse_over.h"
#include "tests/support/kit_relay.h"
#include "ui/kit_clock.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

using namespace std::string_literals;

constexpr int32_t kOwnId = 4000, kPatientId = 4001, kStrangerId = 4002;

// The men of the map are the scene's characters.
struct ManKit final : KitRelay, public MenPort {
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kUnknown;
  }
};

class InnerForceTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
        std::make_unique<ManKit>());
    RelayNotices(*notices_);
    role = &wb_Role1.Create();
    ManManager.Create(kOwnId).AddOwnMan();
    role->innerShare = 50, role->innerForceMax = 600;
    role->martialSlots[Twb_Role::kInnerArtSlot] = 1002;
  }
  void TearDown() override {
    MouseOver = nullptr;
    ListProcedureTest::TearDown();
  }
  // What 点穴疗伤 needs: art 3803 and 一阳指 at level 10, both in use.
  void ReadyForAcupoints() {
    role->skills[0] = {0, 10, 0, 3803};
    role->skills[1] = {0, 10, 0, 2708};
    role->skillCount = 2;
    role->martialSlots[Twb_Role::kInnerArtSlot] = 3803;
    role->martialSlots[6] = 2708;
  }
  TVorn_UseForce& Open() {
    OpenUseForce();
    return *UseForceForm;
  }
  std::vector<std::string> SentHeads(size_t bytes) {
    std::vector<std::string> heads;
    for (const std::string& r : TakeSent()) heads.push_back(r.substr(0, bytes));
    return heads;
  }
  Twb_Role* role = nullptr;
};

TEST(InnerForceRules, CostAndTendonNeed) {
  EXPECT_EQ(InnerForceCost(50, 600), 100);
  EXPECT_EQ(InnerForceCost(100, 299), 99);
  for (auto [level, need] : {std::pair{49, 0},
                             {50, 60},
                             {59, 60},
                             {60, 50},
                             {75, 40},
                             {89, 30},
                             {99, 20},
                             {100, 10},
                             {101, 0}})
    EXPECT_EQ(TendonChangeNeed(level), need) << level;
  EXPECT_STREQ(ShareName(30), "三成功力");
  EXPECT_STREQ(ShareName(35), "");
}

TEST_F(InnerForceTest, HealingAnInnerWoundNeedsTheShareOfTheBase) {
  role->innerForce = 99;
  Open().Choose(3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"内力不足"});
  EXPECT_FALSE(UseForceForm) << "a refusal closes the window";
  role->innerForce = 100;
  Open().Choose(3);
  EXPECT_EQ(SentHeads(2), std::vector<std::string>{"\x62\x06"s});
}

TEST_F(InnerForceTest, TheTendonRowFollowsTheArtsLevel) {
  role->skills[0] = {0, 49, 0, 1002};
  role->skillCount = 1;
  EXPECT_EQ(Open().tendonRow, TVorn_UseForce::kAbsent);
  UseForceForm->Close();
  role->skills[0].level = 101;
  role->innerForce = 0;
  TVorn_UseForce& window = Open();
  ASSERT_EQ(window.tendonRow, 8);
  window.Choose(8);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"使用易筋经治疗气血失调"});
  EXPECT_EQ(SentHeads(2), std::vector<std::string>{"\x62\x0B"s});
  role->skills[0].level = 100;
  role->innerForce = 9;
  Open().Choose(8);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"内力需要 10 以上"});
}

TEST_F(InnerForceTest, APressBetweenRowsKeepsTheWindowOpenAndModal) {
  TVorn_UseForce& window = Open();
  const int32_t y = window.Top + 80 + 17;  // below row 0's 16 pixels, above row 1
  window.MouseDown(0, window.Left + 150, y);
  ASSERT_TRUE(UseForceForm);
  EXPECT_EQ(MenuHandler->Modal, UseForceForm.get());
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(InnerForceTest, AChangedShareIsSentToldAndStored) {
  OpenInnerPower();
  Twb_InpowerForm& form = *InpowerForm;
  EXPECT_EQ(form.selected, 50) << "loaded from the role";
  form.MouseDown(0, form.Left + 20, form.Top + 65);  // share 3
  form.Apply();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x53\x1E"s});
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"设定内力为三成功力"});
  EXPECT_EQ(role->innerShare, 30);
  form.Apply();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeNotices().empty());
}

// Every row's use: what it checks, in the order it checks, and what it sends; the window closes
// after the use and after a refusal alike.
TEST_F(InnerForceTest, EachRowChecksWhatTheClientKnowsAndSendsItsUse) {
  struct Case {
    const char* name;
    std::function<void(Twb_Role&)> set;
    int32_t row;
    std::vector<std::string> sent, notices;
  };
  const auto acupoints = [](Twb_Role& r) {
    r.skills[0] = {0, 9, 0, 3803};
    r.skills[1] = {0, 10, 0, 3843};
    r.skills[2] = {0, 10, 0, 2708};
    r.skillCount = 3;
    r.martialSlots[Twb_Role::kInnerArtSlot] = 3843;
    r.martialSlots[6] = 2708;
  };
  const auto none = [](Twb_Role&) {};
  const Case cases[] = {
      {"恢复精", none, 0, {"\x62\x02"s}, {}},
      {"恢复气", none, 1, {"\x62\x03"s}, {}},
      {"恢复神", none, 2, {"\x62\x04"s}, {}},
      {"治内伤 without an inner art",
       [](Twb_Role& r) { r.martialSlots[Twb_Role::kInnerArtSlot] = 0; },
       3,
       {},
       {"请在武功灯笼先指定使用内功"}},
      {"内力冲穴 below the cost", [](Twb_Role& r) { r.innerForce = 99; }, 5, {}, {"内力不足"}},
      {"内力冲穴", none, 5, {"\x62\x07"s}, {}},
      {"内力逼毒", none, 6, {"\x62\x08"s}, {}},
      {"施展轻功 on a horse",
       [](Twb_Role& r) {
         r.innerForce = 0;
         GetOwnMan()->riding = 1;
       },
       4,
       {},
       {"带马时无法使用"}},
      {"施展轻功 without inner force", [](Twb_Role& r) { r.innerForce = 0; }, 4, {}, {"内力不足"}},
      {"施展轻功 below level 10",
       [](Twb_Role& r) { r.basicSkills[7].level = 9; },
       4,
       {},
       {"轻功等级不足"}},
      {"施展轻功", none, 4, {"\x62\x05"s}, {}},
      {"施展轻功 with art 1305",
       [](Twb_Role& r) { r.martialSlots[Twb_Role::kLightBodySlot] = 1305; },
       4,
       {"\x99\x2B"s},
       {}},
      {"施展医术 without a healing art", none, 7, {}, {"需装备恒山慈悲疗法或者逍遥仙鹤术"}},
      {"易筋经 not in use",
       [](Twb_Role& r) {
         r.skills[0] = {0, 100, 0, 1002};
         r.skillCount = 1;
         r.martialSlots[Twb_Role::kInnerArtSlot] = 3843;
       },
       8,
       {},
       {"尚未装备易筋经"}},
      {"点穴疗伤 with 3803 below 10", acupoints, 8, {}, {"10级以上才能使用"}},
      {"点穴疗伤 without 一阳指 at 10",
       [&](Twb_Role& r) {
         acupoints(r);
         r.skills[0].level = 10;
         r.skills[2].level = 9;
       },
       8,
       {},
       {"必须搭配「一阳指」10级以上"}},
      {"点穴疗伤 without 九阴真经 in use",
       [&](Twb_Role& r) {
         acupoints(r);
         r.skills[0].level = 10;
         r.martialSlots[Twb_Role::kInnerArtSlot] = 1002;
       },
       8,
       {},
       {"尚未装备九阴真经"}},
      {"点穴疗伤 without 一阳指 in use",
       [&](Twb_Role& r) {
         acupoints(r);
         r.skills[0].level = 10;
         r.martialSlots[6] = 2709;
       },
       8,
       {},
       {"尚未装备一阳指"}},
  };
  for (const Case& c : cases) {
    role = &wb_Role1.Create();
    role->innerShare = 50, role->innerForceMax = 600, role->innerForce = 100;
    role->martialSlots[Twb_Role::kInnerArtSlot] = 1002;
    role->basicSkills[7].level = 10;
    GetOwnMan()->riding = 0;
    c.set(*role);
    Open().Choose(c.row);
    EXPECT_EQ(SentHeads(2), c.sent) << c.name;
    EXPECT_EQ(TakeNotices(), c.notices) << c.name;
    EXPECT_FALSE(UseForceForm) << c.name;
  }
}

// A row's rectangle spans x 116 to 204 (the right edge outside) and 16 pixels down from
// y 80 + 20 x row; an absent row is no row.
TEST_F(InnerForceTest, ARowIsHitInsideItsRectangleOnly) {
  role->skills[0] = {0, 60, 0, 1002};
  role->skillCount = 1;
  const TVorn_UseForce& window = Open();
  ASSERT_EQ(window.lastRow, 8);
  struct Case {
    int32_t x, y, row;
  };
  for (const Case& c : {Case{116, 80, 0},
                        {203, 95, 0},
                        {115, 80, -1},
                        {204, 80, -1},
                        {150, 79, -1},
                        {150, 96, -1},
                        {150, 100, 1},
                        {150, 240, 8},
                        {150, 255, 8},
                        {150, 260, -1}})
    EXPECT_EQ(window.RowAt(c.x, c.y), c.row) << c.x << ", " << c.y;
}

TEST(InnerPowerShares, AShareIsHitInsideItsRectangleOnly) {
  struct Case {
    int32_t x, y, share;
  };
  for (const Case& c : {Case{20, 45, 1},
                        {115, 60, 1},
                        {116, 45, 0},
                        {19, 45, 0},
                        {130, 45, 2},
                        {225, 60, 2},
                        {20, 61, 0},
                        {20, 65, 3},
                        {130, 125, 10},
                        {130, 141, 0}})
    EXPECT_EQ(Twb_InpowerForm::ShareAt(c.x, c.y), c.share) << c.x << ", " << c.y;
}

// OK applies the share at its press, cancel keeps the role's; either hides the window only
// after its pressed frame has shown for 250 ms, and the window stays for the next opening.
TEST_F(InnerForceTest, TheButtonsHideTheWindowAQuarterSecondAfterTheirPress) {
  struct Case {
    const char* name;
    uint8_t stored;
    int32_t pickY;  // a press on share 3 (y 65) or none (0)
    bool ok;
    std::vector<std::string> sent;
    uint8_t share;
  };
  // A role whose share the client does not know holds 0: nothing is selected, and OK without a
  // choice sends nothing.
  for (const Case& c :
       {Case{"OK", 50, 65, true, {"\x53\x1E"s}, 30}, Case{"cancel", 50, 65, false, {}, 50},
        Case{"OK, share unknown, no choice", 0, 0, true, {}, 0}}) {
    role->innerShare = c.stored;
    OpenInnerPower();
    Handler().Tick();
    Twb_InpowerForm& form = *InpowerForm;
    ASSERT_TRUE(form.Visible) << c.name;
    EXPECT_EQ(form.selected, c.stored) << c.name << ": loaded from the role";
    if (c.pickY) form.MouseDown(0, form.Left + 20, form.Top + c.pickY);
    Twb_ModalButton* button = c.ok ? form.okButton : form.cancelButton;
    button->MouseDown(0, button->Left, button->Top);
    EXPECT_EQ(TakeSent(), c.sent) << c.name;
    EXPECT_EQ(role->innerShare, c.share) << c.name;
    MainLoopClock += 250;
    Frame();
    Handler().Tick();
    EXPECT_TRUE(form.Visible) << c.name << ": shown while the press shows";
    MainLoopClock += 1;
    Frame();
    Handler().Tick();
    EXPECT_FALSE(form.Visible) << c.name;
    EXPECT_TRUE(Handler().IsRegistered(&form)) << c.name;
    TakeNotices();
  }
}

// The pick of 点穴疗伤: a man the player manager knows gets the use (kind 10 with his id); a man
// whose player record is gone or nothing under the mouse sends nothing; the pick closes the window
// either way.
TEST_F(InnerForceTest, TheAcupointPickSendsOnlyForAKnownPlayer) {
  ReadyForAcupoints();
  PlayerManager.Create();
  Twb_Man* patient = ManManager->GetMan(ManManager->AddMan(kPatientId));
  Twb_Man* stranger = ManManager->GetMan(ManManager->AddMan(kStrangerId));
  PlayerManager->RemovePlayer(kStrangerId);
  Cursor.Create();
  struct Case {
    const char* name;
    void* under;
    std::vector<std::string> sent;
  };
  for (const Case& c : {Case{"player", patient, {"\x62\x0A"s}}, Case{"stranger", stranger, {}},
                        Case{"nothing", nullptr, {}}}) {
    TVorn_UseForce& window = Open();
    ASSERT_EQ(window.acupointRow, 8) << c.name;
    window.Choose(8);
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{"选择需要医治内伤的人"}) << c.name;
    EXPECT_FALSE(window.Visible) << c.name << ": hidden while the pick runs";
    EXPECT_NE(MenuHandler->Modal, &window) << c.name;
    ASSERT_TRUE(Cursor->PickCallback) << c.name;
    MouseOver = c.under;
    TPickEvent pick = std::move(Cursor->PickCallback);
    pick(0, 0);
    EXPECT_EQ(SentHeads(2), c.sent) << c.name;
    EXPECT_FALSE(UseForceForm) << c.name;
    EXPECT_EQ(Cursor->Kind, 0) << c.name;
  }
}

// A pick cancelled with the right button runs no continuation: the hidden window is freed when
// the panel next asks, so that 施展内功 opens it again.
TEST_F(InnerForceTest, ACancelledPickLetsTheWindowOpenAgain) {
  ReadyForAcupoints();
  Cursor.Create();
  Open().Choose(8);
  EXPECT_TRUE(UseForceOpen()) << "waiting for the pick";
  Cursor->TargetPick = false;
  Cursor->CancelPick();
  EXPECT_FALSE(UseForceOpen());
  EXPECT_FALSE(UseForceForm);
  OpenUseForce();
  ASSERT_TRUE(UseForceForm);
  EXPECT_TRUE(UseForceForm->Visible);
  EXPECT_EQ(MenuHandler->Modal, UseForceForm.get());
}

}  // namespace
