// A pet's speech by its owner and condition, the growth stages, the night glow, the end of a
// pet's job; its side place by kind, its walk after the owner, its condition clock, the
// errand's wandering and return, and its talk and label.
#include "world/men/followers/pet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/sprites/frame_pics.h"
#include "platform/clock.h"
#include "tests/support/kit_relay.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/pet_load.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"
#include "world/tests/role_fixture.h"

namespace {

// The notices and the message log's lines of the pet's news.
struct PetNewsLink final : public ChatPort {
  // Only the text is kept, so the notice checks compare wording and order.
  void AddNotice(const std::string& text, int32_t) { notices.push_back(text); }
  // The channel is stored with the text because the condition news is told apart by it as well:
  // the cases below expect 10 for some lines and 14 for others.
  void AddLogLine(const std::string& text, int32_t channel, int32_t, int32_t) override {
    news.emplace_back(text, channel);
  }
  std::vector<std::string> notices;
  std::vector<std::pair<std::string, int32_t>> news;
};

// Gives the role one pet in slot 1, of kind 52003 and with a name that the notices repeat. Tests
// either take the own man's pet through OwnPet or build a Tvwo_Pet directly on an owner; whose man
// that owner is decides if the role's record is used.
class PetTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    role->SetRoleId(kOwnId);
    // The relay layer takes over the object, so the fixture keeps only a plain pointer for reading
    // what was recorded.
    newsLink = &LayerAnswer<ChatPort>(std::make_unique<PetNewsLink>());
    RelayNotices(*newsLink);
    role->selectedPet = 1;
    role->pets[1].inUse = 1;
    role->pets[1].itemId = 52003;
    role->pets[1].name = "小白";
  }
  // Another man with the id, at (x, y).
  static Twb_Man& OtherMan(int32_t id, int32_t x = 0, int32_t y = 0) {
    Twb_Man& man = *ManManager->GetMan(ManManager->AddMan(id));
    man.PlaceAt(x, y, 4);
    return man;
  }
  // The own man's pet of the record's kind.
  Tvwo_Pet& OwnPet() {
    // The pet is made from the role's record by the role itself, so the selected pet must be
    // filled in first, as SetUp does. The returned reference belongs to the own man.
    role->GivePetToOwnMan(role->GetPetId());
    return *Own().pet;
  }

  PetNewsLink* newsLink = nullptr;
};

TEST_F(PetTest, TheOwnPetSpeaksByItsConditionOthersByTheirKind) {
  // The order of choice is sickness, then satiety below 50, then mood. With satiety 49 the mood 2
  // is ignored, with 50 it counts; mood 7 shows that a mood other than 2, 3 and 4 still finds a
  // row.
  const struct {
    uint8_t sickness, satiety, mood;
    const char* line;  // one line of the row
  } own[] = {
      {1, 10, 2, "我病了！我觉得好难过喔！"},  // sick wins over hungry and happy
      {0, 49, 2, "我好饿！我好饿！"},
      {0, 50, 2, "你好！你好！"},
      {0, 50, 3, "看什么！想PK吗？"},
      {0, 50, 4, "呜~~呜~~呜~~主人都欺负我！"},
      {0, 50, 7, "我是最Q的Q宝，要多多爱护我喔！"},
  };
  Tvwo_Pet& pet = OwnPet();
  for (const auto& c : own) {
    SCOPED_TRACE(c.line);
    role->SetPetSickness(1, c.sickness);
    role->SetPetSatiety(c.satiety);
    role->SetPetMood(c.mood);
    std::vector<std::string> heard;
    // A row has several lines and one is drawn at random, so a single call proves nothing; 100
    // draws make it all but sure that the expected line turns up.
    for (int i = 0; i < 100; ++i) heard.push_back(pet.ChooseSpeechLine());
    EXPECT_NE(std::find(heard.begin(), heard.end(), c.line), heard.end());
  }

  const struct {
    int32_t kind;
    const char* line;
  } others[] = {{52001, "？？？"},
                {52007, "嘶～嘶～嘶～"},
                {52011, "呼～呼～呼"},
                {52015, "嗷！嗷！嗷！ "},
                {52019, "沙..沙..沙..."},
                {52008, ""},
                {52010, ""},
                {52020, ""},
                {0, ""}};
  // Built on another man, so the sickness, satiety and mood left in the role by the loop above
  // must not affect what it says.
  Tvwo_Pet other(OtherMan(kOwnId + 1));
  for (const auto& c : others) {
    SCOPED_TRACE(c.kind);
    // The kind is written directly instead of through SetKind, which would also choose a figure
    // and a side place that do not matter here.
    other.kind = c.kind;
    EXPECT_EQ(other.ChooseSpeechLine(), c.line);
  }
}

TEST_F(PetTest, TheOwnPetsLinesComeFromItsRowOnly) {
  // Satiety 200 is far above the hunger limit of 50, which leaves the choice to the mood.
  role->SetPetSatiety(200);
  role->SetPetMood(2);
  Tvwo_Pet& pet = OwnPet();
  const std::vector<std::string> happy = {
      "你好！你好！",          "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。",
      "祝~~世界和平~~~",       "主人！我好喜欢你！",       "能做你的Q宝，真的好幸福喔！",
      "主人！主人！我爱你唷！"};
  std::vector<std::string> heard;
  // A fixed seed makes the 200 draws the same in each run, so the check that all seven lines are
  // heard cannot fail by chance.
  SeedSharedRandom(7);
  for (int i = 0; i < 200; ++i) heard.push_back(pet.ChooseSpeechLine());
  // The two loops check both directions: nothing from outside the row is heard, and no line of the
  // row is left out.
  for (const std::string& line : heard) {
    EXPECT_NE(std::find(happy.begin(), happy.end(), line), happy.end()) << line;
  }
  for (const std::string& line : happy) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), line), heard.end()) << line;
  }
}

TEST_F(PetTest, GrowthStagesByBand) {
  // Each band includes its lower bound: from 100000 stage 2, from 80000 stage 3, from 40000 stage
  // 4, from 10000 stage 1, below that 0. The stage numbers do not rise with growth, so they must
  // not be compared as if larger meant older.
  const std::pair<int32_t, int32_t> cases[] = {{100000, 2}, {99999, 3}, {80000, 3}, {79999, 4},
                                               {40000, 4},  {39999, 1}, {10000, 1}, {9999, 0},
                                               {0, 0},      {-5, 0}};
  for (const auto& [growth, stage] : cases) {
    role->SetPetGrowth(growth);
    EXPECT_EQ(GetPetGrowthStage(), stage) << growth;
  }
  // The stage is asked for by drawing code as well, so it has to give 0 with no pet selected and,
  // after the Free below, with no role at all.
  role->selectedPet = 0;
  EXPECT_EQ(GetPetGrowthStage(), 0);
  wb_Role1.Free();
  EXPECT_EQ(GetPetGrowthStage(), 0);
}

// The length of a skill job is 2500 / (skill level + pet speed) seconds, rounded to the nearest
// second, held between 10 and 278, plus 2 s. A fixed job takes 22 s. Time already done is taken
// off, and the job ends only once the remainder has been exceeded.
TEST_F(PetTest, AJobEndsAfterItsLengthLessTheTimeAlreadyDone) {
  const uint32_t start = wb_NowTime;
  // Life-skill experience for the levels the cases need (levels 1-5 cost one point each, 6-10
  // two, 11-15 three, 16-20 four, 21-25 five; 1050 points give 100).
  const auto experienceOf = [](int32_t level) {
    int32_t points = 0;
    // Level l costs (l + 4) / 5 points in whole numbers, so level 20 needs 5 + 10 + 15 + 20 = 50
    // points and level 24 needs 50 + 4 * 5 = 70.
    for (int32_t l = 1; l <= level; ++l) points += (l + 4) / 5;
    return points;
  };
  const struct {
    const char* what;
    uint8_t fixed, ready, skill;  // skill 1..5, 0 none
    int32_t level;
    uint8_t speed;
    uint32_t doneBefore;
    uint32_t length;  // the job's whole length in ms
  } cases[] = {
      {"fixed", 1, 1, 0, 0, 0, 0, 22000},
      {"fixed, half done", 1, 1, 0, 0, 0, 11000, 22000},
      {"skill 3", 0, 0, 3, 20, 5, 0, 102000},  // 2500 / 25 = 100 s, plus 2 s
      {"half done", 0, 0, 3, 20, 5, 51000, 102000},
      {"rounded down", 0, 0, 1, 24, 0, 0, 106000},    // 104.2 s
      {"rounded up", 0, 0, 2, 20, 3, 0, 111000},      // 108.7 s
      {"the longest", 0, 0, 4, 1, 1, 0, 280000},      // 1250 s, at most 278
      {"the shortest", 0, 0, 5, 100, 200, 0, 12000},  // 8.3 s, at least 10
      {"sum 0", 0, 0, 1, 0, 0, 0, 12000},
      {"no skill flag", 0, 0, 0, 0, 50, 0, 12000},
  };
  // The row with sum 0 has level and speed both 0, which leaves nothing to divide by; it must give
  // the shortest job, 10 + 2 s.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tvwo_Pet pet(Own());
    // The record is emptied for each case, otherwise the skill levels given by the cases before
    // would still count.
    role->pets[1] = RolePet{};
    pet.fixedJob = c.fixed;
    pet.fixedJobReady = c.ready;
    // A later skill's flag is set too: the first flag decides.
    pet.skillJobs[5] = 1;
    // Level 100 in skill 6 makes a wrong choice visible: for the row \"skill 3\" it would give
    // 2500 / 105, about 24 s plus 2, instead of the expected 102 s.
    role->SetPetLifeSkill(6, experienceOf(100));
    if (c.skill != 0) {
      // Skills count from 1 and the flags from 0, so skill 3 sets skillJobs[2].
      pet.skillJobs[size_t(c.skill - 1)] = 1;
      role->SetPetLifeSkill(c.skill, experienceOf(c.level));
      // Stops the test here if the experience did not give the wanted level, since the lengths in
      // the table would then mean nothing.
      ASSERT_EQ(role->GetPetLifeSkillLevel(c.skill), c.level);
    } else {
      // With no flag left, the speed must not count either: speed 50 alone would give 50 + 2 s,
      // while the case expects 12 s.
      pet.skillJobs[5] = 0;
    }
    role->SetPetSpeed(c.speed);
    pet.jobTimeDone = c.doneBefore;
    // Sets the clock to the last moment at which the job still runs. Half done: 102000 - 51000
    // puts it 51000 ms after the start, and one more millisecond ends the job.
    wb_NowTime = start + c.length - c.doneBefore;
    EXPECT_FALSE(pet.IsJobDone(start));
    wb_NowTime += 1;
    EXPECT_TRUE(pet.IsJobDone(start));
  }
  wb_NowTime = start;
}

TEST_F(PetTest, AFixedJobWaitsForItsReadyFlagAndWorkDoneBeyondTheLengthEndsAtOnce) {
  const uint32_t start = wb_NowTime;
  Tvwo_Pet pet(Own());
  pet.fixedJob = 1;
  // 100 s is far beyond the fixed job's 22 s, so only the missing ready flag can hold the end
  // back.
  wb_NowTime = start + 100000;
  EXPECT_FALSE(pet.IsJobDone(start));
  pet.fixedJobReady = 1;
  EXPECT_TRUE(pet.IsJobDone(start));

  Tvwo_Pet worker(Own());
  worker.skillJobs[0] = 1;
  // No time has passed since the start, so the remainder would be 12000 - 12001. It must count as
  // finished and not wrap round to a huge unsigned wait.
  worker.jobTimeDone = 12001;  // more than the shortest job's 12 s
  wb_NowTime = start;
  EXPECT_TRUE(worker.IsJobDone(start));
}

// The errand timer runs on the local clock: the report is due from the pet's making, so the
// first finished check starts the timer and the request follows 3 s later, then every 3 s.
TEST_F(PetTest, AFinishedJobIsReportedThreeSecondsOnAndAgainUntilTheServerEndsIt) {
  platform::LocalTime clock{2024, 5, 1, 12, 0, 0, 0};
  // The source reads the test's own variable by reference, so changing clock moves the time. It
  // has to be taken out again before the test returns, or later calls would read a variable that
  // is gone.
  platform::SetLocalTimeSource([&clock] { return clock; });
  const uint32_t start = wb_NowTime;
  // Both pets are checked against the same start time, so the owner is the only difference between
  // them.
  Tvwo_Pet own(Own()), other(OtherMan(kOwnId + 1));
  own.ReportFinishedJob(start);
  EXPECT_TRUE(Sent().empty()) << "the job still runs";
  // No job flag is set, which gives the shortest job of 12 s; the game clock is now one
  // millisecond past it. From here on only the local clock moves.
  wb_NowTime = start + 12001;
  own.ReportFinishedJob(start);
  EXPECT_EQ(own.notify, 0) << "the timer started";
  EXPECT_TRUE(Sent().empty());
  clock.second = 2;
  own.ReportFinishedJob(start);
  EXPECT_TRUE(Sent().empty());
  clock.second = 3;
  own.ReportFinishedJob(start);
  // Sent() hands over the requests since it was last asked, which is why the checks after this one
  // start from an empty list.
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 22"});  // 151, 34
  own.ReportFinishedJob(start);                          // restarts the timer
  clock.second = 5;
  // The timer was restarted at second 3, so second 5 is too early and second 6 is due.
  own.ReportFinishedJob(start);
  EXPECT_TRUE(Sent().empty());
  clock.second = 6;
  own.ReportFinishedJob(start);
  EXPECT_EQ(Sent().size(), 1u);
  other.ReportFinishedJob(start);
  // The other pet has had its first call, which would have started a timer, and then 27 s more;
  // silence now can only come from the owner's not being the own man.
  clock.second = 30;
  other.ReportFinishedJob(start);
  EXPECT_TRUE(Sent().empty()) << "another man's pet";
  platform::SetLocalTimeSource({});
}

TEST_F(PetTest, AKindChoosesItsFigureAndOneOfTwoSidesByTheSceneMode) {
  SceneCtrl.Create();
  struct Case {
    int32_t kind;
    uint8_t mode;
    int32_t figure;
    // Both side places the kind may get in this mode; SetKind picks one of them at random.
    std::set<std::pair<int32_t, int32_t>> places;
    int32_t z;
  };
  const Case cases[] = {
      {52001, 0, 20504, {{20, 10}, {-20, -45}}, 10},
      {52001, 1, 20504, {{20, 10}, {-20, -17}}, 10},
      {52004, 0, 20501, {{15, -25}, {-15, -75}}, 40},
      {52004, 8, 20501, {{15, 5}, {-15, -15}}, 25},
      {52009, 6, 20507, {{20, 5}, {-20, -17}}, 10},
      {52009, 8, 20507, {{20, 5}, {-20, -50}}, 10},  // mode 8 keeps the normal map's side
      {52012, 0, 20510, {{30, -30}, {-30, -30}}, -10},
      {52012, 1, 20510, {{30, -30}, {-25, -17}}, -10},
      {52012, 8, 20510, {{30, -30}, {-25, -45}}, -10},
      {52017, 0, 20516, {{20, 10}, {-20, -58}}, 10},
      {52017, 3, 20516, {{20, 10}, {-20, -45}}, 10},
      {52019, 0, 20518, {{15, -25}}, 40},  // one place for both sides
      {52019, 1, 20518, {{30, 20}}, 25},
  };
  Tvwo_Pet pet(Own());
  SeedSharedRandom(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " in mode " << int(c.mode));
    // SetKind reads the scene mode when it places the pet, so the mode has to be set before it.
    SceneCtrl->sceneMode = c.mode;
    std::set<std::pair<int32_t, int32_t>> seen;
    // Forty picks gather the places in a set. Comparing whole sets shows both that each side is
    // used and that no third place occurs.
    for (int i = 0; i < 40; ++i) {
      pet.SetKind(c.kind);
      seen.insert({pet.placeX, pet.placeY});
      EXPECT_EQ(pet.figure, c.figure);
      EXPECT_EQ(pet.placeZ, c.z);
    }
    EXPECT_EQ(seen, c.places);
  }
  // Without the Reset the figure and place of the last case, 20518 at (30, 20), could pass for the
  // unknown kind's own.
  pet.Reset();
  pet.SetKind(52020);
  EXPECT_EQ(pet.kind, 52020);
  EXPECT_EQ(pet.figure, 0) << "an unknown kind draws nothing";
  EXPECT_EQ(std::make_pair(pet.placeX, pet.placeY), std::make_pair(30, 30));
}

// Units (20, 10, 10) beside an owner walking to (300, 300), before the standing-cell search.
TEST_F(PetTest, ThePetsPlaceByTheOwnersFacingAndTheSceneMode) {
  SceneCtrl.Create();
  Tvwo_Pet pet(Own());
  pet.placeX = 20;
  pet.placeY = 10;
  pet.placeZ = 10;
  // In mode 0, facings 1 and 5 put the pet 20 pixels left of the target, 3 and 7 put it 20 right,
  // and 2 and 6 straight below. Modes 1 and 8 widen this, for facing 7 in mode 8 to 40, while mode
  // 3 leads to the target itself.
  const struct {
    uint8_t mode, facing;
    int32_t x, y;
  } cases[] = {
      {0, 0, 260, 285}, {0, 4, 260, 290}, {0, 1, 280, 310}, {0, 5, 280, 310}, {0, 2, 300, 310},
      {0, 6, 300, 310}, {0, 3, 320, 310}, {0, 7, 320, 310}, {1, 0, 240, 285}, {1, 4, 240, 290},
      {1, 5, 260, 320}, {1, 2, 300, 330}, {8, 7, 340, 320}, {3, 2, 300, 300},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " facing " << int(c.facing));
    SceneCtrl->sceneMode = c.mode;
    Own().facing = c.facing;
    pet.FollowTo(300, 300);
    EXPECT_EQ(pet.walk.targetX, c.x);
    EXPECT_EQ(pet.walk.targetY, c.y);
    EXPECT_EQ(pet.moving, 1);
  }
  SceneCtrl->sceneMode = 0;
  Own().facing = 0;
  // Facing 0 on the normal map shifts the target by (-40, -15), which turns (10, 5) into (-30,
  // -10); both coordinates are then raised to 0.
  pet.FollowTo(10, 5);
  EXPECT_EQ(std::make_pair(pet.walk.targetX, pet.walk.targetY), std::make_pair(0, 0))
      << "negative coordinates become 0";
}

TEST_F(PetTest, APetWalksAtItsOwnersStepAndFortyAndStopsOrJumpsWithoutAnimating) {
  // The pet adds 40 to its owner's step, so 260 becomes 300 and it can catch up with him.
  Own().step = 260;
  Tvwo_Pet pet(Own());
  pet.walk.PlaceAt(0, 0, wb_NowTime);
  pet.walk.StartLeg(600, 0, wb_NowTime);
  pet.moving = 1;
  wb_NowTime += 1000;
  pet.Update();
  EXPECT_EQ(pet.walk.x, 150) << "300 step units are 150 pixels a second";
  // Five seconds at 150 pixels would be 750, past the end of the leg; the pet must stop exactly at
  // 600.
  wb_NowTime += 4000;
  pet.Update();
  EXPECT_EQ(pet.walk.x, 600);
  EXPECT_EQ(pet.moving, 0);

  const uint8_t frame = pet.walk.frame;
  pet.walk.StartLeg(600, 0, wb_NowTime);  // an empty leg
  pet.moving = 1;
  wb_NowTime += 500;
  pet.Update();
  EXPECT_EQ(pet.moving, 0);
  EXPECT_EQ(pet.walk.frame, frame) << "the frame ends at the empty leg";
  // The clock stands still between the start of this leg and the update, so only a jump can bring
  // the pet to 3600.
  pet.walk.StartLeg(600 + 3000, 0, wb_NowTime);
  pet.moving = 1;
  pet.Update();
  EXPECT_EQ(pet.walk.x, 3600) << "a leg of 3000 is jumped";
  EXPECT_EQ(pet.moving, 0);
  EXPECT_EQ(pet.walk.frame, frame);
}

TEST_F(PetTest, EveryTwoMinutesTheOwnPetGetsHungrierAndSaysSo) {
  Tvwo_Pet& pet = OwnPet();
  // Satiety drops by 2 a tick and stops at 0, where a byte would wrap round from 1. The messages
  // go by the value after the drop: 29 asks for food, 50 gives the hunger news, 51 nothing.
  // Fatigue 119 and 202 are silent, while 120, 180 and 200 each have their own line.
  const struct {
    uint8_t satiety, fatigue;
    uint8_t satietyAfter;
    std::vector<std::string> notices;
    std::vector<std::pair<std::string, int32_t>> news;
  } cases[] = {
      {31, 0, 29, {"小白需要喂食......"}, {}},
      {1, 0, 0, {"小白需要喂食......"}, {{"<Q宝讯息>小白饿到快生病了!", 10}}},
      {52, 0, 50, {}, {{"<Q宝讯息>小白肚子饿了......", 14}}},
      {53, 119, 51, {}, {}},
      {53, 120, 51, {}, {{"<Q宝讯息>小白宠物看起来有点疲倦!", 14}}},
      {53,
       180,
       51,
       {"宠物需要休息........  宠物需要休息........"},
       {{"<Q宝讯息>小白宠物看起来很累的样子", 14}}},
      {53, 200, 51, {}, {{"<Q宝讯息>小白宠物累到快要生病!", 10}}},
      {53, 202, 51, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.satiety) << " fed, " << int(c.fatigue) << " tired");
    role->SetPetSatiety(c.satiety);
    role->SetPetFatigue(c.fatigue);
    newsLink->notices.clear();
    newsLink->news.clear();
    // The tick is due only when more than the interval has passed: exactly kConditionInterval
    // changes nothing, one millisecond more does.
    pet.conditionTime = wb_NowTime;
    wb_NowTime += Tvwo_Pet::kConditionInterval;
    pet.ConditionTick();
    EXPECT_EQ(role->GetPetSatiety(), c.satiety) << "not yet";
    wb_NowTime += 1;
    pet.ConditionTick();
    EXPECT_EQ(role->GetPetSatiety(), c.satietyAfter);
    EXPECT_EQ(pet.satiety, c.satietyAfter) << "the pet's copy follows";
    EXPECT_EQ(newsLink->notices, c.notices);
    EXPECT_EQ(newsLink->news, c.news);
  }
}

TEST_F(PetTest, AStarvingPetLosesMoodAndTamingEachTickEvenWhileAtWork) {
  Tvwo_Pet& pet = OwnPet();
  role->SetPetSatiety(0);
  role->SetPetMoodValue(2);
  role->SetPetTaming(1);
  pet.workingAway = 1;
  // Three ticks outlast the 2 points of mood and the 1 of taming, so the last ones find the values
  // at 0 and must leave them there.
  for (int tick = 0; tick < 3; ++tick) {
    wb_NowTime += Tvwo_Pet::kConditionInterval + 1;
    pet.ConditionTick();
  }
  EXPECT_EQ(role->GetPetMoodValue(), 0);
  EXPECT_EQ(role->GetPetTaming(), 0);
  EXPECT_TRUE(newsLink->notices.empty()) << "a pet at work away is silent";
  EXPECT_TRUE(newsLink->news.empty());

  // At work the pet does not get hungrier.
  role->SetPetSatiety(40);
  // A further full interval would take 40 down to 38 if the pet were not at work.
  wb_NowTime += Tvwo_Pet::kConditionInterval + 1;
  pet.ConditionTick();
  EXPECT_EQ(role->GetPetSatiety(), 40);
}

TEST_F(PetTest, TheMoodKindFollowsTheMoodValueAtEveryTickAndOthersPetsHaveNoClock) {
  Tvwo_Pet& pet = OwnPet();
  // The bands are 0 to 24 for kind 3, 25 to 49 for 4, 50 to 75 for 0 and 76 to 100 for 2. The
  // clock does not move in the loop, so the kind is renewed on each call and does not wait for the
  // two-minute interval.
  const std::pair<uint8_t, uint8_t> cases[] = {{24, 3}, {25, 4}, {49, 4}, {50, 0},
                                               {75, 0}, {76, 2}, {100, 2}};
  for (const auto& [value, kind] : cases) {
    role->SetPetMoodValue(value);
    pet.ConditionTick();
    EXPECT_EQ(role->GetPetMood(), kind) << int(value);
    EXPECT_EQ(pet.mood, kind);
  }
  role->SetPetMoodValue(101);
  pet.ConditionTick();
  EXPECT_EQ(role->GetPetMood(), 2) << "above 100 the kind stays";

  role->SetPetSatiety(40);
  Tvwo_Pet other(OtherMan(kOwnId + 1));
  // Long enough for a hunger tick. If it ran for another man's pet, it would take the 2 points
  // from the own role's record.
  wb_NowTime += Tvwo_Pet::kConditionInterval + 1;
  other.ConditionTick();
  EXPECT_EQ(role->GetPetSatiety(), 40);
  EXPECT_TRUE(newsLink->notices.empty());
}

// The errand's wanderer steps on in its facing (right: 40 pixels) over the normal map's walk
// cells of the view, each step a short leg; the search goes round a wall; a blocked aim or the
// grid's edge sends it out of view.
TEST_F(PetTest, AWandererStepsOnInItsFacingAndLeavesAtTheEdgeOrABlockedAim) {
  map_fixtures::MapDataRoot root;
  map_fixtures::MapContent content;
  content.textures = false;
  SceneCtrl.Create();
  MapCtrl.Create();
  CreatePathFinders();
  // Walk cells are 16 pixels wide: x 168 is the middle of cell 10, and 40 pixels on, 208, lies in
  // cell 13. A free but unreachable aim keeps the pet in view. A blocked aim sends it away, after
  // walking the free cells 11 and 12 if there are any.
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> blocked;  // walk cells
    int32_t x;
    bool walks;
    uint8_t outOfView;
  } cases[] = {
      // From cell (10, 10) towards cell (13, 10).
      {"open ground", {}, 168, true, 0},
      {"a wall between: the search goes round", {{11, 10}}, 168, true, 0},
      {"the aim walled in",
       {{11, 10}, {12, 9}, {12, 10}, {12, 11}, {13, 9}, {13, 11}, {14, 9}, {14, 10}, {14, 11}},
       168,
       false,
       0},
      {"the aim blocked, two cells of line", {{13, 10}}, 168, true, 1},
      {"the aim blocked, no line", {{11, 10}, {13, 10}}, 168, false, 1},
      {"at the grid's left edge", {}, 40, false, 1},
      {"far from the edge", {}, 20 * 16 + 8, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NormalMapWriter map(60, 60);
    // The walls must be in the map before it is packed, and the file written before LoadMap reads
    // it, so each case builds its map anew.
    for (const auto& [x, y] : c.blocked) map.BlockWalkCell(x, y);
    content.maps["9001"] = map.Packed();
    content.Write(root.Dir());
    GroundDrawer.Create().LoadMap("9001");
    Tvwo_Pet pet(OtherMan(kOwnId + 1));
    pet.walk.PlaceAt(c.x, 168, wb_NowTime);
    pet.walk.facing = 6;
    pet.outWandering = 1;
    pet.Update();
    EXPECT_EQ(pet.moving, c.walks ? 1 : 0);
    EXPECT_EQ(pet.outOfView, c.outOfView);
    if (c.walks) {
      // The walk ends on a cell and not on the exact pixel, so the target may be up to one cell,
      // 16 pixels, from the aim.
      EXPECT_LE(std::abs(pet.walk.targetX - (c.x + 40)), 16);
    }
  }
}

// The errand: the wanderer leaves the view and is not drawn until the server calls it back; it
// then stands 250 pixels right and below its owner and walks to him, its face shown 15 s.
TEST_F(PetTest, AWanderingPetHidesOutOfViewAndComesBackWithItsFace) {
  SceneCtrl.Create().sceneMode = 2;  // no figures drawn; the out-of-view rule still runs
  Own().PlaceAt(400, 300, 4);
  Tvwo_Pet& pet = OwnPet();
  pet.outWandering = 1;
  // The view reaches 500 pixels to each side of the owner and 300 up and down, limits included:
  // with him at (400, 300), x 900 is still inside and 901 is out.
  const struct {
    int32_t x, y;
    uint8_t outOfView;
  } cases[] = {{900, 300, 0}, {901, 300, 1}, {-100, 300, 0}, {-101, 300, 1},
               {400, 600, 0}, {400, 601, 1}, {400, 0, 0},    {400, -1, 1}};
  for (const auto& c : cases) {
    // Once set, the flag stays while the pet wanders, so it is cleared by hand to let each
    // position be judged alone.
    pet.outOfView = 0;
    pet.walk.PlaceAt(c.x, c.y, wb_NowTime);
    pet.Draw(0, 0);
    EXPECT_EQ(pet.outOfView, c.outOfView) << c.x << "," << c.y;
  }
  pet.walk.PlaceAt(901, 300, wb_NowTime);
  pet.Draw(0, 0);
  pet.walk.PlaceAt(400, 300, wb_NowTime);
  pet.Draw(0, 0);
  EXPECT_EQ(pet.outOfView, 1) << "it stays away while it wanders";

  pet.outWandering = 0;
  // A request for one drawing: Draw brings the pet back, starts its walk and clears the flag, so
  // the return does not start again in the next frame.
  pet.returning = 1;
  pet.Draw(0, 0);
  EXPECT_EQ(pet.outOfView, 0);
  EXPECT_EQ(pet.returning, 0);
  EXPECT_EQ(pet.returnFaceShown, 1);
  EXPECT_EQ(std::make_pair(pet.walk.x, pet.walk.y), std::make_pair(650, 550));
  EXPECT_EQ(pet.moving, 1);
  // The face goes at exactly 15000 ms, not one millisecond later as with the job and condition
  // clocks, and it is DrawOverlay that ends it.
  wb_NowTime += 14999;
  pet.DrawOverlay(0, 0);
  EXPECT_EQ(pet.returnFaceShown, 1);
  wb_NowTime += 1;
  pet.DrawOverlay(0, 0);
  EXPECT_EQ(pet.returnFaceShown, 0);
}

TEST_F(PetTest, ADueErrandIsReportedFromTheWanderersDrawing) {
  platform::LocalTime clock{2024, 5, 1, 12, 0, 0, 0};
  platform::SetLocalTimeSource([&clock] { return clock; });
  SceneCtrl.Create().sceneMode = 2;
  Tvwo_Pet& pet = OwnPet();
  // When Draw makes the report, the job's start comes from this store, so it must exist and hold
  // the start before the wanderer is drawn.
  PetLoadStore.Create().errandStart = wb_NowTime;
  pet.outWandering = 1;
  pet.fixedJob = 1;
  pet.fixedJobReady = 1;
  wb_NowTime += 22001;
  // The fixed job's 22 s are over by one millisecond, and this first drawing only starts the
  // report timer.
  pet.Draw(0, 0);
  clock.second = 3;
  // The timer is already due at second 3, so nothing but this flag holds the report back; once it
  // is cleared, the next drawing sends it.
  pet.workingAway = 1;
  pet.Draw(0, 0);
  EXPECT_TRUE(Sent().empty()) << "not while it works away";
  pet.workingAway = 0;
  pet.Draw(0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 22"});
  platform::SetLocalTimeSource({});
}

TEST_F(PetTest, AClickedPetSpeaksInABubbleAtItsKindsHeightUnlessTheOwnerRidesACart) {
  Tvwo_Pet pet(OtherMan(kOwnId + 1));
  const std::pair<int32_t, int32_t> heights[] = {
      {52001, -110}, {52002, -108}, {52003, -88}, {52004, -55},  {52006, -98},
      {52007, -78},  {52011, -130}, {52014, -88}, {52016, -110}, {52019, -78}};
  for (const auto& [kind, dy] : heights) {
    pet.kind = kind;
    pet.Click();
    EXPECT_EQ(pet.bubble.dy, dy) << kind;
    EXPECT_EQ(pet.bubble.dx, -53);
    EXPECT_EQ(pet.bubble.shown, kind >= 52011 || kind <= 52007 ? 1 : 0) << kind;
    // Hidden again so that the next kind's bubble can only come from its own click.
    pet.bubble.shown = 0;
  }
  pet.kind = 52020;
  // Called directly because this kind has no line to say on a click. The height -78 is the one
  // left by 52019, the last kind in the list.
  pet.ShowBubble("x");
  EXPECT_EQ(pet.bubble.dy, -78) << "an unknown kind keeps the height";
  // Just over two seconds later the update closes the bubble and also empties its text.
  wb_NowTime += 2001;
  pet.Update();
  EXPECT_EQ(pet.bubble.shown, 0);
  EXPECT_TRUE(pet.bubble.text.empty());

  pet.Owner().cart = 5;
  // Kind 52001 did speak in the loop above, so the silence here is due to the cart.
  pet.kind = 52001;
  pet.Click();
  EXPECT_EQ(pet.bubble.shown, 0);
}

TEST_F(PetTest, TheLabelIsColouredBySatietyOthersPetsCountAsFed) {
  Tvwo_Pet& own = OwnPet();
  // The label is red up to 30, yellow from 31 to 50 and green from 51, given as 16-bit 5-6-5
  // colours.
  const std::pair<uint8_t, uint16_t> cases[] = {
      {30, 0xF800}, {31, 0xFFE0}, {50, 0xFFE0}, {51, 0x07E0}};
  for (const auto& [fed, colour] : cases) {
    role->SetPetSatiety(fed);
    own.DrawInfo(0, 0);
    EXPECT_EQ(own.nameColour, colour) << int(fed);
  }
  Tvwo_Pet other(OtherMan(kOwnId + 1));
  other.DrawInfo(0, 0);
  EXPECT_EQ(other.nameColour, 0x07E0);
}

// The glow pictures: stage k's two frames of 4 x 2 pixels, frame f of value 0x100 (k + f).
class PetGlowTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    Twb_PlainPic& frame = FramePic.Create();
    frame.SetSize(800, 600);
    // A dim background that is not zero, so that Changed can count the drawn pixels as those that
    // differ from it.
    std::fill(frame.Pixels, frame.Pixels + 800 * 600, uint16_t(0x0100));
    auto& pics = MaskPics.Create();
    for (int i = 0; i < kMaskKinds * kMaskFrames; ++i) {
      Twb_PlainPic& pic = pics[size_t(i)];
      pic.SetSize(4, 2);
      // Two pictures follow each other for each stage: i = 2 and 3 belong to stage 2 and get 0x200
      // and 0x300. The value thus tells which picture was drawn.
      std::fill(pic.Pixels, pic.Pixels + 8, uint16_t(0x100 * (i / 2 + 1 + i % 2)));
    }
    // The scene's map and the owner's map must be the same, or no glow is drawn at all.
    SceneCtrl.Create().mapNumber = 9001;
    Own().map = 9001;
  }
  static uint16_t At(int32_t x, int32_t y) { return FramePic->Pixels[y * 800 + x]; }
  static int32_t Changed() {
    return int32_t(800 * 600 - std::count(FramePic->Pixels, FramePic->Pixels + 800 * 600, 0x0100));
  }
};

TEST_F(PetGlowTest, TheStagesPictureIsCentredAndBrighterWins) {
  Tvwo_Pet pet(Own());
  pet.walk.frame = 5;  // odd: the second picture of stage 2, 0x300 doubled
  // Lies under the glow's lower right corner and is brighter than the doubled 0x600, so it has to
  // survive. It still counts in Changed, which makes 7 glow pixels and this one 8.
  FramePic->Pixels[20 * 800 + 11] = 0x7000;
  // Centring a 4 x 2 picture on (10, 20) puts its left edge at 10 - 2 = 8 and its top at 20 - 1 =
  // 19.
  pet.DrawGrowthAura(2, 10, 20);
  EXPECT_EQ(Changed(), 8);
  for (int32_t y = 19; y <= 20; ++y) {
    for (int32_t x = 8; x <= 11; ++x) {
      EXPECT_EQ(At(x, y), x == 11 && y == 20 ? 0x7000 : 0x0600) << x << "," << y;
    }
  }
  pet.walk.frame = 6;  // even: the first picture, 0x200 doubled
  pet.DrawGrowthAura(2, 100, 100);
  EXPECT_EQ(At(98, 99), 0x0400);
}

TEST_F(PetGlowTest, TheGlowIsClippedAtTheScreensEdges) {
  Tvwo_Pet pet(Own());
  pet.DrawGrowthAura(1, 0, 0);  // left -2, top -1: two pixels remain
  EXPECT_EQ(Changed(), 2);
  EXPECT_NE(At(0, 0), 0x0100);
  EXPECT_NE(At(1, 0), 0x0100);
  pet.DrawGrowthAura(4, 801, 600);  // left 799, top 599: one pixel
  // The frame is not refilled between the calls, so the counts add up: two pixels from the first
  // corner and one from this.
  EXPECT_EQ(Changed(), 3);
  EXPECT_NE(At(799, 599), 0x0100);
  // Columns 801 to 804 here and -5 to -2 in the next call; neither may write into a neighbouring
  // row of the frame.
  pet.DrawGrowthAura(4, 803, 300);  // wholly off the screen
  pet.DrawGrowthAura(4, -3, 300);
  EXPECT_EQ(Changed(), 3);
}

// The drawing puts the glow 20 pixels above the feet on the normal map, 50 on scene maps of
// mode 1, and not at all on the other scene maps; only at night.
TEST_F(PetGlowTest, ThePetsDrawingGlowsAtNightOnTheNormalMapAndSceneMode1) {
  // The lowest growth that has a glow; with 9999 the stage would be 0 and nothing would be drawn.
  role->pets[1].growth = 10000;  // stage 1
  Tvwo_Pet& pet = OwnPet();
  pet.figure = 20507;
  pet.walk.PlaceAt(400, 300, wb_NowTime);
  const struct {
    uint8_t mode, hour;
    int32_t glowY;  // -1: no glow
  } cases[] = {{0, 0, 280}, {1, 11, 250}, {6, 0, -1}, {8, 1, -1}, {0, 5, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " hour " << int(c.hour));
    // The glow of the case before would otherwise still be there and be counted again.
    std::fill(FramePic->Pixels, FramePic->Pixels + 800 * 600, uint16_t(0x0100));
    SceneCtrl->sceneMode = c.mode;
    SceneCtrl->gameHour = c.hour;
    pet.Draw(0, 0);
    EXPECT_EQ(Changed(), c.glowY < 0 ? 0 : 8);
    // The glow's lower row lies at glowY and its columns run from 398 to 401, so this pixel is
    // always inside it.
    if (c.glowY >= 0) EXPECT_NE(At(400, c.glowY), 0x0100);
  }
}

TEST_F(PetGlowTest, NoGlowAtStageZeroOffTheOwnMapOrWithoutPictures) {
  Tvwo_Pet pet(Own());
  // Pictures exist for stages 1 to 4, so 0 and 5 must be turned away before a picture is looked
  // up.
  pet.DrawGrowthAura(0, 400, 300);
  pet.DrawGrowthAura(5, 400, 300);
  Own().map = 9002;
  pet.DrawGrowthAura(2, 400, 300);
  // The owner is put back on the scene's map so that only the freed pictures can stop the last
  // call.
  Own().map = 9001;
  MaskPics.Free();
  pet.DrawGrowthAura(2, 400, 300);
  // One count for all four calls: if it fails, any of them may have drawn.
  EXPECT_EQ(Changed(), 0);
}

}  // namespace
