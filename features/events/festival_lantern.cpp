/*
 * Supplies the animation, glow and mouse picking that kinds of festival lantern share. DrawPicture
 * steps the frame and the glow phase, which DrawMarker and PickUnderMouse then use, so it should
 * run first in a drawing pass.
 */
#include "features/events/festival_lantern.h"

#include "base/now_time.h"
#include "gfx/cache_pic_db.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kSmallStrips = 11, kStripCycle = 20;
constexpr int32_t kViewWidth = 800 + FestivalLantern::kWidth,
                  kViewHeight = 540 + FestivalLantern::kHeight;

}  // namespace

int32_t FestivalLantern::StripPicture(int32_t number) {
  if (!CachePicDB) return -1;
  // Lanterns 1 to 11 get "glt002", 12 to 20 "glt001", and 21 starts over.
  return CachePicDB->FindPicture((number - 1) % kStripCycle < kSmallStrips ? "glt002" : "glt001");
}

bool FestivalLantern::InView(int32_t viewX, int32_t viewY) const {
  return x >= viewX - kWidth && x <= viewX + kViewWidth && y >= viewY - kHeight &&
         y <= viewY + kViewHeight;
}

void FestivalLantern::DrawPicture(int32_t viewX, int32_t viewY) {
  // One call steps one frame at most, so a lantern long out of view does not race to catch up.
  if (wb_NowTime - lastStep > kStepMs) {
    lastStep = wb_NowTime;
    frame = (frame + 1) % kFrames;
    blink = 1 - blink;
  }
  if (picture < 0 || !CachePicDB || !FramePic) return;
  // The frames are stacked in one picture: frame 3 covers rows 612 to 815.
  CachePicDB->DrawPictureRectToPic(picture, *FramePic, x - viewX, y - viewY,
                                   Rect{0, kHeight * frame, kWidth, kHeight * frame + kHeight},
                                   true);
}

void FestivalLantern::DrawMarker(int32_t kind, int32_t centreX, int32_t centreY) const {
  const Twb_Man* own = GetOwnMan();
  if (!SceneCtrl || !own || SceneCtrl->mapNumber != own->map) return;
  if (kind < 1 || kind > kMaskKinds || !MaskPics || !MaskLayerPic) return;
  MaskLayerPic->AddMaskDoubled(MaskPic(kind, blink == 1 ? 1 : 0), centreX, centreY);
}

void FestivalLantern::PickUnderMouse(int32_t viewX, int32_t viewY) {
  const int32_t left = x - viewX, top = y - viewY;
  // The row is moved to the current frame: 10 pixels down in frame 2 is row 418. A later lantern
  // overwrites an earlier claim.
  if (MouseX >= left && MouseX < left + kWidth && MouseY >= top && MouseY < top + kHeight &&
      CachePicDB && CachePicDB->HitTest(picture, MouseX - left, MouseY - top + kHeight * frame))
    MouseOver = static_cast<MapDrawable*>(this);
}
