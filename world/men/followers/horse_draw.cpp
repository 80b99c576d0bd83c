// A horse on screen: its figure (under its rider while ridden) and its label with the own
// horse's attack, experience and food.
#include <algorithm>
#include <string>

#include "gfx/back_surface.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "world/men/followers/horse.h"
#include "world/men/followers/horse_kinds.h"
#include "world/men/man.h"
#include "world/role/own_role.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kBarWidth = 50;
constexpr uint16_t kFullExperienceKind = 5;
constexpr uint16_t kNameColour = 0xFFE0, kAttackColour = 0xFFFF, kExperienceColour = 0x07FF;
constexpr uint16_t kFoodTextColour = 0xFC00;

// Riders of these looks are drawn with the horse in their own figure.
bool LookIncludesHorse(uint8_t look) {
  // The second range is the first shifted by 126: 20 to 25 become 146 to 151.
  return (look >= 20 && look <= 25) || (look >= 146 && look <= 151);
}

void FillBar(int32_t left, int32_t top, int32_t width, int32_t height, uint16_t colour) {
  if (BackSurface && width > 0)
    BackSurface->Fill(Rect{left, top, left + width, top + height}, colour);
}

}  // namespace

// Kind 5 is answered before the table is read, so its row's experience figure never matters here.
// Kind byte 0 becomes row -1, which has no record and gives no bar. Kind 1 with 17280 experience
// gives 17280 * 50 / 34560 = 25 pixels.
int32_t HorseExperienceBar(uint8_t kindByte, int64_t experience) {
  if (kindByte == kFullExperienceKind) return kBarWidth;
  const HorseKind* kind = HorseKindRow(int32_t(kindByte) - 1);
  if (!kind) return 0;
  return int32_t(std::clamp<int64_t>(experience * kBarWidth / kind->fullExperience, 0, kBarWidth));
}

int32_t HorseFoodBar(int32_t food, int32_t foodMax) {
  if (foodMax <= 0) return 0;
  // Widened before multiplying so large food values can't overflow. The division rounds down: 700
  // of 1400 gives 25 pixels, but 27 of 1400 gives 0 and no bar is drawn.
  return int32_t(std::clamp<int64_t>(int64_t(food) * kBarWidth / foodMax, 0, kBarWidth));
}

// Both limits are exclusive: width 34 is green, 33 and 18 are yellow, 17 is red.
uint16_t HorseFoodColour(int32_t width) {
  return width > 33 ? 0x07E0 : width > 17 ? 0xFFE0 : 0xF800;
}

bool Twb_Horse::Shown() const {
  if (owner_.StatusKind() == kHiddenStatusKind || owner_.cart != 0) return false;
  // Without a scene controller the horse counts as not shown, unlike FollowTo, which then takes
  // mode 0.
  if (!SceneCtrl || SceneCtrl->sceneMode != 0) return false;
  return !(owner_.riding && LookIncludesHorse(owner_.GetLook()));
}

void Twb_Horse::Draw(int32_t viewX, int32_t viewY) {
  if (!Shown() || !MainRole || !FramePic) return;
  // Picks action 1 for walking and 2 for standing. A ridden horse has no leg of its own, so the
  // owner's action decides.
  const bool walking = state == kFollowing || state == kComingToMount ||
                       (state == kRidden && owner_.actionState == kManWalking);
  // The mouse point is handed to the hit test before the figure is drawn, together with this horse
  // as the object drawn.
  HitTestX = MouseX;
  HitTestY = MouseY;
  MapDrawable* drawn = this;
  MainRole->DrawSpritePart2(walk.x - viewX, walk.y - viewY, drawn, picture, walking ? 1 : 2,
                            walk.facing, walk.frame, *FramePic, 0, 0, 1, 1, 0, 0);
}

void Twb_Horse::DrawName() {
  if (MapCtrl) DrawInfo(MapCtrl->ViewX, MapCtrl->ViewY);
}

void Twb_Horse::DrawInfo(int32_t viewX, int32_t viewY) const {
  // Shifts left 4 pixels for each byte of the name, not each character: 12 bytes start the label
  // 48 pixels left of the foot point. All lines and the food bar share this left edge.
  const int32_t x0 = walk.x - viewX - 4 * int32_t(name.size()), y0 = walk.y - viewY - 118;
  DrawMapText(x0, y0, kNameColour, 200, kMapLabelLineHeight, name);
  if (!OwnHorse() || !wb_Role1) return;
  const Twb_Role& role = *wb_Role1;
  // The role keeps the own horse's kind byte (row + 1), experience and attack.
  DrawMapText(x0, y0 + 20, kAttackColour, 200, kMapLabelLineHeight,
              "攻" + std::to_string(role.horseWord1 & 0xFF));
  DrawMapText(x0, y0 + 40, kExperienceColour, 200, kMapLabelLineHeight, "Lf");
  FillBar(x0 + 18, y0 + 46, HorseExperienceBar(role.horseShape, role.horseValue), 3,
          kExperienceColour);
  // The bar's width also chooses its colour, so the colour follows the share of food left, not the
  // amount.
  const int32_t f = HorseFoodBar(food, foodMax);
  FillBar(x0, y0 + 56, f, 3, HorseFoodColour(f));
  DrawMapText(x0, y0 + 60, kFoodTextColour, 300, kMapLabelLineHeight,
              std::to_string(food) + "/" + std::to_string(foodMax));
}
