// The offline self-study window: the arts it lists, the rules a clicked art must pass (the
// castration set, the sect transcripts, the kind-1 and kind-2 requirements, the basic skills),
// the request of the confirm button with the study item used first, and the scrolling.
#include "windows/skills/logout_study_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "ui/wb_scroll.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/skills/kf_manager.h"
#include "world/skills/skill_records.h"

namespace {

// Each test runs against an own man who holds five arts, one for each kind of rule. SetUp writes
// the art records first and then fills the skill slots, since the window is read only after both
// are in place. A test changes role values, opens the window, clicks an art by id and checks the
// notices, the selected row and the packets sent.
constexpr uint16_t kSectArt = 1334, kInnerArt = 3001, kPalm = 1003, kJoint = 2501, kBlank = 1004;

class LogoutStudyTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    PlayerManager.Create();
    ManManager.Create(4000).AddOwnMan();
    role = &wb_Role1.Create();
    std::vector<KFAtrRec> rows;
    // Enters an art twice, in the rows that KFAtr is created from and in the name table, so
    // KFAtr.Create has to come after the last call.
    const auto row = [&rows](uint16_t id, uint8_t kind, std::array<uint8_t, 3> basics) {
      KFAtrRec r;
      r.id = id;
      r.artKind = kind;
      r.categories = basics;
      rows.push_back(r);
      SkillData().Names.push_back({id, "A" + std::to_string(id)});
    };
    row(kSectArt, 1, {});
    row(kInnerArt, 2, {});
    row(kPalm, 0, {12, 1, 0});
    row(kJoint, 0, {6, 0, 0});
    row(kBlank, 0, {3, 0, 0});
    KFAtr.Create(rows);
    // The slot order fixes the row numbers the tests expect: with kJoint left out of the list, the
    // rows are kSectArt 0, kInnerArt 1, kPalm 2 and kBlank 3.
    Hold({{kSectArt, 10}, {kJoint, 10}, {kInnerArt, 10}, {kPalm, 150}, {kBlank, 10}});
  }
  void TearDown() override {
    KFManager.Free();
    KFAtr.Free();
    ListProcedureTest::TearDown();
  }
  // Takes pairs with the art id first. All slots are cleared before the new arts go in from slot
  // 0, so a second call leaves nothing of the first.
  void Hold(std::vector<std::pair<uint16_t, uint16_t>> arts) {
    role->skills = {};
    for (size_t i = 0; i < arts.size(); ++i)
      role->skills[i] = {0, arts[i].second, 7, arts[i].first};
  }
  TWex_LogoutStudy& Open() {
    OpenLogoutStudy();
    return *LogoutStudyWindow;
  }
  // The row of the art in the window, clicked.
  void Click(uint16_t art) {
    // ClickRow counts from the topmost line in view, so the index in lines is reduced by
    // firstLine.
    TWex_LogoutStudy& window = *LogoutStudyWindow;
    for (size_t i = 0; i < window.lines.size(); ++i) {
      if (window.lines[i].id == art) return window.ClickRow(int32_t(i) - window.firstLine);
    }
    FAIL() << art << " not listed";
  }
  // Basic skill n sits at index n - 1, so basic 6 is basicSkills[5]. A test that calls this can
  // then spoil a single value and know which check answers.
  void MeetKindOne() {
    role->jingMax = 888, role->qiMax = 8888, role->shenMax = 888, role->combatExp = 10000000;
    role->schoolSkill = 100;
    for (int n : {6, 8, 13, 14}) role->basicSkills[size_t(n - 1)].level = 100;
  }

  Twb_Role* role = nullptr;
};

TEST_F(LogoutStudyTest, TheJointArtIsNeverListed) {
  Open();
  std::vector<uint16_t> ids;
  for (const auto& line : LogoutStudyWindow->lines) ids.push_back(line.id);
  EXPECT_EQ(ids, (std::vector<uint16_t>{kSectArt, kInnerArt, kPalm, kBlank}));
  EXPECT_EQ(MenuHandler->Modal, LogoutStudyWindow.get());
}

TEST_F(LogoutStudyTest, AKindTwoArtWithTooLittleComposureIsRefusedAndNotSent) {
  role->composure = 19;
  Open();
  Click(kInnerArt);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"定力不足"});
  EXPECT_EQ(LogoutStudyWindow->selected, -1);
  LogoutStudyWindow->Confirm();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(LogoutStudyWindow);
}

// With the kind-1 values already met, the first refusal can come only from the sect check. Item
// 33781 in equip[1] lifts it although the school stays 13, and lowering schoolSkill from 100 to 99
// then brings the kind-1 refusal.
TEST_F(LogoutStudyTest, ASectArtNeedsTheSectsItemThenTheKindOneRequirements) {
  role->SetSchool(13);
  MeetKindOne();
  Open();
  Click(kSectArt);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"非自身门派武功"});
  role->equip[1].id = 33781;
  Click(kSectArt);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(LogoutStudyWindow->selected, 0);
  role->schoolSkill = 99;
  Click(kSectArt);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"门派技能等级不足"});
}

TEST_F(LogoutStudyTest, AnOrdinaryArtGoesThroughItsFirstTrainedBasicSkill) {
  role->combatExp = 1000000;
  Open();
  Click(kBlank);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"无符合的基本武功"});
  role->basicSkills[0].level = 99;  // basic 1, the palm's second entry
  Click(kPalm);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"基本武功等级不足"});
  // Basic 1 is still at 99, so acceptance shows that the palm's entries {12, 1, 0} are tried in
  // order and the first trained one decides.
  role->basicSkills[11].level = 100;  // basic 12 comes first
  Click(kPalm);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(LogoutStudyWindow->selected, 2);
}

TEST_F(LogoutStudyTest, ConfirmSendsTheArtAfterUsingTheStudyItem) {
  // Index 2 is basic 3, the sole entry of kBlank.
  role->basicSkills[2].level = 100;
  role->combatExp = 1000000;
  Open();
  Click(kBlank);
  LogoutStudyWindow->Confirm();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{Bytes().U8(49).U8(168).U16(kBlank)});
  EXPECT_FALSE(LogoutStudyWindow);
  MenuHandler->Tick();

  // The item lies at index 1, so the bag length must be 2 to take it in.
  role->bags[3][1].id = 37368;
  role->bagLen[3] = 2;
  Open();
  Click(kBlank);
  LogoutStudyWindow->Confirm();
  const std::vector<std::string> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);  // the item's use, then the art
  EXPECT_EQ(sent[1], Bytes().U8(49).U8(168).U16(kBlank).str());
}

// SetUp makes no records for ids 2000 to 2011, and the window still lists them. Twelve arts with a
// last first line of 3 mean nine rows in view; five steps down stop at 3, and three steps up from
// 2 stop at 0.
TEST_F(LogoutStudyTest, TwelveArtsScrollByThreeLines) {
  std::vector<std::pair<uint16_t, uint16_t>> arts;
  for (uint16_t i = 0; i < 12; ++i) arts.push_back({uint16_t(2000 + i), 1});
  Hold(arts);
  TWex_LogoutStudy& window = Open();
  EXPECT_EQ(window.lastFirstLine, 3);
  for (int i = 0; i < 5; ++i) window.ScrollDown();
  EXPECT_EQ(window.firstLine, 3);
  EXPECT_EQ(window.thumb->Top, TWex_LogoutStudy::kThumbBottom);
  window.thumb->Top = 56 + 83;
  window.ThumbMoved();
  EXPECT_EQ(window.firstLine, 2);
  window.ScrollUp();
  window.ScrollUp();
  window.ScrollUp();
  EXPECT_EQ(window.firstLine, 0);
  EXPECT_EQ(window.thumb->Top, TWex_LogoutStudy::kThumbTop);
}

}  // namespace
