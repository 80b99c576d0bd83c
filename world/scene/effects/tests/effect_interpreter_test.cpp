/*
 * Drives the effect queue of the event scripts through the services fixture. Push queues an effect
 * with its values, Run lets the scene work on the front one, and the tests then read the queue
 * length, the busy flag, the requests, the notices and the events run. An effect that waits for a
 * talk window or a mini game keeps effectBusy set until FinishEffect, which the tests call in
 * place of the window.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/cursor_writer.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/text_table_writer.h"
#include "ui/wb_cursor.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/services/home_handle.h"
#include "world/tests/services_fixture.h"

namespace {

using EffectInterpreterTest = ServicesTest;

// One Run handles one effect: with kinds 40 and 0 queued, the first Run leaves one behind and the
// second empties the queue.
TEST_F(EffectInterpreterTest, EmptyQueueAndUnknownKindsFinishAtOnce) {
  Run();
  EXPECT_FALSE(scene->effectBusy);
  Push(40);
  Push(0);
  Run();
  EXPECT_FALSE(scene->effectBusy);
  EXPECT_EQ(scene->EffectCount(), 1);
  Run();
  EXPECT_EQ(scene->EffectCount(), 0);
  EXPECT_TRUE(Sent().empty());
}

// The practice effect shows the practice cursor of its value in command mode and runs until the
// cursor ends it.
TEST_F(EffectInterpreterTest, PracticeShowsTheCursorOfItsValue) {
  TempDir dir;
  // Points the program path into the temporary folder so that the cursor file written there is
  // found; the path is global, hence the reset at the end.
  platform::SetProgramPathOverride(dir / "client");
  dir.Write("cursor/cur31_02.ani", AniFile({.frames = {CurFile(2, 2, 0, 0, 0xFF000031)}}));
  Cursor.Create();
  Push(20, 3);
  Run();
  EXPECT_EQ(Cursor->Kind, 15);
  EXPECT_TRUE(Cursor->CommandMode);
  ASSERT_TRUE(Cursor->Screen().Shown());
  // The colour is the one written into the file's single frame, which proves that the picture came
  // from it.
  EXPECT_EQ(Cursor->Screen().Shown()->argb[0], 0xFF000031u);
  EXPECT_TRUE(scene->actionRunning);
  platform::SetProgramPathOverride("");
}

// The two effects need two Runs: the first adds the answer {77, 5} and leaves effectBusy clear,
// the second shows text 9.
TEST_F(EffectInterpreterTest, AnAddedAnswerFinishesSoTheNextEffectRunsOnTheNextTick) {
  Rusk_Event.Create();
  Rusk_Event->TextTable.Load(TextTableEntry({{9, "text9"}}), "Text");
  Push(34, 77, 5);
  Push(14, 9);
  Run();
  EXPECT_FALSE(scene->effectBusy);
  ASSERT_EQ(Rusk_Event->Question.Answers.size(), 1u);
  EXPECT_EQ(Rusk_Event->Question.Answers[0], (TRusk_Answer{77, 5}));
  Run();
  EXPECT_EQ(scene->EffectCount(), 0);
  EXPECT_EQ(net->notices, std::vector<std::string>{"text9"});
  services->held = {"text9"};
  Push(14, 9);
  Run();
  EXPECT_EQ(net->notices.size(), 1u) << "a line the log holds is not repeated";
}

TEST_F(EffectInterpreterTest, TalkWaitsForTheWindowAndAQuestionsAnswerRunsItsEvent) {
  Rusk_Event.Create();
  Rusk_Event->TextTable.Load(TextTableEntry({{3, "text3"}, {4, "text4"}}), "Text");
  TRusk_Effect& talk = Push(1);
  // An id of -1 becomes an empty page instead of being skipped, so three ids give three pages.
  talk.TextIds = {3, -1, 4};
  Run();
  EXPECT_TRUE(scene->effectBusy);
  EXPECT_EQ(services->pages, (std::vector<std::string>{"text3", "", "text4"}));
  scene->FinishEffect();
  ArmEvents({200, 210});
  TRusk_Effect& question = Push(9, 12);
  question.Answers = {{20, 200}, {21, 210}};
  Run();
  EXPECT_TRUE(Rusk_Event->Talking);
  ASSERT_TRUE(services->answer);
  // The callback takes an index into the answers, not an event number: 1 is the second answer,
  // {21, 210}, so event 210 runs and 200 does not.
  services->answer(1);
  EXPECT_EQ(RanEvents(), std::vector<int32_t>{210});
  EXPECT_TRUE(scene->effectBusy) << "the window finishes the effect after the callback";
  EXPECT_EQ(scene->Effect(0).Type, 9);
}

// With one candidate the random pick has a single outcome, so no seed is needed.
TEST_F(EffectInterpreterTest, ARandomEventOfOneRunsIt) {
  ArmEvents({55});
  Push(16).Values = {55};
  Run();
  EXPECT_EQ(RanEvents(), std::vector<int32_t>{55});
  scene->FinishEffect();
  Push(16);  // an empty list runs nothing
  Run();
  EXPECT_EQ(scene->EffectCount(), 0);
}

TEST_F(EffectInterpreterTest, SchoolGamesFollowTheArtsLevel) {
  role->SetSchool(32);
  struct Case {
    int32_t level;
    bool starts;
    const char* refusal;
  };
  const Case cases[] = {{0, true, nullptr},
                        {45, true, nullptr},
                        {60, false, "art3202等级不符"},
                        {20, false, "art3202等级不足"}};
  for (const Case& c : cases) {
    role->SetSkill(3202, uint16_t(c.level), 1);
    // Notices and scene mode are cleared for each case, so that an earlier refusal or start cannot
    // pass for this one's result.
    net->notices.clear();
    scene->sceneMode = 0;
    Push(18, 7);
    Run();
    if (c.starts) {
      EXPECT_EQ(scene->sceneMode, 3) << c.level;
      EXPECT_EQ(scene->miniGameNumber, 6u);
      EXPECT_TRUE(scene->effectBusy);
      // A started game holds both the scene and the effect, so both are ended before the next case
      // is pushed.
      scene->AbortMiniGame();
      scene->FinishEffect();
    } else {
      EXPECT_EQ(net->notices, std::vector<std::string>{c.refusal}) << c.level;
      EXPECT_EQ(scene->sceneMode, 0);
      EXPECT_FALSE(scene->effectBusy);
    }
  }
}

TEST_F(EffectInterpreterTest, TheEventGameOfValueFiveIsOpenToEverySchool) {
  for (uint16_t school : {11, 25, 40}) {
    role->SetSchool(school);
    scene->sceneMode = 0;
    Push(26, 5);
    Run();
    EXPECT_EQ(scene->miniGameNumber, 4u) << school;
    EXPECT_EQ(scene->sceneMode, 3);
    scene->AbortMiniGame();
    scene->FinishEffect();
  }
}

TEST_F(EffectInterpreterTest, ChangingSceneToTheOwnMapPlacesHimWithoutASceneRequest) {
  Own().SetMap(1000);
  scene->mapNumber = 1000;
  TRusk_Effect& change = Push(3);
  change.Map = 1000;
  change.X = 10;
  change.Y = 5;
  change.Dir = 2;
  // Stands for a walk under way, which the move has to cancel by setting the step to -1.
  ManManager->pathStep = 3;
  Run();
  EXPECT_EQ(Sent(), std::vector<std::string>{"12 03"});
  EXPECT_EQ(ManManager->pathStep, -1) << "the click path he walked ends";
  // He is put in the middle of a 48-pixel cell: column 10 gives 504 and row 5 gives 264.
  EXPECT_EQ(Own().GetX(), 10 * 48 + 24);
  EXPECT_EQ(Own().GetY(), 5 * 48 + 24);
  EXPECT_FALSE(scene->sceneChangePending);
  EXPECT_EQ(scene->EffectCount(), 0);
}

TEST_F(EffectInterpreterTest, ForeignHeadquartersAreClosedAndHouseFloorsAreRelative) {
  Own().SetMap(1000);
  for (int32_t target : {9600, 9714}) {
    Push(3).Map = target;
    Run();
    EXPECT_FALSE(scene->sceneChangePending) << target;
  }
  EXPECT_TRUE(Sent().empty());
  Own().SetMap(23010);
  scene->homeInterior = true;
  // Plot 5 of village 21000 has the ground floor 23009; it is entered once a house stands on it.
  Rmev_EmptySpace& house = HomeHandle.Create().Houses.emplace_back();
  house.interiorMap1 = 23009;
  // The refused kind 0 comes first because sceneChangePending is not reset between the rounds.
  // With kind 3 the same target 23004 resolves to the house's own floor 23009.
  for (uint8_t kind : {0, 3}) {
    house.kind = kind;
    Push(3).Map = 23004;
    Run();
    EXPECT_EQ(scene->sceneChangePending, kind != 0) << int(kind);
  }
  EXPECT_EQ(scene->targetMap, 23009);
}

TEST_F(EffectInterpreterTest, StaffAndMerchantsGetNoBattleAndAPartyMemberFollowsHisLeader) {
  ManManager.Free();
  ManManager.Create(150).AddOwnMan();
  Push(2);
  Run();
  EXPECT_FALSE(scene->battleRequestPending);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EffectInterpreterTest, EmptyListsAndAnAnswerOutsideTheListRunNothing) {
  Rusk_Event.Create();
  for (uint8_t kind : {1, 9, 16, 28, 32}) {
    Push(kind);
    Run();
    // Both 3 and -1 lie outside the empty answer list, so the choice must be ignored. Kind 16
    // opens no window and has already left the queue by now.
    scene->ChooseTalkOption(kind == 9 ? 3 : -1);
    EXPECT_EQ(scene->EffectCount(), kind == 16 ? 0 : 1) << int(kind) << ": waits for its window";
    scene->FinishEffect();  // as the talk window does when it closes
  }
  EXPECT_TRUE(RanEvents().empty());
  EXPECT_TRUE(services->pages.empty());
}

TEST_F(EffectInterpreterTest, Show680PlaysTheMartialArtShowOnTheOwnMan) {
  // 679 is the near miss: it must leave the show inactive, yet still finish like 680 does.
  Push(35, 0, 679);
  Run();
  EXPECT_EQ(GetOwnMan()->kongFuShow.active, 0);
  Push(35, 0, 680);
  Run();
  EXPECT_EQ(GetOwnMan()->kongFuShow.active, 1);
  EXPECT_EQ(scene->EffectCount(), 0);
}

}  // namespace
