// The marks the character manager puts on men (a shell's hit, a martial hit, the marked
// player's ring), their pictures, and how a man draws them; the ranking sheets over the ranking
// holders and the union champion.
#include <algorithm>

#include "base/now_time.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/surface_copy.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/men/managers/rank_union.h"
#include "world/scene/archive_pictures.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kRisingMs = 15000, kLargeMs = 10000, kRingMs = 15000;
constexpr int32_t kRisingFrames = 15;
constexpr int32_t kRingFrame = 150, kRingFrames = 14;
// The ranking sheets' frame is drawn no lower than the view's bottom edge.
constexpr int32_t kSheetViewHeight = 490;

uint8_t MarkSceneMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

// A new mark: its bit, its kind from the manager, its start now.
void StartMark(Twb_Man& man, uint8_t bit, uint32_t duration, uint8_t variant) {
  man.effects |= bit;
  man.effectFrame = 0;
  man.effectTime = wb_NowTime;
  man.effectKind = variant;
  man.effectFrameCounter = 0;
  man.effectDuration = duration;
}

// The frame after the man's frame delay has passed as often as frames have been shown.
void StepMarkFrame(Twb_Man& man, int32_t frames) {
  const uint64_t due =
      uint64_t(std::max(man.effectFrameDelay, 0)) * uint64_t(man.effectFrameCounter);
  if (wb_NowTime - man.effectTime <= due) return;
  ++man.effectFrameCounter;
  man.effectFrame = (man.effectFrame + 1) % frames;
}

// Frame `frame` of a sheet of frames side by side, onto the back surface (the overlay passes).
void DrawOverlayFrame(const Twb_Mem8bit& sheet, int32_t frame, int32_t w, int32_t h, int32_t x,
                      int32_t y) {
  if (!sheet.Pixels || !BackSurface) return;
  CopyToSurface(ViewOf(sheet), Rect{frame * w, 0, (frame + 1) * w, h}, *BackSurface, x, y, true);
}

// Frame `frame` of a sheet into the frame picture with the figures, cut at the view's bottom.
void DrawBodyFrame(const Twb_Mem8bit& sheet, int32_t frame, int32_t w, int32_t h, int32_t x,
                   int32_t y) {
  if (!sheet.Pixels || !FramePic) return;
  const int32_t shown = std::min(h, kSheetViewHeight - y);
  if (shown <= 0) return;
  FramePic->DrawRectTo(x, y, sheet, Rect{frame * w, 0, (frame + 1) * w, shown}, 1);
}

struct LargeLayout {
  int32_t frame, frames, dx, dy;
};
// The large effects of kinds 1..4 (hit marks 1..4).
constexpr LargeLayout kLargeLayouts[4] = {
    {150, 10, -75, -110}, {150, 10, -75, -110}, {230, 16, -130, -140}, {200, 14, -100, -120}};

struct SheetPlace {
  int32_t w, h, dx, dy;
};
// The three ranking holders' sheets: on normal maps, and in the scene, zone and home modes.
constexpr SheetPlace kRankingPlaces[2][3] = {
    {{240, 240, -120, -150}, {240, 240, -120, -170}, {102, 69, -50, -40}},
    {{206, 210, -100, -150}, {178, 194, -90, -150}, {136, 92, -70, -50}}};
constexpr SheetPlace kUnionPlace = {200, 200, -100, -140};

}  // namespace

// ---- The manager's marks and pictures ----

void Twb_ManManager::ShowShellHitMark(int32_t index) {
  Twb_Man* man = GetMan(index);
  if (!man) return;
  StartMark(*man, Twb_Man::kRisingEffect, kRisingMs, hitVariant);
  man->effectLift = hitVariant == 1 ? 125 : 100;
  man->effectFrameDelay = hitVariant == 1 ? 250 : 180;
}

void Twb_ManManager::ShowKongFuHitMark(int32_t index) {
  Twb_Man* man = GetMan(index);
  if (!man) return;
  StartMark(*man, Twb_Man::kLargeEffect, kLargeMs, hitVariant);
  if (hitVariant >= 1 && hitVariant <= 4) {
    man->effectLift = 0;
    man->effectFrameDelay = 80;
  }
}

void Twb_ManManager::SetMarkedPlayerEffect(int32_t manId) {
  Twb_Man* man = GetManById(manId);
  if (!man) return;
  StartMark(*man, Twb_Man::kGroundRing, kRingMs, hitVariant);
  man->effectLift = 0;
  man->effectFrameDelay = 180;
}

void Twb_ManManager::ClearMarkedPlayerEffect(int32_t index) {
  if (Twb_Man* man = GetMan(index)) man->effects &= uint8_t(~Twb_Man::kGroundRing);
}

Twb_ManManager::MarkPictures& Twb_ManManager::Marks() {
  if (marks_) return *marks_;
  marks_ = std::make_unique<MarkPictures>();
  const auto itemNpc = OpenOptionalArchive("pic\\ItemNpc1.mrg");
  const auto kongFu = OpenOptionalArchive("pic\\KongFu.mrg");
  const auto kongFu3 = OpenOptionalArchive("pic\\KongFu3.mrg");
  LoadKeyedPicture(kongFu.get(), "029", marks_->hitMarks[0]);
  LoadKeyedPicture(kongFu.get(), "076", marks_->hitMarks[1]);
  LoadKeyedPicture(kongFu.get(), "086", marks_->hitMarks[2]);
  LoadKeyedPicture(kongFu3.get(), "187", marks_->hitMarks[3]);
  LoadKeyedPicture(itemNpc.get(), "year9201", marks_->hitMarks[4]);
  LoadKeyedPicture(itemNpc.get(), "year9202", marks_->hitMarks[5]);
  LoadKeyedPicture(kongFu3.get(), "199", marks_->glow);
  LoadKeyedPicture(itemNpc.get(), "mLheart2", marks_->hearts[0]);
  LoadKeyedPicture(itemNpc.get(), "mLheart1", marks_->hearts[1]);
  return *marks_;
}

const Twb_Mem8bit& Twb_ManManager::HitMark(int32_t n) {
  MarkPictures& marks = Marks();
  return n >= 1 && n <= 6 ? marks.hitMarks[size_t(n - 1)] : marks.none;
}

const Twb_Mem8bit& Twb_ManManager::MarkedGlow() {
  return Marks().glow;
}

void Twb_ManManager::LoadRankingSheets() {
  static constexpr const char* kSheets[6] = {"6", "5", "4", "3", "2", "1"};
  const auto tenth = OpenOptionalArchive("pic\\Tenth.mrg");
  for (size_t i = 0; i < rankingSheets_.size(); ++i)
    LoadKeyedPicture(tenth.get(), kSheets[i], rankingSheets_[i]);
  LoadKeyedPicture(OpenOptionalArchive("pic\\KongFu3.mrg").get(), "184", unionSheet_);
}

void Twb_ManManager::LoadEffectSheets() {
  // Animation n is entry "Flash0n": 24 frames for the first, 8 for the next five, 13 stacked
  // ones of 150 pixels for the war god's; a frame every 100 ms.
  static constexpr const char* kEntries[7] = {"Flash01", "Flash02", "Flash03", "Flash04",
                                              "Flash05", "Flash06", "Flash07"};
  const auto archive = OpenOptionalArchive("pic\\WexFlash01.mrg");
  for (size_t i = 0; i < effectSheets.size(); ++i) {
    LoadKeyedPicture(archive.get(), kEntries[i], effectPictures_[i]);
    const bool warGod = i == 6;
    const int32_t side = warGod ? 150 : 320;
    effectSheets[i] = {&effectPictures_[i],
                       uint8_t(i == 0   ? 24
                               : warGod ? 13
                                        : 8),
                       uint8_t(warGod ? 2 : 1),
                       side,
                       side,
                       100};
  }
}

const Twb_Mem8bit& Twb_ManManager::RankingSheet(size_t n, uint8_t sceneMode) const {
  return rankingSheets_[std::min<size_t>(n, 2) + (sceneMode == 0 ? 0 : 3)];
}

// ---- A man's marks ----

void Twb_Man::DrawRisingEffect(int32_t viewX, int32_t viewY) {
  if (wb_NowTime - effectTime >= kRisingMs) {
    effects = uint8_t(effects - kRisingEffect);
    return;
  }
  StepMarkFrame(*this, kRisingFrames);
  if (!ManManager || (effectKind != 1 && effectKind != 2)) return;
  DrawOverlayFrame(ManManager->HitMark(effectKind + 4), effectFrame, 100, 110, x_ - viewX - 50,
                   y_ - viewY - 100);
}

void Twb_Man::DrawLargeEffect(int32_t viewX, int32_t viewY) {
  if (wb_NowTime - effectTime >= kLargeMs) {
    effects = uint8_t(effects - kLargeEffect);
    return;
  }
  if (effectKind < 1 || effectKind > 4) return;
  const LargeLayout& layout = kLargeLayouts[effectKind - 1];
  StepMarkFrame(*this, layout.frames);
  if (!ManManager) return;
  DrawOverlayFrame(ManManager->HitMark(effectKind), effectFrame, layout.frame, layout.frame,
                   x_ - viewX + layout.dx, y_ - viewY + layout.dy);
}

void Twb_Man::DrawGroundRing(int32_t viewX, int32_t viewY) {
  StepMarkFrame(*this, kRingFrames);
  if (!ManManager || !FramePic) return;
  const uint8_t mode = MarkSceneMode();
  const int32_t dy = mode == 1 || mode == 6 ? -120 : -105;
  const Twb_Mem8bit& glow = ManManager->MarkedGlow();
  if (!glow.Pixels) return;
  FramePic->DrawRectTo(
      x_ - viewX - 75, y_ - viewY + dy, glow,
      Rect{effectFrame * kRingFrame, 0, (effectFrame + 1) * kRingFrame, kRingFrame}, 1);
}

void Twb_Man::DrawRankingSheets(int32_t viewX, int32_t viewY) {
  if (!ManManager) return;
  const uint8_t mode = MarkSceneMode();
  const int32_t sx = x_ - viewX, sy = y_ - viewY;
  if (PlayerManager) {
    for (size_t i = 0; i < PlayerManager->specialIds.size(); ++i) {
      if (PlayerManager->specialIds[i] == 0 || PlayerManager->specialIds[i] != id_) continue;
      const SheetPlace& place = kRankingPlaces[mode == 0 ? 0 : 1][i];
      DrawBodyFrame(ManManager->RankingSheet(i, mode), ManManager->rankingFrames[i], place.w,
                    place.h, sx + place.dx, sy + place.dy);
    }
  }
  if (RankUnion && RankUnion->ChampionId > 0 && RankUnion->ChampionId == id_) {
    DrawBodyFrame(ManManager->UnionSheet(), ManManager->unionFrame, kUnionPlace.w, kUnionPlace.h,
                  sx + kUnionPlace.dx, sy + kUnionPlace.dy);
  }
}
