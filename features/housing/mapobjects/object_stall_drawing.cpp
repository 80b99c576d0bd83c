/*
 * Draws a stall in two separate passes: DrawStall paints its pictures, DrawStallMessages the owner
 * label and the message balloon. Both take the stall's map coordinates and subtract the view's
 * corner to reach the screen. The current message's index and time are kept in the stall itself,
 * so each stall turns its messages at its own pace.
 */
#include "features/housing/mapobjects/object_stalls.h"

#include "base/now_time.h"
#include "base/port.h"
#include "gfx/sprites/frame_pics.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/map/stall_advert.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr int32_t kStallNamesOption = 5;  // the option under which the map names men
constexpr uint8_t kLastStallStyle = 21, kLastGoodsStyle = 20, kLastVendorStyle = 10;
constexpr uint16_t kStallLabelColour = 0xFFE0;
constexpr int32_t kStallLabelDx = 110, kStallLabelDy = -70, kStallLabelWidth = 200;
constexpr int32_t kStallLabelLineHeight = 15;
constexpr int32_t kStallMessageWidth = 100, kStallMessageLineHeight = 25;
// The balloon from the stall's origin: the left-hand picture to its right, the right-hand one
// over its left edge; the text 15 pixels down.
constexpr int32_t kLeftBalloonDx = 140, kLeftTextDx = 162, kRightBalloonDx = -10, kRightTextDx = 0;
constexpr int32_t kBalloonTextDy = 15;

// The picture slot of a stall style: the stalls 1-10, the goods 11-20, the sign 21.
int32_t StallPictureSlot(uint8_t style) {
  // Style 1 gives the first vendor picture, 11 the first goods picture and 20 the tenth. There is
  // no range check here, so the caller must keep the style within 1-21.
  if (style <= kLastVendorStyle) return PlacedPictures::kVendor + style - 1;
  if (style <= kLastGoodsStyle) return PlacedPictures::kGoods + style - kLastVendorStyle - 1;
  return PlacedPictures::kVendor22;
}

}  // namespace

void DrawStall(const PlacedObject& stall, int32_t viewX, int32_t viewY) {
  const uint8_t style = stall.subKind;
  if (style < 1 || style > kLastStallStyle || !ItemNpcManager || !FramePic) return;
  FramePic->DrawTo(stall.x - viewX, stall.y - viewY,
                   ItemNpcManager->Picture(StallPictureSlot(style)), 1);
  // The sign is drawn for each valid style; style 21 therefore shows the same picture at both
  // points.
  FramePic->DrawTo(stall.secondX - viewX, stall.secondY - viewY,
                   ItemNpcManager->Picture(PlacedPictures::kVendor22), 1);
}

void DrawStallMessages(PlacedObject& stall, int32_t viewX, int32_t viewY) {
  const int32_t sx = stall.x - viewX, sy = stall.y - viewY;
  if (Reach<ShellPort>().RoleOption(kStallNamesOption) != 0 || Reach<ChatPort>().CtrlHeld()) {
    DrawMapText(sx + kStallLabelDx, sy + kStallLabelDy, kStallLabelColour, kStallLabelWidth,
                kStallLabelLineHeight, stall.ownerName + " 的摊位");
  }
  // Comes after the label, so a stall without messages can still show its owner. It also keeps the
  // messages below from being read when there are none.
  if (stall.messageCount == 0) return;
  const auto place = PlaceStallAdvert(sx, sy, SceneCtrl ? SceneCtrl->sceneMode : 0);
  if (!place) return;
  // With sx at 300, a left-hand balloon starts at 440 and its text at 462; a right-hand one starts
  // at 290 and its text at 300.
  const int32_t balloonX = sx + (place->rightHand ? kRightBalloonDx : kLeftBalloonDx);
  const int32_t textX = sx + (place->rightHand ? kRightTextDx : kLeftTextDx);
  const int32_t picture =
      !MapCtrl ? -1 : place->rightHand ? MapCtrl->StallPicRight : MapCtrl->StallPicLeft;
  // Without a picture only the balloon is left out; the text is still drawn.
  if (picture >= 0 && CachePicDB && BackSurface)
    CachePicDB->DrawPicture(picture, *BackSurface, balloonX, place->y, true);
  // Reached only when the advert has a place, so this function does not advance the messages of a
  // stall whose balloon is not shown.
  const uint8_t shown =
      NextStallAdvertLine(stall.messages, stall.messageIndex, stall.messageTime, wb_NowTime);
  DrawMapText(textX, place->y + kBalloonTextDy, stall.messageColour, kStallMessageWidth,
              kStallMessageLineHeight, stall.messages[shown]);
}
