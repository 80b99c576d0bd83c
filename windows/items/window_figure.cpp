/*
 * Advances preview animations against a clock passed in by the caller, and draws a figure straight
 * onto the back surface, choosing the drawing call by figure number.
 */
#include "windows/items/window_figure.h"

#include <array>

#include "gfx/back_surface.h"
#include "gfx/sprites/mainrole.h"

bool WindowAnimation::Step(uint32_t now, uint32_t delayMs, uint32_t lastFrame) {
  // The unsigned difference stays right when the clock wraps; with a delay of 100, 100 elapsed
  // still waits and 101 steps.
  if (now - time <= delayMs) return false;
  frame = frame >= lastFrame ? 0 : frame + 1;
  time = now;
  return true;
}

void DrawWindowFigure(int32_t figure, int32_t x, int32_t y, int32_t action, int32_t direction,
                      int32_t frame) {
  constexpr int32_t kFirstNpcFigure = 10000;
  if (!MainRole || !BackSurface) return;
  if (figure < kFirstNpcFigure) {
    std::array<uint16_t, 3> items{};
    MainRole->DrawRoleInRect(x, y, figure, action, direction, frame, items, *BackSurface, Rect{}, 0,
                             false);
  } else {
    MainRole->DrawRoleOnCanvas(x, y, figure, action, direction, frame, *BackSurface, Rect{}, 0);
  }
}
