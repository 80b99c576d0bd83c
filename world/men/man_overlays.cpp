/*
 * Advances and draws what surrounds a man's figure: disguise model, gear glow, rank aura, timed
 * effects, hit pose and the martial-art show. AdvanceGlowFrames moves the glow, aura and
 * timed-effect frames, and DrawManEffects only reads the frames it left. The show has no separate
 * step: DrawKongFuEffect both counts and draws, so StartKongFuShow must have loaded its pictures
 * first. The clocks are unsigned differences from wb_NowTime, which stay right when the
 * millisecond counter wraps.
 */
#include "world/men/man_overlays.h"

#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kDisguiseBlinkMs = 200;
constexpr int32_t kDisguiseSpriteModels = 10000;
constexpr uint32_t kKongFuShowStepMs = 200;
constexpr uint8_t kKongFuFirstFrames = 29, kKongFuSecondLast = 21, kKongFuThirdLast = 24,
                  kKongFuShowEnd = 25;
constexpr int32_t kKongFuFrame = 200, kKongFuThirdFrame = 240;
constexpr uint32_t kGlowStepMs = 80;
constexpr std::array<uint16_t, 2> kGlowLast = {10, 28};
constexpr std::array<uint16_t, 7> kAuraLast = {14, 16, 17, 13, 27, 16, 15};
constexpr uint8_t kFirstAuraRank = 4, kLastAuraRank = 10;
constexpr uint8_t kHitPose = 4, kHitPoseLastFrame = 7;
constexpr uint8_t kBattleMode = 2;
constexpr int32_t kTimedEffectLift = 54, kTimedEffectMiddleLift = 18, kTimedEffectNormalDrop = 13;

bool IsBlinkingDisguise(int32_t model) {
  return model == 41107 || model == 41109 || model == 41111;
}

// Frame f of a stacked strip of square frames, colour-keyed.
void DrawKongFuShowFrame(const Twb_Mem8bit* picture, int32_t frame, int32_t size, int32_t x,
                         int32_t y) {
  if (!picture || !picture->Pixels || !FramePic) return;
  FramePic->DrawRectTo(x, y, *picture, Rect{0, frame * size, size, (frame + 1) * size}, 1);
}

}  // namespace

bool DisguiseKeepsFigure(int32_t model, int32_t action) {
  // Integer division picks the model family, so 41107 / 1000 gives 41. Actions 8 and 9 stand
  // outside the bracket and hold for every model.
  return (action == 1 && (model / 1000 == 41 || model / 1000 == 43)) || action == 8 || action == 9;
}

int32_t DisguiseModelNow(Twb_Man& man, int32_t action) {
  const int32_t model = man.fixedFigure;
  if (DisguiseKeepsFigure(model, action)) return 0;
  if (!IsBlinkingDisguise(model)) return model;
  const uint32_t now = wb_NowTime;
  // The clock restarts only when the next model is handed out, so 41107 yields 41108 for one call
  // and 41107 again until more than 200 ms have passed.
  if (now - man.disguiseClock <= kDisguiseBlinkMs) return model;
  man.disguiseClock = now;
  return model + 1;
}

void AdvanceTimedEffects(Twb_Man& man) {
  if (!ManManager) return;
  const uint32_t now = wb_NowTime;
  for (size_t slot = 0; slot < man.timedEffects.size(); ++slot) {
    ManTimedEffect& effect = man.timedEffects[slot];
    const EffectSheet& sheet = ManManager->effectSheets[slot];
    if (!effect.active) continue;
    // The sign test must come first: a negative frameMs cast to uint32_t becomes a huge delay and
    // the frame would practically never move.
    if (sheet.frameMs >= 0 && now - effect.frameTime <= uint32_t(sheet.frameMs)) continue;
    effect.frameTime = now;
    // With 5 frames the shown values are 0 to 4; the fifth step returns to 0 and, for a once
    // effect, also switches the slot off.
    if (++effect.frame < sheet.frames) continue;
    effect.frame = 0;
    if (effect.once) effect.active = 0;
  }
}

// Each counter one step on, back to 0 past its last frame.
template <size_t N>
void StepCounters(std::array<uint16_t, N>& counters, const std::array<uint16_t, N>& last) {
  // The limits are last frames, not counts: a limit of 10 gives 11 frames, 0 to 10. Each counter
  // wraps by itself, so the layers drift against each other.
  for (size_t i = 0; i < N; ++i)
    if (++counters[i] > last[i]) counters[i] = 0;
}

bool WearsGlowGear(const Twb_Man& man) {
  for (const ManEquipEffect& gear : man.equipEffects)
    if (gear.item != 0 && InSpecialGearTable(gear.item)) return true;
  return false;
}

bool HasRankAura(const Twb_Man& man) {
  return man.factionRank >= kFirstAuraRank && man.factionRank <= kLastAuraRank;
}

void AdvanceGlowFrames(Twb_Man& man) {
  const uint32_t now = wb_NowTime;
  // Without such gear the counters freeze, and they go on from the same frames once it is worn
  // again.
  if (WearsGlowGear(man) && now - man.glowTime > kGlowStepMs) {
    man.glowTime = now;
    StepCounters(man.glowFrames, kGlowLast);
  }
  if (HasRankAura(man) && now - man.auraTime > kGlowStepMs) {
    man.auraTime = now;
    StepCounters(man.auraFrames, kAuraLast);
  }
  AdvanceTimedEffects(man);
}

void PlayHitPose(Twb_Man& man, int32_t sx, int32_t sy) {
  man.SetAction(kManStanding, 0, 8, 100);
  man.facing = Twb_Man::GetFacing(man.GetX(), man.GetY(), sx, sy);
  // HitPoseAction ends the pose from frame 7 on, so a frame left over from the previous action
  // could end it at the first query.
  man.frame = 0;
  man.hitPose = kHitPose;
  man.poseTime = wb_NowTime;
}

int32_t HitPoseAction(Twb_Man& man, int32_t action) {
  if (man.hitPose == 0) return action;
  if (man.frame < kHitPoseLastFrame) return man.hitPose;
  // Asking for the action is also what clears the pose; frames 0 to 6 return it, and the first
  // call at 7 or later falls back to the caller's action.
  man.hitPose = 0;
  return action;
}

void DrawManEffects(Twb_Man& man, int32_t x, int32_t y) {
  if (!ManManager || !FramePic) return;
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const bool firstActive = man.timedEffects[0].active != 0;
  for (size_t slot = 0; slot < man.timedEffects.size(); ++slot) {
    const ManTimedEffect& effect = man.timedEffects[slot];
    if (!effect.active) continue;
    const bool middle = slot >= 1 && slot <= 5;  // slots 2-6
    // This leaves the whole loop, not just the slot: with slots 1, 3 and 7 active only slot 1 is
    // drawn.
    if (firstActive && middle) return;
    const EffectSheet& sheet = ManManager->effectSheets[slot];
    if (!sheet.picture || !sheet.picture->Pixels) continue;
    const int32_t w = sheet.frameWidth, h = sheet.frameHeight, f = effect.frame;
    // For a sheet with 100 x 80 frames, frame 2 is columns 200 to 300 when side by side, or rows
    // 160 to 240 when stacked.
    const Rect source =
        sheet.sideBySide == 1 ? Rect{f * w, 0, (f + 1) * w, h} : Rect{0, f * h, w, (f + 1) * h};
    // In a battle the caller gives the fighter's screen point itself.
    const int32_t screenX = mode == kBattleMode ? x : man.GetX() - x;
    const int32_t screenY = mode == kBattleMode ? y : man.GetY() - y;
    const int32_t left = screenX - w / 2;
    // With h = 100 and screenY = 300 the top is 300 - 50 - 54 = 196; slots 2-6 go up to 178, and
    // scene mode 0 lowers either by 13.
    int32_t top = screenY - h / 2 - kTimedEffectLift;
    if (middle) top -= kTimedEffectMiddleLift;
    if (mode == 0) top += kTimedEffectNormalDrop;
    FramePic->DrawAdditiveRectTo(left, top, *sheet.picture, source, 1);
  }
}

void StartKongFuShow(Twb_Man& man) {
  KongFuShow& show = man.kongFuShow;
  show.active = 1;
  const auto kongFu3 = OpenOptionalArchive("pic\\KongFu3.mrg");
  const auto kongFu = OpenOptionalArchive("pic\\KongFu.mrg");
  // These entries borrow raw pointers from the two archive handles, which therefore have to live
  // until the loop has loaded everything. Their order is the order of the show's stages.
  const std::pair<Twb_MrgFile*, const char*> entries[] = {
      {kongFu3.get(), "217"}, {kongFu3.get(), "218"}, {kongFu.get(), "117"}};
  for (size_t i = 0; i < show.pictures.size(); ++i) {
    show.pictures[i] = std::make_unique<Twb_Mem8bit>();
    LoadKeyedPicture(entries[i].first, entries[i].second, *show.pictures[i]);
  }
  show.stepTime = wb_NowTime;
}

void DrawKongFuEffect(Twb_Man& man, int32_t viewX, int32_t viewY) {
  KongFuShow& show = man.kongFuShow;
  std::array<uint8_t, 3>& c = show.counters;
  const uint32_t now = wb_NowTime;
  if (now - show.stepTime > kKongFuShowStepMs) {
    show.stepTime = now;
    const uint8_t before = c[0]++;
    // The second counter starts on the fifth step, when the first becomes 5. It reaches 22 when
    // the first is 26, and in that same step the third becomes 1. The third reaches 25 on step 50,
    // so the show lasts about ten seconds.
    if (before >= 4 && before <= 254) ++c[1];
    if (c[1] > kKongFuSecondLast) ++c[2];
  }
  const int32_t x = man.GetX() - viewX, y = man.GetY() - viewY;
  if (c[0] < kKongFuFirstFrames)
    DrawKongFuShowFrame(show.pictures[0].get(), c[0], kKongFuFrame, x - 100, y - 150);
  // Counter 0 means the stage has not begun, so unlike the first strip, the second and third never
  // show their frame 0.
  if (c[1] >= 1 && c[1] <= kKongFuSecondLast)
    DrawKongFuShowFrame(show.pictures[1].get(), c[1], kKongFuFrame, x - 100, y - 150);
  if (c[2] >= 1 && c[2] <= kKongFuThirdLast)
    DrawKongFuShowFrame(show.pictures[2].get(), c[2], kKongFuThirdFrame, x - 125, y - 150);
  if (c[2] < kKongFuShowEnd) return;
  show.active = 0;
  // StartKongFuShow does not reset the counters, so the next show depends on their being zeroed
  // here.
  c = {};
  for (auto& picture : show.pictures) picture.reset();
}
