// The animated figures the pet and look windows preview: an animation clock that steps a frame
// after a delay, and the drawing of a figure by number straight onto the frame picture.
#pragma once

#include <cstdint>

// Steps the frame when more than delayMs passed since the last step (then the step time is
// now); the frame returns to 0 after lastFrame. True when it stepped.
struct WindowAnimation {
  uint32_t time = 0;
  uint32_t frame = 0;
  bool Step(uint32_t now, uint32_t delayMs, uint32_t lastFrame);
};

// Numbers of 10000 and above are NPC figures, drawn as such; lower ones are player looks.
void DrawWindowFigure(int32_t figure, int32_t x, int32_t y, int32_t action, int32_t direction,
                      int32_t frame);
