/*
 * Checks what is drawn over and around a man: disguises, timed effects, the kung fu show, worn
 * models, glow and aura frames, the hit pose, flash pictures, party marks and the status icon.
 * Most of these keep a frame and a time in the man and step once more than a set time has passed
 * on wb_NowTime, which the tests move by hand. Drawing goes into the shared FramePic, so results
 * are read back as single pixels. Sheets and icons belong to the man manager and hold for all its
 * men.
 */
#include "world/men/man_overlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/men/man.h"
#include "world/men/man_flash.h"
#include "world/men/man_manager.h"
#include "world/men/man_models.h"
#include "world/men/managers/flash_pic.h"
#include "world/men/managers/party_marks.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

class ManOverlaysTest : public ::testing::Test {
 protected:
  // The clock starts at 50000 and not at 0, so a test can set a man's clock into the past without
  // going below zero. Scene mode 1 makes the effects use the man's own place; the battle mode 2
  // does not.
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
    FreeAllGlobals();
    // The clock is a plain global and would carry over into the next test.
    wb_NowTime = 0;
  }
  // A sheet of kind `slot` (1-7) whose frames are filled with its own colour.
  void Sheet(size_t slot, uint8_t frames, int32_t frameMs) {
    auto& picture = pictures.emplace_back(std::make_unique<Twb_PlainPic>());
    // The frames are 10 by 10 pixels and lie one below the other.
    picture->SetSize(10, 10 * frames);
    std::fill_n(picture->Pixels, 10 * 10 * frames, uint16_t(0x0100 * slot));
    ManManager->effectSheets[slot - 1] = {picture.get(), frames, 0, 10, 10, frameMs};
  }
  // The colour drawn at the centre of the frame of a slot 1 effect.
  uint16_t PixelAt(int32_t x, int32_t y) const { return FramePic->Pixels[size_t(y) * 800 + x]; }

  Twb_Man* man = nullptr;
  // The manager holds bare pointers to these pictures. As a member, the list lives until after
  // TearDown, so they outlast the manager.
  std::vector<std::unique_ptr<Twb_PlainPic>> pictures;
};

// The blink needs more than 200 ms and then restarts the clock. In steps of 20 ms it comes at 220
// and 440 ms, entries 10 and 21, which makes two within the 500 ms.
TEST_F(ManOverlaysTest, ABlinkingDisguiseShowsItsNextModelForOneFrameAboutEvery200Ms) {
  man->fixedFigure = 41107;
  man->disguiseClock = wb_NowTime;
  std::vector<int32_t> shown;
  for (int step = 0; step < 25; ++step) {
    wb_NowTime += 20;
    shown.push_back(DisguiseModelNow(*man, 7));
  }
  EXPECT_EQ(std::count(shown.begin(), shown.end(), 41108), 2);
  EXPECT_EQ(shown[10], 41108) << "220 ms after the clock";
  EXPECT_EQ(shown[11], 41107);
  man->fixedFigure = 41120;
  EXPECT_EQ(DisguiseModelNow(*man, 7), 41120);
  EXPECT_EQ(DisguiseModelNow(*man, 1), 0) << "walking shows his own figure";
  man->fixedFigure = 500;
  // 0 means that no disguise model is shown. For model 500 this happens in action 8, the case in
  // which DisguiseKeepsFigure is true.
  EXPECT_EQ(DisguiseModelNow(*man, 8), 0);
}

TEST_F(ManOverlaysTest, OnlyTheThreeBlinkingModelsBlinkAndWalkingKeepsOnlyTheirFamiliesFigure) {
  for (const int32_t model : {41107, 41109, 41111, 41108, 41110, 41112, 43107, 10}) {
    const bool blinks = model == 41107 || model == 41109 || model == 41111;
    man->fixedFigure = model;
    // 201 ms is just past the limit, so a model that can blink does so on this call.
    man->disguiseClock = wb_NowTime - 201;
    EXPECT_EQ(DisguiseModelNow(*man, 2), blinks ? model + 1 : model) << model;
  }
  // True means his own figure stays. While walking, action 1, that holds from 41000 to 41999 and
  // for 43500, but no longer at 42000 or 44000; model 500 keeps it in actions 8 and 9 instead.
  const struct {
    int32_t model, action;
    bool keeps;
  } figures[] = {{41000, 1, true},  {41999, 1, true},  {43500, 1, true},  {42000, 1, false},
                 {44000, 1, false}, {40999, 1, false}, {41107, 2, false}, {500, 8, true},
                 {500, 9, true},    {500, 7, false}};
  for (const auto& f : figures) {
    EXPECT_EQ(DisguiseKeepsFigure(f.model, f.action), f.keeps) << f.model << " " << f.action;
  }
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
  // Slot 3 is active too but not drawn. Slot 7 would lie right over slot 1, so the 0x0100 above
  // shows that it was left out as well.
  EXPECT_EQ(PixelAt(400, 228), 0);
  man->timedEffects[0].active = 0;
  // Cleared again, as the pixels of the last drawing would otherwise still be there.
  std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
  DrawManEffects(*man, 0, 0);
  EXPECT_EQ(PixelAt(400, 228), 0x0300);
  EXPECT_EQ(PixelAt(400, 246), 0x0700);
  // In a battle the point given is the fighter's on the screen, wherever the man stands.
  SceneCtrl->sceneMode = 2;
  // Leaves slot 7 alone. Its centre is 54 above the given point: 100 - 54 = 46.
  man->timedEffects[2].active = 0;
  std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
  DrawManEffects(*man, 200, 100);
  EXPECT_EQ(PixelAt(200, 46), 0x0700);
  EXPECT_EQ(PixelAt(400, 246), 0);
}

// The four values are active, frame, once and the time of the last step. A frame time of -1 steps
// at each call, even while the clock stands still, which is why only the first effect moves in the
// first eight calls.
TEST_F(ManOverlaysTest, AOnceOnlyEffectEndsAfterItsLastFrameAndARepeatingOneLoops) {
  Sheet(1, 8, -1);
  Sheet(2, 8, 100);
  ManTimedEffect& once = man->timedEffects[0];
  ManTimedEffect& loop = man->timedEffects[1];
  once = {1, 0, 1, 0};
  loop = {1, 0, 0, wb_NowTime};
  // Seven calls bring it to frame 7, the last of eight. The next call ends it instead of going
  // back to frame 0.
  for (int step = 0; step < 7; ++step) AdvanceTimedEffects(*man);
  EXPECT_EQ(once.active, 1);
  EXPECT_EQ(once.frame, 7);
  AdvanceTimedEffects(*man);
  EXPECT_EQ(once.active, 0);
  EXPECT_EQ(loop.frame, 0) << "not 100 ms yet";
  wb_NowTime += 100;
  AdvanceTimedEffects(*man);
  EXPECT_EQ(loop.frame, 0) << "a frame lasts more than its 100 ms";
  wb_NowTime += 1;
  AdvanceTimedEffects(*man);
  EXPECT_EQ(loop.frame, 1);
  // From frame 1 seven more steps make 8, which wraps to 0. Without the once flag the effect stays
  // active.
  for (int step = 0; step < 7; ++step) {
    wb_NowTime += 101;
    AdvanceTimedEffects(*man);
  }
  EXPECT_EQ(loop.active, 1);
  EXPECT_EQ(loop.frame, 0);
}

// The manager's own animations: the first runs 24 frames, the next five 8, the war god's 13,
// a frame every 100 ms and more.
TEST_F(ManOverlaysTest, TheManagersTimedEffectsRunTheirFrameCounts) {
  // No sheets are set here, so the manager's own frame counts apply. Slots 2 and 6 are the two
  // ends of the group with 8 frames.
  const struct {
    size_t slot;
    int32_t frames;
  } cases[] = {{1, 24}, {2, 8}, {6, 8}, {7, 13}};
  for (const auto& c : cases) {
    ManTimedEffect& effect = man->timedEffects[c.slot - 1];
    effect = {1, 0, 0, wb_NowTime};
    for (int32_t step = 1; step < c.frames; ++step) {
      wb_NowTime += 101;
      AdvanceTimedEffects(*man);
      EXPECT_EQ(effect.frame, step) << c.slot;
    }
    // Exactly 100 ms leaves the last frame standing; the one ms more below wraps it to 0.
    wb_NowTime += 100;
    AdvanceTimedEffects(*man);
    EXPECT_EQ(effect.frame, c.frames - 1) << c.slot << ": a frame lasts more than 100 ms";
    wb_NowTime += 1;
    AdvanceTimedEffects(*man);
    EXPECT_EQ(effect.frame, 0) << c.slot;
    effect.active = 0;
  }
}

// The show is turned on by hand, so no pictures are loaded and only the counters are watched. The
// first part takes 4 steps. The second counter then runs to 21 by step 25, the third starts in
// step 26 and reaches 25 in step 50, where the show ends and all counters go back to 0.
TEST_F(ManOverlaysTest, TheShowsThirdPictureFollowsTheSecondAndTheShowEndsAt25) {
  man->kongFuShow.active = 1;
  man->kongFuShow.stepTime = wb_NowTime;
  int thirdStartedAtSecond = -1;
  int steps = 0;
  // The limit of 100 keeps a show that does not end from hanging the test.
  while (man->kongFuShow.active && steps < 100) {
    wb_NowTime += 201;
    // Read before the call, so adding 1 gives the second counter's value in the step that starts
    // the third.
    const uint8_t second = man->kongFuShow.counters[1];
    DrawKongFuEffect(*man, 0, 0);
    if (thirdStartedAtSecond < 0 && man->kongFuShow.counters[2] == 1)
      thirdStartedAtSecond = second + 1;
    ++steps;
  }
  EXPECT_EQ(thirdStartedAtSecond, 22);
  EXPECT_EQ(man->kongFuShow.active, 0);
  EXPECT_EQ(man->kongFuShow.counters, (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(steps, 4 + 21 + 25);
}

// The show's first picture "217" of "pic\KongFu3.mrg": 200-pixel frames stacked, the frame of its
// counter drawn 100 left of and 150 above the man once the counter steps.
TEST_F(ManOverlaysTest, TheShowLoadsItsPicturesAndDrawsTheCountersFrameOverTheMan) {
  TempDir data;
  const std::string savedRoot = DataRoot;
  // StartKongFuShow loads from DataRoot, a global, so it points to the temporary folder only for
  // that call.
  DataRoot = data.Path();
  // The bytes are palette entries: 1 is 0x001F and 2 is 0x07E0. The marked first column is in
  // frame 1 only, so it shows which frame was drawn and where its left edge lies.
  std::vector<uint8_t> frames(200 * 400, 1);
  for (int32_t row = 200; row < 400; ++row)
    frames[size_t(row) * 200] = 2;  // frame 1's first column
  data.Write("pic/KongFu3.mrg",
             MrgWriter().Add("217", EightBitEntry(200, 400, {0, 0x001F, 0x07E0}, frames)).Build());
  StartKongFuShow(*man);
  DataRoot = savedRoot;
  EXPECT_EQ(man->kongFuShow.active, 1) << "starting the show turns it on";
  ASSERT_TRUE(man->kongFuShow.pictures[0]);
  ASSERT_NE(man->kongFuShow.pictures[0]->Pixels, nullptr);
  EXPECT_EQ(man->kongFuShow.stepTime, wb_NowTime);
  // Only "217" is in the archive, yet the others must exist as objects too, if without pixels.
  for (const auto& picture : man->kongFuShow.pictures)
    EXPECT_TRUE(picture) << "every picture is made";

  man->kongFuShow.active = 1;
  wb_NowTime += 201;
  DrawKongFuEffect(*man, 0, 0);
  EXPECT_EQ(man->kongFuShow.counters[0], 1);
  // The frame's corner is at (400 - 100, 300 - 150) = (300, 150), and its last row is 150 + 199 =
  // 349. The two points after these lie just outside, to the left and below.
  EXPECT_EQ(PixelAt(300, 150), 0x07E0);
  EXPECT_EQ(PixelAt(301, 349), 0x001F);
  EXPECT_NE(PixelAt(299, 150), 0x07E0);
  EXPECT_NE(PixelAt(301, 350), 0x001F);
}

// These functions work out a model and its place from their arguments alone, so no man or fixture
// is needed. Model 0 means nothing to draw; back items give it for kinds 0 and 7 and for facing 8.
TEST(ManModelPlacesTest, BackItemsFollowTheFacingAndAccessoriesAndMountsTheirKinds) {
  struct Case {
    int32_t kind;
    uint8_t facing;
    ModelPlace want;
  };
  const Case backItems[] = {{3, 1, {10792, 165, 225}},
                            {1, 0, {10786, 50, 175}},
                            {6, 7, {10793, 35, 225}},
                            {4, 2, {10787, 160, 200}},
                            {5, 6, {10785, 50, 200}},
                            {0, 0, {}},
                            {7, 0, {}},
                            {2, 8, {}}};
  for (const Case& c : backItems) {
    const ModelPlace got = BackItemPlace(c.kind, c.facing, 100, 200);
    EXPECT_EQ(got.model, c.want.model) << "kind " << c.kind << " facing " << int(c.facing);
    // Without a model the place has no meaning and is not compared.
    if (got.model != 0) {
      EXPECT_EQ(std::pair(got.x, got.y), std::pair(c.want.x, c.want.y)) << "kind " << c.kind;
    }
  }
  const ModelPlace accessory1 = AccessoryPlace(1, 100, 200),
                   accessory14 = AccessoryPlace(14, 100, 200);
  EXPECT_EQ(std::tuple(accessory1.model, accessory1.x, accessory1.y), std::tuple(10697, 50, 175));
  EXPECT_EQ(std::tuple(accessory14.model, accessory14.x, accessory14.y),
            std::tuple(10694, 100, 200));
  EXPECT_EQ(AccessoryPlace(3, 100, 200).model, 0);
  // For kind 1 the second number switches the model between 99 and 100.
  EXPECT_EQ(MountModel(1, 99), 10772);
  EXPECT_EQ(MountModel(1, 100), 10774);
  EXPECT_EQ(MountModel(4, 5), 10773);
  EXPECT_EQ(MountModel(2, 120), 10775);
  EXPECT_EQ(MountModel(0, 5), 0);
  EXPECT_EQ(MountModel(5, 5), 0);
}

TEST_F(ManOverlaysTest, GlowAndAuraStepEvery80MsAndWrapAtTheirLastFrames) {
  // 200 ms is more than twice the step time, yet a call moves each counter by one frame at most.
  // The first call, without gear or rank, leaves the clocks alone, so the time still counts for
  // the call that steps.
  man->glowTime = man->auraTime = wb_NowTime;
  wb_NowTime += 200;
  AdvanceGlowFrames(*man);
  EXPECT_EQ(man->glowFrames[0], 0) << "no special gear, no glow";
  EXPECT_EQ(man->auraFrames[0], 0) << "rank 0 has no aura";

  man->equipEffects[1].item = 12020;
  ASSERT_TRUE(WearsGlowGear(*man));
  man->factionRank = 10;
  ASSERT_TRUE(HasRankAura(*man));
  // Each counter has its own last frame, and most are set to it here. The second glow counter goes
  // from 27 to 28 and the last aura counter from 14 to 15, one short of wrapping, so they show a
  // plain step.
  man->glowFrames = {10, 27};
  man->auraFrames = {14, 16, 17, 13, 27, 16, 14};
  AdvanceGlowFrames(*man);
  EXPECT_EQ(man->glowFrames, (std::array<uint16_t, 2>{0, 28}));
  EXPECT_EQ(man->auraFrames, (std::array<uint16_t, 7>{0, 0, 0, 0, 0, 0, 15}));
  wb_NowTime += 80;
  AdvanceGlowFrames(*man);
  EXPECT_EQ(man->glowFrames[1], 28) << "80 ms is not more than 80";
  wb_NowTime += 1;
  AdvanceGlowFrames(*man);
  EXPECT_EQ(man->glowFrames[1], 0);
  EXPECT_EQ(man->auraFrames[6], 0);
  man->factionRank = 3;
  EXPECT_FALSE(HasRankAura(*man));
  man->factionRank = 11;
  EXPECT_FALSE(HasRankAura(*man));
}

// While the pose runs, HitPoseAction answers 4 in place of the action passed in. At frame 7 it
// hands that action back and clears hitPose itself, so going back to frame 0 does not bring the
// pose back.
TEST_F(ManOverlaysTest, AHitTurnsHimTowardsTheShooterAndThePoseEndsAtFrameSeven) {
  man->SetAction(kManWalking, 3, 8, 100);
  PlayHitPose(*man, 600, 300);
  EXPECT_EQ(man->actionState, kManStanding);
  EXPECT_EQ(man->facing, 6) << "the source lies to his right";
  EXPECT_EQ(man->frame, 0);
  EXPECT_EQ(man->poseTime, wb_NowTime);
  EXPECT_EQ(HitPoseAction(*man, 7), 4);
  man->frame = 6;
  EXPECT_EQ(HitPoseAction(*man, 7), 4);
  man->frame = 7;
  EXPECT_EQ(HitPoseAction(*man, 7), 7);
  EXPECT_EQ(man->hitPose, 0);
  man->frame = 0;
  EXPECT_EQ(HitPoseAction(*man, 3), 3) << "without the pose his own action shows";
}

// Three flash sets of ids 1-3, loaded, whose drawers need no file.
class ManFlashTest : public ManOverlaysTest {
 protected:
  void SetUp() override {
    ManOverlaysTest::SetUp();
    TFlashPicManager& flashes = FlashPicManager.Create();
    // Sized before the loop: each set keeps a pointer into records, which a later resize could
    // move.
    flashes.records.resize(3);
    flashes.sets.resize(3);
    for (int32_t id = 1; id <= 3; ++id) {
      TFlashPicRecord& record = flashes.records[size_t(id - 1)];
      record.id = id;
      record.enabled = 1;
      record.mode = 1;
      auto set = std::make_unique<TSingleFlashPicMem>();
      set->record = &record;
      set->picture.Pixels = pixels_;
      flashes.sets[size_t(id - 1)] = std::move(set);
    }
  }
  void TearDown() override {
    // The pixels belong to the fixture and not to the pictures, so the pointers are taken back
    // before the base class frees the sets.
    for (auto& set : FlashPicManager->sets) set->picture.Pixels = nullptr;
    ManOverlaysTest::TearDown();
  }
  uint16_t pixels_[4]{};
};

// A man has three drawers. A picture already shown restarts in its own drawer and takes no second
// one, so drawer 1 stays free until picture 1 comes.
TEST_F(ManFlashTest, PicturesTakeTheFirstFreeDrawerAndStopByTheirIds) {
  EXPECT_TRUE(ShowFlashPicture(*man, 2, 0));
  EXPECT_TRUE(ShowFlashPicture(*man, 2, 30)) << "the drawer showing it restarts it";
  EXPECT_EQ(man->flashDrawers[1].GetId(), 0);
  EXPECT_TRUE(ShowFlashPicture(*man, 1, 0));
  EXPECT_TRUE(ShowFlashPicture(*man, 3, 0));
  EXPECT_EQ(man->flashDrawers[2].GetId(), 3);
  EXPECT_FALSE(ShowFlashPicture(*man, 4, 0)) << "no set of that id";
  EXPECT_EQ(&FindFlashDrawer(*man, 1), &man->flashDrawers[1]);
  // An unknown id also gets a drawer back, here the one showing picture 3, so the caller must
  // check the id before using it.
  EXPECT_EQ(&FindFlashDrawer(*man, 9), &man->flashDrawers[2]) << "none holds it: the third";

  EXPECT_TRUE(StopFlashPicture(*man, 1));
  EXPECT_FALSE(StopFlashPicture(*man, 1));
  EXPECT_FALSE(man->flashDrawers[1].IsActive());
  EXPECT_TRUE(ShowFlashPicture(*man, 1, 0)) << "the freed drawer takes it again";
  EXPECT_EQ(man->flashDrawers[1].GetId(), 1);
}

// The rank is the place in rankedIds counted from 1, with 0 for an id that is not listed: 24 is
// fourth.
TEST_F(ManOverlaysTest, MarkedMenAreFoundInTheirLists) {
  Twb_PlayerManager& players = PlayerManager.Create();
  players.topIds = {7, 8, 9};
  players.specialIds = {11, 12, 13};
  players.rankedIds = {21, 22, 23, 24};
  players.openIds = {31, 32};
  EXPECT_TRUE(IsPartyMarkA(8));
  EXPECT_FALSE(IsPartyMarkA(11));
  EXPECT_TRUE(IsPartyMarkB(13));
  EXPECT_EQ(GetPartyMarkRank(21), 1);
  EXPECT_EQ(GetPartyMarkRank(24), 4);
  EXPECT_EQ(GetPartyMarkRank(25), 0);
  EXPECT_TRUE(IsInPartyMarkList(32));
  players.openIds.clear();
  EXPECT_FALSE(IsInPartyMarkList(32));
  players.specialIds[0] = man->Id();
  EXPECT_TRUE(IsPartyMarkBOf(*man));
}

// The icon is 64 by 32, two frames of 32 side by side. Frame 1 starts at column 32 and has a
// colour of its own, so drawing the wrong frame would show 0x2222 in the corner.
TEST_F(ManOverlaysTest, TheStatusIconShowsTheManagersFrameOverHisHead) {
  Twb_PlainPic icons;
  icons.SetSize(64, 32);
  std::fill_n(icons.Pixels, 64 * 32, uint16_t(0x1111));
  std::fill_n(icons.Pixels, 32, uint16_t(0x2222));  // frame 0's top row differs
  for (int32_t row = 0; row < 32; ++row)
    std::fill_n(icons.Pixels + row * 64 + 32, 32, uint16_t(0x3333));
  // Status 2 uses entry 1: the list is counted from 0, the status from 1.
  ManManager->statusIcons[1] = &icons;
  ManManager->iconFrame = 1;
  std::fill_n(FramePic->Pixels, 800 * 600, uint16_t(0));
  // The two 100s are taken off his place at 400, 300, which gives 300, 200 on the screen and the
  // icon's corner at (287, 55).
  DrawManStatusIcon(*man, 100, 100, 2);
  const auto at = [](int32_t x, int32_t y) { return FramePic->Pixels[size_t(y) * 800 + x]; };
  EXPECT_EQ(at(300 - 13, 200 - 145), 0x3333) << "frame 1 at (x - 13, y - 145)";
  EXPECT_EQ(at(300 - 14, 200 - 145), 0);
  // Neither call has a picture to draw; both must simply return.
  DrawManStatusIcon(*man, 100, 100, 7);  // no picture above 6
  DrawManStatusIcon(*man, 100, 100, 1);  // none loaded
}

}  // namespace
