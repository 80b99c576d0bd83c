// One riddle lantern of the festival path on map 2808: its five-frame picture drawn in the map's
// depth order, the glow marker while it can be asked, and its riddle, answer, solver and prize
// shown while the mouse rests on it.
#pragma once

#include <cstdint>
#include <string>

#include "world/scene/map/map_drawable.h"

class TVorn_GuessLight final : public MapDrawable {
 public:
  static constexpr int32_t kWidth = 95, kHeight = 204, kFrames = 5;
  static constexpr uint32_t kStepMs = 250;

  MapObjectKind DrawKind() const override { return MapObjectKind::kGuessLight; }
  // The picture, the marker while active, and the mouse-over claim on an opaque pixel.
  void Draw(int32_t viewX, int32_t viewY) override;
  // The hovered lantern's label: its texts at the view of its last drawing.
  void DrawName() override { DrawTexts(lastViewX_, lastViewY_); }
  void DrawTexts(int32_t viewX, int32_t viewY) override;

  // Steps the animation at most every 250 ms, then copies the frame into the frame picture.
  void DrawPicture(int32_t viewX, int32_t viewY);
  // Glow marker kind 1..4 centred on the screen point, into the light layer; only while the
  // scene shows the own man's map.
  void DrawMarker(int32_t kind, int32_t centreX, int32_t centreY) const;
  // Where the answer line starts below the riddle's top: 20 pixels for each 16-byte line.
  int32_t AnswerOffset() const;

  int32_t blink = 0;
  int32_t frame = 0;
  int32_t x = 0, y = 0;
  int32_t number = 0;
  int32_t picture = -1;
  uint32_t lastStep = 0;
  uint8_t active = 1;
  std::string riddle, answer, solver, prize;
  int32_t questionNumber = 0;

 private:
  int32_t lastViewX_ = 0, lastViewY_ = 0;
};
