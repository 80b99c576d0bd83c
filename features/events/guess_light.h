// One riddle lantern of the festival path on map 2808: its five-frame picture drawn in the map's
// depth order, the glow marker while it can be asked, and its riddle, answer, solver and prize
// shown while the mouse rests on it.
#pragma once

#include <cstdint>
#include <string>

#include "features/events/festival_lantern.h"

class TVorn_GuessLight final : public FestivalLantern {
 public:
  MapObjectKind DrawKind() const override { return MapObjectKind::kGuessLight; }
  // The picture, the marker while active, and the mouse-over claim on an opaque pixel.
  void Draw(int32_t viewX, int32_t viewY) override;
  // The hovered lantern's label: its texts at the view of its last drawing.
  void DrawName() override { DrawTexts(lastViewX_, lastViewY_); }
  void DrawTexts(int32_t viewX, int32_t viewY) override;

  // Where the answer line starts below the riddle's top: 20 pixels for each 16-byte line.
  int32_t AnswerOffset() const;

  uint8_t active = 1;
  std::string riddle, answer, solver, prize;
  int32_t questionNumber = 0;

 private:
  int32_t lastViewX_ = 0, lastViewY_ = 0;
};
