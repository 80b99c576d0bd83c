// A lantern of the festival path on map 2808, a riddle lantern or a wish lantern: its five-frame
// strip standing at a map pixel and stepped every 250 ms, the glow that marks it, and the opaque
// pixels by which the mouse picks it.
#pragma once

#include <cstdint>

#include "world/scene/map/map_drawable.h"

class FestivalLantern : public MapDrawable {
 public:
  static constexpr uint16_t kLanternMap = 2808;
  static constexpr int32_t kWidth = 95, kHeight = 204, kFrames = 5;
  static constexpr uint32_t kStepMs = 250;

  // The strip of lantern n: "glt002" for the first eleven of every twenty, "glt001" for the rest.
  static int32_t StripPicture(int32_t number);
  // Whether the lantern stands in the view grown by a lantern's size on the left and top.
  bool InView(int32_t viewX, int32_t viewY) const;
  // Steps the animation after more than 250 ms, then copies the frame into the frame picture.
  void DrawPicture(int32_t viewX, int32_t viewY);
  // Glow kind 1..4 centred on the screen point, into the light layer; only while the scene shows
  // the own man's map.
  void DrawMarker(int32_t kind, int32_t centreX, int32_t centreY) const;
  // The lantern becomes the mouse-over object when the mouse rests on an opaque pixel of it.
  void PickUnderMouse(int32_t viewX, int32_t viewY);

  int32_t blink = 0;  // the glow phase, 0 or 1
  int32_t frame = 0;
  int32_t x = 0, y = 0;  // the map pixel of the strip's top-left corner
  int32_t number = 0;
  int32_t picture = -1;
  uint32_t lastStep = 0;

 protected:
  ~FestivalLantern() = default;
};
