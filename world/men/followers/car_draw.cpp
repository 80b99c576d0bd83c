// A carriage on screen: its figure in the depth-sorted pass, its name and its talk bubble in the
// overlay passes.
#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "world/men/followers/car.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kVariantKind = 56322;  // drawn with sprite variant 10

bool InWarScene() {
  const Twb_Man* own = GetOwnMan();
  return own && own->map >= 17011 && own->map <= 17090;
}

}  // namespace

// Leaves early for a carriage without a figure, a hidden or held-back owner or a war map; past
// that, class and scene mode decide whether it shows and through which of the two sprite calls.
void Twb_Car::Draw(int32_t viewX, int32_t viewY) {
  if (figure == 0 || owner_.HeldBack() || InWarScene() || owner_.StatusKind() == kHiddenStatusKind)
    return;
  if ((carClass == kBodyguard || carClass == 9) && owner_.cart != 0) return;
  if (!MainRole || !FramePic) return;
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const uint16_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  const int32_t action = moving ? 1 : 2;
  const int32_t effect = kind == kVariantKind ? 10 : 0;
  const int32_t sx = walk.x - viewX, sy = walk.y - viewY;
  HitTestX = MouseX;
  HitTestY = MouseY;
  MapDrawable* drawn = this;
  bool variant = false;
  if (mode == 0) {
    // Wagons and their trains travel the land maps only.
    if (carClass <= 2 && map >= 9000) return;
    const bool oddSecond = wb_NowTime / 1000 % 2 == 1;
    // Classes 0 and 6 switch between the two sprite calls each second, classes 1 and 2 keep to
    // DrawSpritePart, and the other classes from 3 up keep to DrawSpritePart2. At 5300 ms, 5300 /
    // 1000 % 2 = 1 picks DrawSpritePart2.
    variant = carClass == 0 || carClass == 6 ? oddSecond : carClass >= 3;
  } else if (mode == 1 || mode == 6 || mode == 8) {
    // Wagons do not show in these modes; the other classes go through DrawSpritePart, since
    // variant stays false.
    if (carClass < 3) return;
  } else {
    return;
  }
  if (variant) {
    MainRole->DrawSpritePart2(sx, sy, drawn, figure, action, walk.facing, walk.frame, *FramePic,
                              effect, 0, 1, 1, 0, 0);
  } else {
    MainRole->DrawSpritePart(sx, sy, drawn, figure, action, walk.facing, walk.frame, *FramePic,
                             effect, 0, 1, 1, 0, 0);
  }
}

uint16_t Twb_Car::NameColour() const {
  // Only wagons take the escort colour, and only with a role present; an escort state other than
  // 0, 1 or 2 also falls back on the stored colour.
  if (carClass < 0 || carClass > 2 || !wb_Role1) return nameColour;
  switch (wb_Role1->EscortState(kind)) {
    case 0:
      return kTitleGreen;
    case 1:
      return kNameYellow;
    case 2:
      return kNameRed;
    default:
      return nameColour;
  }
}

void Twb_Car::DrawName() {
  if (!MapCtrl || owner_.StatusKind() == kHiddenStatusKind) return;
  // Shifts the text left by 4 pixels per byte to centre it roughly: a 12-byte name starts 48
  // pixels left of the carriage.
  DrawMapText(walk.x - MapCtrl->ViewX - 4 * int32_t(name.size()), walk.y - MapCtrl->ViewY - 118,
              NameColour(), 200, kMapLabelLineHeight, name);
}

void Twb_Car::DrawTalkBubble(int32_t viewX, int32_t viewY) const {
  if (owner_.StatusKind() != kHiddenStatusKind) bubble.Draw(walk.x, walk.y, viewX, viewY, name);
}
