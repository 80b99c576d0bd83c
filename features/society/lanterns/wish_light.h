// One wish lantern of map 2808: its strip drawn in the map's depth order, glowing while it holds
// a wish, picked by its opaque pixels, and the wisher's name shown while the mouse rests on it.
#pragma once

#include <cstdint>
#include <string>

#include "features/events/festival_lantern.h"

class Tmev_WishLight final : public FestivalLantern {
 public:
  MapObjectKind DrawKind() const override { return MapObjectKind::kWishLight; }
  void Draw(int32_t viewX, int32_t viewY) override;
  // The hovered lantern's label, at the view of its last drawing.
  void DrawName() override;

  uint8_t hasWish = 0;
  std::string wisher, wish;

 private:
  int32_t lastViewX_ = 0, lastViewY_ = 0;
};

// The frame step, the strip, the glow of a lantern holding a wish and the pick; only on map 2808.
void DrawWishLight(Tmev_WishLight& lantern, int32_t viewX, int32_t viewY);
// "许愿者：" and the wisher's name under a lantern that holds a wish.
void DrawWishLightOwner(const Tmev_WishLight& lantern, int32_t viewX, int32_t viewY);
