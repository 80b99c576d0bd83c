/*
 * Draws a wish lantern and its wisher's label, turning map positions into screen positions by
 * subtracting the view.
 */
#include "features/society/lanterns/wish_light.h"

#include "world/scene/map/map_text.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kGlowKind = 1, kGlowX = 45, kGlowY = 90;
constexpr int32_t kLabelTop = 60, kLabelWidth = 240, kLabelLineHeight = 18;
constexpr uint16_t kLabelWhite = 0xFFFF, kLabelBack = 31;

bool OnLanternMap() {
  return SceneCtrl && SceneCtrl->mapNumber == FestivalLantern::kLanternMap;
}

}  // namespace

void Tmev_WishLight::Draw(int32_t viewX, int32_t viewY) {
  // DrawName is given no view, so the one used here is kept for it and the label lands under the
  // lantern as drawn.
  lastViewX_ = viewX;
  lastViewY_ = viewY;
  DrawWishLight(*this, viewX, viewY);
}

void Tmev_WishLight::DrawName() {
  DrawWishLightOwner(*this, lastViewX_, lastViewY_);
}

void DrawWishLight(Tmev_WishLight& lantern, int32_t viewX, int32_t viewY) {
  if (!OnLanternMap()) return;
  lantern.DrawPicture(viewX, viewY);
  // From the view (0, 500) lantern 1 at (103, 720) has its corner at (103, 220), so its glow is
  // centred at (148, 310).
  if (lantern.hasWish)
    lantern.DrawMarker(kGlowKind, lantern.x - viewX + kGlowX, lantern.y - viewY + kGlowY);
  lantern.PickUnderMouse(viewX, viewY);
}

void DrawWishLightOwner(const Tmev_WishLight& lantern, int32_t viewX, int32_t viewY) {
  if (!lantern.hasWish || !TextRenderer || !BackSurface) return;
  TextRenderer->DrawText(lantern.x - viewX, lantern.y - viewY + kLabelTop, 0, kLabelWhite,
                         kLabelBack, kLabelWidth, kLabelLineHeight, "许愿者：" + lantern.wisher,
                         *BackSurface, 0);
}
