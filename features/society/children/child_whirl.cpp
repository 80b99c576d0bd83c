// The whirl a child plays while it leaves for a trip (and walks its route), comes back, or
// leaves for good: 24 steps of 100 ms, fading by tens every sixth step, spinning every 50 ms.
#include <cstdint>
#include <memory>

#include "base/now_time.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "world/men/man_manager.h"
#include "world/scene/archive_pictures.h"
#include "world/skills/show_state.h"

namespace {

// This bit of WhirlFlags is set by StartWhirl and cleared by UpdateWhirl on the last step of the
// two kinds that keep the child. The whirl for good leaves it set, since the child is handed over
// for removal instead.
constexpr uint8_t kWhirlRunning = 2;
constexpr uint8_t kWhirlThenRoute = 1, kWhirlAppearing = 2, kWhirlForGood = 3;
constexpr uint8_t kWhirlStepCount = 24, kWhirlFadeEvery = 6, kWhirlFadeStep = 10, kWhirlFullFade = 40;
// Lies outside the 0 to 40 range of the fade, so UpdateWhirl can tell a child that has left from
// one at any fade level and stop at once.
constexpr uint8_t kWhirlFinished = 255;
constexpr uint32_t kWhirlSpinMs = 50;
constexpr int32_t kWhirlSkillArchive = 3;  // "pic\KongFu3.mrg"
// The big whirl's 15 frames of 200 pixels, then the small one's 9 of 120, stacked downwards.
constexpr int32_t kBigWhirlFrames = 15, kBigWhirlSide = 200, kSmallWhirlSide = 120;

// Returns a picture object whether or not pixels were loaded, so a set WhirlSmall means that
// loading was tried, and DrawWhirl has to check Pixels as well as the pointer.
std::unique_ptr<Twb_Mem8bit> LoadWhirlPicture(Twb_MrgFile* archive, const char* entry) {
  auto picture = std::make_unique<Twb_Mem8bit>();
  LoadKeyedPicture(archive, entry, *picture);
  return picture;
}

}  // namespace

// Sets up the state that UpdateWhirl then advances. The two leaving kinds start at level 0 and
// fade up to 40, while any other kind value is treated as appearing and runs from 40 down to 0.
void TVorn_ChildManager::StartWhirl(int32_t slot, uint8_t kind) {
  if (!WhirlSmall) {
    WhirlSmall = LoadWhirlPicture(OpenOptionalArchive("pic\\ItemNpc2.mrg").get(), "wind");
    WhirlBig = LoadWhirlPicture(ShowState ? ShowState->PictureArchive(kWhirlSkillArchive) : nullptr,
                            "207");
  }
  TVorn_ChildMan* child = GetChild(slot);
  if (!child) return;
  child->WhirlFlags |= kWhirlRunning;
  child->WhirlFrame = 0;
  child->WhirlSpinTime = child->WhirlStepTime = wb_NowTime;
  child->WhirlStepDelay = 100;
  if (kind == kWhirlThenRoute || kind == kWhirlForGood) {
    child->WhirlLevel = 0;
    child->WhirlKind = kind;
    child->Speed = 260;
    child->RequestTime = wb_NowTime;
    return;
  }
  child->WhirlLevel = kWhirlFullFade;
  child->WhirlKind = kWhirlAppearing;
  child->Visible = 1;
  // It comes back at its owner's pace when he is in view.
  const int32_t owner = ManManager ? ManManager->GetIndexById(child->Id - TVorn_ChildMan::kIdOffset) : -1;
  // With no man manager or no owner in it, the index is -1 and the child keeps the speed it had.
  if (const Twb_Man* man = owner >= 0 ? ManManager->GetMan(owner) : nullptr)
    child->Speed = man->GetStep();
}

// The step clock and the spin clock run apart, so a child can turn between two steps. Each call
// advances at most one step, however late it comes, so a slow frame lengthens the whirl and skips
// nothing.
void TVorn_ChildMan::UpdateWhirl() {
  if (WhirlLevel == kWhirlFinished) return;
  if (wb_NowTime - WhirlStepTime > WhirlStepDelay) {
    ++WhirlFrame;
    WhirlStepTime = wb_NowTime;
    const bool last = WhirlFrame >= kWhirlStepCount;
    // Wrapping to 0 before the fade tests makes the last step count as a multiple of six. The
    // fades thus fall on frames 6, 12, 18 and 0: an appearing child goes 40, 30, 20, 10, 0, a
    // leaving one 10, 20, 30, 40.
    if (last) WhirlFrame = 0;
    if (WhirlKind == kWhirlForGood && last) {
      Visible = 0;
      // The removal is only asked for here, by id, and the return keeps the rest of the step from
      // working on a child that is on its way out.
      if (ChildManager) ChildManager->RemoveAfterTick(Id);
      return;
    }
    if (WhirlKind == kWhirlAppearing) {
      if (last) WhirlFlags &= uint8_t(~kWhirlRunning);
      if (WhirlFrame % kWhirlFadeEvery == 0) WhirlLevel = WhirlLevel > 0 ? WhirlLevel - kWhirlFadeStep : 0;
    } else {
      if (last && WhirlKind == kWhirlThenRoute) {
        // Runs on the same step that brings the level to 40 and so to finished; later calls return
        // at the top, and the route is started once per whirl.
        StartTripRoute();
        WhirlFlags &= uint8_t(~kWhirlRunning);
      }
      if (WhirlFrame % kWhirlFadeEvery == 0) {
        WhirlLevel += kWhirlFadeStep;
        if (WhirlLevel >= kWhirlFullFade) WhirlLevel = kWhirlFinished;
      }
    }
  }
  if (wb_NowTime - WhirlSpinTime > kWhirlSpinMs) {
    Facing = uint8_t((Facing + 1) % 8);
    WhirlSpinTime = wb_NowTime;
  }
}

void TVorn_ChildMan::DrawWhirl(int32_t vx, int32_t vy) {
  if (!ChildManager || !FramePic) return;
  const int32_t f = WhirlFrame;
  // Frames 0 to 14 come from the big picture and 15 to 23 from the small one, which together make
  // the 24 steps.
  const bool big = f < kBigWhirlFrames;
  const Twb_Mem8bit* picture = (big ? ChildManager->WhirlBig : ChildManager->WhirlSmall).get();
  if (!picture || !picture->Pixels) return;
  if (big) {
    // The big frame is centred across the child, with its top 150 pixels above the child's point
    // and so 50 pixels below it.
    FramePic->DrawAdditiveRectTo(X - vx - kBigWhirlSide / 2, Y - vy - 150, *picture,
                                 Rect{0, kBigWhirlSide * f, kBigWhirlSide, kBigWhirlSide * (f + 1)}, 1);
  } else {
    // Counts from the small picture's own first frame: step 17 gives g = 2, the strip from y 240
    // to 360.
    const int32_t g = f - kBigWhirlFrames;
    FramePic->DrawAdditiveRectTo(X - vx - kSmallWhirlSide / 2, Y - vy - kSmallWhirlSide / 2, *picture,
                                 Rect{0, kSmallWhirlSide * g, kSmallWhirlSide, kSmallWhirlSide * (g + 1)}, 1);
  }
}
