// The progress bar of the shipyard and the sailing panel: a fill picture shown from the left,
// growing with the time since its start until it is full after the duration.
#pragma once

#include <cstdint>

#include "platform/rect.h"

class TVorn_TimeBar {
 public:
  // Kind 3 draws a frame picture with the fill inside it; kind 4 draws only the fill picture.
  void Start(uint8_t kind, const Rect& area, const Rect& frame, uint16_t frameColour,
             uint16_t fillColour, int16_t duration);
  void Advance();
  void Draw();

  uint16_t fillColour = 0;   // RGB565, kept with the bar
  uint16_t frameColour = 0;  // RGB565, kept with the bar
  Rect frame;                // screen rectangle of the bar's frame
  Rect fill;                 // the part of the fill picture shown so far
  uint32_t startTime = 0;
  uint32_t elapsed = 0;  // ms since the start at the last Advance
  int16_t duration = 0;  // seconds until full
  uint8_t kind = 0;
  int32_t width = 0;    // of the area
  int32_t advance = 1;  // pixels filled at the last step
  int32_t fillPicture = -1, framePicture = -1;
  int32_t fillStart = 0;  // left edge of the area
  double rate = 0;        // width / duration * 2
  bool full = false;
};
