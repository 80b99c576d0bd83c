// The roaming monster on screen and under the fight cursor: its figure, its label, the mark of a
// marked monster, and the click that starts its events.
#include <string_view>

#include "base/now_time.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/sprites/sprite_canvas.h"
#include "ui/wb_cursor.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/men/managers/npc.h"
#include "world/men/managers/npc_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kPlainFigure = 50012;  // drawn full size on normal maps, without a label
constexpr int32_t kHunterLabelWidth = 200;
constexpr uint32_t kMarkFrameMs = 240;
constexpr int32_t kMarkFrames = 6, kMarkFrameW = 80, kMarkFrameH = 60;
constexpr int32_t kFightCursor = 2, kFightCursor2 = 10;
constexpr uint8_t kWugongSchool = 55;

// Without a scene controller the monster is drawn as on a normal map.
uint8_t DrawMode() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}

std::string_view HunterTitle(uint8_t school) {
  return school == kWugongSchool ? std::string_view("江湖武学") : Twb_NPC::SchoolTitle(school);
}

}  // namespace

void Twb_Hunter::OnClick() {
  if (!Cursor || (Cursor->Kind != kFightCursor && Cursor->Kind != kFightCursor2)) return;
  // Both tests precede CancelCarry, so a refused click changes neither the cursor nor the monster.
  if (State == kCaught || State == kMarked || State == kGone) return;
  Cursor->CancelCarry();
  Stop();
  StartEvents();
}

void Twb_Hunter::DrawFigure(int32_t viewX, int32_t viewY) {
  if (State == kGone || !MainRole || !FramePic) return;
  const uint8_t mode = DrawMode();
  // Only roaming and chasing use the walking action 1; a resting, waiting or caught monster uses
  // 2.
  const int32_t action = State == kRoaming || State == kChasing ? 1 : 2;
  const int32_t sx = X - viewX, sy = Y - viewY;
  HitTestX = MouseX;
  HitTestY = MouseY;
  MapDrawable* owner = this;
  // Modes other than 0 and 1 draw no figure.
  if (mode == 0) {
    if (NpcNo == kPlainFigure) {
      MainRole->DrawSpritePart(sx, sy, owner, Picture, action, Facing, Frame, *FramePic, 0, 0, 1, 1,
                               0, 0);
    } else {
      MainRole->DrawSpritePart2(sx, sy, owner, Picture, action, Facing, Frame, *FramePic, 0, 0, 1,
                                1, 0, 0);
    }
  } else if (mode == 1) {
    // In the ghost hunt monsters show AltPicture, which LoadTableRecord sets equal to Picture, so
    // the look differs only once something else changes it. The ghost keepers stay with Picture.
    const bool ghost = NpcRuleValues().ghostMode && !IsGhostKeeper(NpcNo);
    MainRole->DrawSpritePart(sx, sy, owner, ghost ? AltPicture : Picture, action, Facing, Frame,
                             *FramePic, 0, 0, 1, 1, 0, 0);
  }
}

void Twb_Hunter::DrawName() {
  if (MapCtrl) DrawLabel(MapCtrl->ViewX, MapCtrl->ViewY);
}

void Twb_Hunter::DrawLabel(int32_t viewX, int32_t viewY) {
  if (NpcNo == kPlainFigure) return;
  // The label's left edge is a fixed 40 pixels left of the foot point, whatever the name's length.
  const int32_t left = X - viewX - 40, top = Y - viewY - 100;
  DrawMapText(left, top, kTitleGreen, kHunterLabelWidth, kMapLabelLineHeight, HunterTitle(School));
  DrawMapText(left, top + 18, NameColourOf(0, NameColour), kHunterLabelWidth, kMapLabelLineHeight,
              Name);
}

void Twb_Hunter::DrawMark(int32_t viewX, int32_t viewY) {
  if (State != kMarked) return;
  const uint32_t now = wb_NowTime;
  // The unsigned difference stays right when the clock wraps. A late call moves on one frame only,
  // so the mark slows down instead of skipping; a full turn takes more than 6 * 240 = 1440 ms.
  if (now - EffectTime > kMarkFrameMs) {
    EffectTime = now;
    EffectFrame = (EffectFrame + 1) % kMarkFrames;
  }
  // The frame has already advanced by now, so the animation keeps its pace even while the picture
  // can't be drawn.
  const int32_t picture = ManManager ? ManManager->StatusPicture(2) : -1;
  if (picture < 0 || !CachePicDB || !BackSurface) return;
  const int32_t sx = X - viewX, sy = Y - viewY;
  // Normal maps get a 40 by 30 mark, others 60 by 45: a half and three quarters of the 80 by 60
  // frame, so its proportions hold. Change width and height together.
  const Rect target = DrawMode() == 0 ? Rect{sx - 16, sy - 120, sx + 24, sy - 90}
                                      : Rect{sx - 24, sy - 150, sx + 36, sy - 105};
  // The frames lie side by side in one picture: frame 2 covers x from 160 to 240.
  const Rect piece{EffectFrame * kMarkFrameW, 0, (EffectFrame + 1) * kMarkFrameW, kMarkFrameH};
  CachePicDB->StretchDrawPicture(picture, *BackSurface, target, piece, true);
}
