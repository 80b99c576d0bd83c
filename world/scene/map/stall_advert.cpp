/*
 * Places a stall's advert bubble, chooses which of its five lines shows and draws both. The
 * rotation state lives in the man's advert and moves on only while the bubble is being drawn.
 */
#include "world/scene/map/stall_advert.h"

#include "base/now_time.h"
#include "world/men/man.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint32_t kAdvertLineMs = 3000;
constexpr int32_t kAdvertTextWidth = 100, kAdvertLineHeight = 25;
constexpr uint8_t kOutlinedStyle = 1;

}  // namespace

std::optional<StallAdvertPlace> PlaceStallAdvert(int32_t screenX, int32_t screenY,
                                                 uint8_t sceneMode) {
  if (screenX < -200 || screenX > 1000 || screenY < -120 || screenY > 720) return std::nullopt;
  StallAdvertPlace place;
  // The bubble opens towards the middle: at x 400 the picture starts at 265, left of the stall; at
  // 399 it starts at 414, right of it.
  place.rightHand = screenX > 399;
  place.pictureX = place.rightHand ? screenX - 135 : screenX + 15;
  place.textX = place.rightHand ? screenX - 125 : screenX + 37;
  place.y = sceneMode == 0 ? screenY - 140 : sceneMode == 1 ? screenY - 155 : screenY;
  return place;
}

uint8_t NextStallAdvertLine(const std::array<std::string, 5>& lines, uint8_t& shown,
                            uint32_t& lineTime, uint32_t now) {
  constexpr int32_t kLines = 5;
  if (shown >= kLines) shown = 0;
  // The unsigned difference survives a wrap of the clock. Taking `now` as the new start means a
  // long pause advances one line, not several.
  if (now - lineTime > kAdvertLineMs) {
    lineTime = now;
    shown = uint8_t((shown + 1) % kLines);
  }
  if (lines[shown].empty()) {
    for (int32_t n = 1; n <= kLines; ++n) {
      const int32_t line = shown + n < kLines ? shown + n : shown + n - kLines;
      if (!lines[size_t(line)].empty()) {
        shown = uint8_t(line);
        break;
      }
    }
  }
  return shown;
}

uint8_t CurrentStallAdvertLine(ManStallAdvert& advert, uint32_t now) {
  return NextStallAdvertLine(advert.lines, advert.shownLine, advert.lineTime, now);
}

void DrawStallAdvert(Twb_Man& man) {
  ManStallAdvert& advert = man.stallAdvert;
  if (!(man.statusFlags & Twb_Man::kStallFlag) || advert.lineCount == 0 || !MapCtrl) return;
  // Without a scene controller the bubble is placed as in mode 0, 140 pixels up.
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const auto place = PlaceStallAdvert(advert.x - MapCtrl->ViewX, advert.y - MapCtrl->ViewY, mode);
  if (!place) return;
  const int32_t picture = place->rightHand ? MapCtrl->StallPicRight : MapCtrl->StallPicLeft;
  if (picture >= 0 && CachePicDB && BackSurface) {
    CachePicDB->DrawPicture(picture, *BackSurface, place->pictureX, place->y, true);
  }
  const uint8_t line = CurrentStallAdvertLine(advert, wb_NowTime);
  DrawMapText(place->textX, place->y + 15, advert.colour, kAdvertTextWidth, kAdvertLineHeight,
              advert.lines[line], kOutlinedStyle);
}
