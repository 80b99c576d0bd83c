// One placed object of a normal map drawn: its animation frame, its picture from the object
// cache, the work-area pictures that stand in for it, and the mouse pick.
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "world/scene/events/rusk_draw.h"

namespace {

constexpr int32_t kNotAnimated = 255;
constexpr int32_t kWorkFirst = 3544, kWorkLast = 3571;

// The work-area kind of a picked object: 4 the well, 1 trees, 3 stones, 2 plots; -1 others.
int32_t PickKind(int32_t number) {
  if (number == 3544) return 4;
  if (number >= 3545 && number <= 3549) return 1;
  if (number >= 3555 && number <= 3557) return 3;
  if (number >= 3558 && number <= 3571) return 2;
  // Numbers 3550 to 3554 lie in the work range yet get no kind.
  return -1;
}

}  // namespace

bool TRusk_Draw::DrawObject(int32_t number, int32_t x, int32_t y, int32_t drawPosition) {
  TRusk_Com* def = objectDefs.Find(number);
  if (def == nullptr) return false;
  pickedObject = 0;
  def->Hidden = 0;
  // The definition is shared by every object of this number, so the frame has to be chosen right
  // before the drawing and the pick use it.
  Animate(*def, drawPosition);
  if (number >= kWorkFirst && number <= kWorkLast) DrawWorkArea(*def, number, x, y);
  // Fetched even when the object is hidden, since the pick below tests its pixels.
  const Twb_Mem8bit* picture = objectPictures.Get(number, def->PictureName);
  if (picture != nullptr && def->Hidden == 0 && FramePic)
    FramePic->DrawRectTo(x, y, *picture, def->FrameRect, 1);
  return Pick(*def, number, picture, x, y);
}

void TRusk_Draw::Animate(TRusk_Com& def, int32_t drawPosition) {
  if (def.FrameCount == kNotAnimated || def.FrameCount == 0) return;
  const size_t d = size_t(drawPosition) % kAnimationSlots;
  // A base of 3 with an adjustment of -5 gives -2, which becomes 2, so the divisor below is never
  // zero. At speed 4 the phase moves on at ticks 3, 7 and 11.
  int32_t speed = animationSpeed[d] + def.SpeedAdjust;
  if (speed <= 0) speed = 2;
  if ((tick + 1) % speed == 0)
    animationPhase[d] = uint8_t((animationPhase[d] + 1) % def.FrameCount);
  // Draw positions equal modulo kAnimationSlots share a phase, perhaps with different frame
  // counts: a phase of 6 left by a longer animation becomes 2 for one of 4 frames.
  const int32_t phase = animationPhase[d] % def.FrameCount;
  const int32_t left = def.FrameRect.left;
  // Frames lie one below the other: phase 2 at a height of 50 takes rows 100 up to, but not
  // including, 150.
  def.FrameRect = {left, phase * def.FrameHeight, left + def.FrameWidth,
                   (phase + 1) * def.FrameHeight};
}

bool TRusk_Draw::Pick(const TRusk_Com& def, int32_t number, const Twb_Mem8bit* picture, int32_t x,
                      int32_t y) {
  const int32_t mx = MouseX - x, my = MouseY - y;
  const bool inside = mx >= 0 && my >= 0 && mx < def.FrameWidth && my < def.FrameHeight;
  // Reads through the picture, so it may be called only after the null test; colour 0 counts as
  // transparent.
  const auto opaque = [&] {
    return !picture->PixelIs(def.FrameRect.left + mx, def.FrameRect.top + my, 0);
  };
  if (workPickMode) {
    // Once a kind is picked, later objects are not tested in this mode.
    if (pickedKind != -1) return false;
    if (inside && picture != nullptr && opaque()) {
      pickedObject = number;
      pickedKind = PickKind(number);
      return true;
    }
  }
  if (childPickMode && pickedChild == -1 && inside) {
    if (picture == nullptr) return false;
    if (!opaque()) {
      if (Cursor) Cursor->SetCursorKind(64);
      pickedKind = -1;
      pickedChild = -1;
      return false;
    }
    pickedObject = number;
    pickedKind = PickKind(number);
    if (Cursor) Cursor->SetCursorKind(67);
    childPicked = true;
    pickedChild = Reach<SocietyPort>().ChildSelection();
    return true;
  }
  // Also reached in work pick mode when the mouse missed this object.
  pickedKind = -1;
  pickedChild = -1;
  return false;
}
