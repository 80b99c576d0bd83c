// The practice window: scrolling, the list of map 10718, the click's refusals and its request,
// the approved kind-1 art, the learning-point items, the 5,000 ms guard and the replay, the
// window opened by a practice item, the refill switch, the joint practice of art 2501, closing
// and the resume after a reconnection, through the skills' answers as the rest of the game
// reaches them.
#include "windows/skills/practice_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "tests/support/bytes.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/drill_rows.h"
#include "windows/skills/skills_answers.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/effects/effect_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

using Strings = std::vector<std::string>;

// 1104 an ordinary art through basic 8; 1050 and 1051 kind-1 arts of sect 10's transcript.
constexpr uint16_t kBodyArt = 1104, kFirstUltimate = 1050, kSecondUltimate = 1051, kJointArt = 2501;
constexpr uint16_t kSectTenTranscript = 58184, kFirstPointItem = 63524, kLaterPointItem = 48027;
constexpr int32_t kPracticeOwnId = 4000;

// The fixture starts from a role that passes the practice rules: its points, experience and basic
// skills are high enough, so a refusal test needs to break just one thing. Tests act through the
// skills port or on the open window, then read back the requests, the notices and the window's
// fields.
class PracticeWindowTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    InstallSkillsAnswers();
    ListProcedureTest::SetUp();
    wb_NowTime = 100000;
    role = &wb_Role1.Create();
    ManManager.Create(kPracticeOwnId).AddOwnMan();
    Cursor.Create();
    MessageForm.Create();
    ItemTable.Create();
    for (uint16_t id : {kSectTenTranscript, kFirstPointItem, kLaterPointItem}) {
      ItemDef def;
      def.SetId(id).SetKind(20).SetName("item");
      ItemTable->Add(def);
    }
    std::vector<KFAtrRec> rows;
    for (uint16_t id : {kBodyArt, kFirstUltimate, kSecondUltimate, kJointArt}) {
      KFAtrRec row;
      row.id = id;
      // Category 8 counts from 1 while basicSkills counts from 0: clearing basicSkills[7] is what
      // leaves this art without its basic skill.
      row.categories = {8, 0, 0};
      row.artKind = id == kFirstUltimate || id == kSecondUltimate ? 1 : 0;
      rows.push_back(row);
    }
    KFAtr.Create(std::move(rows));
    SkillData().Names = {{kBodyArt, "Body"}, {kFirstUltimate, "Ultimate"}};
    for (BasicSkill& b : role->basicSkills) b = {100, 1};
    role->martialSlots.fill(1);
    role->jing = 100, role->jingMax = 888, role->qiMax = 8888, role->shenMax = 888;
    role->combatExp = 10000000, role->schoolSkill = 100, role->studyPoints = 5;
  }
  // Fills the slots from 0 and leaves the later ones as they are, so a second call with fewer arts
  // would keep old ones. The 7 is not the route of the request: the resume test stores 0 there and
  // still expects route 7.
  void Give(std::initializer_list<std::pair<uint16_t, uint16_t>> arts) {
    size_t k = 0;
    for (auto [id, level] : arts) role->skills[k++] = {0, level, 7, id};
  }
  // Dereferences the window after the port has opened it, so it suits cases where the window
  // stays. When opening ends in a refusal that closes it, call the port directly, as the map 10718
  // test does.
  TVorn_DrillWugon& Open(uint16_t item = 0) {
    Reach<SkillsPort>().OpenDrillWindow(item);
    return *DrillWindow;
  }
  // A click on visible row i; 100 the refill caption.
  void Click(int32_t row) {
    // Rows are 21 pixels apart, the first one clicked 85 below the window's top, so row 8 is
    // clicked at Top + 253. The row is a visible one: the line it hits is firstLine + row.
    TVorn_DrillWugon& w = *DrillWindow;
    if (row == 100) return w.MouseDown(0, w.Left + 20, w.Top + 30);
    w.MouseDown(0, w.Left + 15, w.Top + 85 + 21 * row);
  }
  // The codes and first fields of the requests sent, and the practice requests' item words.
  Strings Heads(size_t bytes) {
    Strings heads;
    for (const std::string& r : TakeSent()) heads.push_back(r.substr(0, bytes));
    return heads;
  }
  static std::string Practice(uint16_t art, uint8_t route) {
    return Bytes().U8(99).U16(art).U8(route);
  }
  void Later() { wb_NowTime += TVorn_DrillWugon::kRequestGapMs; }
  // Presses the window's scroll arrow, the up one at (284, 60), the down one 32 above its bottom.
  void PressArrow(bool down) {
    TVorn_DrillWugon& w = *DrillWindow;
    const int32_t top = down ? w.Height - 32 : 60;
    for (int32_t i = 0; i < w.Children.Count(); ++i) {
      auto* arrow = dynamic_cast<Twb_Button*>(w.Children.Get(i));
      if (arrow && arrow->Left == 284 && arrow->Top == top) return arrow->OnClick();
    }
    ADD_FAILURE() << "no arrow at " << top;
  }

  Twb_Role* role = nullptr;
};

TEST(DrillThumb, SeventyEightUntilTheListScrolls) {
  for (auto [first, count, top] :
       {std::tuple{0, 0, 78}, {0, 9, 78}, {0, 10, 78}, {1, 10, 250}, {5, 19, 164}, {10, 19, 250}})
    EXPECT_EQ(DrillThumbTop(first, count), top) << first << " of " << count;
}

TEST_F(PracticeWindowTest, NineArtsDoNotScrollTenScrollByOneLine) {
  for (uint16_t k = 0; k < 9; ++k) role->skills[k] = {0, 1, 0, uint16_t(1200 + k)};
  TVorn_DrillWugon& nine = Open();
  PressArrow(true);
  EXPECT_EQ(nine.firstLine, 0);
  EXPECT_EQ(nine.thumb->Top, 78);
  EXPECT_EQ(nine.visibleLines, 9);
  nine.CloseForm();
  role->skills[20] = {0, 1, 0, 1300};  // the list keeps slot order across gaps
  TVorn_DrillWugon& ten = Open();
  ASSERT_EQ(ten.lines.size(), 10u);
  EXPECT_EQ(ten.lines.back().id, 1300);
  PressArrow(true);
  PressArrow(true);
  EXPECT_EQ(ten.firstLine, 1);
  EXPECT_EQ(ten.thumb->Top, 250);
  PressArrow(false);
  EXPECT_EQ(ten.firstLine, 0);
  ten.thumb->SetTop(250);
  ten.ThumbMoved();
  EXPECT_EQ(ten.firstLine, 1);
}

TEST_F(PracticeWindowTest, OnMap10718OnlyListedArtsOfLevel200Show) {
  GetOwnMan()->map = 10718;
  // Level 199 is one short, and art 1005 is not on the map's list even at 300, so nothing is left
  // to show and the window closes with the notice.
  Give({{1006, 199}, {1005, 300}});
  Reach<SkillsPort>().OpenDrillWindow(0);  // the refusal closes it at once
  EXPECT_EQ(TakeNotices(), Strings{"『修练等级不符』！"});
  EXPECT_FALSE(DrillWindow);
  Give({{1006, 200}, {1005, 300}});
  ASSERT_EQ(Open().lines.size(), 1u);
  EXPECT_EQ(DrillWindow->lines[0].id, 1006);
  GetOwnMan()->map = 100;
  EXPECT_EQ(Open().lines.size(), 2u) << "any other map lists every art";
}

TEST_F(PracticeWindowTest, AClickRunsTheRulesAndSendsThePracticeRequest) {
  Give({{kBodyArt, 100}});
  Open();
  Click(0);
  const Strings sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 4), Practice(kBodyArt, 7));
  EXPECT_EQ(sent[0].size(), 11u);
  EXPECT_EQ(sent[0].substr(9), Bytes().U16(0).str()) << "no practice item";
  EXPECT_FALSE(DrillWindow->idle);
  EXPECT_TRUE(Reach<SkillsPort>().PracticeRunning()) << "the practice runs";
  EXPECT_EQ(DrillWindow->selected, 0);
  // Within 5,000 ms the click is dropped; afterwards the replay sends again.
  wb_NowTime += 4999;
  // The replay clicks the selected row again without a mouse position. The first click came at
  // 100,000, so the press at 104,999 is dropped and the one at 105,000 sends: exactly the gap is
  // enough.
  Reach<SkillsPort>().PressPracticeWindow();
  EXPECT_TRUE(TakeSent().empty());
  wb_NowTime += 1;
  Reach<SkillsPort>().PressPracticeWindow();
  EXPECT_EQ(Heads(4), Strings{Practice(kBodyArt, 7)});
  // A click on the map under the practice cursor stops the cycle.
  Reach<SkillsPort>().SetPracticeBusy();
  EXPECT_FALSE(Reach<SkillsPort>().PracticeRunning());
  EXPECT_TRUE(Reach<SkillsPort>().DrillCursorHeld());
}

TEST_F(PracticeWindowTest, EachRefusalTellsItsReasonAndSendsNothing) {
  Give({{kBodyArt, 100}, {1001, 10}});
  // Each case spoils one condition of the passing role, clicks a row or the caption, and names the
  // one notice expected. Row 1 is art 1001, which a castrated role is refused; the other row cases
  // click the ordinary art.
  struct Case {
    void (*set)(Twb_Role&);
    int32_t row;
    const char* text;
  };
  const Case cases[] = {
      {[](Twb_Role& r) { r.conditions[9] = 31; }, 0, "昏迷中......"},
      {[](Twb_Role& r) { r.conditions[9] = 31; }, 100, "昏迷中......"},  // the refill caption
      {[](Twb_Role& r) { r.castrated = 1; }, 1, "自宫者不能再自修此武功"},
      {[](Twb_Role& r) { r.jing = 9; }, 0, "精不足"},
      {[](Twb_Role& r) { r.studyPoints = 0; }, 0, "学习点数不足"},
      {[](Twb_Role& r) { r.basicSkills[7] = {}; }, 0, "无符合的基本武功"},
  };
  const Twb_Role passing = *role;
  for (const Case& c : cases) {
    c.set(*role);
    Open();
    Click(c.row);
    EXPECT_EQ(TakeNotices(), Strings{c.text});
    EXPECT_TRUE(TakeSent().empty()) << c.text;
    EXPECT_TRUE(DrillWindow->idle) << c.text;
    EXPECT_FALSE(DrillWindow->refill) << c.text;
    *role = passing;
    DrillWindow->CloseForm();
  }
  // The self-practice effect (group 1, bit 7) refuses as well.
  EffectManager.Create().SetRoleEffectBits(1, 1u << 7);
  Open();
  Click(0);
  EXPECT_EQ(TakeNotices(), Strings{"[自修效果]使用期间内，无法自修"});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(DrillWindow->idle);
  EffectManager->SetRoleEffectBits(1, 0);
  SceneCtrl.Create().sceneMode = 2;
  Open();
  Click(0);
  Click(100);
  EXPECT_EQ(TakeNotices(), Strings(2, "战斗中不得执行本指令"));
  EXPECT_FALSE(DrillWindow->refill);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PracticeWindowTest, TheSameKindOneArtAgainSkipsItsChecks) {
  Give({{kFirstUltimate, 150}, {kSecondUltimate, 100}});
  GetOwnMan()->player = nullptr;
  Open();
  Click(0);
  EXPECT_EQ(TakeNotices(), Strings{"缺少石壁抄本"});
  EXPECT_EQ(DrillWindow->approvedArt, 0);
  // The transcript of sect 10 makes the first click pass; then the role need not pass again.
  role->AddItem(kSectTenTranscript, 0, 0, 0);
  Twb_Player player;
  player.sectId = 10;
  GetOwnMan()->player = &player;
  // No time passes after the refused click, and this one is still taken: that refusal did not
  // start the 5,000 ms guard.
  Click(0);
  EXPECT_EQ(Heads(4), Strings{Practice(kFirstUltimate, 5)});
  EXPECT_EQ(DrillWindow->approvedArt, kFirstUltimate);
  // This maximum is too low for a kind-1 art. The same art still goes through because approvedArt
  // matches it and its checks are skipped; the other art is checked, fails on the maximum and
  // clears the approval.
  role->jingMax = 1;
  Later();
  Click(0);
  EXPECT_EQ(Heads(4), Strings{Practice(kFirstUltimate, 5)});
  Later();
  Click(1);
  EXPECT_EQ(TakeNotices(), Strings{"精最大值不够喔"});
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(DrillWindow->approvedArt, 0);
  // The player lives on this function's stack and TearDown runs after it is gone, so the man must
  // let go of it here.
  GetOwnMan()->player = nullptr;
}

TEST_F(PracticeWindowTest, WithoutLearningPointsTheFirstItemIsUsedAndPracticeGoesOn) {
  Give({{kBodyArt, 100}});
  role->studyPoints = 0;
  // The later item goes into the bag first, so the request below shows that the choice follows the
  // items' own order and not the bag's.
  role->AddItem(kLaterPointItem, 0, 0, 0);
  role->AddItem(kFirstPointItem, 0, 0, 0);
  Open();
  Click(0);
  const Strings sent = Heads(4);
  ASSERT_EQ(sent.size(), 2u);
  // The item is used by request 11 ahead of the practice request, within the same click; the
  // player need not click again once the points are out.
  EXPECT_EQ(sent[0].substr(0, 3), Bytes().U8(11).U16(kFirstPointItem).str());
  EXPECT_EQ(sent[1], Practice(kBodyArt, 7));
}

// A slot past the bag's used ones holds no item, whatever it still reads.
TEST_F(PracticeWindowTest, NoItemPastTheBagsUsedSlotsIsSpent) {
  Give({{kBodyArt, 100}});
  role->studyPoints = 0;
  role->AddItem(kSectTenTranscript, 0, 0, 0);
  // Writes the item into the first slot past the used length of bag 3 without raising bagLen. A
  // search that ran past the length would find it and send a request.
  role->bags[3][size_t(role->bagLen[3])].id = kFirstPointItem;
  Open();
  Click(0);
  EXPECT_EQ(TakeNotices(), Strings{"学习点数不足"});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PracticeWindowTest, AnItemOpenedWindowSendsTheItemAndCloses) {
  Give({{kBodyArt, 100}});
  Open(33000);
  Click(0);
  const Strings sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(9), Bytes().U16(33000).str());
  // With an item the window serves for one practice: it closes itself once the request is out.
  EXPECT_FALSE(DrillWindow);
  EXPECT_FALSE(Reach<SkillsPort>().DrillWindowOpen());
}

TEST_F(PracticeWindowTest, TheServersAnswerUpdatesTheArtsLine) {
  Give({{kBodyArt, 100}, {kJointArt, 3}});
  Open();
  Reach<SkillsPort>().SetDrillProgress(kJointArt, 4, 1234);
  Reach<SkillsPort>().SetDrillProgress(1999, 9, 9);  // not listed: nothing changes
  EXPECT_EQ(DrillWindow->lines[1].level, 4);
  EXPECT_EQ(DrillWindow->lines[1].proficiency, 1234);
  EXPECT_EQ(DrillWindow->lines[0].level, 100);
}

TEST_F(PracticeWindowTest, TheRefillSwitchAsksFirstAndSetsTheWorkState) {
  Give({{kBodyArt, 100}});
  Open();
  Click(100);
  EXPECT_EQ(MenuHandler->Modal, MessageForm.get()) << "the message box asks first";
  // The switch has already taken effect while the box is open: caption, training mode and resume
  // mark are set before it closes.
  EXPECT_EQ(DrillWindow->refillCaption, "取消补精");
  EXPECT_EQ(role->trainMode, 1);
  EXPECT_TRUE(Reach<SkillsPort>().Practice().resumeMark);
  MessageForm->Close();
  EXPECT_EQ(TakeNotices(), Strings{"自动补精启动，若要停止请按「取消补精」"});
  Click(100);
  EXPECT_EQ(DrillWindow->refillCaption, "自动补精");
  EXPECT_EQ(role->trainMode, 0);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PracticeWindowTest, JointPracticeNeedsTheGardenAndStartsThePick) {
  Give({{kJointArt, 10}});
  role->combatExp = 499;
  Open();
  // Both the place and the experience are wrong here, yet one notice comes: the place is checked
  // first. On map 9501 the experience of 499 is then refused, one short of the 500 that passes.
  Click(0);
  GetOwnMan()->map = 9501;
  Later();
  Click(0);
  EXPECT_EQ(TakeNotices(), (Strings{"在菜园场景内才可以练习", "实战经验不足"}));
  role->combatExp = 500;
  Later();
  Click(0);
  EXPECT_EQ(TakeNotices(), Strings{"请点选一起修练玉女心经的对象"});
  EXPECT_EQ(Cursor->Kind, 6);
  ASSERT_TRUE(Cursor->TargetPick);
  ASSERT_TRUE(Cursor->PickCallback);
  EXPECT_TRUE(TakeSent().empty());
  // The pick invites a known player under the mouse; the own man or an unknown one is no pick.
  struct ManScene : ScenePort {
    // Every object that is not null passes as a man, so what decides the pick below is who the man
    // is.
    SceneObjectKind SceneObjectKindOf(const void* object) const override {
      return object ? SceneObjectKind::kMan : SceneObjectKind::kUnknown;
    }
  };
  LayerAnswer<ScenePort>(std::make_unique<ManScene>());
  PlayerManager.Create();
  const TPickEvent pick = Cursor->PickCallback;
  Twb_Man& partner = *ManManager->GetMan(ManManager->AddMan(5001));
  // Leaves 5001 a man on the scene without a player record, the unknown one; adding the record
  // later is the single change that lets the same pick send.
  PlayerManager->RemovePlayer(5001);
  for (Twb_Man* man : {GetOwnMan(), &partner}) {
    MouseOver = man;
    pick(0, 0);
  }
  EXPECT_TRUE(TakeSent().empty());
  PlayerManager->AddPlayer(5001);
  pick(0, 0);
  EXPECT_EQ(Heads(6), Strings{Bytes().U8(148).U8(1).I32(5001).str()});
  EXPECT_EQ(TakeNotices(), Strings{"讯息已送出等待回应"});
  EXPECT_EQ(Panel().pendingValue, 5001);
  MouseOver = nullptr;
}

// Counts how often the stage is told to resume no practice.
class ResumeShell final : public ShellPort {
 public:
  void ForgetResumedPractice() override { ++forgotten; }
  int forgotten = 0;
};

TEST_F(PracticeWindowTest, ClosingEndsThePracticeAndTheResumeClicksAgain) {
  ResumeShell& shell = LayerAnswer<ShellPort>(std::make_unique<ResumeShell>());
  for (uint16_t k = 0; k < 12; ++k)
    role->skills[k] = {0, 100, 0, uint16_t(k == 11 ? kBodyArt : 1200)};
  Open();
  Click(100);
  MessageForm->Close();
  DrillWindow->ScrollDown();
  DrillWindow->ScrollDown();
  Click(8);  // line 10: art 1200 has no row, so nothing is sent, but the click is remembered
  EXPECT_EQ(Reach<SkillsPort>().Practice().resumeMark, true);
  EXPECT_EQ(Reach<SkillsPort>().Practice().finished, true);
  EXPECT_EQ(shell.forgotten, 0);
  Reach<SkillsPort>().ClosePracticeWindow();
  EXPECT_FALSE(DrillWindow);
  EXPECT_EQ(role->trainMode, 0);
  EXPECT_EQ(shell.forgotten, 1) << "a closed window is not resumed after a reconnection";
  TakeNotices();
  // After the reconnection the window comes back scrolled, and the click lands on line 10.
  role->skills[10] = {0, 100, 0, kBodyArt};
  // The window was freed, yet the scroll, the refill and the clicked line come back, so they are
  // kept outside it. The art put in slot 10 lets the repeated click send this time.
  Reach<SkillsPort>().RestoreDrillWindow(1, 0);
  ASSERT_TRUE(DrillWindow);
  EXPECT_EQ(DrillWindow->firstLine, 2);
  EXPECT_TRUE(DrillWindow->refill);
  EXPECT_EQ(Heads(4), Strings{Practice(kBodyArt, 7)});
}

TEST_F(PracticeWindowTest, AModalWindowDuringTheInvitationClosesTheWindow) {
  Give({{kBodyArt, 100}});
  Open();
  // The rule closes the practice window when two things hold: the window that came up is not the
  // message box, and the number asked about equals pendingValue. Each of the first two calls
  // misses one of them.
  OKCancelForm->Ask(77, "邀请", nullptr);
  Panel().pendingValue = 77;
  Reach<SkillsPort>().ApplyPracticeRule(MessageForm.get());
  EXPECT_TRUE(DrillWindow) << "the message box leaves it";
  Panel().pendingValue = 78;
  Reach<SkillsPort>().ApplyPracticeRule(TextInputForm.get());
  EXPECT_TRUE(DrillWindow) << "the box asks about another number";
  Panel().pendingValue = 77;
  Reach<SkillsPort>().ApplyPracticeRule(TextInputForm.get());
  EXPECT_FALSE(DrillWindow);
}

}  // namespace
