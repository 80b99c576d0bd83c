// The joint-attack light: the frames each type shows and for how long, where it ends and is
// freed, a light started again, the skill shows aiming it and the scene drawing it in battle.
#include "world/skills/cooperate_light.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "world/scene/scene_ctrl.h"
#include "world/skills/tests/effect_fixture.h"

namespace {

// Steps the global CooperateLight through its start functions and its drawing, and reads the frame
// shown off the screen, where a strip's frame n lights one pixel n columns right of the light's
// corner. Time moves only when a test's drawing adds kFrameMs to wb_NowTime after the draw. The
// drawing itself frees the light after its last frame, so the loops ask for the light before each
// step and stop when it is gone. Both picture archives are written in SetUp, ahead of a start that
// loads from them.
class CooperateLightTest : public SkillEffectTest {
 protected:
  void SetUp() override {
    SkillEffectTest::SetUp();
    // Frame n has its pixel in row n * 180, so the strip ends with row 2880, the top row of frame
    // 16. The other archive holds the 8 frames of the joint light.
    WriteArchive("pic/KongFu6.mrg", MrgWriter().Add("383", FrameStrip(17, 180)));
    WriteArchive("pic/KongFu7.mrg", MrgWriter().Add("399", FrameStrip(8, 80)));
  }

  // One frame of the scene's light drawing on a cleared screen: the frame shown at the light's
  // place (-1 when no light is left), then the clock moves on by a frame.
  static int32_t DrawFrame() {
    ClearScreen();
    // Read before the draw, because the draw may free the light and its place would be gone. With
    // no light the corner does not matter: nothing is lit and the result is -1.
    const ScreenPoint corner =
        CooperateLight ? ScreenPoint{CooperateLight->x, CooperateLight->y} : ScreenPoint{0, 0};
    DrawCooperateLight();
    wb_NowTime += kFrameMs;
    return ShownFrame(corner);
  }
  // The frames drawn until the light is freed or `limit` frames have passed.
  static std::vector<int32_t> DrawnFrames(int limit) {
    std::vector<int32_t> frames;
    for (int i = 0; i < limit && CooperateLight; ++i) frames.push_back(DrawFrame());
    return frames;
  }
  // Both ends are included: Count(0, 16) has 17 numbers.
  static std::vector<int32_t> Count(int32_t from, int32_t to) {
    std::vector<int32_t> numbers;
    for (int32_t n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
  }
};

TEST_F(CooperateLightTest, AStrikeShowsSeventeenFramesOfFiftyMillisecondsAtLeastAndIsFreed) {
  StartMessageLight();
  ASSERT_TRUE(CooperateLight);
  EXPECT_TRUE(CooperateLight->playing);
  EXPECT_EQ(CooperateLight->type, LightType::kStrike);
  std::map<int32_t, uint32_t> firstShown;
  std::vector<int32_t> frames;
  for (int i = 0; i < 200 && CooperateLight; ++i) {
    const uint32_t now = wb_NowTime;
    const int32_t frame = DrawFrame();
    frames.push_back(frame);
    // emplace keeps the time already stored for a frame, so the map holds the first moment of each
    // frame however often it is drawn.
    firstShown.emplace(frame, now);
    if (i == 5) {
      // The same picture address after the second start shows that no new strip was loaded.
      const Twb_Mem8bit* picture = CooperateLight->picture.get();
      StartMessageLight();
      EXPECT_EQ(CooperateLight->picture.get(), picture) << "a shown light is not started again";
    }
  }
  EXPECT_FALSE(CooperateLight) << "freed after its last frame";
  EXPECT_EQ(Distinct(frames), Count(0, 16)) << "drawn at (0, 0) before a show aims it";
  // The first moments of two neighbouring frames are compared; the clock moves in steps of
  // kFrameMs, so a frame may last longer than 50 ms but not less.
  for (int32_t n = 1; n <= 16; ++n) EXPECT_GE(firstShown[n] - firstShown[n - 1], 50u) << n;
}

TEST_F(CooperateLightTest, AJointLightStartedAgainGoesOnFromItsFrameAtTheNewPlaceAndEndsAtEight) {
  StartFighterLight(300, 400);
  ASSERT_TRUE(CooperateLight);
  EXPECT_EQ(CooperateLight->type, LightType::kJoint);
  // The corner lies 40 left of the given point and 100 above it: 300 - 40 = 260 and 400 - 100 =
  // 300.
  EXPECT_EQ((ScreenPoint{CooperateLight->x, CooperateLight->y}), (ScreenPoint{260, 300}));
  std::vector<int32_t> frames;
  while (CooperateLight && CooperateLight->frame < 3) frames.push_back(DrawFrame());
  // Unlike the strike, a joint light already shown takes the new place, 500 - 40 = 460 and 450 -
  // 100 = 350, while its frame stays at 3.
  StartFighterLight(500, 450);
  EXPECT_EQ(CooperateLight->frame, 3);
  EXPECT_EQ((ScreenPoint{CooperateLight->x, CooperateLight->y}), (ScreenPoint{460, 350}));
  for (int32_t frame : DrawnFrames(100)) frames.push_back(frame);
  EXPECT_FALSE(CooperateLight);
  EXPECT_EQ(Distinct(frames), Count(0, 7));
}

TEST_F(CooperateLightTest, ALoopingLightComesBackToItsFirstFrameAndNeverEnds) {
  CooperateLight.Create().Start(LightType::kLoop);
  // The limit of 300 ends the drawing here, since a looping light is not freed.
  const std::vector<int32_t> frames = Distinct(DrawnFrames(300));
  ASSERT_TRUE(CooperateLight);
  EXPECT_TRUE(CooperateLight->playing);
  ASSERT_GE(frames.size(), 35u);
  // Two full rounds of 17 frames and the first frame of a third make the 35 compared.
  EXPECT_EQ(std::vector<int32_t>(frames.begin(), frames.begin() + 35), [&] {
    std::vector<int32_t> twice = Count(0, 16);
    for (int32_t n : Count(0, 16)) twice.push_back(n);
    twice.push_back(0);
    return twice;
  }());
}

// A start over a running light keeps the frame number. The strike has reached frame 10, the joint
// light has only the frames 0 to 7, so the next draw shows nothing and frees the light.
TEST_F(CooperateLightTest, AStrikePastTheJointLightsLastFrameStartedAsAJointLightEndsAtOnce) {
  StartMessageLight();
  while (CooperateLight->frame < 10) DrawFrame();
  StartFighterLight(300, 400);
  EXPECT_EQ(DrawFrame(), -1) << "frame 10 lies outside the joint light's strip";
  EXPECT_FALSE(CooperateLight);
}

TEST_F(CooperateLightTest, WithoutItsStripTheLightDrawsNothingYetPlaysOutItsFrames) {
  // Replaces the archive from SetUp with one that lacks the entry, before the start that would
  // load it.
  WriteArchive("pic/KongFu7.mrg", MrgWriter());
  StartFighterLight(300, 400);
  ASSERT_TRUE(CooperateLight);
  EXPECT_FALSE(CooperateLight->picture->Pixels);
  const std::vector<int32_t> frames = DrawnFrames(100);
  EXPECT_FALSE(CooperateLight);
  // Each draw gave -1, yet the frames were counted and the light was freed as usual.
  EXPECT_EQ(Distinct(frames), std::vector<int32_t>{-1});
}

TEST_F(CooperateLightTest, TheSkillShowsAimOnlyAPlayingLight) {
  AimPlayingLight(5, 6);
  EXPECT_FALSE(CooperateLight) << "aiming makes no light";
  TTAL_CooperateLight& light = CooperateLight.Create();
  AimPlayingLight(5, 6);
  EXPECT_EQ((ScreenPoint{light.x, light.y}), (ScreenPoint{0, 0})) << "not playing yet";
  light.Start(LightType::kStrike);
  AimPlayingLight(5, 6);
  EXPECT_EQ(DrawFrame(), 0);
  // Frame 0 has its pixel in column 0, so the lit point is the aimed corner itself.
  EXPECT_EQ(LitPoints(), (std::vector<ScreenPoint>{{5, 6}}));
}

TEST_F(CooperateLightTest, TheSceneDrawsTheLightOverTheBattleOnly) {
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  StartFighterLight(140, 150);
  const struct {
    uint8_t mode;
    std::vector<ScreenPoint> lit;
  } rows[] = {{2, {{100, 50}}}, {3, {}}, {0, {}}};
  for (const auto& row : rows) {
    scene.sceneMode = row.mode;
    ClearScreen();
    scene.Draw();
    // Only pixels of the strip's colour are counted, so other colours the scene may draw do not
    // matter. The light's corner is (140 - 40, 150 - 100), which is (100, 50).
    EXPECT_EQ(PointsOf(kDot), row.lit) << int(row.mode);
  }
  EXPECT_EQ(CooperateLight->frame, 0) << "only the battle's drawing steps it";
}

}  // namespace
