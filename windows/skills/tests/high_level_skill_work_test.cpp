// The advanced-skill controller's automatic work: how many resources a level shows, the energy
// and reach tests, starting, stopping and the yield of a round, the worker permit, the tool,
// seed and level checks and the exploration list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/scene_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/skills/high_level_skill_answers.h"
#include "windows/skills/high_level_skill_ops.h"
#include "windows/skills/life_skill_tables.h"
#include "windows/tests/choice_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/high_level_skill.h"
#include "world/scene/services/placed_objects.h"

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// The men of the man manager are men; anything else is unknown.
struct WorkMenUnderMouse final : public ScenePort {
  // Compares addresses only and never looks into the object, so a test may pass a pointer to
  // something that is no man at all. Without a man manager the loop does not run and the object is
  // unknown.
  SceneObjectKind SceneObjectKindOf(const void* object) const override {
    for (int32_t i = 0; ManManager && i < ManManager->UsedCount(); ++i) {
      if (ManManager->GetMan(i) == object) return SceneObjectKind::kMan;
    }
    return SceneObjectKind::kUnknown;
  }
};

constexpr int32_t kWorkerOwnId = 1;
// These ids appear in the requests low byte first; 45204 is 94 B0.
constexpr uint16_t kWorkMiningTool = 45204, kWorkFishingRod = 45211;

// Prepares an own role with id 1, a cursor and a fresh skill controller. What the operations
// change lives in the controller, the role, the cursor and the scene, and the tests read it there.
class HighLevelSkillWorkTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    LayerAnswer<ScenePort>(std::make_unique<WorkMenUnderMouse>());
    role_->roleId = kWorkerOwnId;
    role_->strength = 0;
    Cursor.Create();
    skill_ = &HighLevelSkillController.Create();
  }
  // MouseOver may point to a man or to a local variable of a test, so it is cleared before the
  // base fixture takes the world down.
  void TearDown() override {
    MouseOver = nullptr;
    ChoiceTest::TearDown();
  }

  // The operations object is only a view on the controller, so building a new one for each call
  // loses no state.
  HighLevelSkillOps Ops() { return HighLevelSkillOps(*skill_); }
  // Fills a practice record by position: grade, life skill, level (the field called word) and a
  // zero for number. A grade and a life skill together identify a record.
  void Record(size_t slot, uint8_t grade, uint8_t lifeSkill, uint16_t level) {
    role_->practiceRecords[slot] = {grade, lifeSkill, level, 0};
  }
  // The requests the request builder queued, as bytes in hexadecimal; emptied.
  static Strings Queued() {
    std::vector<std::string> hex;
    for (const std::string& m : TakeRawQueuedRequests()) hex.push_back(Hex(m));
    return hex;
  }
  // The advanced-work request as hexadecimal bytes without its sequence value and check byte.
  static std::string WorkBody(const std::string& hex) {
    // Each byte takes three characters, "XX ". The first two bytes (6 characters) are kept, the
    // four sequence bytes up to character 18 are skipped, and the last three characters, a space
    // and the check byte, are dropped. Sixteen bytes, 47 characters, leave a body of eleven.
    return hex.substr(0, 6) + hex.substr(18, hex.size() - 18 - 3);
  }

  Tmev_HighLevelSkill* skill_ = nullptr;
};

// The low cases fit level / 5 + 1 in whole numbers: 29 gives 5 + 1 = 6 and 30 gives 7. Level 0
// shows nothing, only level 100 shows all thirty, and 101 falls back to 29.
TEST_F(HighLevelSkillWorkTest, LevelsShowTheirShareOfTheThirtyResources) {
  const struct {
    int32_t level, shown;
  } cases[] = {{0, 0},   {1, 1},   {4, 1},   {5, 2},    {29, 6},  {30, 7},
               {95, 28}, {96, 29}, {99, 29}, {100, 30}, {101, 29}};
  for (const auto& c : cases) EXPECT_EQ(VisibleResources(c.level), c.shown) << c.level;
}

// The need is 30 less (strength + constitution) / 8 in whole numbers, so seven points of
// attributes save nothing. Having exactly the needed jing is enough.
TEST_F(HighLevelSkillWorkTest, EnergyNeedsThirtyJingLessAnEighthOfTwoAttributes) {
  role_->jing = 29;
  role_->strength = 4;
  role_->constitution = 4;
  EXPECT_TRUE(Ops().HasWorkEnergy()) << "30 - 8/8 = 29";
  role_->constitution = 3;
  EXPECT_FALSE(Ops().HasWorkEnergy()) << "30 - 7/8 = 30";
}

// The point is given on the screen while the man stands in map coordinates, so the view's corner
// has to be subtracted: 1300 - 1000 = 300. The limits are inclusive: 113 for the mining tool, 180
// for the rod and 181 for the unlisted tool 45999. With no tool in hand even 500 by 400 is in
// reach.
TEST_F(HighLevelSkillWorkTest, ReachDependsOnTheToolInHand) {
  Twb_MapCtrl& map = MapCtrl.Create();
  map.ViewX = 1000;
  map.ViewY = 2000;
  Twb_Man& own = *GetOwnMan();
  own.SetX(1300);
  own.SetY(2200);  // on the screen at (300, 200)
  const struct {
    int32_t tool, dx, dy;
    bool inReach;
  } cases[] = {{kWorkMiningTool, 113, 0, true},  {kWorkMiningTool, 114, 0, false},
               {kWorkMiningTool, 0, -113, true}, {kWorkFishingRod, 180, 0, true},
               {kWorkFishingRod, 181, 0, false}, {45999, 181, 0, true},
               {45999, 182, 0, false},           {0, 500, 400, true}};
  for (const auto& c : cases) {
    role_->heldItemId = c.tool;
    EXPECT_EQ(Ops().InWorkReach(300 + c.dx, 200 + c.dy), c.inReach)
        << c.tool << " at " << c.dx << "," << c.dy;
  }
}

// The check is static and goes by tool id and zone kind alone; neither the role nor its records
// matter here.
TEST_F(HighLevelSkillWorkTest, ToolsFitTheirZoneKinds) {
  EXPECT_TRUE(HighLevelSkillOps::IsToolForZone(45302, 1));
  EXPECT_TRUE(HighLevelSkillOps::IsToolForZone(45318, 2));
  EXPECT_TRUE(HighLevelSkillOps::IsToolForZone(kWorkMiningTool, 3));
  EXPECT_FALSE(HighLevelSkillOps::IsToolForZone(kWorkMiningTool, 1));
  EXPECT_FALSE(HighLevelSkillOps::IsToolForZone(45214, 4));
}

TEST_F(HighLevelSkillWorkTest, StartingSeedWorkOnlySendsTheRequest) {
  Ops().StartWork(4, 0x1234, 45214, 0x0506, 7);
  const Strings sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  // After the head come 01 for a start, the zone kind 4, the zone 0x1234, the tool 45214 (9E B0),
  // its value 0x0506 and its variant 7, with the two-byte fields low byte first.
  EXPECT_EQ(WorkBody(sent[0]), "A0 04 01 04 34 12 9E B0 06 05 07");
  EXPECT_EQ(role_->workState, 0);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(skill_->working) << "seed work runs too";

  // Kind 3 sends the same sort of request but also sets the role's work state and tells the
  // player. Kind 4 did neither, though both set the controller's working flag.
  Ops().StartWork(3, 0x1234, kWorkMiningTool, 0x0506, 7);
  EXPECT_EQ(role_->workState, 2);
  EXPECT_EQ(Notices(), Strings{"工作中... 自动做进阶技能启动"});
  EXPECT_EQ(Queued().size(), 1u);
}

// Everything a running work touches is first set to a value that stopping must change, so a reset
// left out would show. The third byte of the request is 03 here, where a start has 01.
TEST_F(HighLevelSkillWorkTest, StoppingEndsTheWorkEverywhere) {
  role_->workState = 2;
  skill_->working = true;
  skill_->workMode = 0;
  skill_->lastChanged = 3;
  skill_->practisedRecord = 4;
  Cursor->SetCursorKind(63);
  Cursor->TargetPick = true;
  SceneCtrl->actionRunning = true;
  Ops().StopWork(3, 9, kWorkMiningTool, 1, 2);
  const Strings sent = Queued();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(WorkBody(sent[0]), "A0 04 03 03 09 00 94 B0 01 00 02");
  EXPECT_EQ(role_->workState, 0);
  // Stopping puts the mode to 1, not 0, because 0 is the mode that waits for a target.
  EXPECT_EQ(skill_->workMode, 1);
  EXPECT_FALSE(skill_->working);
  EXPECT_EQ(skill_->lastChanged, 0);
  EXPECT_EQ(skill_->practisedRecord, 0);
  EXPECT_EQ(Cursor->Kind, 0);
  EXPECT_FALSE(Cursor->TargetPick);
  EXPECT_FALSE(SceneCtrl->actionRunning);
  EXPECT_EQ(Notices(), Strings{"工作结束"});
}

// The ten bytes are the item 59001 (79 E6), a count of 0, the pair of grade 0 and life skill 10,
// the new level 42 (2A) and the number 10000 (10 27 00 00). The record is updated although nothing
// was caught. The s suffix matters: a plain literal would end at the first zero byte.
TEST_F(HighLevelSkillWorkTest, AnEmptyCatchStillRaisesTheRecord) {
  Record(0, 1, 6, 5);
  Record(1, 0, 10, 40);
  skill_->workKind = 2;
  Ops().ApplyWorkResult("\x79\xE6\x00\x00\x0A\x2A\x10\x27\x00\x00"s);
  EXPECT_EQ(Notices(), Strings{"鱼都不吃饵,等到快睡着..."});
  EXPECT_EQ(role_->practiceRecords[1].word, 42);
  EXPECT_EQ(role_->practiceRecords[1].number, 10000);
  // lastChanged counts records from 1, so the record at index 1 is 2 and 0 can mean none.
  EXPECT_EQ(skill_->lastChanged, 2);
  EXPECT_EQ(role_->CountFreeItemById(59001), 0);
}

// The count is 3 and the pair is grade 1 with life skill 6, which matches record 0. The item has
// to be defined first, since the notice takes its name from the item table; the notice does not
// give the count.
TEST_F(HighLevelSkillWorkTest, AYieldIsAddedAndNamed) {
  Define(59001, "日烁石", 20);
  Record(0, 1, 6, 5);
  skill_->workKind = 3;
  Ops().ApplyWorkResult("\x79\xE6\x03\x01\x06\x06\x64\x00\x00\x00"s);
  EXPECT_EQ(Notices(), Strings{"得到 日烁石"});
  EXPECT_EQ(role_->CountFreeItemById(59001), 3);
  EXPECT_EQ(role_->practiceRecords[0].word, 6);
  EXPECT_EQ(skill_->lastChanged, 1);
}

// A free record holds grade 0 and life skill 0, so a plain comparison would take it for the pair
// (0, 0) and write level 9 into it. The notice for an empty yield, chosen by the kind of work,
// still appears.
TEST_F(HighLevelSkillWorkTest, AResultForAnUnheldPairStoresNothing) {
  skill_->workKind = 1;
  Ops().ApplyWorkResult("\x00\x00\x00\x00\x00\x09\x01\x00\x00\x00"s);
  EXPECT_EQ(Notices(), Strings{"好硬的木头,手都长水泡了..."});
  EXPECT_EQ(role_->practiceRecords[0].word, 0) << "a free record is no match for pair (0, 0)";
  EXPECT_EQ(skill_->lastChanged, 0);
}

TEST_F(HighLevelSkillWorkTest, AShortResultIsRefusedWhole) {
  Record(0, 0, 10, 40);
  skill_->workKind = 2;
  const std::string whole = "\x00\x00\x00\x00\x0A\x2A\x10\x27\x00\x00"s;
  // Tries every length from 0 to 9 bytes. Each must throw before anything is changed, so
  // afterwards there is no notice and the level is still 40; the whole message would have made it
  // 42.
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    EXPECT_THROW(Ops().ApplyWorkResult(whole.substr(0, cut)), RangeError) << cut;
  }
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(role_->practiceRecords[0].word, 40);
}

// Sets the scene for a permit: the zone is placed object 77, remembered in the panel, and the
// mouse is over the man with id 500. Both managers return an index when adding, which is then used
// to fetch the object.
class WorkerPermitTest : public HighLevelSkillWorkTest {
 protected:
  void SetUp() override {
    HighLevelSkillWorkTest::SetUp();
    TVorn_ItemNpcManager& objects = ItemNpcManager.Create();
    zone_ = &objects.Slot(objects.AddItemNpc(77, 21, 0, 0, 0, 0));
    Panel().rememberedObject = 77;
    MouseOver = ManManager->GetMan(ManManager->AddMan(500));
  }
  PlacedObject* zone_ = nullptr;
};

// A zero in permittedWorkers is a free place. The request names the zone in two bytes (4D 00 is
// 77) and the man in four (F4 01 00 00 is 500).
TEST_F(WorkerPermitTest, APermitForAFreeSlotIsAsked) {
  zone_->permittedWorkers = {11, 12, 0, 0};
  OnWorkerTargetChosen();
  EXPECT_EQ(Queued(), Strings{"A0 03 4D 00 F4 01 00 00"});
}

TEST_F(WorkerPermitTest, AFifthPermitOrARepeatIsRefused) {
  zone_->permittedWorkers = {11, 12, 13, 14};
  OnWorkerTargetChosen();
  EXPECT_EQ(Notices(), Strings{"授权人数已满"});
  // Two places are free here, so only the repeated id 500 can be the reason for the refusal.
  zone_->permittedWorkers = {11, 500, 0, 0};
  OnWorkerTargetChosen();
  EXPECT_EQ(Notices(), Strings{"此人已被授权在此资源区工作"});
  EXPECT_TRUE(Queued().empty());
}

// The own man and a pointer to something that is no man are both dropped silently, with neither a
// notice nor a request.
TEST_F(WorkerPermitTest, OnlyAnotherCharacterCanBePermitted) {
  MouseOver = GetOwnMan();
  OnWorkerTargetChosen();
  int32_t notAMan = 0;
  MouseOver = &notAMan;
  OnWorkerTargetChosen();
  EXPECT_TRUE(Queued().empty());
  EXPECT_TRUE(Notices().empty());
}

// A seed's number must not exceed the resources its record's level shows: level 29 shows 6, so
// seed 7 fails and seed 6 passes, and level 30 shows 7.
TEST_F(HighLevelSkillWorkTest, ASeedNeedsItsNumberOfVisibleResources) {
  EXPECT_FALSE(Ops().CanPlantSeed(7, 9, 2)) << "no farming record of grade 2";
  Record(0, 2, 9, 29);
  EXPECT_FALSE(Ops().CanPlantSeed(7, 9, 2));
  EXPECT_TRUE(Ops().CanPlantSeed(6, 9, 2));
  role_->practiceRecords[0].word = 30;
  EXPECT_TRUE(Ops().CanPlantSeed(7, 9, 2));
  EXPECT_FALSE(Ops().CanPlantSeed(7, 9, 1)) << "another grade";
}

TEST_F(HighLevelSkillWorkTest, ToolsNeedTheirRecord) {
  const struct {
    uint16_t tool;
    uint8_t grade, lifeSkill;
    bool usable;
  } cases[] = {
      {45201, 1, 6, true},           {45201, 2, 6, false}, {45355, 2, 6, true},
      {kWorkMiningTool, 3, 6, true}, {45311, 0, 6, false}, {45211, 0, 10, true},
      {45211, 1, 10, false},         {45229, 2, 3, true},  {45336, 1, 7, true},
      {45229, 1, 8, false},          {45340, 3, 8, true},  {45290, 2, 2, true},
      {45244, 3, 2, true},           {45248, 1, 6, false}, {45307, 1, 6, false},
      {45350, 0, 11, true},
  };
  for (const auto& c : cases) {
    // Each case starts with empty records and fills only index 5, so a record left by the case
    // before cannot help, and the search has to look beyond the first record.
    role_->practiceRecords = {};
    Record(5, c.grade, c.lifeSkill, 1);
    EXPECT_EQ(Ops().CanUseTool(c.tool), c.usable) << c.tool;
  }
}

TEST_F(HighLevelSkillWorkTest, CraftToolsNeedAThirdRankLevel) {
  EXPECT_FALSE(Ops().CanUseCraftTool(45416));
  // Third-rank skills are numbered from 1 and stored from 0. One level in skill 8 opens 45416,
  // 45417 and 45436 but not the neighbouring 45418, nor 45400 and 45441.
  role_->thirdRankSkills[8 - 1].level = 1;
  EXPECT_TRUE(Ops().CanUseCraftTool(45416)) << "sword-making serves the shared tool";
  EXPECT_TRUE(Ops().CanUseCraftTool(45436));
  EXPECT_TRUE(Ops().CanUseCraftTool(45417));
  EXPECT_FALSE(Ops().CanUseCraftTool(45418));
  EXPECT_FALSE(Ops().CanUseCraftTool(45400));
  EXPECT_FALSE(Ops().CanUseCraftTool(45441));
}

// The first argument is a code. 21 and 22 ask for grade 1 and grade 2, 20 takes any grade, 24
// takes grade 2 as well as grade 0, and 4 or 0 is read as the grade itself. The level is a
// minimum, so 50 meets 50 but not 51.
TEST_F(HighLevelSkillWorkTest, CompositionLevelsByGradeGroup) {
  Record(3, 2, 7, 50);
  EXPECT_TRUE(Ops().HasSkillLevel(22, 7, 50));
  EXPECT_FALSE(Ops().HasSkillLevel(22, 7, 51));
  EXPECT_FALSE(Ops().HasSkillLevel(21, 7, 10));
  EXPECT_TRUE(Ops().HasSkillLevel(20, 7, 10));
  EXPECT_TRUE(Ops().HasSkillLevel(24, 7, 10));
  EXPECT_FALSE(Ops().HasSkillLevel(4, 7, 10)) << "no record of grade 4";
  Record(4, 0, 11, 30);  // cooking carries grade 0
  EXPECT_TRUE(Ops().HasSkillLevel(20, 11, 30)) << "any grade takes grade 0";
  EXPECT_TRUE(Ops().HasSkillLevel(24, 11, 30));
  EXPECT_TRUE(Ops().HasSkillLevel(0, 11, 30)) << "another code is the grade itself";
  EXPECT_FALSE(Ops().HasSkillLevel(21, 11, 30));
  EXPECT_FALSE(Ops().HasSkillLevel(20, 11, 31));
}

TEST_F(HighLevelSkillWorkTest, ExplorationListsWhatTheLevelSees) {
  // Without a record for grade 2 of life skill 6 the player gets a notice and the list stays shut.
  Ops().ShowExploreList(6, 2);
  EXPECT_EQ(Notices(), Strings{"此进阶技能等级不足 无法探勘"});
  EXPECT_FALSE(List().Shown);

  // Level 29 shows six resources, so the list has six lines. The tool 45257 (C9 B0), its value and
  // its byte are taken from the panel when a line is chosen.
  Record(0, 2, 6, 29);
  Panel().lastItem = 45257;
  Panel().lastItemValue = 0x0102;
  Panel().lastItemByte = 3;
  Ops().ShowExploreList(6, 2);
  EXPECT_EQ(List().Title, "请选择欲探勘的资源");
  EXPECT_EQ(List().Lines, (Strings{"月烁石", "月耀石", "月辉石", "月影石", "月彩石", "月夕石"}));
  Choose(3);
  EXPECT_EQ(Sent(), Strings{"A0 01 C9 B0 02 01 03 9C E6"}) << "resource 59033 + 3";
}

// The index starts at 0, so [14] is the fifteenth name. A pair that has no exploration gives an
// empty list instead of failing.
TEST_F(HighLevelSkillWorkTest, ExplorationNamesByLifeSkillAndGrade) {
  EXPECT_STREQ(ExploreNames(1, 3)[14], "黄花岁星木");
  EXPECT_STREQ(ExploreNames(6, 3)[16], "□日石") << "positions 17 and 18 are shared";
  EXPECT_STREQ(ExploreNames(9, 1)[0], "拨日草种子");
  EXPECT_STREQ(ExploreNames(10, 0)[29], "褐腹鲭鱼");
  EXPECT_TRUE(ExploreNames(10, 1).empty());
  EXPECT_TRUE(ExploreNames(2, 1).empty());
}

TEST_F(HighLevelSkillWorkTest, ASpareToolIsTheFirstInBagThree) {
  Define(45999, "斧", 20);
  Define(kWorkMiningTool, "镐", 20);
  role_->AddItem(45999, 9, 9, 0);
  role_->AddItem(kWorkMiningTool, 0x0304, 5, 0);
  role_->AddItem(kWorkMiningTool, 0x0708, 6, 0);
  uint16_t value = 0;
  uint8_t kind = 0;
  EXPECT_FALSE(Ops().FindSpareTool(45259, value, kind));
  // Two mining tools are carried and the one added first is found. The search also writes its
  // value and variant into the held item, so the caller does not have to copy them to the role.
  ASSERT_TRUE(Ops().FindSpareTool(kWorkMiningTool, value, kind));
  EXPECT_EQ(value, 0x0304);
  EXPECT_EQ(kind, 5);
  EXPECT_EQ(role_->heldItemValue, 0x0304);
  EXPECT_EQ(role_->heldItemVariant, 5);
}

// The working cursor's repeat through the port: a round goes on with the held tool while the
// energy lasts, else the work stops.
TEST_F(HighLevelSkillWorkTest, TheCursorRepeatContinuesOrStops) {
  HighLevelSkillAnswers answers;
  skill_->workKind = 3;
  skill_->workZone = 9;
  role_->heldItemId = kWorkMiningTool;
  role_->heldItemValue = 1;
  role_->heldItemVariant = 2;
  // The need is never above 30, so this is enough whatever the attributes are.
  role_->jing = 30;
  ASSERT_TRUE(answers.AdvancedSkillHasEnergy());
  answers.ContinueAdvancedWork();
  // Continuing sends 02 as the third byte, with the zone kind and the zone from the controller and
  // the tool from the role's hand.
  EXPECT_EQ(WorkBody(Queued().at(0)), "A0 04 02 03 09 00 94 B0 01 00 02");
  skill_->workMode = 0;
  EXPECT_TRUE(answers.AdvancedSkillAwaitsTarget());
  // Completing stops the work: the third byte is 03, and the mode goes from 0 to 1, so no target
  // is awaited any longer.
  answers.CompleteAdvancedSkill();
  EXPECT_EQ(WorkBody(Queued().at(0)), "A0 04 03 03 09 00 94 B0 01 00 02");
  EXPECT_FALSE(answers.AdvancedSkillAwaitsTarget());
}

// The inventory stays shut from a work's start until it stops or a worn tool has no spare.
TEST_F(HighLevelSkillWorkTest, TheWorkFlagSpansTheWork) {
  HighLevelSkillAnswers answers;
  EXPECT_FALSE(answers.AdvancedWorkRunning());
  Ops().StartWork(3, 9, kWorkMiningTool, 1, 2);
  EXPECT_TRUE(answers.AdvancedWorkRunning());
  // Clearing the flag alone is enough to end the running state, without a stop request. The work
  // is then started again so that a regular completion can be checked too.
  answers.SetWorkFlag(0);
  EXPECT_FALSE(answers.AdvancedWorkRunning());
  Ops().StartWork(3, 9, kWorkMiningTool, 1, 2);
  answers.CompleteAdvancedSkill();
  EXPECT_FALSE(answers.AdvancedWorkRunning());
}

}  // namespace
