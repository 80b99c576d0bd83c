// The master and apprentice lists: the master's menu and its refusals, the apprentice list's
// actions, the teaching conditions, and the picks and the typed name by which masters and
// apprentices are chosen.
#include "windows/skills/master_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/kit_records.h"
#include "ui/ports/battle_port.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/men_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/list_procedure_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

using namespace std::string_literals;

// The tests drive the menus and picks against stub ports and compare the notices, the list
// contents and the raw packets. The world holds the own man, id 7, and one other man, id 600, who
// plays master or apprentice as the test needs. A test usually sets role and sect values, runs a
// menu line through Menu, and then answers the list with OnChoose, the pick with ClickPick or the
// prompt with OnText.
constexpr int32_t kPupilOwnId = 7, kMasterId = 600;
// 600 is 0x0258, written low byte first in four bytes. The s suffix keeps the zero bytes, which a
// plain C string would cut off.
const std::string kMasterIdBytes = "\x58\x02\x00\x00"s;

// Men are men; player 600 is "Teacher" and the own man is "Me".
struct MasterKit final : KitRelay, public MenPort {
  // Compares addresses without reading the object, so null or any other pointer can be passed. The
  // check of ManManager covers calls made while no manager exists.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kUnknown;
  }
  // Any name but the two known ones returns false and leaves player untouched. "Me" yields the own
  // id, which lets a test reach the refusal to ask about oneself.
  bool FindPlayerByName(const std::string& name, KitPlayer& player) const override {
    if (name == "Teacher")
      player.id = kMasterId;
    else if (name == "Me")
      player.id = kPupilOwnId;
    else
      return false;
    return true;
  }
};

// Windows are not shown here; each request to open one is noted in opened, for example "3001 Palm"
// for a learning restriction.
struct MasterSkills final : public SkillsPort, public SocietyPort {
  bool TeachingSet() const override { return teachingSet; }
  std::vector<TeachingArt> TeachingArts() const override { return arts; }
  void OpenTeachingWindow() override { opened.push_back("teaching"); }
  void OpenLearnRestriction(uint16_t art, const std::string& name) override {
    opened.push_back(std::to_string(art) + " " + name);
  }
  bool OwnTrainee() const override { return trainee; }

  bool teachingSet = true, trainee = false;
  std::vector<TeachingArt> arts;
  std::vector<std::string> opened;
};

// World returns a copy, so a test changes the master switch through the world field, and the next
// call sees it.
struct SwitchLink final : public ShellPort {
  PanelWorld World() const override { return world; }
  PanelWorld world;
};

class MasterListsTest : public ListProcedureTest {
 protected:
  void SetUp() override {
    ListProcedureTest::SetUp();
    LayerAnswer<BattlePort, ShellPort, ChatPort, ScenePort, BattleStagePort, MenPort>(
        std::make_unique<MasterKit>());
    RelayNotices(*notices_);
    skills_ = &LayerAnswer<SkillsPort, SocietyPort>(std::make_unique<MasterSkills>());
    // Laid after MasterKit, which is also given for ShellPort, so that the switch the tests set is
    // the one the code reads.
    panel_ = &LayerAnswer<ShellPort>(std::make_unique<SwitchLink>());
    panel_->world.masterSwitch = true;
    wb_Role1.Create().roleId = kPupilOwnId;
    PlayerManager.Create();
    ManManager.Create(kPupilOwnId).AddOwnMan();
    other_ = ManManager->GetMan(ManManager->AddMan(kMasterId));
    SceneCtrl.Create().mapNumber = 1309;
    Cursor.Create();
    CommandForm.Create();
  }
  void TearDown() override {
    // ClickPick leaves this global pointing at a man of the finished test, so it is cleared before
    // the base class tears down.
    MouseOver = nullptr;
    ListProcedureTest::TearDown();
  }

  // Fills from slot 0 and leaves the later slots alone, so a caller that wants a shorter list must
  // clear disciples first.
  void SetApprentices(std::initializer_list<Disciple> apprentices) {
    size_t n = 0;
    for (const Disciple& d : apprentices) wb_Role1->disciples[n++] = d;
  }
  void SetSect(uint16_t own, uint16_t other) {
    wb_Role1->SetSchool(own);
    other_->player->sectId = other;
  }
  // The player's click of the running pick on the object; false when no pick runs.
  bool ClickPick(void* object) {
    if (!Cursor->PickCallback) return false;
    // The callback gets just the coordinates 0, 0, so the object clicked reaches it through
    // MouseOver, which must be set first.
    MouseOver = object;
    // Taken out of the cursor before it runs, so the callback can start another pick without
    // overwriting itself.
    TPickEvent pick = std::move(Cursor->PickCallback);
    pick(0, 0);
    return true;
  }
  void Menu(int32_t line) {
    ShowMasterMenu(*list_);
    // Copied before the list closes, so the choice still runs whatever closing does to OnChoose,
    // and a list opened by the choice is not closed again.
    const ListProcedure choose = list_->OnChoose;
    list_->CloseList();
    choose(line);
  }

  MasterSkills* skills_ = nullptr;
  SwitchLink* panel_ = nullptr;
  Twb_Man* other_ = nullptr;
};

TEST_F(MasterListsTest, TheApprenticeLinesCheckSectFameAndApprenticesBeforeTheList) {
  struct Case {
    int32_t line;
    uint16_t sect;
    uint32_t fame;
    bool apprentices;
    const char* refusal;  // nullptr: the list opens
  } const cases[] = {
      {6, 0, 0, true, nullptr},
      {6, 12, 1999, true, "名声低于2000不能开除徒弟"},
      {6, 12, 2000, true, nullptr},
      {6, 0, 5000, false, "你没有徒弟 无法使用此指令"},
      {4, 0, 5000, true, "你没有门派 无法使用此指令"},
      {5, 12, 0, true, nullptr},
      {5, 12, 0, false, "你没有徒弟 无法使用此指令"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line * 100000 + c.sect * 10000 + int32_t(c.fame));
    wb_Role1->SetSchool(c.sect);
    wb_Role1->fame = c.fame;
    wb_Role1->disciples = {};
    if (c.apprentices) SetApprentices({{31, "Ann"}, {32, "Bo"}});
    Menu(c.line);
    if (c.refusal) {
      EXPECT_EQ(TakeNotices(), std::vector<std::string>{c.refusal});
      EXPECT_FALSE(list_->Shown);
    } else {
      EXPECT_TRUE(TakeNotices().empty());
      EXPECT_EQ(list_->Title, "徒弟名单");
      EXPECT_EQ(list_->Lines, (std::vector<std::string>{"Ann", "Bo"}));
      EXPECT_TRUE(list_->Shown);
    }
    list_->CloseList();
  }
}

TEST_F(MasterListsTest, AnApprenticeIsExpelledByIdAndWarnedByName) {
  wb_Role1->SetSchool(12);
  wb_Role1->fame = 3000;
  // Four different bytes in Bo's id make the byte order visible: 0x01020304 is sent as 04 03 02
  // 01.
  SetApprentices({{31, "Ann"}, {0x01020304, "Bo"}});
  Menu(6);
  list_->OnChoose(2);
  Menu(4);
  list_->OnChoose(1);
  Menu(5);
  list_->OnChoose(2);
  list_->OnChoose(3);  // no apprentice there
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"\x99\x09\x04\x03\x02\x01"s,
                                                  "\x99\x0A"
                                                  "Ann"s,
                                                  "\x99\x0B"
                                                  "Bo"s}));

  Menu(7);
  EXPECT_FALSE(list_->OnChoose) << "the query list acts on no line";
  EXPECT_FALSE(list_->HoverHighlight);
  EXPECT_EQ(list_->Lines.size(), 2u);
}

TEST_F(MasterListsTest, TeachingLinesAskAboutTheOwnManAndBasicArtsOnlyTellTheRule) {
  skills_->arts = {{8005, "Basic"}, {3001, "Palm"}, {0, ""}, {3002, "Kick"}};
  Menu(1);
  EXPECT_EQ(skills_->opened, std::vector<std::string>{"teaching"});
  Menu(2);
  // Read once after both menu lines, so the two equal packets are their joint output; 07 00 00 00
  // is the own id.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"\x99\x14\x07\0\0\0"s, "\x99\x14\x07\0\0\0"s}));
  EXPECT_EQ(list_->Title, "传 授 武 功 学 习 条 件 设 定");
  EXPECT_EQ(list_->Lines, (std::vector<std::string>{"Basic", "Palm"}))
      << "up to the first empty name";
  list_->OnChoose(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"基本武功学习条件比照系统设定"});
  list_->OnChoose(2);
  EXPECT_EQ(skills_->opened.back(), "3001 Palm");
  EXPECT_TRUE(TakeNotices().empty());
}

// The conditions list shows at most 31 arts; each shown line, the last too, opens its art and
// lines past them do nothing.
TEST_F(MasterListsTest, TeachingConditionsListAtMost31Arts) {
  for (const size_t arts : {2u, 32u}) {
    skills_->arts.clear();
    for (size_t i = 0; i < arts; ++i) {
      skills_->arts.push_back({uint16_t(3001 + i), "art" + std::to_string(i + 1)});
    }
    Menu(2);
    const size_t shown = std::min<size_t>(arts, 31);
    ASSERT_EQ(list_->Lines.size(), shown) << arts;
    EXPECT_EQ(list_->LineHeight, 20);
    skills_->opened.clear();
    list_->OnChoose(int32_t(shown) + 1);
    list_->OnChoose(0);
    EXPECT_TRUE(skills_->opened.empty()) << arts;
    list_->OnChoose(int32_t(shown));
    EXPECT_EQ(skills_->opened, std::vector<std::string>{std::to_string(3000 + shown) + " art" +
                                                        std::to_string(shown)});
  }
}

TEST_F(MasterListsTest, TheMenuAndApprenticeActionsOutsideTheListDoNothing) {
  ShowMasterMenu(*list_);
  EXPECT_EQ(list_->Title, "为人师表");
  EXPECT_EQ(list_->Lines.size(), 7u);
  SetApprentices({{31, "Ann"}});
  // Set directly instead of through a menu line, so the bounds are tested on ApprenticeAction
  // itself. Lines count from 1, which makes 0 and size + 1 the nearest values outside.
  Panel().apprenticeAction = 1;
  ApprenticeAction(0);
  ApprenticeAction(int32_t(wb_Role1->disciples.size()) + 1);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MasterListsTest, TakingAnApprenticeNeedsTheTeachingTheSwitchAndAnotherManWhoIsNoMerchant) {
  skills_->teachingSet = false;
  Menu(3);
  panel_->world.masterSwitch = false;
  skills_->teachingSet = true;
  Menu(3);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"你已经达到师父的条件 但你还没有设定武功传授",
                                                     "请先打开师徒关系开关"}));
  EXPECT_FALSE(Cursor->PickCallback);

  panel_->world.masterSwitch = true;
  // Clicking nothing or the own man ends the pick silently. The existing apprentice stands in the
  // second slot, so the search has to go past the first, and role kind 140 gives the merchant
  // refusal.
  const struct {
    void* object;
    uint8_t roleKind;
    bool apprentice;
    const char* refusal;
  } cases[] = {{nullptr, 0, false, nullptr},
               {GetOwnMan(), 0, false, nullptr},
               {other_, 0, true, "他已经是你的徒弟了"},
               {other_, 140, false, "商人无法拜师"},
               {other_, 0, false, nullptr}};
  for (const auto& c : cases) {
    wb_Role1->disciples = {};
    if (c.apprentice) SetApprentices({{31, "Ann"}, {kMasterId, "Teacher"}});
    other_->SetRoleKind(c.roleKind);
    Menu(3);
    EXPECT_EQ(Cursor->Kind, 6);
    ASSERT_TRUE(ClickPick(c.object));
    EXPECT_EQ(TakeNotices(),
              c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
  }
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"\x99\x08"s + kMasterIdBytes}) << "only the last";
}

TEST_F(MasterListsTest, AMasterIsAskedAboutByPickOrByName) {
  const std::vector<std::string> asked = {"\x99\x14"s + kMasterIdBytes,
                                          "\x99\x06"s + kMasterIdBytes};
  ChooseMasterMethod(1);
  ASSERT_TRUE(ClickPick(GetOwnMan()));
  EXPECT_TRUE(Sent().empty());
  ChooseMasterMethod(1);
  ASSERT_TRUE(ClickPick(other_));
  EXPECT_EQ(TakeSent(), asked);
  EXPECT_EQ(Panel().masterCandidate, kMasterId);

  // Cleared so that the check at the end proves the typed name sets the candidate, not the pick
  // before it. Typing the own name brings a notice, whereas picking the own man stays silent.
  Panel().masterCandidate = 0;
  for (const char* name : {"Nobody", "Me", "Teacher"}) {
    ChooseMasterMethod(2);
    EXPECT_EQ(Prompt(), "请输入师父玩家的名字");
    TextInputForm->OnText(true, name);
  }
  // False as the first argument drops the name even though Teacher can be found, so the packets
  // below appear once and not twice.
  AskMasterByName(false, "Teacher");
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"此人目前不在线上", "不能查询自己"}));
  EXPECT_EQ(TakeSent(), asked);
  EXPECT_EQ(Panel().masterCandidate, kMasterId);
}

TEST_F(MasterListsTest, AMasterIsTakenOnlyFromTheOwnSect) {
  SetSect(12, 13);
  BeginPickMaster();
  ASSERT_TRUE(ClickPick(other_));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"只能拜同门派的人为师"});
  // A man without a sect may ask a master of any sect; the refusal needs an own sect that differs.
  // Of the three picks, this one and the one within sect 12 send a packet.
  SetSect(0, 13);
  BeginPickMaster();
  ASSERT_TRUE(ClickPick(other_));
  SetSect(12, 12);
  BeginPickMaster();
  ASSERT_TRUE(ClickPick(other_));
  EXPECT_EQ(TakeSent(), std::vector<std::string>(2, "\x99\x07"s + kMasterIdBytes));
}

TEST_F(MasterListsTest, StudyFromAMasterChecksSectStandingPlaceAndState) {
  struct Case {
    uint16_t otherSect;
    bool trainee;
    int32_t master;
    uint16_t map;
    int16_t injury;
    bool studyWindow;
    const char* refusal;
    // Each refused row passes the checks of the rows above it, which shows their order: sect,
    // trainee's master, map, state. The value 71 in conditions[9] is refused and 70 passes. With
    // the study window open nothing is sent and no notice appears.
    bool sent;
  } const cases[] = {
      {13, false, 0, 1309, 0, false, "只能跟同门派的人学武消点", false},
      {12, true, 0, 1309, 0, false, "你是见习生只能跟师父学武消点", false},
      {12, true, kMasterId, 1308, 0, false, "必须在家里面或各城镇内景才能向师父学武消点", false},
      {12, false, 0, 24999, 71, false, "昏迷中......", false},
      {12, false, 0, 2804, 70, true, nullptr, false},
      {12, true, kMasterId, 23000, 0, false, nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    SetSect(12, c.otherSect);
    skills_->trainee = c.trainee;
    notices_->studyWindow = c.studyWindow;
    wb_Role1->masterId = c.master;
    wb_Role1->conditions[9] = c.injury;
    SceneCtrl->mapNumber = c.map;
    // Reset for each case, so a true value afterwards can come only from this pick.
    CommandForm->StudyingFromMaster = false;
    BeginPanelPick(6, PickStudyTeacher);
    ASSERT_TRUE(ClickPick(other_));
    // The partner is stored even when the study is then refused.
    EXPECT_EQ(Panel().studyPartner, kMasterId);
    EXPECT_EQ(TakeNotices(),
              c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(TakeSent().size(), c.sent ? 2u : 0u);
    EXPECT_EQ(CommandForm->StudyingFromMaster, c.sent);
  }
}

// The lists test both sides of each bound: 1309 and 1321 are accepted, 1308 and 1322 refused. Some
// ranges have gaps, so 3318 and 3319 fail between 3317 and 3320, and 8119 and 8125 fail between
// accepted neighbours. 2804 stands alone, with 2803 and 2805 refused.
TEST(MasterStudyMaps, HomesAndTownInteriorsByTheirBounds) {
  for (uint16_t map : {1309, 1321, 2804, 2822, 2833, 3309, 3317, 3320, 3321, 8107, 8118, 8120, 8124,
                       8126, 8131, 23000, 24999}) {
    EXPECT_TRUE(StudyMap(map)) << map;
  }
  for (uint16_t map :
       {1308, 1322, 2803, 2805, 2821, 2834, 3318, 3319, 3322, 8119, 8125, 8132, 22999, 25000}) {
    EXPECT_FALSE(StudyMap(map)) << map;
  }
}

}  // namespace
