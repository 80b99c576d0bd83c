// The mud dolls: the placement of each level's dolls, the 6 x 10 hit spot, the intro, the time
// limits and failure times, the finish noted once, and the light spots on the own man's map.
#include "games/action/mud_dolls.h"

#include <algorithm>

#include "games/action/tests/frame_game_fixture.h"
#include "gfx/sprites/frame_pics.h"
#include "world/men/man_manager.h"

namespace {

class MudDollsTest : public FrameGameTest {
 protected:
  using Game = Tmev_FindDirtDollGame;
  // Past the level's intro.
  void PastIntro(Game& game) {
    wb_NowTime = game.levelStart + Game::kIntro;
    Step(1);
    ASSERT_TRUE(game.active);
  }
  // Presses every doll of the current level.
  void FindAll(Game& game) {
    const int32_t dolls = 3 * game.level;
    for (int32_t i = 0; i < dolls; ++i) {
      const Rect hit = game.dolls[size_t(i)].hit;
      Press(hit.left, hit.top);
    }
  }
  // Plays levels 1 to 5 through.
  void ReachLevelSix(Game& game) {
    while (game.level < 6) {
      PastIntro(game);
      FindAll(game);
    }
  }
};

// Level n places 3n dolls with 6 x 10 hit spots at x 92-671, y 25-454; the next level clears
// every record and places its own.
TEST_F(MudDollsTest, EachLevelPlacesThreeDollsMorePerLevel) {
  Game& game = StartGame<Game>(23);
  for (int32_t level = 1; level <= 6; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(game.level, level);
    EXPECT_TRUE(game.intro);
    EXPECT_EQ(game.foundInLevel, 0);
    for (int32_t i = 0; i < Game::kDolls; ++i) {
      const Game::Doll& doll = game.dolls[size_t(i)];
      if (i >= 3 * level) {
        EXPECT_EQ(doll.hit.right, 0) << "an unused record";
        continue;
      }
      EXPECT_FALSE(doll.found);
      EXPECT_GE(doll.hit.left, 92);
      EXPECT_LE(doll.hit.left, 671);
      EXPECT_GE(doll.hit.top, 25);
      EXPECT_LE(doll.hit.top, 454);
      EXPECT_EQ(doll.hit.Width(), 6);
      EXPECT_EQ(doll.hit.Height(), 10);
      EXPECT_LT(game.kinds[size_t(i)], 3);
    }
    if (level < 6) {
      PastIntro(game);
      FindAll(game);
    }
  }
  EXPECT_EQ(game.foundInAll, 45);
  for (uint8_t scene : game.scenes) EXPECT_LT(scene, 18);
}

TEST_F(MudDollsTest, APressFindsOnlyInTheHitSpotAndNotInTheIntro) {
  Game& game = StartGame<Game>(23);
  const Rect hit = game.dolls[0].hit;
  Step(20);
  Press(hit.left, hit.top);
  EXPECT_FALSE(game.dolls[0].found) << "the intro";
  PastIntro(game);
  for (const auto& [dx, dy] : {std::pair{6, 0}, std::pair{0, 10}, std::pair{-1, 0}}) {
    Press(hit.left + dx, hit.top + dy);
    EXPECT_FALSE(game.dolls[0].found) << dx << "," << dy;
  }
  Press(hit.left + 5, hit.top + 9);
  EXPECT_TRUE(game.dolls[0].found);
  EXPECT_EQ(game.dolls[0].hit.right, 0);
  EXPECT_EQ(game.foundInLevel, 1);
}

// The level fails after its limit with 0 and leaves at its failure time.
TEST_F(MudDollsTest, EachLevelEndsAtItsLimit) {
  const struct {
    int32_t level;
    uint32_t limit;
  } cases[] = {{1, 40000}, {2, 40000}, {3, 40000}, {4, 50000}, {5, 60000}, {6, 70000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    Game& game = StartGame<Game>(23);
    while (game.level < c.level) {
      PastIntro(game);
      FindAll(game);
    }
    SetMiniGameResult(9);
    wb_NowTime = game.levelStart + c.limit;
    Step(0);
    EXPECT_TRUE(game.active);
    EXPECT_EQ(MiniGameResult(), 9);
    Step(1);
    EXPECT_FALSE(game.active);
    EXPECT_EQ(MiniGameResult(), 0);
    const Rect hit = game.dolls[0].hit;
    Press(hit.left, hit.top);
    EXPECT_FALSE(game.dolls[0].found) << "a press after the failure finds nothing";
    ExpectLeavesAfter(game.levelStart, c.limit + 5000);
  }
}

// The sixth level found wins with 1; presses afterwards do not postpone the end.
TEST_F(MudDollsTest, TheFinishLeavesFiveSecondsLaterWhateverIsPressed) {
  Game& game = StartGame<Game>(23);
  ReachLevelSix(game);
  PastIntro(game);
  FindAll(game);
  ASSERT_TRUE(game.finished);
  const uint32_t finish = game.finishTime;
  Step(20);
  EXPECT_EQ(MiniGameResult(), 1);
  Frames(4000);
  Press(400, 300);
  EXPECT_EQ(game.finishTime, finish);
  ExpectLeavesAfter(finish, 5000);
}

// The missed dolls' light spots reach the light picture only on the own man's map.
TEST_F(MudDollsTest, LightSpotsOnlyOnTheOwnMansMap) {
  MaskLayerPic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  for (Twb_PlainPic& mask : MaskPics.Create()) {
    mask.SetSize(10, 10);
    std::fill(mask.Pixels, mask.Pixels + 100, uint16_t(100));
  }
  for (const bool ownMap : {false, true}) {
    SCOPED_TRACE(ownMap);
    MaskLayerPic->MakeNeutral();
    std::fill(MaskLayerPic->Pixels, MaskLayerPic->Pixels + kFramePicWidth * kFramePicHeight,
              uint16_t(64));
    scene->mapNumber = uint16_t(OwnManMap() + (ownMap ? 0 : 1));
    Game::AddLightSpot(1, 400, 300);
    EXPECT_EQ(MaskLayerPic->Pixels[300 * kFramePicWidth + 400], ownMap ? 200 : 64);
    EXPECT_EQ(MaskLayerPic->Pixels[300 * kFramePicWidth + 406], 64) << "outside the mask";
  }
}

}  // namespace
