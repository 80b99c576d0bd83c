// The light preview and its demonstration window: the parts each step shows, the pace of the
// steps, a click moving the light, the lower bar of the own role, and where closing returns.
#include "windows/skills/light_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "windows/skills/kf_demo.h"
#include "windows/skills/light_builder.h"
#include "windows/skills/light_form.h"
#include "windows/skills/light_stage.h"
#include "windows/skills/tests/light_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/rules/created_arts.h"

namespace {

// Plays the four lights of a creation on a clock set by hand and checks the parts shown, the pace
// and the pixels drawn. Opening the preview also brings up its demonstration window and switches
// the scene to light editing; closing returns to the builder if there is one and otherwise to the
// mode found on opening. Step measures its interval from an earlier call, so a lone call after
// opening advances nothing. A light has either 6 or 12 frames, and the total of the four sets the
// step interval.
constexpr uint8_t kNone = TTAL_EditLight::kNoPart;

class LightPreviewTest : public LightTest {
 protected:
  // A preview of four lights of 6 frames (light 80 and below) or of 12.
  TTAL_EditLight& Open(std::array<uint8_t, 4> lights = {1, 2, 3, 4}, int32_t partner = 0) {
    TTAL_EditLight& preview = LightEditor.Create();
    preview.Load(kOwnId, partner, lights, "sound7", true);
    return preview;
  }
  // The layers' parts after each of `steps` steps: a frame starts the step watch, the next one
  // `ms` later finds the interval passed.
  static std::vector<std::pair<uint8_t, uint8_t>> Steps(int32_t steps, uint32_t ms) {
    std::vector<std::pair<uint8_t, uint8_t>> shown;
    for (int32_t i = 0; i < steps; ++i) {
      LightEditor->Step();
      wb_NowTime += ms;
      LightEditor->Step();
      shown.emplace_back(LightEditor->partA, LightEditor->partB);
    }
    return shown;
  }
};

TEST_F(LightPreviewTest, ThePartsPlayOneAfterAnotherOnAlternatingLayers) {
  TTAL_EditLight& preview = Open();
  EXPECT_EQ(preview.partEnds, (std::array<int32_t, 4>{6, 12, 18, 24}));
  // Four lights of 6 frames make 24, so a step takes 50 ms.
  const auto shown = Steps(24, 50);
  std::vector<std::pair<uint8_t, uint8_t>> expected;
  // c is the step count: each next part starts on the free layer while the one before still shows,
  // so two parts appear together at 5, 10 and 15.
  for (int32_t c = 0; c <= 4; ++c) expected.emplace_back(0, kNone);
  expected.emplace_back(0, 1);
  for (int32_t c = 6; c <= 9; ++c) expected.emplace_back(kNone, 1);
  expected.emplace_back(2, 1);
  for (int32_t c = 11; c <= 14; ++c) expected.emplace_back(2, kNone);
  expected.emplace_back(2, 3);
  for (int32_t c = 16; c <= 20; ++c) expected.emplace_back(kNone, 3);  // 20 keeps 19's
  for (int32_t c = 21; c <= 23; ++c) expected.emplace_back(kNone, kNone);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(preview.pose, TTAL_EditLight::kEnded);
  preview.Replay();
  Steps(1, 50);
  EXPECT_EQ(preview.pose, TTAL_EditLight::kPlaying);
  EXPECT_EQ(preview.partA, 0);
}

// The own man in front with his two bars (the upper one as long as the bar counter, the lower
// one after his 气), no partner behind, and the light's frame added at the light position.
TEST_F(LightPreviewTest, TheStageDrawsTheLightAndTheOwnBars) {
  constexpr uint16_t kLightColour = 0x0010, kBarColour = 0x0400;
  // The sheet is 350 by 2100, six frames of 350 by 350 one below another, and all four slots use
  // light 1 so that one sheet is enough.
  dir_.Write("pic/KongFu6.mrg", MrgWriter().Add("1001", Solid(350, 2100, kLightColour)).Build());
  dir_.Write("FightPic/FightPic.mrg", MrgWriter().Add("chip2", Solid(834, 20, kBarColour)).Build());
  ManManager.Create(kOwnId).AddOwnMan();
  role->qiMax = 100;
  role->qi = 50;
  Open({1, 1, 1, 1});
  Steps(1, 50);  // the bar counter at 2, layer A showing part 0's first frame
  std::fill_n(FramePic->Pixels, size_t(kFramePicWidth) * kFramePicHeight, uint16_t(0));
  LightEditor->DrawScene();
  // Both bars start at x 555: the upper one is 32 wide and ends at 586, the lower one is 48 wide
  // and ends at 602.
  const struct {
    int32_t x, y;
    uint16_t colour;
  } pixels[] = {
      {200, 50, kLightColour},  {549, 399, kLightColour}, {550, 400, 0},  // the 350 x 350 light
      {555, 283, kBarColour},   {586, 286, kBarColour},   {587, 283, 0},  // upper: 30 + 2
      {555, 290, kBarColour},   {602, 293, kBarColour},   {603, 290, 0},  // lower: 30 + 36 / 2
      {552, 163, 0},            {552, 170, 0},                            // nobody behind
  };
  for (const auto& p : pixels) EXPECT_EQ(ScreenPixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

TEST_F(LightPreviewTest, MoreThan24FramesStepEvery10Ms) {
  // Lights up to 80 have 6 frames and later ones 12, so the first case has 24 frames and the
  // second 6 + 6 + 6 + 12 = 30, over the limit.
  const struct {
    std::array<uint8_t, 4> lights;
    uint32_t stepMs;
  } cases[] = {{{1, 2, 3, 80}, 50}, {{1, 2, 3, 81}, 10}, {{90, 100, 110, 120}, 10}};
  for (const auto& c : cases) {
    TTAL_EditLight& preview = Open(c.lights);
    EXPECT_EQ(preview.StepMs(), c.stepMs);
    preview.Step();
    wb_NowTime += c.stepMs - 1;
    preview.Step();
    EXPECT_EQ(preview.stepCount, 0) << c.stepMs;
    // Reaching the interval exactly is enough, unlike the builder's lights, which need more than
    // 200 ms.
    wb_NowTime += 1;
    preview.Step();
    EXPECT_EQ(preview.stepCount, 1) << c.stepMs;
    LightEditor.Free();
  }
}

TEST_F(LightPreviewTest, AClickOnTheStageCentresTheLight) {
  Open();
  TTAL_KFDemo& demo = *DemoWindow;
  // The light is 350 pixels square, so a taken click puts its corner 175 less each way: 17, 95
  // gives -158, -80. Refused clicks keep the position of the case before, so the order of the
  // cases matters.
  const struct {
    int32_t x, y, button;
    int32_t lightX, lightY;
  } cases[] = {
      {400, 300, platform::kButtonLeft, 225, 125},
      {16, 300, platform::kButtonLeft, 225, 125},   // left of the stage
      {400, 441, platform::kButtonLeft, 225, 125},  // below it
      {400, 300, platform::kButtonRight, 225, 125},
      {17, 95, platform::kButtonLeft, -158, -80},
      {780, 440, platform::kButtonLeft, 605, 265},
  };
  for (const auto& c : cases) {
    LightEditor->stepCount = 7;
    demo.ClickScene(c.x, c.y, c.button);
    EXPECT_EQ(LightEditor->lightX, c.lightX) << c.x << "," << c.y;
    EXPECT_EQ(LightEditor->lightY, c.lightY) << c.x << "," << c.y;
  }
  EXPECT_EQ(LightEditor->stepCount, 0) << "a taken click replays";
}

TEST(LightPreviewBar, TheOwnLowerBarFollowsQi) {
  // The cases fit 36 divided by the whole quotient of qiMax and qi: for 30 of 100 the quotient is
  // 3 and the bar 12, not 10.8. A quotient of 0, as with 150, goes with the full 36.
  const struct {
    int32_t qiMax, qi, length;
  } cases[] = {{100, 100, 36}, {100, 50, 18}, {100, 30, 12},
               {100, 1, 0},    {100, 0, 0},  // no 气: the shortest bar
               {100, 150, 36}};
  for (const auto& c : cases)
    EXPECT_EQ(TTAL_EditLight::OwnBarLength(c.qiMax, c.qi), c.length) << c.qiMax << "/" << c.qi;
}

TEST_F(LightPreviewTest, ClosingReturnsTheCreatorToTheBuilder) {
  SceneCtrl->sceneMode = 1;
  HoldArt(1060, 70);
  Creation().lightChangeArt = 1060;
  StartLightChange();
  LightBar->PreviewClicked();  // empty slots: nothing
  EXPECT_FALSE(LightEditor);
  for (int32_t slot = 1; slot <= 4; ++slot) LightBuilder->chosen[size_t(slot - 1)] = uint8_t(slot);
  LightBar->ChooseSound(0);
  LightBar->PreviewClicked();
  ASSERT_TRUE(LightEditor);
  EXPECT_FALSE(LightBar->Visible);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightEditingMode);
  EXPECT_EQ(LightEditor->soundName, LightBar->soundName);
  // The bar was hidden, not freed, so it can simply be shown again after the preview.
  DemoWindow->CloseClicked();
  EXPECT_FALSE(LightEditor);
  EXPECT_FALSE(DemoWindow);
  EXPECT_EQ(SceneCtrl->sceneMode, kLightBuildingMode);
  EXPECT_TRUE(LightBar->Visible);
}

TEST_F(LightPreviewTest, TheCreationsEndDuringThePreviewReturnsToTheMapMode) {
  SceneCtrl->sceneMode = 1;
  HoldArt(1060, 70);
  Creation().lightChangeArt = 1060;
  StartLightChange();
  Open();
  ASSERT_EQ(SceneCtrl->sceneMode, kLightEditingMode);
  // The preview was opened over light building, so putting back the mode it found would leave that
  // mode without a builder. The mode has to be the one from before the builder, which is 1.
  CloseLightWindows();
  EXPECT_FALSE(LightEditor);
  EXPECT_FALSE(LightBar);
  EXPECT_FALSE(DemoWindow);
  EXPECT_EQ(SceneCtrl->sceneMode, 1) << "not the light building without a builder";
}

TEST_F(LightPreviewTest, ThePartnerCannotCloseAndReturnsToHisScene) {
  SceneCtrl->sceneMode = 0;
  Open({1, 2, 3, 4}, kOwnId);
  // Open loads the own role as creator too; this leaves him the partner alone, so the close button
  // refuses him.
  LightEditor->creatorId = 5000;
  EXPECT_EQ(SceneCtrl->sceneMode, kLightEditingMode);
  DemoWindow->CloseClicked();
  EXPECT_TRUE(LightEditor) << "the partner's close does nothing";
  // Closes without the creator check that CloseClicked makes, since the partner's preview ends by
  // the server's word.
  TTAL_KFDemo::Close();  // the server's result
  EXPECT_FALSE(LightEditor);
  EXPECT_EQ(SceneCtrl->sceneMode, 0);
}

TEST_F(LightPreviewTest, ACreatorWithoutTheBarGetsTheSavedModeBack) {
  SceneCtrl->sceneMode = 1;
  Open();
  DemoWindow->CloseClicked();
  EXPECT_FALSE(LightEditor);
  EXPECT_EQ(SceneCtrl->sceneMode, 1) << "not the empty light editing";
}

TEST_F(LightPreviewTest, TheStageTakesPressesAndKeysWhileTheWindowExists) {
  EXPECT_FALSE(ForwardLightInput(InputTarget::kDemoWindow, {}));
  Open();
  KitInput press{InputKind::kMouseDown, platform::kButtonLeft, 0, 400, 300, 0};
  EXPECT_TRUE(ForwardLightInput(InputTarget::kDemoWindow, press));
  EXPECT_EQ(LightEditor->lightX, 225);
  KitInput key{InputKind::kKeyDown, 0, 0, 0, 0, 37};
  ForwardLightInput(InputTarget::kDemoWindow, key);
  EXPECT_EQ(LightEditor->backgroundX, -250) << "left pans the scenery";
  // More presses than the scenery has room for: panning stops at the limit.
  for (int i = 0; i < 10; ++i) ForwardLightInput(InputTarget::kDemoWindow, key);
  EXPECT_EQ(LightEditor->backgroundX, TTAL_EditLight::kBackgroundMaxX);
}

}  // namespace
