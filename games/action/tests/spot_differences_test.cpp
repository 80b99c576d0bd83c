/*
 * Drives the find-the-differences game through its scene, with ticks and frames 20 ms apart on a
 * shared clock and clicks in screen points. Playing() takes a game past its waiting state into the
 * first level; the tests then click, step and read the game's own fields. Finds and wrong clicks
 * are checked right after the click, while a new level, a drawn mark or the end is checked after a
 * further Step. Picture sizes are filled in by hand, because clicks and hint positions are
 * measured against them.
 */
#include "games/action/spot_differences.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/action/tests/action_game_fixture.h"
#include "gfx/wb_pic.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Must stay above the 2-point inset ClickEntry uses; half of it is the centre offset the hint test
// expects.
constexpr int32_t kFacePatch = 10;

class SpotDifferencesTest : public ActionGameTest {
 protected:
  TZamet_FindError& StartFinding() {
    TZamet_FindError* game = Start<TZamet_FindError>(32);
    Sent();
    return *game;
  }
  // The host's tick and frame 20 ms on; the pictures the content would give get their sizes.
  void Step(TZamet_FindError& game) {
    wb_NowTime += 20;
    scene->RunMiniGame();
    // A tick can end the game, after which the reference must not be relied on.
    if (!Running()) return;
    Size(game.pictureFace.get(), 286, 380);
    Size(game.token.get(), 30, 30);
    // Repeated on each step, since a tick may have set up a new level with new patches.
    for (TZamet_FindError::Entry& entry : game.entries)
      Size(entry.patch.get(), kFacePatch, kFacePatch);
    scene->DrawMiniGame();
  }
  static void Size(Twb_Mem8bit* picture, int32_t w, int32_t h) {
    if (!picture) return;
    picture->Width = w;
    picture->Height = h;
  }
  void Click(int32_t x, int32_t y) { scene->MiniGameMouseDown(0, 0, x, y); }
  // A click inside the patch of the level's entry i.
  void ClickEntry(const TZamet_FindError& game, size_t i) {
    int32_t x = 0, y = 0;
    TZamet_FindError::SpotCorner(game.picture, game.entries[i].spot, x, y);
    // SpotCorner answers in play-area points: 74 and 4 shift them to screen points, and 2 more
    // lands inside the patch.
    Click(x + 74 + 2, y + 4 + 2);
  }
  // Started and playing, the first level set up.
  TZamet_FindError& Playing() {
    TZamet_FindError& game = StartFinding();
    Step(game);
    // The first click only starts the game; the Step after it gives the level's patches their
    // sizes, which ClickEntry needs.
    Click(400, 300);
    Step(game);
    return game;
  }
  int CountSent(const std::string& prefix) {
    int n = 0;
    for (const std::string& m : Sent()) n += m.rfind(prefix, 0) == 0;
    return n;
  }
};

TEST_F(SpotDifferencesTest, FiveLevelsOfThreeToElevenDifferencesOnFiveDifferentPictures) {
  TZamet_FindError& game = Playing();
  EXPECT_EQ(game.state, TZamet_FindError::kPlaying);
  std::set<int32_t> pictures;
  for (const int32_t n : {3, 5, 7, 9, 11}) {
    ASSERT_EQ(game.count, n);
    ASSERT_EQ(game.entries.size(), size_t(n));
    EXPECT_EQ(game.remaining, n);
    pictures.insert(game.picture);
    std::set<int32_t> spots;
    for (const auto& entry : game.entries) spots.insert(entry.spot);
    EXPECT_EQ(spots.size(), size_t(n)) << "no spot twice in a level";
    // Each entry is clicked once, so the 4 chances left at the end show that no find was counted
    // as wrong.
    for (size_t i = 0; i < game.entries.size(); ++i) ClickEntry(game, i);
    EXPECT_EQ(game.remaining, 0);
    Step(game);
  }
  EXPECT_EQ(pictures.size(), 5u) << "no picture twice";
  EXPECT_EQ(game.state, TZamet_FindError::kWon);
  EXPECT_EQ(game.chances, 4);
  EXPECT_EQ(scene->miniGameResult, 1);
}

TEST_F(SpotDifferencesTest, PatchEntriesNameThePictureAndTheSpotInTwoDigits) {
  struct Case {
    int32_t picture, spot;
    const char* name;
  };
  // Both numbers count from 0 here and from 1 in the name, and only the spot is padded: picture 2,
  // spot 4 gives 3 and 05.
  const Case cases[] = {{2, 4, "G305"}, {11, 13, "G1214"}, {0, 0, "G101"}, {14, 19, "G1520"}};
  for (const Case& c : cases) EXPECT_EQ(TZamet_FindError::PatchName(c.picture, c.spot), c.name);
}

TEST_F(SpotDifferencesTest, AFoundPatchClickedAgainIsNeitherAFindNorAWrongClick) {
  TZamet_FindError& game = Playing();
  ClickEntry(game, 0);
  EXPECT_EQ(game.remaining, 2);
  ClickEntry(game, 0);
  EXPECT_EQ(game.remaining, 2);
  EXPECT_EQ(game.chances, 4);
  // -1 means no wrong click has left a mark yet.
  EXPECT_EQ(game.lastMark, -1);
  EXPECT_EQ(game.found, std::vector<int32_t>{game.entries[0].spot});
}

TEST_F(SpotDifferencesTest, TheFifthWrongClickFailsWithItsMarkDrawnAndEndsThreeSecondsLater) {
  TZamet_FindError& game = Playing();
  // The right picture's bottom-left corner: no spot lies there.
  for (int i = 0; i < 4; ++i) Click(416, 430);
  EXPECT_EQ(game.state, TZamet_FindError::kPlaying);
  EXPECT_EQ(game.chances, 0);
  // Four wrong clicks take chances from 4 to 0 with the game still on; the fifth takes it to -1
  // and fails. Marks count from 0, so the fifth is mark 4.
  Click(416, 430);
  EXPECT_EQ(game.state, TZamet_FindError::kFailed);
  EXPECT_EQ(game.lastMark, 4);
  Click(416, 430);  // before the frame that marks the game over
  EXPECT_EQ(game.chances, -1) << "a failed game counts no more clicks";
  Step(game);
  EXPECT_EQ(game.marks[4].counter, 1) << "the fifth mark is drawn";
  EXPECT_TRUE(game.over);
  EXPECT_EQ(scene->miniGameResult, 0);
  Click(416, 430);
  EXPECT_EQ(game.lastMark, 4) << "clicks do nothing once over";
  const uint32_t decided = wb_NowTime;
  // At exactly 3000 ms the game must still run; the step to 3020 ends it.
  while (wb_NowTime - decided <= 3000) {
    ASSERT_TRUE(Running());
    Step(game);
  }
  EXPECT_FALSE(Running());
  EXPECT_EQ(CountSent("8A 13"), 1);
}

TEST_F(SpotDifferencesTest, OnlyTheRightPictureAndTheTokenColumnTakeClicks) {
  TZamet_FindError& game = Playing();
  // The left picture, a point right of the right picture, and the first x past the token column,
  // which spans 88 to 117.
  for (const auto& [x, y] : {std::pair{200, 200}, std::pair{700, 200}, std::pair{118, 319}}) {
    Click(x, y);
    EXPECT_EQ(game.chances, 4) << x << "," << y;
    EXPECT_EQ(game.tokens, 2) << x << "," << y;
  }
  Click(88, 319 + 30 * 3 - 1);  // the token column is as tall as the tokens left
  EXPECT_EQ(game.tokens, 1);
  Click(88, 319 + 30 * 2);
  EXPECT_EQ(game.tokens, 1);
  Click(88, 319);
  Click(88, 319);
  // The column is 30 * (tokens + 1) high, so a count of 2 allows three hints and -1 leaves no
  // height to click.
  EXPECT_EQ(game.tokens, -1);
  Click(88, 319);
  EXPECT_EQ(game.tokens, -1) << "no token left: the column has no height";
  EXPECT_EQ(game.hintTime, wb_NowTime);
}

TEST_F(SpotDifferencesTest, AHintCentresItsMarkOnAPatchStillToFindAndDoesNothingOnceAllAreFound) {
  TZamet_FindError& game = Playing();
  ClickEntry(game, 0);
  ClickEntry(game, 1);
  ASSERT_EQ(game.remaining, 1);
  int32_t x = 0, y = 0;
  TZamet_FindError::SpotCorner(game.picture, game.entries[2].spot, x, y);
  game.UseHint();  // the mark has no pixels here: its corner is the patch's centre
  EXPECT_EQ(game.hintX, x + kFacePatch / 2) << "the only patch still to find";
  EXPECT_EQ(game.hintY, y + kFacePatch / 2);
  EXPECT_EQ(game.tokens, 1);
  ClickEntry(game, 2);
  ASSERT_EQ(game.remaining, 0);
  game.UseHint();
  EXPECT_EQ(game.tokens, 1) << "nothing left to find: no token spent";
}

TEST_F(SpotDifferencesTest, TheClockRunsNinetyNineSecondsFromTheFirstClick) {
  TZamet_FindError& game = StartFinding();
  for (int i = 0; i < 100; ++i) Step(game);
  EXPECT_EQ(game.state, TZamet_FindError::kWaiting) << "the clock waits for the first click";
  Click(400, 300);
  const uint32_t first = wb_NowTime;
  Step(game);
  EXPECT_EQ(game.secondsLeft, 99);
  while (wb_NowTime - first < 98980) Step(game);
  // 98980 ms is 98 whole seconds, so 99 - 98 leaves 1; the next step reaches 99000 ms and leaves
  // 0.
  EXPECT_EQ(game.state, TZamet_FindError::kPlaying);
  EXPECT_EQ(game.secondsLeft, 1);
  Step(game);
  EXPECT_EQ(game.state, TZamet_FindError::kTimeOver);
  EXPECT_EQ(game.secondsLeft, 0);
  EXPECT_EQ(scene->miniGameResult, 0);
}

}  // namespace
