// The battle state's making and freeing, its music and entry values, the shared draw, the
// fighter searches, the result code's proof and the state's description.
#include "battle/engine/battle_state.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/battle_screen.h"
#include "gfx/sound_form.h"
#include "tests/support/port_layers.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/role_fixture.h"

namespace {

// Drives battles through the global BattleState and compares the fields they leave behind.
// TLUMEK_Fight::Create(kind) makes the state and starts the fight music, EnterValues then fills it
// for a stage, and Destroy brings music back and frees the state. Tests that need neither a kind
// nor music take a bare state from BattleState.Create(). The shell port here answers the game
// master question from a plain flag, so a test can change the answer between battles.
struct GmShell final : ShellPort {
  bool IsGmRole() const override { return gm; }
  bool gm = false;
};

class BattleStateTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    BattleScreen.Create();
    std::array<std::string, 7> none;
    SoundForm.Create(none, nullptr).ToggleMusic();
    // The music of the scene before the battle. Create must save this name before it puts the
    // fight's own in its place.
    CurrentMusicName = "SCENE1";
  }
  void TearDown() override {
    // The name is a global, so it is emptied here and not left to whichever test runs next.
    CurrentMusicName.clear();
    RoleTest::TearDown();
  }
  // Returns the record itself, so that a test can set one more field in the same statement, as in
  // Use(...).Dead = 1.
  static Human& Use(Human& h, int32_t id, int32_t kind = 0) {
    h.InUse = 1;
    h.ManId = id;
    h.NpcKind = kind;
    return h;
  }
};

// Music and slots are chosen separately: kind 14 plays Fight yet gets 250 slots, while kind 3
// plays Fight3 and gets 50, 55 or 250 by the stage's map. The map does not act alone either: 21208
// gives kind 3 its 55, but kind 1 gets 50 there.
TEST_F(BattleStateTest, EntryTakesSlotsByKindAndTheStagesMapAndPlaysTheKindsMusic) {
  struct Case {
    uint8_t kind;
    int32_t stageMap;
    uint8_t slots;
    const char* music;
  };
  const Case cases[] = {
      {3, 21208, 55, "Fight3"}, {3, 5601, 250, "Fight3"}, {3, 16017, 250, "Fight3"},
      {3, 5604, 50, "Fight3"},  {12, 0, 250, "Fight3"},   {29, 9, 250, "Fight3"},
      {1, 21208, 50, "Fight"},  {40, 0, 50, "Fight"},     {14, 0, 250, "Fight"},
  };
  for (const Case& c : cases) {
    CurrentMusicName = "SCENE1";
    TLUMEK_Fight* state = TLUMEK_Fight::Create(c.kind);
    ASSERT_TRUE(state);
    EXPECT_EQ(CurrentMusicName, c.music) << int(c.kind);
    state->MapId = 12345;  // the 209 body's map: the slots follow the stage's
    state->EnterValues(c.stageMap, 0, 0);
    EXPECT_EQ(state->SlotCount, c.slots) << int(c.kind) << " " << c.stageMap;
    // EnterValues ran when the current name was already the fight's, so finding SCENE1 here shows
    // that the old name was taken during Create.
    EXPECT_EQ(state->SavedMusic, "SCENE1");
    BattleState.Free();
  }
}

// Stale values are planted first in fields that must end at 0, so those zeros come from
// EnterValues and not from a fresh state.
TEST_F(BattleStateTest, EntryValuesCentreTheMouseClearTheLinksAndStartTheView) {
  TLUMEK_Fight& state = *TLUMEK_Fight::Create(1);
  // The odd width shows that halving drops the fraction: 1601 / 2 = 800, less 96 gives an origin
  // of 704. The height gives -(4016 / 2) = -2008, and 4016 / 16 = 251 agrees with the grid size.
  state.FieldWidth = 1601;
  state.FieldHeight = 4016;
  state.ViewX = 55;
  state.StepHalted = 1;
  state.Npcs[9].LinkId = 77;
  state.Players[4].Score = 8;
  state.OutcomeDecided = state.AutoMode = 1;
  state.OpeningStage = 2;
  // The experience is larger than 32 bits can hold, so a narrower type on its way into the state
  // would change it.
  state.EnterValues(0, 321, 123456789012);
  EXPECT_EQ(state.OutcomeDecided, 0) << "tallies may be picked up again";
  EXPECT_EQ(state.AutoMode, 0);
  EXPECT_EQ(state.OpeningStage, 0) << "the view is centred again at the first rest";
  EXPECT_EQ(state.MouseX, 400);
  EXPECT_EQ(state.MouseY, 300);
  EXPECT_EQ(state.StepHalted, 0);
  EXPECT_EQ(state.SyncPending, 1);
  EXPECT_EQ(state.LoadBytes, (std::array<uint8_t, 3>{0, 1, 1}));
  EXPECT_EQ(state.EntryStudyPoints, 321);
  EXPECT_EQ(state.EntryCombatExp, 123456789012);
  EXPECT_EQ(state.ViewX, 0);
  EXPECT_EQ(state.FieldOriginX, 800 - 96);
  EXPECT_EQ(state.FieldOriginY, -2008);
  EXPECT_EQ(state.GridSize, 251);
  EXPECT_EQ(state.HeaderValue, -1000);
  EXPECT_EQ(state.BattleTimer.Increment, 1);
  EXPECT_EQ(state.TalkTimer.Increment, 1) << "else the dialogue never leaves its first line";
  // Players 0 and 249 are the two ends of their array, so a loop that stopped early would fail
  // here.
  for (const Human* h : {&state.Players[0], &state.Players[249], &state.Npcs[0], &state.Npcs[9]}) {
    EXPECT_EQ(h->LinkedNpc, -1);
    EXPECT_EQ(h->LinkedNpc2, -1);
    EXPECT_EQ(h->LinkIndex, -1);
  }
  EXPECT_EQ(state.Npcs[9].LinkId, 0);
  EXPECT_EQ(state.Players[4].Score, 0);
}

// Two independent outcomes share the table. The map picks the music: 9801 and 9899 end in "sea",
// 1200 returns to the saved name. The message 31 0F needs item 58494 and enough study points:
// 10000 sends it, 9999 does not.
TEST_F(BattleStateTest, LeavingPlaysTheSavedMusicOrTheSeasAndReportsARichMerchant) {
  SceneCtrl.Create();
  struct Case {
    uint16_t map;
    uint16_t studyPoints;
    const char* music;
    std::vector<std::string> sent;
  };
  const Case cases[] = {
      {9801, 10000, "sea", {"31 0F"}},
      {9899, 9999, "sea", {}},
      {1200, 10000, "SCENE1", {"31 0F"}},
  };
  Give(58494, 1);
  for (const Case& c : cases) {
    // Written again for each case, because Create saves whatever name is current and the cases
    // before may have left "sea" there.
    CurrentMusicName = "SCENE1";
    TLUMEK_Fight::Create(3);
    EXPECT_EQ(CurrentMusicName, "Fight3");
    SceneCtrl->mapNumber = c.map;
    role->studyPoints = c.studyPoints;
    TLUMEK_Fight::Destroy();
    EXPECT_FALSE(BattleState);
    EXPECT_EQ(CurrentMusicName, c.music) << c.map;
    // The second case expects nothing although the first one sent 31 0F, so Sent() has to hand
    // over only what went out since its last call.
    EXPECT_EQ(Sent(), c.sent) << c.map;
  }
  // The map is still 1200, and with 10000 points that case has just sent the message, so the
  // missing item is the only difference.
  role->studyPoints = 10000;
  role->RemoveItem(58494, 0, 0, 0);
  TLUMEK_Fight::Create(3);
  TLUMEK_Fight::Destroy();
  EXPECT_TRUE(Sent().empty()) << "without the merchant's item";
}

TEST_F(BattleStateTest, LeavingGivesBackTheWeatherTheBattleHeld) {
  SceneCtrl.Create();
  // The weather is off and marked as held. Leaving must do both halves: switch it on again and
  // clear the mark.
  SceneCtrl->weatherOn = 0;
  SceneCtrl->battleWeatherState = 1;
  TLUMEK_Fight::Create(1);
  TLUMEK_Fight::Destroy();
  EXPECT_EQ(SceneCtrl->weatherOn, 1);
  EXPECT_EQ(SceneCtrl->battleWeatherState, 0);
}

TEST_F(BattleStateTest, TheGameMasterOverlayNeedsAGameMasterAndNoSixthRequest) {
  // The layer takes ownership of the port; the reference is kept only to change its flag between
  // cases.
  auto& shell = LayerAnswer<ShellPort>(std::make_unique<GmShell>());
  struct Case {
    bool gm;
    uint8_t requestByteD;
    uint8_t overlay;
  };
  for (const Case& c : {Case{true, 0, 1}, Case{true, 6, 0}, Case{false, 0, 0}}) {
    shell.gm = c.gm;
    // Has to be set before Create, since the new state already carries its overlay: a game master
    // gets one with 0 here, but not with 6.
    BattleScreen->RequestByteD = c.requestByteD;
    TLUMEK_Fight& state = *TLUMEK_Fight::Create(1);
    EXPECT_EQ(state.GmOverlay, c.overlay) << c.gm << " " << int(c.requestByteD);
    state.Markers[2].Count = 4;
    state.BarText = "x";
    state.Reset();
    EXPECT_EQ(state.Markers[2].Count, 0);
    EXPECT_TRUE(state.BarText.empty());
    BattleState.Free();
  }
}

// Both table indices are the same number, (argument + RandomBase) mod 256, and the cell found is
// reduced by the modulus: 10 + 250 = 260 gives 4, cell [4][4] holds 203, and 203 mod 10 = 3.
// Asking again with the same argument and base reads the same cell.
TEST_F(BattleStateTest, TheSharedDrawReadsTheTablesDiagonalFromTheBattlesBase) {
  TLUMEK_Fight& state = BattleState.Create();
  BattleScreen->RandomTable[4][4] = 203;
  // A neighbour off the diagonal: reading it by mistake would give 1 instead of 203.
  BattleScreen->RandomTable[4][5] = 1;
  BattleScreen->RandomTable[10][10] = 9;
  state.RandomBase = 250;
  EXPECT_EQ(state.BattleRandom(10, 255), 203) << "(10 + 250) mod 256 = 4";
  EXPECT_EQ(state.BattleRandom(10, 10), 3);
  EXPECT_EQ(state.BattleRandom(10, 0), 0) << "no modulus: no division";
  state.RandomBase = 0;
  EXPECT_EQ(state.BattleRandom(10, 255), 9);
}

TEST_F(BattleStateTest, TheResultProofFollowsEveryWriteOfTheCode) {
  TLUMEK_Fight& state = BattleState.Create();
  // The base and the own id are set before the code is written, because both enter the proof.
  state.RandomBase = 77;
  state.Players[0].ManId = kOwnId;
  state.SetResultCode(11);
  EXPECT_EQ(state.ResultCode(), 11);
  const int16_t proof = state.ResultProof();
  EXPECT_EQ(proof, state.ProofFor(11));
  state.SetResultCode(1011);
  EXPECT_NE(state.ResultProof(), proof) << "a reported result has a proof of its own";
  // Writing 11 again must bring the first proof back, so the proof cannot depend on the writes in
  // between.
  state.SetResultCode(11);
  EXPECT_EQ(state.ResultProof(), proof);
  state.RandomBase = 78;
  EXPECT_NE(state.ProofFor(11), proof) << "another battle, another proof";
  // The base is put back so that the role's id is the only thing that differs.
  state.RandomBase = 77;
  state.Players[0].ManId = kOwnId + 1;
  EXPECT_NE(state.ProofFor(11), proof) << "another role, another proof";
}

TEST_F(BattleStateTest, SearchesWalkTheWholeMergedListAndSkipWhatTheyMust) {
  TLUMEK_Fight& state = BattleState.Create();
  // A merged number is the player count plus the NPC record: 200 + 120 = 320 and 200 + 3 = 203.
  // SlotCount is kept below 320 to show that it does not bound the searches.
  state.PlayerCount = 200;
  state.NpcCount = 150;
  state.SlotCount = 250;
  Use(state.Npcs[120], 100000000 + 12000000 + 41, 41);  // merged 320
  Use(state.Npcs[3], 100300000 + 41, 41).Dead = 1;
  Use(state.Npcs[4], 100400000 + 41, 41).Hidden = 1;
  Use(state.Players[7], 5000);
  state.Players[8].ManId = 5001;  // not in use
  // The searches read the merged copy, so the records filled above cannot be found before this
  // rebuild.
  state.RebuildFighterList();
  EXPECT_EQ(state.FindFighterByKind(41), 320) << "past SlotCount: the dead and hidden are skipped";
  EXPECT_EQ(state.FindFighterById(5000), 7);
  EXPECT_EQ(state.FindFighterById(5001), -1);
  EXPECT_EQ(state.FindFighterById(100300000 + 41), 203) << "the dead are still found by id";
  EXPECT_EQ(state.FindFighterById(0), -1) << "id 0 names nobody, though free slots hold it";
}

// Walks through neither, the flag alone, both, and the item alone; only both together count.
TEST_F(BattleStateTest, AnEscortRobberHasTheFlagAndTheItem) {
  TLUMEK_Fight& state = BattleState.Create();
  EXPECT_FALSE(state.IsEscortRobber());
  state.EscortRobbery = 1;
  EXPECT_FALSE(state.IsEscortRobber());
  Give(51323, 1);
  EXPECT_TRUE(state.IsEscortRobber());
  state.EscortRobbery = 0;
  EXPECT_FALSE(state.IsEscortRobber());
}

TEST_F(BattleStateTest, TheDescriptionIsTheHeaderAndTheFightersInUse) {
  auto build = [](TLUMEK_Fight& s) {
    s.BattleKind = 3;
    s.MapId = 21208;
    s.RandomBase = 9;
    Use(s.Players[0], 4000).Camp = 1;
    Use(s.Npcs[2], 100200041, 41).Life = 30;
    s.SetResultCode(3);
  };
  TLUMEK_Fight& first = BattleState.Create();
  build(first);
  const std::string text = DescribeBattleState(first);
  // This state is not the global one. Its text changes with its own Life below, so the description
  // reads its argument and not BattleState.
  auto second = std::make_unique<TLUMEK_Fight>();
  build(*second);
  EXPECT_EQ(DescribeBattleState(*second), text) << "the same battle, the same text";
  EXPECT_NE(text.find("kind=3 map=21208"), std::string::npos) << text;
  EXPECT_NE(text.find("result=3"), std::string::npos) << text;
  EXPECT_NE(text.find("\nP0 id=4000 kind=0 camp=1"), std::string::npos) << text;
  EXPECT_NE(text.find("\nN2 id=100200041 kind=41"), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << "five header lines, two fighters";
  second->Npcs[2].Life = 29;
  EXPECT_NE(DescribeBattleState(*second), text);
}

}  // namespace
