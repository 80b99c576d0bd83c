/*
 * Draws the models that stand in for a man's figure or go beside it. The draw functions turn his
 * map position into a screen point by taking off the view, and small lookups choose the model and
 * shift the point. Two helpers then pass it to MainRole: one for sprite models, one for the figure
 * with its worn items. Model 0 is the shared sign for nothing to draw. The status icon goes
 * another way, straight from the man manager's strips to FramePic.
 */
#include "world/men/man_models.h"

#include <array>

#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

// The border between the two kinds of disguise number: up to and including 10000 it is a look for
// DrawFigure, above it a sprite model.
constexpr int32_t kSpriteModels = 10000;
constexpr int32_t kCompanionModel = 20507;
constexpr int32_t kIconSize = 32;

// Sprite models draw action 7 as action 2.
int32_t ModelAction(int32_t action) {
  return action == 7 ? 2 : action;
}

void DrawSpriteModel(Twb_Man& man, int32_t x, int32_t y, int32_t model, int32_t action,
                     uint8_t spriteSet) {
  // The check for model 0 sits here so that callers can pass on an empty ModelPlace or a
  // MountModel of 0 untested.
  if (!MainRole || !FramePic || model == 0) return;
  // The cast to MapDrawable comes before the type is lost, because the address of that base can
  // differ from the man's own; a reader of the pointer must take it as a MapDrawable.
  void* hit = static_cast<MapDrawable*>(&man);
  if (spriteSet == 0)
    MainRole->DrawSpritePart2(x, y, hit, model, ModelAction(action), man.facing, man.frame,
                              *FramePic, 0, 0, 1, 1, 0, 0);
  else
    MainRole->DrawSpritePart(x, y, hit, model, ModelAction(action), man.facing, man.frame,
                             *FramePic, 0, 0, 1, 1, 0, 0);
}

// His figure with the look and his worn items.
void DrawFigure(Twb_Man& man, int32_t x, int32_t y, int32_t look, int32_t action,
                uint8_t spriteSet) {
  if (!MainRole || !FramePic) return;
  std::array<uint16_t, 3> items = man.WornEffectItems();
  void* hit = static_cast<MapDrawable*>(&man);
  if (spriteSet == 0)
    MainRole->DrawManFrame2(x, y, hit, look, action, man.facing, man.frame, items, *FramePic, 0,
                            false, 1, true, 0, 0);
  else
    MainRole->DrawManFrame(x, y, hit, look, action, man.facing, man.frame, items, *FramePic, 0,
                           false, 1, true, 0, 0);
}

// The place beside him of a model that follows his facing, one row per facing 0-7.
constexpr std::array<std::array<int32_t, 2>, 8> kBackItemOffsets = {
    {{-50, -25}, {65, 25}, {60, 0}, {60, -25}, {50, -25}, {-50, -25}, {-50, 0}, {-65, 25}}};
// Kind 1 is at index 0. A model added here widens the range of kinds BackItemPlace accepts.
constexpr std::array<int32_t, 6> kBackItemModels = {10786, 10789, 10792, 10787, 10785, 10793};

}  // namespace

// Kind 2 with facing 1 at (400, 300) gives model 10789 at (465, 325). A kind or facing outside the
// tables gives the empty place, whose model is 0.
ModelPlace BackItemPlace(int32_t kind, uint8_t facing, int32_t x, int32_t y) {
  if (kind < 1 || kind > int32_t(kBackItemModels.size()) || facing >= kBackItemOffsets.size())
    return {};
  const auto& offset = kBackItemOffsets[facing];
  return {kBackItemModels[size_t(kind - 1)], x + offset[0], y + offset[1]};
}

ModelPlace AccessoryPlace(int32_t kind, int32_t x, int32_t y) {
  switch (kind) {
    case 1:
      return {10697, x - 50, y - 25};
    case 2:
      return {10696, x - 50, y - 25};
    case 13:
      return {10692, x, y};
    case 14:
      return {10694, x, y};
    case 15:
      return {10695, x, y};
    default:
      return {};
  }
}

int32_t MountModel(int32_t mountKind, uint8_t figure) {
  const bool large = figure > 99;
  if (mountKind == 1) return large ? 10774 : 10772;
  if (mountKind >= 2 && mountKind <= 4) return large ? 10775 : 10773;
  return 0;
}

void DrawDisguisedMan(Twb_Man& man, int32_t viewX, int32_t viewY, uint8_t spriteSet,
                      int32_t action) {
  const int32_t x = man.GetX() - viewX, y = man.GetY() - viewY;
  // This test comes first, so an action that keeps the figure shows it even while a teleport runs.
  if (DisguiseKeepsFigure(man.fixedFigure, action))
    return DrawFigure(man, x, y, man.GetLook(), action, spriteSet);
  if (man.teleport.active) return DrawTeleportingMan(man, viewX, viewY, spriteSet);
  const int32_t model = DisguiseModelNow(man, action);
  if (model <= kSpriteModels) return DrawFigure(man, x, y, model, action, spriteSet);
  DrawSpriteModel(man, x, y, model, action, spriteSet);
}

void DrawMountedMan(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t mountKind,
                    uint8_t spriteSet, int32_t action) {
  if (man.teleport.active) return DrawTeleportingMan(man, viewX, viewY, spriteSet);
  DrawSpriteModel(man, man.GetX() - viewX, man.GetY() - viewY,
                  MountModel(mountKind, man.GetRoleKind()), action, spriteSet);
}

void DrawManCompanionFigure(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t action) {
  if (!man.companion) return;
  // The companion takes the man's facing and frame, so it moves in step with him. It is drawn from
  // sprite set 0 whichever set he uses.
  DrawSpriteModel(man, man.GetX() - viewX - 50, man.GetY() - viewY - 25, kCompanionModel, action,
                  0);
}

void DrawManAccessory(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t kind, int32_t action) {
  const ModelPlace place = AccessoryPlace(kind, man.GetX() - viewX, man.GetY() - viewY);
  // For an unknown kind the place has model 0, and DrawSpriteModel returns at once.
  DrawSpriteModel(man, place.x, place.y, place.model, action, 0);
}

void DrawManBackItem(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t kind, int32_t action) {
  const ModelPlace place = BackItemPlace(kind, man.facing, man.GetX() - viewX, man.GetY() - viewY);
  DrawSpriteModel(man, place.x, place.y, place.model, action, 0);
}

void DrawManStatusIcon(Twb_Man& man, int32_t viewX, int32_t viewY, int32_t icon) {
  // Icons count from 1 and the array from 0, so the range is checked before the subtraction below.
  if (!ManManager || !FramePic || icon < 1 || icon > int32_t(ManManager->statusIcons.size()))
    return;
  const Twb_MemSur* picture = ManManager->statusIcons[size_t(icon - 1)];
  if (!picture || !picture->Pixels) return;
  const int32_t c = ManManager->iconFrame;
  // The frames lie side by side: at iconFrame 3 the source runs from x 96 to 128. The offset of 13
  // left and 145 up is measured from the man's screen point.
  FramePic->DrawRectTo(man.GetX() - viewX - 13, man.GetY() - viewY - 145, *picture,
                       Rect{c * kIconSize, 0, c * kIconSize + kIconSize, kIconSize}, 1);
}
