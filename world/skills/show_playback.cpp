// Playback of a loaded show: the lead-in in place, then the motion of its kind, one page of
// pictures per frame at each point, the page stepping on the show's own timer.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "gfx/pic_cache.h"
#include "gfx/sprites/frame_pics.h"
#include "world/skills/cooperate_light.h"
#include "world/skills/kf_handle.h"
#include "world/skills/kongfu_test.h"
#include "world/skills/show_options.h"
#include "world/skills/show_speed.h"
#include "world/skills/show_state.h"

namespace {

constexpr int32_t kMotionFrameTimeBase = 20;
constexpr int64_t kLeadInSpan = 30;
constexpr int32_t kFastSelfMadePages = 25;  // self-created shows this long skip the lead-in pause
// Targets farther than this from the caster are taken at this distance, which keeps the path
// arithmetic in range and the path short.
constexpr int64_t kFarthestTarget = 8192;

int32_t Bounded(int64_t offset) {
  return int32_t(std::clamp(offset, -kFarthestTarget, kFarthestTarget));
}

}  // namespace

bool NQV_KFHandle::Draw(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY) {
  return Play(PageDrawing{false}, casterX, casterY, targetX, targetY);
}

bool NQV_KFHandle::DrawPlain(int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY,
                             int32_t /*flag*/) {
  return Play(PageDrawing{true}, casterX, casterY, targetX, targetY);
}

bool NQV_KFHandle::Play(const PageDrawing& drawing, int32_t casterX, int32_t casterY,
                        int32_t targetX, int32_t targetY) {
  // A show that loaded no page ends at once.
  const TPageData* current = CurrentPage();
  if (!current) return true;
  const uint8_t kind = script.kind;
  if (page <= script.leadInLast && inLeadIn && (drawing.plain || !StartsWithPicture160(*current))) {
    const bool atTarget = !drawing.plain && (kind == 98 || kind == 99);
    const int32_t x = atTarget ? targetX : casterX, y = atTarget ? targetY : casterY;
    return DrawPage(PageDrawing{drawing.plain, x, y}, x, y);
  }
  inLeadIn = false;
  if (needsPath && kind != 0 && kind != 6) {
    BuildPath(Bounded(int64_t(targetX) - casterX), Bounded(int64_t(targetY) - casterY),
              drawing.plain);
  }
  needsPath = false;
  if (!DrawMotion(PageDrawing{drawing.plain, targetX, targetY}, casterX, casterY, targetX,
                  targetY)) {
    return false;
  }
  needsPath = true;
  inLeadIn = true;
  mirrorPhase = 0;
  return true;
}

bool NQV_KFHandle::DrawMotion(const PageDrawing& drawing, int64_t casterX, int64_t casterY,
                              int64_t targetX, int64_t targetY) {
  const int64_t points = int64_t(pathX.size());
  switch (script.kind) {
    case 0:
    case 8:
      return DrawPage(drawing, casterX, casterY);
    case 6:
    case 11:
      return DrawPage(drawing, targetX, targetY);
    case 1:
      if (pathIndex >= points) return true;
      if (!DrawPage(drawing, casterX + pathX[size_t(pathIndex)],
                    casterY + pathY[size_t(pathIndex)])) {
        return false;
      }
      ++pathIndex;
      return pathIndex >= points - 1;
    case 2:
    case 4:
      // The first completed loop ends the show; the points after it are not drawn.
      for (int64_t i = 0; i < points; ++i) {
        if (DrawPage(drawing, casterX + pathX[size_t(i)], casterY + pathY[size_t(i)])) return true;
      }
      return false;
    case 3:
      return DrawWindowed(drawing, casterX, casterY, 4, 4);
    case 5:
    case 9:
    case 10:
      return DrawWindowed(drawing, casterX, casterY, 6, drawing.plain || points > 4 ? 6 : 4);
    default:
      return false;  // nothing is drawn and the show goes on until its caller stops it
  }
}

bool NQV_KFHandle::DrawWindowed(const PageDrawing& drawing, int64_t casterX, int64_t casterY,
                                int32_t stride, int32_t window) {
  const int64_t points = int64_t(pathX.size());
  for (int32_t i = 0; i < window; ++i) {
    const int64_t at = int64_t(stride) * pathIndex + i;
    if (at >= points) continue;  // a window reaching past the path
    if (!DrawPage(drawing, casterX + pathX[size_t(at)], casterY + pathY[size_t(at)])) continue;
    ++pathIndex;
    // The loop goes on at the next window, so that a show that does not end here always has a
    // point to draw.
    if (int64_t(stride) * pathIndex + i >= points - 1) return true;
  }
  return false;
}

bool NQV_KFHandle::DrawPage(const PageDrawing& drawing, int64_t x, int64_t y) {
  const TPageData* data = CurrentPage();
  if (!data) return true;
  const TPageData& current = *data;
  bool allOnScreen = true;
  if (drawing.plain) {
    DrawPictures(drawing, current, x, y, allOnScreen);
    PlayPlainPageSounds();
  } else {
    AimPlayingLight(drawing.lightX, drawing.lightY);
    if (FullSkillShows() || StartsWithPicture160(current)) {
      DrawPictures(drawing, current, x, y, allOnScreen);
    }
    PlayPageSounds(current, allOnScreen);
  }
  return StepPage();
}

void NQV_KFHandle::DrawPictures(const PageDrawing& drawing, const TPageData& current, int64_t x,
                                int64_t y, bool& allOnScreen) {
  for (const TPagePicture& item : current.pictures) {
    if (item.pictureIndex >= pictures.size()) {
      if (item.flag != 0) break;
      continue;
    }
    TShowPictureRef& ref = pictures[item.pictureIndex];
    if (ref.number == 0) continue;
    const int64_t anchorX = x + item.dx - ref.width / 2;
    const int64_t anchorY = y + item.dy - (int64_t(item.source.bottom) - item.source.top) / 2;
    if (!IsNearScreen(anchorX, anchorY)) {
      allOnScreen = false;
      continue;
    }
    if (!CachePictures || !FramePic) continue;
    TCachePicRequest request{uint32_t(ref.number), ref.archive, ref.entry, ref.cacheSlot};
    Twb_Mem8bit& picture = CachePictures->Get(request);
    ref.cacheSlot = request.CacheSlot;
    if (!picture.Pixels) continue;
    if (drawing.plain) {
      picture.SetKeyFlag(1);
      FramePic->DrawRectTo(int32_t(anchorX), int32_t(anchorY), picture, item.source, 1);
    } else {
      FramePic->DrawAdditiveRectTo(int32_t(anchorX), int32_t(anchorY), picture, item.source, 0);
    }
  }
}

bool NQV_KFHandle::StepPage() {
  pageWatch_.Start();
  const int32_t factor =
      KongFuTest.open ? KongFuTest.level : SpeedFactorFor(showId, state_.SpeedFactor);
  state_.SpeedFactor = factor;
  // Held at page 79 before the end test, so that a script of more than 80 pages never loops.
  if (pageWatch_.Passed(PageInterval(factor))) page = std::min(page + 1, kLastPlayablePage);
  bool loop = false;
  if (page >= script.lastPage) {
    longSoundPlayed = false;
    page = script.leadInLast + 1;
    loop = true;
  }
  // Never beyond the script's last page, nor past 79 after a loop.
  page = std::min({page, kLastPlayablePage, int32_t(script.pages.size()) - 1});
  return loop;
}

uint32_t NQV_KFHandle::PageInterval(int32_t factor) const {
  int64_t span = std::abs(int64_t(frameTime) - kMotionFrameTimeBase);
  if (inLeadIn) span = selfMadePageCount >= kFastSelfMadePages ? 0 : kLeadInSpan;
  // A negative factor (only the test settings give one) plays at the fastest.
  return uint32_t(
      std::clamp<int64_t>(int64_t(factor) * span / 10, 0, std::numeric_limits<uint32_t>::max()));
}
