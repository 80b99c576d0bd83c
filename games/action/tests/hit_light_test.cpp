// The acupoint game: its stage sizes by game number and held items, the lighting, the judging
// of clicks in order, the stages and the end 4000 ms after the outcome.
#include "games/action/hit_light.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "games/action/tests/action_game_fixture.h"

namespace {

class HitLightTest : public ActionGameTest {
 protected:
  // Lights the stage's points (one a second) until the input phase starts.
  void LightStage(THitLight& game) {
    // Each point needs more than 1000 ms, hence 1001, and the input phase one more such wait: a
    // stage of three takes four draws.
    while (!game.inputPhase) {
      wb_NowTime += 1001;
      game.Draw();
    }
  }
  // A left press on the acupoint's middle, then a tick.
  void ClickPoint(THitLight& game, int32_t index) {
    ClickAt(game, game.points[size_t(index)].x + 9, game.points[size_t(index)].y + 9);
  }
  void ClickAt(THitLight& game, int32_t paX, int32_t paY) {
    // The caller gives play-area coordinates and the game expects screen ones, so the area's
    // offset of (74, 4) is added. The press is only stored; the Tick() below judges it.
    game.MouseDown(0, 0, paX + 74, paY + 4);
    wb_NowTime += 20;
    game.Tick(0, 0);
  }
  // Hits every point of the stage in order and lets the stage close and the next one start.
  void PassStage(THitLight& game) {
    LightStage(game);
    // Loops over a copy, because the game owns chosen and picks new points for the next stage.
    for (const int32_t index : std::vector<int32_t>(game.chosen)) ClickPoint(game, index);
    game.Draw();
    // The closing wait and then the pause before the next stage must each be passed by at least 1
    // ms, with a draw and a tick between them. Skipping one leaves the game in the old stage.
    wb_NowTime += 2501;
    game.Draw();
    game.Tick(0, 0);
    wb_NowTime += 1001;
    game.Draw();
  }
  // An acupoint that is not among the chosen ones.
  static int32_t UnchosenPoint(const THitLight& game) {
    // Gives the lowest free index, which exists as long as fewer points are chosen than there are
    // acupoints.
    const std::set<int32_t> chosen(game.chosen.begin(), game.chosen.end());
    int32_t index = 0;
    while (chosen.count(index)) ++index;
    return index;
  }
};

// In game 18 the held item sets the size, and the largest one counts whatever its place in the
// bag: 50658 before 50657 gives 7, and 50659 after 50657 gives 9. There the final size equals the
// first, so only one stage is played.
TEST_F(HitLightTest, StageSizesFollowTheGameAndTheHeldItems) {
  const struct {
    int32_t game;
    std::vector<uint16_t> items;
    uint16_t stageSize;
    uint8_t finalSize, level;
  } cases[] = {
      {2, {}, 3, 11, 0},
      {46, {}, 3, 7, 0},
      {18, {}, 3, 3, 3},
      {18, {50657}, 5, 5, 5},
      {18, {50658, 50657}, 7, 7, 7},
      {18, {50657, 50659}, 9, 9, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    // Clears the bag so that items of the case before do not raise the size of this one.
    role->bags[3] = {};
    for (size_t i = 0; i < c.items.size(); ++i) HoldItem(int32_t(i), c.items[i]);
    THitLight* game = Start<THitLight>(c.game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->stageSize, c.stageSize);
    EXPECT_EQ(game->finalSize, c.finalSize);
    EXPECT_EQ(game->level, c.level);
    const std::set<int32_t> distinct(game->chosen.begin(), game->chosen.end());
    // The set drops repeats, so a full count shows that no point was chosen twice; its last
    // element is the highest index.
    EXPECT_EQ(distinct.size(), size_t(c.stageSize));
    EXPECT_LT(*distinct.rbegin(), THitLight::kAcupoints);
    scene->AbortMiniGame();
  }
}

TEST_F(HitLightTest, PointsLightOneASecondAndInputStartsASecondAfterTheLast) {
  THitLight* game = Start<THitLight>(2);
  ASSERT_NE(game, nullptr);
  for (uint16_t lit = 1; lit <= 3; ++lit) {
    // At exactly 1000 ms no further point lights; the extra millisecond below does it.
    wb_NowTime += 1000;
    game->Draw();
    EXPECT_EQ(game->litCount, lit - 1);
    wb_NowTime += 1;
    game->Draw();
    EXPECT_EQ(game->litCount, lit);
    EXPECT_FALSE(game->inputPhase);
    // Only the points lit so far animate.
    for (size_t i = 0; i < 3; ++i) {
      // The point just lit is still on frame 0 and starts moving with the next draw. With two lit,
      // the first animates, the second waits and the third is dark.
      EXPECT_EQ(game->points[size_t(game->chosen[i])].frame > 0, i + 1 < lit) << i;
    }
  }
  wb_NowTime += 1001;
  game->Draw();
  EXPECT_TRUE(game->inputPhase);
}

TEST_F(HitLightTest, ClicksBetweenOrOnHitPointsChangeNothing) {
  THitLight* game = Start<THitLight>(2);
  ASSERT_NE(game, nullptr);
  LightStage(*game);
  ClickAt(*game, 20, 20);  // no acupoint there
  EXPECT_FALSE(game->failed);
  EXPECT_TRUE(game->hits.empty());
  ClickPoint(*game, game->chosen[0]);
  ASSERT_EQ(game->hits.size(), 1u);
  EXPECT_FALSE(game->clickPending);
  // The second point is due by now, so a repeat of the first would count as out of order if it
  // were judged.
  ClickPoint(*game, game->chosen[0]);  // hit already: dropped
  EXPECT_FALSE(game->failed);
  EXPECT_EQ(game->hits.size(), 1u);
  EXPECT_EQ(game->nextIndex, 1);
  EXPECT_FALSE(game->clickPending);
}

TEST_F(HitLightTest, AClickOnThePlayAreasEdgeIsJudged) {
  // Column 0 and row 0 of the play area are places like any other.
  const struct {
    int32_t x, y;
  } cases[] = {{0, 100}, {100, 0}, {0, 0}};
  for (const auto& c : cases) {
    THitLight* game = Start<THitLight>(2);
    ASSERT_NE(game, nullptr);
    LightStage(*game);
    // The due point is moved to the edge through a reference, and the click lands on its top-left
    // corner. A coordinate of 0 must therefore not be taken to mean that there is no click.
    THitLight::Acupoint& due = game->points[size_t(game->chosen[0])];
    due.x = c.x;
    due.y = c.y;
    ClickAt(*game, c.x, c.y);
    EXPECT_EQ(game->hits.size(), 1u) << c.x << "," << c.y;
    EXPECT_FALSE(game->failed);
    scene->AbortMiniGame();
  }
}

TEST_F(HitLightTest, ClicksBeforeTheInputPhaseAreNotJudged) {
  THitLight* game = Start<THitLight>(2);
  ASSERT_NE(game, nullptr);
  // An unchosen point would fail the stage at once if this click were judged, now or later.
  ClickPoint(*game, UnchosenPoint(*game));
  EXPECT_FALSE(game->failed);
  LightStage(*game);  // the input phase drops the pending click
  game->Tick(0, 0);
  EXPECT_FALSE(game->failed);
}

TEST_F(HitLightTest, OutOfOrderFailsAndGame2EndsWith1After4000Ms) {
  THitLight* game = Start<THitLight>(2);
  ASSERT_NE(game, nullptr);
  LightStage(*game);
  const int32_t second = game->chosen[1];
  ClickPoint(*game, second);
  EXPECT_TRUE(game->failed);
  EXPECT_TRUE(game->stageClosed);
  EXPECT_EQ(game->wrongX, game->points[size_t(second)].x);
  EXPECT_EQ(game->wrongY, game->points[size_t(second)].y);
  EXPECT_EQ(game->nextIndex, 0);  // the order numbers show the first point was due
  // A failed stage gives its size less two, here 3 - 2 = 1.
  EXPECT_EQ(scene->miniGameResult, 1);
  // The tick inside ClickPoint() judged the press at this very time, so the 4000 ms wait runs from
  // here; at exactly 4000 the game is still there.
  const uint32_t failedAt = wb_NowTime;
  game->Draw();
  wb_NowTime = failedAt + 4000;
  game->Tick(0, 0);
  EXPECT_TRUE(Running());
  // Discards earlier requests, leaving only those sent by the end itself.
  Sent();
  wb_NowTime = failedAt + 4001;
  game->Tick(0, 0);
  EXPECT_FALSE(Running());
  EXPECT_EQ(scene->miniGameResult, 1);
  // The host reports training kind 1 with 0: [110], a 4-byte sequence, 01, 00, a check byte.
  const std::vector<std::string> sent = Sent();
  const auto training = std::find_if(sent.begin(), sent.end(),
                                     [](const std::string& m) { return m.rfind("6E ", 0) == 0; });
  ASSERT_NE(training, sent.end());
  // Each byte is written as two digits and a space. The leading 6E takes 3 characters and the
  // 4-byte sequence 12, so the kind and value start at 15 and fill 5.
  EXPECT_EQ(training->substr(15, 5), "01 00") << *training;
}

TEST_F(HitLightTest, FailingALaterStageGivesTheStageSizeLessTwo) {
  THitLight* game = Start<THitLight>(2);
  ASSERT_NE(game, nullptr);
  PassStage(*game);
  // Stages grow by two points, so failing this one gives 5 - 2 = 3.
  EXPECT_EQ(game->stageSize, 5);
  EXPECT_FALSE(game->inputPhase);
  EXPECT_TRUE(game->hits.empty());
  LightStage(*game);
  ClickPoint(*game, UnchosenPoint(*game));
  EXPECT_TRUE(game->failed);
  EXPECT_EQ(scene->miniGameResult, 3);
}

TEST_F(HitLightTest, Game46WinsWith7AfterThreeStages) {
  THitLight* game = Start<THitLight>(46);
  ASSERT_NE(game, nullptr);
  // Two passed stages lead from 3 over 5 to 7, the final size of game 46.
  PassStage(*game);
  PassStage(*game);
  EXPECT_EQ(game->stageSize, 7);
  LightStage(*game);
  for (const int32_t index : std::vector<int32_t>(game->chosen)) ClickPoint(*game, index);
  // The ticks only collect the hits; the draw that follows finds the stage complete and sets the
  // success and the result.
  EXPECT_FALSE(game->succeeded);
  game->Draw();
  EXPECT_TRUE(game->succeeded);
  EXPECT_EQ(scene->miniGameResult, 7);
  wb_NowTime += 4001;
  game->Tick(0, 0);
  EXPECT_FALSE(Running());
}

TEST_F(HitLightTest, AWrongPointInTheLevelGameGives0AndItsOnlyStageWins1) {
  HoldItem(0, 50657);
  THitLight* game = Start<THitLight>(18);
  ASSERT_NE(game, nullptr);
  LightStage(*game);
  for (const int32_t index : std::vector<int32_t>(game->chosen)) ClickPoint(*game, index);
  game->Draw();
  EXPECT_TRUE(game->succeeded);
  // The level game reports plain 1 or 0 and not the stage size, which is 5 with this item.
  EXPECT_EQ(scene->miniGameResult, 1);
  scene->AbortMiniGame();

  game = Start<THitLight>(18);
  ASSERT_NE(game, nullptr);
  LightStage(*game);
  ClickPoint(*game, UnchosenPoint(*game));
  EXPECT_TRUE(game->failed);
  EXPECT_EQ(scene->miniGameResult, 0);
}

TEST_F(HitLightTest, DigitCellsByRow) {
  // Cells are 18 pixels square and both arguments count from 1: digit 3 starts at (3 - 1) * 18 =
  // 36 and digit 11 at 180, while row 2 starts at 18.
  const Rect plain = THitLight::DigitRect(1, 3), lit = THitLight::DigitRect(2, 11);
  EXPECT_EQ(plain.left, 36);
  EXPECT_EQ(plain.top, 0);
  EXPECT_EQ(plain.right, 54);
  EXPECT_EQ(plain.bottom, 18);
  EXPECT_EQ(lit.left, 180);
  EXPECT_EQ(lit.top, 18);
  EXPECT_EQ(lit.right, 198);
  EXPECT_EQ(lit.bottom, 36);
}

}  // namespace
