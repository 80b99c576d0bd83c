// The view over the battlefield: key and edge scrolling, following, centring requests, the
// clamp to the field and the shake; the merged fighter list.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/shared_random.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"

namespace {

// Moves the view over a small field and checks where it comes to rest. ViewX and ViewY are offsets
// added to field positions, so they fall as the view goes right or down. CenterView only leaves a
// request in CentreDX and CentreDY; the next ScrollView carries it out, and also handles keys,
// screen edges and following, clamps the view and lets the shake go past that clamp.
// RebuildFighterList copies players and NPCs into Fighters, where FindFighterById looks, so it
// must run before a search.
class BattleViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleScreen.Create();
    state = &BattleState.Create();
    // The clamp keeps the field's right edge at 800 or beyond and its bottom at 565 or beyond, so
    // the lowest ViewX is 800 - 1000 = -200 and the lowest ViewY 565 - 1000 = -435.
    state->FieldWidth = 1000;
    state->FieldHeight = 1000;
    // The pointer rests in the middle of the screen, where it starts no edge scrolling.
    state->MouseX = 400;
    state->MouseY = 300;
  }
  void TearDown() override { FreeAllGlobals(); }

  // Points into the global BattleState and owns nothing; it is invalid once TearDown has freed the
  // globals.
  TLUMEK_Fight* state = nullptr;
};

TEST_F(BattleViewTest, KeysAndEdgesScrollWithinTheField) {
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t viewX, viewY;
    uint8_t left, right, up, down;
    int32_t mouseX, mouseY;
    int32_t frames;
    int32_t expectX, expectY;
  };
  // A key moves the view 60 a frame and an edge 30: up takes -100 to -40, the left edge takes -100
  // to -70. Down from -400 would reach -460 and is clamped to -435. Five frames of the left key
  // would add 300, so the 200 of kinds 4 and 9 is a limit and not a distance covered. Opposite
  // keys cancel out.
  const Case cases[] = {
      {"right key, clamped at the right edge", 1, -150, -100, 0, 1, 0, 0, 400, 300, 1, -200, -100},
      {"the key again: clamped again", 1, -150, -100, 0, 1, 0, 0, 400, 300, 3, -200, -100},
      {"a key wins over the edge", 1, -100, -100, 0, 0, 1, 0, 0, 300, 1, -100, -40},
      {"left edge and bottom edge", 1, -100, -100, 0, 0, 0, 0, 1, 597, 1, -70, -130},
      {"right and top edges", 1, -100, -100, 0, 0, 0, 0, 797, 0, 1, -130, -70},
      {"kinds 4 and 9 go 200 right of the left edge", 4, 0, 0, 1, 0, 0, 0, 400, 300, 5, 200, 0},
      {"kind 9", 9, 0, 0, 1, 0, 0, 0, 400, 300, 5, 200, 0},
      {"other kinds stop at the left edge", 1, 0, 0, 1, 0, 0, 0, 400, 300, 5, 0, 0},
      {"down to 565", 1, 0, -400, 0, 0, 0, 1, 400, 300, 1, 0, -435},
      {"all four keys act in one frame", 1, -100, -100, 1, 1, 1, 1, 400, 300, 1, -100, -100},
  };
  // One state serves all the rows, so every input is written again before the frames run.
  for (const Case& c : cases) {
    state->BattleKind = c.kind;
    state->ViewX = c.viewX;
    state->ViewY = c.viewY;
    state->KeyScrollLeft = c.left;
    state->KeyScrollRight = c.right;
    state->KeyScrollUp = c.up;
    state->KeyScrollDown = c.down;
    state->MouseX = c.mouseX;
    state->MouseY = c.mouseY;
    for (int32_t i = 0; i < c.frames; ++i) state->ScrollView();
    EXPECT_EQ(state->ViewX, c.expectX) << c.what;
    EXPECT_EQ(state->ViewY, c.expectY) << c.what;
  }
}

TEST_F(BattleViewTest, HeldGaugesStopTheScrollingButNotTheFollowing) {
  BattleScreen->GaugesHeld = 1;
  state->ViewX = -100;
  state->KeyScrollRight = 1;
  state->ScrollView();
  EXPECT_EQ(state->ViewX, -100);
  // The right key is still down. Landing on exactly -120 shows that the follow request was added
  // and the key still ignored.
  state->FollowDX = -20;
  state->ScrollView();
  EXPECT_EQ(state->ViewX, -120);
}

// The test looks at the field's bottom before the move: at 1000 - 395 = 605 the whole step of 10
// is taken, even though it ends at 595. From there the next request is refused, but it is used up
// all the same.
TEST_F(BattleViewTest, FollowingDownStopsAtSixHundredThoughTheClampAllowsFiveSixtyFive) {
  state->ViewY = -395;  // the field's bottom at 605
  state->FollowDY = -10;
  state->ScrollView();
  EXPECT_EQ(state->ViewY, -405);
  state->FollowDY = -10;
  state->ScrollView();
  EXPECT_EQ(state->ViewY, -405) << "595 is above 600";
  EXPECT_EQ(state->FollowDY, 0) << "a request lasts one frame";
}

// When the field is smaller than the screen the two clamps disagree, and the right and bottom ones
// win: 800 - 600 = 200 and 565 - 500 = 65.
TEST_F(BattleViewTest, ANarrowFieldIsPushedToTheScreensRightEdge) {
  state->FieldWidth = 600;
  state->FieldHeight = 500;
  state->ScrollView();
  EXPECT_EQ(state->ViewX, 200);
  EXPECT_EQ(state->ViewY, 65);
}

TEST_F(BattleViewTest, CentringBringsTheOwnFighterToTheScreensMiddleAtTheNextFrame) {
  state->FieldWidth = 2000;
  Human& own = state->Players[0];
  own.InUse = 1;
  own.ManId = 4000;
  own.PosX = 600 - 81;  // drawn at screen x 600 with the view at 0
  own.PosY = 300 - 91;
  state->PlayerCount = 1;
  // The drawn point is the position plus 81 and 91. Its distance from 400, 300 becomes the
  // request: 519 + 81 - 400 = 200. ScrollView subtracts it, while a follow request is added.
  state->CenterView(own.PosX, own.PosY);
  EXPECT_EQ(state->CentreDX, 200);
  EXPECT_EQ(state->CentreDY, 0);
  EXPECT_EQ(state->ViewX, 0) << "the view moves at the next scroll";
  state->ScrollView();
  EXPECT_EQ(state->ViewX, -200);
  EXPECT_EQ(state->CentreDX, 0);
  state->ViewX = -1200;  // the field's right edge on the screen's
  // The view counts in the distance: 1719 + 81 - 1200 - 400 = 200. Carrying it out would give
  // -1400, but a field 2000 wide stops at 800 - 2000 = -1200.
  state->CenterView(own.PosX + 1200, own.PosY);
  EXPECT_EQ(state->CentreDX, 200);
  state->ScrollView();
  EXPECT_EQ(state->ViewX, -1200) << "the field ends there";
}

TEST_F(BattleViewTest, TheOwnMercenaryOrTheWatchedPlayerReplaceThePoint) {
  state->BattleKind = 1;
  state->Players[0].ManId = 4000;
  Human& watched = state->Players[2];
  watched.InUse = 1;
  watched.ManId = 7000;
  watched.CellY = 3;
  watched.CellX = 5;
  watched.PosX = 111;
  watched.PosY = 222;
  // The cell's pixels count as screen positions already, so the ViewX of -50 does not enter the
  // first result. The mercenary's position is a field position, and there it does.
  state->CellRecordAt(3, 5).PixelX = 700;
  state->CellRecordAt(3, 5).PixelY = 500;
  state->PlayerCount = 3;
  state->OpponentNumber = 7000;
  state->ViewX = -50;
  state->JoinMode = 6;
  state->CenterView(0, 0);
  EXPECT_EQ(state->CentreDX, 700 - 400) << "the watched player's cell on the screen";
  EXPECT_EQ(state->CentreDY, 500 - 300);
  EXPECT_EQ(state->MouseX, 111);
  EXPECT_EQ(state->MouseY, 222);

  Human& mercenary = state->Npcs[1];
  mercenary.InUse = 1;
  mercenary.NpcKind = Human::kMercenaryKind;
  // The link to the own fighter's id is what makes this mercenary the own one.
  mercenary.LinkId = 4000;
  mercenary.PosX = 300;
  mercenary.PosY = 100;
  state->NpcCount = 2;
  state->JoinMode = 0;
  state->CenterView(0, 0);
  EXPECT_EQ(state->CentreDX, 300 + 81 - 400 - 50) << "watching or not, the mercenary wins";
  EXPECT_EQ(state->CentreDY, 100 + 91 - 300);
}

// Kind 11 passes over the own mercenary, which kind 1 would centre on. Once JoinMode is 6 the
// given point is dropped as well, for half the field's size: 1000 / 2 = 500.
TEST_F(BattleViewTest, AWatcherOfTheFieldKindsSeesTheFieldsMiddle) {
  state->Players[0].ManId = 4000;
  Human& mercenary = state->Npcs[0];
  mercenary.InUse = 1;
  mercenary.NpcKind = Human::kMercenaryKind;
  mercenary.LinkId = 4000;
  state->NpcCount = 1;
  state->ViewX = -100;
  state->BattleKind = 11;
  state->CenterView(5, 5);
  EXPECT_EQ(state->CentreDX, 5 + 81 - 400 - 100) << "not watching: the point as given";
  state->JoinMode = 6;
  state->MouseX = 3;
  state->CenterView(5, 5);
  EXPECT_EQ(state->CentreDX, 500 - 400 - 100);
  EXPECT_EQ(state->CentreDY, 500 - 300);
  EXPECT_EQ(state->MouseX, 400);
  EXPECT_EQ(state->MouseY, 300);
}

// The shake adds -10 to 9 on each axis after the clamp, so -200 can become -210. The fixed seed
// makes the 40 draws the same on every run.
TEST_F(BattleViewTest, TheShakeMovesTheViewBeyondTheClampAndTheAimMarkFollows) {
  SeedSharedRandom(5);
  state->ViewX = -200;
  state->ViewY = -435;
  state->WreckShaking = 1;
  bool beyond = false;
  for (int i = 0; i < 40; ++i) {
    // Put back to the clamp's corner each round, so that every result measures a single shake.
    state->ViewX = -200;
    state->ViewY = -435;
    state->AimY = state->AimX = 250;  // away from the pointer's cell: the aim moves to it
    state->ScrollView();
    EXPECT_GE(state->ViewX, -210);
    EXPECT_LE(state->ViewX, -191);
    EXPECT_GE(state->ViewY, -445);
    EXPECT_LE(state->ViewY, -426);
    beyond = beyond || state->ViewX < -200;
    ASSERT_NE(state->AimY, 250);
    const CellRecord& aimed = state->CellRecordAt(state->AimY, state->AimX);
    // The mark is placed with the view as the shake left it; taking the view from before the shake
    // would set it up to 10 pixels off.
    EXPECT_EQ(state->AimMarkX, aimed.BaseX + state->ViewX + 48);
    EXPECT_EQ(state->AimMarkY, aimed.BaseY + state->ViewY + 16);
  }
  EXPECT_TRUE(beyond) << "the field's edge can show";
  state->WreckShaking = 0;
  state->ViewX = -210;
  state->ScrollView();
  EXPECT_EQ(state->ViewX, -200) << "clamped again once the shake ends";
}

TEST_F(BattleViewTest, TheMergedListHoldsThePlayersThenTheNpcs) {
  for (int32_t i = 0; i < 3; ++i) state->Players[size_t(i)].ManId = 10 + i;
  state->Players[1].InUse = 1;
  for (int32_t i = 0; i < 4; ++i) {
    state->Npcs[size_t(i)].ManId = 100000000 + 100000 * i;
    state->Npcs[size_t(i)].ListIndex = uint8_t(i);
  }
  state->Players[1].Name = "player one";
  // Three players and four NPCs fill entries 0 to 6, so this is the first one the rebuild must
  // leave alone.
  state->Fighters[7].ManId = 99;
  state->PlayerCount = 3;
  state->NpcCount = 4;
  state->RebuildFighterList();
  EXPECT_EQ(state->Fighters[1].Name, "player one");
  EXPECT_EQ(state->Fighters[2].ManId, 12) << "unused records below the count come too";
  EXPECT_EQ(state->Fighters[2].ListKind, 1);
  EXPECT_EQ(state->Fighters[3].ManId, 100000000) << "NPC record 0";
  EXPECT_EQ(state->Fighters[3].ListKind, 2);
  EXPECT_EQ(state->Fighters[6].ManId, 100300000) << "NPC record 3";
  // The index is the NPC's own record number, 3, and not its place in the merged list, 6.
  EXPECT_EQ(state->Fighters[6].ListIndex, 3);
  EXPECT_EQ(state->Fighters[7].ManId, 99) << "entries beyond keep their contents";
  state->Players[1].Name = "changed";
  EXPECT_EQ(state->Fighters[1].Name, "player one") << "a copy until the next rebuild";
}

TEST_F(BattleViewTest, CellBytesPastTheGridNameNoCell) {
  // The shaken view's aim follows a pointer far past the last cell: the aim mark stays.
  state->WreckShaking = 1;
  // Values the mark would not keep if a cell were looked up for it.
  state->AimMarkX = state->AimMarkY = -1;
  state->MouseX = 30000;
  state->ScrollView();
  EXPECT_EQ(state->AimX, 255);
  EXPECT_EQ(state->AimMarkX, -1);
  EXPECT_EQ(state->AimMarkY, -1);
  state->WreckShaking = 0;

  // A watched player standing on such a cell: the point is centred as given.
  Human& watched = state->Players[1];
  watched.InUse = 1;
  watched.ManId = 7000;
  // Rows run from 0 to 250, so 251 is the first that names no cell. CenterView then falls back to
  // its arguments, 519 + 81 - 400 = 200, and leaves the pointer where it was.
  watched.CellY = 251;
  watched.CellX = 4;
  state->PlayerCount = 2;
  state->OpponentNumber = 7000;
  state->JoinMode = 6;
  state->MouseX = 5;
  // The shaken frame above moved the view, and CenterView counts the view in.
  state->ViewX = 0;
  state->ViewY = 0;
  state->CenterView(519, 209);
  EXPECT_EQ(state->CentreDX, 200);
  EXPECT_EQ(state->CentreDY, 0);
  EXPECT_EQ(state->MouseX, 5);
}

// The player count is cut to 250 before the NPCs are appended, which gives 250 + 2 = 252 entries
// and puts NPC 1 at 251. With the raw count there would be 254, and the planted entry 253 would be
// found.
TEST_F(BattleViewTest, ACountPastItsArrayDoesNotStretchTheMergedList) {
  state->PlayerCount = 252;  // a byte count past the 250 records
  state->NpcCount = 2;
  state->Npcs[1].InUse = 1;
  state->Npcs[1].ManId = 100100001;
  state->RebuildFighterList();
  EXPECT_EQ(state->MergedCount(), 252);
  EXPECT_EQ(state->FindFighterById(100100001), 251) << "the NPCs follow the 250 players";
  state->Fighters[253].InUse = 1;
  state->Fighters[253].ManId = 77;  // never written by the rebuild
  EXPECT_EQ(state->FindFighterById(77), -1);
}

}  // namespace
