// A pet's speech by its owner and condition, the growth stages, the night glow and the end of a
// pet's job.
#include "world/pet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/shared_random.h"
#include "gfx/frame_pics.h"
#include "world/man_manager.h"
#include "world/scene_ctrl.h"
#include "world/tests/role_fixture.h"

namespace {

constexpr int32_t kOwnId = 10001;

// The fixture adds the role's id to RoleTest's world, since a pet counts as the own one by its
// owner's id.
class PetTest : public RoleTest {
 protected:
  void SetUp() override {
    // The base SetUp has to run first: it creates the role that the next line writes to.
    RoleTest::SetUp();
    // Pets made with kOwnId now belong to the own role, and those made with kOwnId + 1 to another
    // man.
    role->SetRoleId(kOwnId);
  }
};

TEST_F(PetTest, TheOwnPetSpeaksByItsConditionOthersByTheirType) {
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
  // The cases show the order of choice: sickness decides first, then satiety below 50, then the
  // mood. Satiety 49 still gives a hungry line, while 50 lets the mood speak.
  for (const auto& c : own) {
    SCOPED_TRACE(c.line);
    role->outPet.sickness = c.sickness;
    role->outPet.satiety = c.satiety;
    role->outPet.mood = c.mood;
    Tvwo_Pet pet(kOwnId);
    std::vector<std::string> heard;
    // The line is drawn at random from its row, so one call proves nothing. With even draws from a
    // row of seven lines, 100 calls miss a given line about twice in ten million runs.
    for (int i = 0; i < 100; ++i) heard.push_back(pet.ChooseSpeechLine());
    EXPECT_NE(std::find(heard.begin(), heard.end(), c.line), heard.end());
  }

  // Another man's pet speaks by its type, and a type without a line gives an empty string. The
  // comparison is exact, so the space at the end of 52015's line counts.
  const struct {
    int32_t type;
    const char* line;
  } others[] = {{52001, "？？？"},      {52007, "嘶～嘶～嘶～"}, {52011, "呼～呼～呼"},
                {52015, "嗷！嗷！嗷！ "}, {52019, "沙..沙..沙..."}, {52008, ""},
                {52010, ""},           {52020, ""},           {0, ""}};
  for (const auto& c : others) {
    SCOPED_TRACE(c.type);
    Tvwo_Pet pet(kOwnId + 1);
    pet.type = c.type;
    EXPECT_EQ(pet.ChooseSpeechLine(), c.line);
  }
}

TEST_F(PetTest, TheOwnPetsLinesComeFromItsRowOnly) {
  role->outPet.satiety = 200;
  role->outPet.mood = 2;
  Tvwo_Pet pet(kOwnId);
  const std::vector<std::string> happy = {
      "你好！你好！", "来！来！来！我们一起玩！", "啦~~啦~~啦~~心情好，唱唱歌。", "祝~~世界和平~~~",
      "主人！我好喜欢你！", "能做你的Q宝，真的好幸福喔！", "主人！主人！我爱你唷！"};
  std::vector<std::string> heard;
  // The fixed seed makes the 200 draws the same on each run, so the second loop below cannot fail
  // by chance.
  SeedSharedRandom(7);
  for (int i = 0; i < 200; ++i) heard.push_back(pet.ChooseSpeechLine());
  for (const std::string& line : heard) {
    EXPECT_NE(std::find(happy.begin(), happy.end(), line), happy.end()) << line;
  }
  // The first loop shows that no foreign line slips in, and this one that each line of the row can
  // come up.
  for (const std::string& line : happy) {
    EXPECT_NE(std::find(heard.begin(), heard.end(), line), heard.end()) << line;
  }
}

TEST_F(PetTest, GrowthStagesByBand) {
  // Each band includes its lower bound: 80000 is stage 3 and 79999 stage 4. The stage numbers
  // don't rise with growth; from the lowest band up they run 0, 1, 4, 3, 2.
  const std::pair<int32_t, int32_t> cases[] = {{100000, 2}, {99999, 3}, {80000, 3}, {79999, 4},
                                               {40000, 4},  {39999, 1}, {10000, 1}, {9999, 0},
                                               {0, 0},      {-5, 0}};
  for (const auto& [growth, stage] : cases) {
    role->outPet.growth = growth;
    EXPECT_EQ(GetPetGrowthStage(), stage) << growth;
  }
  // Without a role the stage is 0. This check stands last because the fixture's role pointer is no
  // longer usable after the role is freed.
  wb_Role1.Free();
  EXPECT_EQ(GetPetGrowthStage(), 0);
}

TEST_F(PetTest, AJobEndsAfterItsLengthLessTheTimeAlreadyDone) {
  const uint32_t start = wb_NowTime;
  const struct {
    const char* what;
    uint8_t fixed, ready, skill;  // skill 1..5, 0 none
    uint8_t skillValue, speed;
    uint32_t doneBefore;
    // A skill job lasts 2500 / (skill value + speed) seconds, rounded, held between 10 and 278,
    // plus 2 s. For 20 + 3 that is 108.7, so 109 + 2 = 111 s. A sum of 0 gives the shortest
    // length, 12 s, and a fixed job takes 22 s whatever the values.
    uint32_t length;  // the job's whole length in ms
  } cases[] = {
      {"fixed", 1, 1, 0, 0, 0, 0, 22000},
      {"fixed, half done", 1, 1, 0, 0, 0, 11000, 22000},
      {"skill 3", 0, 0, 3, 20, 5, 0, 102000},         // 2500 / 25 = 100 s, plus 2 s
      {"half done", 0, 0, 3, 20, 5, 51000, 102000},
      {"rounded down", 0, 0, 1, 24, 0, 0, 106000},    // 104.2 s
      {"rounded up", 0, 0, 2, 20, 3, 0, 111000},      // 108.7 s
      {"the longest", 0, 0, 4, 1, 1, 0, 280000},      // 1250 s, at most 278
      {"the shortest", 0, 0, 5, 200, 55, 0, 12000},   // 9.8 s, at least 10
      {"sum 0", 0, 0, 1, 0, 0, 0, 12000},
      {"no skill flag", 0, 0, 0, 0, 50, 0, 12000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tvwo_Pet pet(kOwnId);
    role->outPet = {};
    pet.fixedJob = c.fixed;
    pet.fixedJobReady = c.ready;
    // A later skill's flag is set too: the first flag decides.
    pet.skillJobs[5] = 1;
    // Read from this flag, a job would last the shortest 12 s, so picking it by mistake shows in
    // the cases with a longer length.
    role->outPet.lifeSkillValues[5] = 250;
    if (c.skill != 0) {
      // The table counts skills from 1 and the arrays from 0, so skill 3 sets entry 2.
      pet.skillJobs[size_t(c.skill - 1)] = 1;
      role->outPet.lifeSkillValues[size_t(c.skill - 1)] = c.skillValue;
    } else {
      // Without this the case would have a skill flag after all, namely the sixth.
      pet.skillJobs[5] = 0;
    }
    role->outPet.speed = c.speed;
    pet.jobTimeDone = c.doneBefore;
    // Time since the start and time done before add up to exactly the length here, e.g. 51000 +
    // 51000 = 102000. The job is over one millisecond later, not at the length itself.
    wb_NowTime = start + c.length - c.doneBefore;
    EXPECT_FALSE(pet.IsJobDone(start));
    wb_NowTime += 1;
    EXPECT_TRUE(pet.IsJobDone(start));
  }
  wb_NowTime = start;
}

TEST_F(PetTest, AFixedJobWaitsForItsReadyFlagAndWorkDoneBeyondTheLengthEndsAtOnce) {
  const uint32_t start = wb_NowTime;
  Tvwo_Pet pet(kOwnId);
  pet.fixedJob = 1;
  // 100 s is far beyond the fixed job's 22 s, so the missing ready flag is what holds the job
  // back.
  wb_NowTime = start + 100000;
  EXPECT_FALSE(pet.IsJobDone(start));
  pet.fixedJobReady = 1;
  EXPECT_TRUE(pet.IsJobDone(start));

  Tvwo_Pet worker(kOwnId);
  worker.skillJobs[0] = 1;
  worker.jobTimeDone = 12001;  // more than the shortest job's 12 s
  // No time has passed, and 12000 less 12001 is below zero. An unsigned remainder would wrap to a
  // huge wait here instead of ending the job.
  wb_NowTime = start;
  EXPECT_TRUE(worker.IsJobDone(start));
}

TEST_F(PetTest, AFinishedJobIsReportedOnceUntilTheStopwatchRunsAgain) {
  const uint32_t start = wb_NowTime;
  Tvwo_Pet own(kOwnId), other(kOwnId + 1);
  own.ReportFinishedJob(start);
  EXPECT_TRUE(Sent().empty()) << "the job still runs";
  // With no job flag set the length is 12000 ms, so this is the first millisecond at which the job
  // is over.
  wb_NowTime = start + 12001;
  other.ReportFinishedJob(start);
  EXPECT_TRUE(Sent().empty()) << "another man's pet";
  own.ReportFinishedJob(start);
  // Sent() empties the queues, so the check after the next report sees new requests alone.
  EXPECT_EQ(Sent(), std::vector<std::string>{"97 22"});  // 151, 34
  EXPECT_EQ(own.notify, 1);
  // The next drawing restarts the stopwatch: nothing more for 3 s.
  own.ReportFinishedJob(start);
  EXPECT_EQ(own.notify, 0);
  EXPECT_TRUE(Sent().empty());
}

// The glow pictures: stage k's two frames of 4 x 2 pixels, frame f of value 0x100 (k + f).
class PetGlowTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    Twb_PlainPic& frame = FramePic.Create();
    frame.SetSize(800, 600);
    // The background is the value Changed() compares with, and it is darker than the doubled glow
    // pixels, so they replace it.
    std::fill(frame.Pixels, frame.Pixels + 800 * 600, uint16_t(0x0100));
    auto& pics = MaskPics.Create();
    // The list holds two frames per stage: i / 2 + 1 is the stage and i % 2 the frame. Entry 3 is
    // stage 2's second frame, 0x100 * (1 + 1 + 1) = 0x300.
    for (int i = 0; i < kMaskKinds * kMaskFrames; ++i) {
      Twb_PlainPic& pic = pics[size_t(i)];
      pic.SetSize(4, 2);
      std::fill(pic.Pixels, pic.Pixels + 8, uint16_t(0x100 * (i / 2 + 1 + i % 2)));
    }
    SceneCtrl.Create().mapNumber = 9001;
    ManManager.Create(kOwnId).AddOwnMan();
    // The glow is drawn while the own man stands on the scene's map, so both get the same number.
    GetOwnMan()->map = 9001;
  }
  static uint16_t At(int32_t x, int32_t y) { return FramePic->Pixels[y * 800 + x]; }
  // Counts pixels that differ from the background, so a pixel drawn twice counts once.
  static int32_t Changed() {
    return int32_t(800 * 600 - std::count(FramePic->Pixels, FramePic->Pixels + 800 * 600, 0x0100));
  }
};

TEST_F(PetGlowTest, TheStagesPictureIsCentredAndBrighterWins) {
  Tvwo_Pet pet(kOwnId);
  pet.frameCounter = 5;  // odd: the second picture of stage 2, 0x300 doubled
  // This pixel lies under the glow's lower right corner and is brighter than 0x0600, so it must
  // stay.
  FramePic->Pixels[20 * 800 + 11] = 0x7000;
  pet.DrawGrowthAura(2, 10, 20);
  // Centred on (10, 20), a 4 x 2 picture covers x 8 to 11 and y 19 to 20. Seven of its pixels are
  // glow, and the eighth is the bright one set above.
  EXPECT_EQ(Changed(), 8);
  for (int32_t y = 19; y <= 20; ++y) {
    for (int32_t x = 8; x <= 11; ++x) {
      EXPECT_EQ(At(x, y), x == 11 && y == 20 ? 0x7000 : 0x0600) << x << "," << y;
    }
  }
  pet.frameCounter = 6;  // even: the first picture, 0x200 doubled
  pet.DrawGrowthAura(2, 100, 100);
  EXPECT_EQ(At(98, 99), 0x0400);
}

TEST_F(PetGlowTest, TheGlowIsClippedAtTheScreensEdges) {
  Tvwo_Pet pet(kOwnId);
  pet.DrawGrowthAura(1, 0, 0);  // left -2, top -1: two pixels remain
  EXPECT_EQ(Changed(), 2);
  EXPECT_NE(At(0, 0), 0x0100);
  EXPECT_NE(At(1, 0), 0x0100);
  pet.DrawGrowthAura(4, 801, 600);  // left 799, top 599: one pixel
  // The count runs on from the first drawing: two pixels there and one here.
  EXPECT_EQ(Changed(), 3);
  EXPECT_NE(At(799, 599), 0x0100);
  pet.DrawGrowthAura(4, 803, 300);  // wholly off the screen
  pet.DrawGrowthAura(4, -3, 300);
  EXPECT_EQ(Changed(), 3);
}

TEST_F(PetGlowTest, NoGlowAtStageZeroOffTheOwnMapOrWithoutPictures) {
  Tvwo_Pet pet(kOwnId);
  pet.DrawGrowthAura(0, 400, 300);
  pet.DrawGrowthAura(5, 400, 300);
  GetOwnMan()->map = 9002;
  pet.DrawGrowthAura(2, 400, 300);
  // The own man is back on the scene's map, so the missing pictures alone can stop the last
  // drawing.
  GetOwnMan()->map = 9001;
  MaskPics.Free();
  pet.DrawGrowthAura(2, 400, 300);
  EXPECT_EQ(Changed(), 0);
}

}  // namespace
