// A game master's diagnostic overlay: the frame rate, the number of men, players and ground
// items, the own man's place, the battle's engine bytes, the window in front and the sea zone,
// drawn over every frame.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct OverlayLine {
  int32_t x = 0, y = 0;
  std::string text;
  bool operator==(const OverlayLine&) const = default;
};

// The overlay's texts for this frame, at their screen places.
std::vector<OverlayLine> GmOverlayLines();
// Draws them onto the back surface.
void DrawGmOverlay();
