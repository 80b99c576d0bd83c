// Entering a battle makes the state with the slots and the music of its kind and hides the
// main screen's windows; leaving frees it and gives back the music and the windows; the camp
// rules of a scripted battle come from "rol\Lim.mrg".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_stage_answers.h"
#include "gfx/sound_form.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/war_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Enters and leaves battles through the BattleStagePort answers and reads the outcome from
// BattleState, CurrentMusicName, the screen's fields and a log of port calls. SetUp builds the
// globals and installs the logging ports and then the stage answers, so a test can go straight to
// Enter. Both logging ports write into one vector, which makes the order of calls across them
// checkable. BattleLimitsTest adds an archive in its own folder and reads the camp records back
// from the screen.
struct WindowLog final : ChatPort {
  void QueueMainWindows(bool shown) override { calls.push_back(shown ? "show" : "hide"); }
  uint8_t MessageDisplayMode() const override { return mode; }
  void ClearMessageExtendedView() override { calls.push_back("extended view off"); }
  uint8_t mode = 1;
  std::vector<std::string> calls;
};
// The contest windows hide for the battle; the match-server windows are the 209 handler's.
struct ContestLog final : WarPort {
  explicit ContestLog(std::vector<std::string>& log) : calls(log) {}
  void HideContestWindowsForBattle() override { calls.push_back("contests"); }
  void CloseMatchWindows() override { calls.push_back("match"); }
  void FreeWarHud() override {
    // The text depends on whether BattleState still exists at the moment of the call, so the log
    // also records the order of freeing.
    calls.push_back(BattleState ? "war hud freed with the state" : "war hud freed late");
  }
  // A reference to WindowLog's vector, not a copy: calls to either port land in one sequence.
  std::vector<std::string>& calls;
};

class BattleEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::array<std::string, 7> none;
    SoundForm.Create(none, nullptr).ToggleMusic();
    // Entering remembers the playing music and leaving restores it, so a name left by another test
    // would change what comes back here.
    CurrentMusicName.clear();
    screen = &BattleScreen.Create();
    screen->SetDataFolder(folder_.Path());  // the set-up writes the button layout
    wb_Role1.Create();
    SceneCtrl.Create().mapNumber = 9001;
    // The chat layer has to be installed before the war layer, whose ContestLog is built on
    // windows->calls.
    windows = &LayerAnswer<ChatPort>(std::make_unique<WindowLog>());
    LayerAnswer<WarPort>(std::make_unique<ContestLog>(windows->calls));
    InstallBattleStageAnswers();
  }
  void TearDown() override {
    CurrentMusicName.clear();
    FreeAllGlobals();
  }
  // The 209 handler stores the kind; the last battle request prepared the map.
  void Enter(uint8_t kind, int32_t map) {
    // Both fields must be set before EnterBattle, which chooses the slot count and the music from
    // them.
    screen->BattleKind = kind;
    screen->MapId = map;
    Reach<BattleStagePort>().EnterBattle();
  }

  TLUMEK* screen = nullptr;
  WindowLog* windows = nullptr;
  TempDir folder_;
};

TEST_F(BattleEntryTest, TheKindAndTheStagesMapChooseTheSlotsAndTheMusic) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t slots;
    const char* music;
  };
  // Kind 3 shows the map at work: 55 slots on 21208, 250 on 5601 and 16017, 50 on 5604. Kind 1 on
  // the same 21208 gets 50. Kind 14 has 250 slots but plays "Fight", so the music does not follow
  // from the slot count.
  const Case cases[] = {
      {3, 21208, 55, "Fight3"}, {3, 5601, 250, "Fight3"}, {3, 16017, 250, "Fight3"},
      {3, 5604, 50, "Fight3"},  {12, 1, 250, "Fight3"},   {1, 21208, 50, "Fight"},
      {40, 1, 50, "Fight"},     {29, 1, 250, "Fight3"},   {14, 1, 250, "Fight"}};
  for (const Case& c : cases) {
    CurrentMusicName = "SCENE1";
    // Stale values of an earlier hall search, 17 in sum together with the next two lines; entering
    // has to bring the sum to 0.
    screen->HallRow = screen->HallCol = 7;
    screen->HallSightings = 2;
    screen->ObjectsPlaced = 1;
    Enter(c.kind, c.map);
    // An assertion that stops the test, because the lines below dereference BattleState.
    ASSERT_TRUE(BattleState) << int(c.kind);
    EXPECT_EQ(BattleState->SlotCount, c.slots) << int(c.kind) << " on " << c.map;
    EXPECT_EQ(CurrentMusicName, c.music) << int(c.kind);
    EXPECT_EQ(BattleState->MouseX, 400);
    // The link here and the tracked NPC below start at -1, so a state that was merely zero-filled
    // would fail.
    EXPECT_EQ(BattleState->Players[7].LinkIndex, -1);
    EXPECT_EQ(screen->StartPending, 1);
    EXPECT_EQ(screen->TrackedNpcs[6], -1);
    EXPECT_EQ(screen->HallRow + screen->HallCol + screen->HallSightings + screen->ObjectsPlaced, 0)
        << "the hall search starts again";
    Reach<BattleStagePort>().LeaveBattle();
    EXPECT_FALSE(BattleState);
    EXPECT_EQ(CurrentMusicName, "SCENE1") << "the music playing before comes back";
  }
}

TEST_F(BattleEntryTest, LeavingFreesTheWarHudWithTheState) {
  Enter(19, 1700100);
  // Drops the calls made while entering, so the text searched for can come from LeaveBattle alone.
  windows->calls.clear();
  Reach<BattleStagePort>().LeaveBattle();
  EXPECT_NE(std::find(windows->calls.begin(), windows->calls.end(), "war hud freed with the state"),
            windows->calls.end());
}

TEST_F(BattleEntryTest, LeavingOnASeaMapPlaysTheSea) {
  Enter(1, 1);
  // The map changes after entering: the sea is chosen from the scene's map at the time of leaving.
  // No music was playing before the battle, so "sea" cannot be a restored name.
  SceneCtrl->mapNumber = 9801;
  Reach<BattleStagePort>().LeaveBattle();
  EXPECT_EQ(CurrentMusicName, "sea");
}

// Only the message window's second mode (the extended view) is left on entering.
TEST_F(BattleEntryTest, TheMessageWindowLeavesItsExtendedViewOnlyInItsSecondMode) {
  for (const uint8_t mode : {1, 2, 3}) {
    // Ends the battle of the round before; in the first round there is none, and leaving must cope
    // with that. It comes before the log is cleared, so front() below is the first call made by
    // Enter.
    Reach<BattleStagePort>().LeaveBattle();
    windows->mode = mode;
    windows->calls.clear();
    Enter(1, 1);
    // Compares two truths: with mode 2 the extended view is left before any other logged call,
    // with modes 1 and 3 the first call is another one.
    EXPECT_EQ(windows->calls.front() == "extended view off", mode == 2) << int(mode);
  }
}

TEST_F(BattleEntryTest, TheMainWindowsHideForTheBattleAndComeBackWithoutAState) {
  Enter(1, 1);
  EXPECT_EQ(windows->calls, (std::vector<std::string>{"contests", "hide"}));
  // Fills what a battle leaves on the screen object, which outlives the state, so that the checks
  // at the end prove LeaveBattle clears it.
  screen->StageFlags.fill(1);
  screen->ThirteenPictures[2] = std::make_unique<Twb_Mem8bit>();
  screen->HeroPictures[1] = std::make_unique<Twb_Mem8bit>();
  screen->HeroEffects[2].Kind = 60270;
  Reach<BattleStagePort>().LeaveBattle();
  // The second leave finds no state. It still shows the windows and frees the HUD, which the log
  // then reports as "freed late".
  Reach<BattleStagePort>().LeaveBattle();
  EXPECT_EQ(windows->calls,
            (std::vector<std::string>{"contests", "hide", "show", "war hud freed with the state",
                                      "show", "war hud freed late"}));
  EXPECT_EQ(screen->StageFlags, (std::array<uint8_t, 6>{}));
  EXPECT_FALSE(screen->ThirteenPictures[2]);
  EXPECT_FALSE(screen->HeroPictures[1]);
  EXPECT_EQ(screen->HeroEffects[2].Kind, 0);
}

// The request alone supplies kind 3 and map 21208, without the Enter helper. The 55 slots need
// both values: the table above gives 50 for kind 1 on that map and for kind 3 on 5604.
TEST_F(BattleEntryTest, APreparedRequestNamesTheMapOfTheNextEntry) {
  BattleSetup setup;
  setup.battleKind = 3;
  setup.groundPicture = 21208;
  Reach<BattleStagePort>().TLUMEK_SetSetup(setup);
  Reach<BattleStagePort>().EnterBattle();
  ASSERT_TRUE(BattleState);
  EXPECT_EQ(BattleState->SlotCount, 55);
}

class BattleLimitsTest : public BattleEntryTest {
 protected:
  // Record n's bytes: n + 1 everywhere, byte 17 the limit flag.
  static std::string Record(uint8_t n, uint8_t flag) {
    // The fill is n + 1 and so not zero for the small n used here, which tells a record that was
    // read from one still empty.
    std::string bytes(TLUMEK::kLimitRecordSize, char(n + 1));
    bytes[17] = char(flag);
    return bytes;
  }
  void WriteLimits(const std::string& name, const std::string& bytes) {
    // The archive is built with this one entry, so after a second call the entry of the first is
    // gone.
    dir.Write("rol/Lim.mrg", MrgWriter().Add(name, bytes).Build());
    screen->SetDataFolder(dir.Path());
  }
  TempDir dir;
};

TEST_F(BattleLimitsTest, TheModelsEntryGivesBothRecordsAndTheFlag) {
  WriteLimits("55010", Record(0, 1) + Record(1, 0));
  EXPECT_TRUE(Reach<BattleStagePort>().TLUMEK_LoadLimits(55010));
  EXPECT_EQ(screen->LimitRecords[1][0], 2);
  // Depends on the load before it: 55011 has no entry, so the answer is still the flag that 55010
  // set.
  EXPECT_TRUE(Reach<BattleStagePort>().TLUMEK_LoadLimits(55011)) << "no entry: the flag stays";
  EXPECT_EQ(screen->LimitRecords[0][0], 1) << "a missing entry leaves the records";
  // Both records carry flag 0, so an entry that is found also takes back the flag set earlier.
  WriteLimits("55012", Record(2, 0) + Record(3, 0));
  EXPECT_FALSE(Reach<BattleStagePort>().TLUMEK_LoadLimits(55012));
}

TEST_F(BattleLimitsTest, TheRoleFilesNameIsBetweenItsLastSlashAndDot) {
  WriteLimits("b7", Record(4, 0) + Record(5, 0));
  // The dot in the folder "a.x" must not end the name; the search for the dot counts from the last
  // backslash, which gives "b7".
  screen->LoadBattleLimits("rol\\a.x\\b7.rol");
  EXPECT_EQ(screen->LimitRecords[0][0], 5);
}

TEST_F(BattleLimitsTest, AShortEntryFillsTheWholeRecordsOnly) {
  // One whole record and four bytes more: the first record is taken, the rest is dropped and not
  // copied in part.
  WriteLimits("9", Record(6, 1) + std::string(4, '\x09'));
  screen->LoadBattleLimits("9");
  EXPECT_EQ(screen->LimitRecords[0][0], 7);
  EXPECT_EQ(screen->LimitRecords[1], (std::array<uint8_t, TLUMEK::kLimitRecordSize>{}))
      << "four bytes of the second record are not a record";
}


// The scene's battle mode asks for the battle's tick: the field loads once its first data is
// in; the answer is the step's "over" byte.
TEST_F(BattleEntryTest, TheTickLoadsTheFieldOnceItsDataIsInAndAnswersWhetherTheBattleIsOver) {
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 1) << "a battle mode without a battle ends";
  Enter(0, 0);
  screen->EnterDone = 1;
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 0);
  EXPECT_EQ(screen->EnterDone, 1) << "no data yet: the field waits";
  screen->FieldDataArrived = 1;
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 0);
  // Both flags fall in the tick that loads, so the next tick does not load the field again.
  EXPECT_EQ(screen->EnterDone + screen->FieldDataArrived, 0) << "loaded once";
  // A halted step is what turns the tick's answer from 0 to 1.
  BattleState->StepHalted = 1;
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 1);
}

}  // namespace
