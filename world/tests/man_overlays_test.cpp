/*
 * Tests what is shown over or instead of a man's figure: the disguise model, the timed effects and
 * the show held in kongFuShow. The clock moves only when a test moves it, so each frame step can
 * be counted. Effect sheets are filled with one colour for each slot, and reading a pixel of the
 * frame picture then tells which slot was drawn there.
 */
#include "world/man_overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/frame_pics.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/man.h"
#include "world/man_manager.h"
#include "world/scene_ctrl.h"

namespace {

class ManOverlaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateFramePictures();
    SceneCtrl.Create().sceneMode = 1;
    ManManager.Create(1).AddOwnMan();
    man = GetOwnMan();
    man->SetX(400);
    man->SetY(300);
    wb_NowTime = 50000;
  }
  void TearDown() override {
    // Runs before the fixture's members are destroyed, so the sheets' pointers into `pictures`
    // stay valid while the manager is freed.
    FreeAllGlobals();
    wb_NowTime = 0;
  }
  // A sheet of kind `slot` (1-7) whose frames are filled with its own colour.
  void Sheet(size_t slot, uint8_t frames, int32_t frameMs) {
    auto& picture = pictures.emplace_back(std::make_unique<Twb_PlainPic>());
    picture->SetSize(10, 10 * frames);
    std::fill_n(picture->Pixels, 10 * 10 * frames, uint16_t(0x0100 * slot));
    // The manager gets a bare pointer and the fixture keeps the picture. Slots count from 1, the
    // array from 0.
    ManManager->effectSheets[slot - 1] = {picture.get(), frames, 0, 10, 10, frameMs};
  }
  // The colour drawn at the centre of the frame of a slot 1 effect.
  uint16_t PixelAt(int32_t x, int32_t y) const { return FramePic->Pixels[size_t(y) * 800 + x]; }

  Twb_Man* man = nullptr;
  std::vector<std::unique_ptr<Twb_PlainPic>> pictures;
};

TEST_F(ManOverlaysTest, ABlinkingDisguiseShowsItsNextModelForOneFrameAboutEvery200Ms) {
  man->fixedFigure = 41107;
  man->disguiseClock = wb_NowTime;
  std::vector<int32_t> shown;
  // 25 steps of 20 ms make 500 ms, room for two blinks but not three. Index 10 is the eleventh
  // step, 11 x 20 = 220 ms.
  for (int step = 0; step < 25; ++step) {
    wb_NowTime += 20;
    shown.push_back(DisguiseModelNow(*man, 7));
  }
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 41108), 2);
  EXPECT_EQ(shown[10], 41108) << "220 ms after the clock";
  EXPECT_EQ(shown[11], 41107);
  // This figure has no second model to blink to. Below, 0 means that no disguise is shown: when
  // the man walks, and for figure 500, which is not a disguise.
  man->fixedFigure = 41120;
  EXPECT_EQ(DisguiseModelNow(*man, 7), 41120);
  EXPECT_EQ(DisguiseModelNow(*man, 1), 0) << "walking shows his own figure";
  man->fixedFigure = 500;
  EXPECT_EQ(DisguiseModelNow(*man, 8), 0);
}

TEST_F(ManOverlaysTest, SlotOneIsDrawnAndEndsTheDrawingAtTheFirstMiddleSlot) {
  for (size_t slot : {1, 3, 7}) {
    Sheet(slot, 2, 100);
    man->timedEffects[slot - 1].active = 1;
  }
  std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
  DrawManEffects(*man, 0, 0);
  // Slot 1 at (400 - 5, 300 - 5 - 54); slot 3 would be 18 higher, slot 7 where slot 1 is.
  EXPECT_EQ(PixelAt(400, 246), 0x0100);
  EXPECT_EQ(PixelAt(400, 228), 0);
  // With slot 1 off, slots 3 and 7 are both drawn, so it was slot 1 that kept them away before.
  man->timedEffects[0].active = 0;
  std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
  DrawManEffects(*man, 0, 0);
  EXPECT_EQ(PixelAt(400, 228), 0x0300);
  EXPECT_EQ(PixelAt(400, 246), 0x0700);
}

TEST_F(ManOverlaysTest, AOnceOnlyEffectEndsAfterItsLastFrameAndARepeatingOneLoops) {
  Sheet(1, 8, -1);
  Sheet(2, 8, 100);
  ManTimedEffect& once = man->timedEffects[0];
  ManTimedEffect& loop = man->timedEffects[1];
  once = {1, 0, 1, 0};
  loop = {1, 0, 0, wb_NowTime};
  // The clock stands still here, yet the effect with -1 ms a frame steps on each call: seven calls
  // reach frame 7, the last of eight, and the next call ends it.
  for (int step = 0; step < 7; ++step) AdvanceTimedEffects(*man);
  EXPECT_EQ(once.active, 1);
  EXPECT_EQ(once.frame, 7);
  AdvanceTimedEffects(*man);
  EXPECT_EQ(once.active, 0);
  EXPECT_EQ(loop.frame, 0) << "not 100 ms yet";
  for (int step = 0; step < 8; ++step) {
    // A frame needs more than 100 ms, hence 101. Eight steps go through frames 1 to 7 and wrap to
    // 0.
    wb_NowTime += 101;
    AdvanceTimedEffects(*man);
  }
  EXPECT_EQ(loop.active, 1);
  EXPECT_EQ(loop.frame, 0);
}

TEST_F(ManOverlaysTest, TheShowsThirdPictureFollowsTheSecondAndTheShowEndsAt25) {
  man->kongFuShow.active = 1;
  man->kongFuShow.stepTime = wb_NowTime;
  int thirdStartedAtSecond = -1;
  int steps = 0;
  // The limit of 100 keeps a show that never ends from hanging the test.
  while (man->kongFuShow.active && steps < 100) {
    wb_NowTime += 201;
    // Read before the drawing steps the counters, which is why one is added when the third picture
    // is seen to start.
    const uint8_t second = man->kongFuShow.counters[1];
    DrawKongFuEffect(*man, 0, 0);
    if (thirdStartedAtSecond < 0 && man->kongFuShow.counters[2] == 1) thirdStartedAtSecond = second + 1;
    ++steps;
  }
  EXPECT_EQ(thirdStartedAtSecond, 22);
  EXPECT_EQ(man->kongFuShow.active, 0);
  EXPECT_EQ(man->kongFuShow.counters, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(steps, 4 + 21 + 25);
}

}  // namespace
