// Tvwo_Insect, a creature of the needle carving's game 19 (snake, centipede or spider): a sheet
// of 4 frames by 8 directions, and the boxes the needle's point must not touch.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/rect.h"

class Twb_Mem8bit;

class Tvwo_Insect {
 public:
  explicit Tvwo_Insect(uint8_t kind);  // 1 snake, 2 centipede, 3 spider
  ~Tvwo_Insect();

  void Reset();
  // Places the drawn cell's top-left at (x, y) and recomputes the body boxes for the direction.
  void SetPosition(int32_t px, int32_t py);
  void Draw();
  // Whether the needle's point (the test point lies 87 pixels right of it) touches the body.
  bool HitTest(int32_t px, int32_t py) const;

  uint8_t kind = 1;
  uint8_t bodyShape = 0;  // 0 a chain of seven boxes, 1 one box
  int32_t x = 0, y = 0;
  uint8_t direction = 0;  // 0-7
  Rect spiderBox{};
  std::array<Rect, 7> bodyBoxes{};
  uint32_t frameTime = 0;
  uint16_t frameInterval = 300;
  uint8_t frame = 1;  // 1-4
  bool visible = false;

 private:
  std::unique_ptr<Twb_Mem8bit> picture_;
};
