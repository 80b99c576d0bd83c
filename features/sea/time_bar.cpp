/*
 * Turns the time since a bar's start into a fill width and draws that much of a picture. Start
 * sets the rate, the start time and the pictures, and must come before the other calls. Draw runs
 * Advance itself, so the fill is up to date whenever it is shown.
 */
#include "features/sea/time_bar.h"

#include <algorithm>

#include "features/sea/frame_time.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"

void TVorn_TimeBar::Start(uint8_t barKind, const Rect& area, const Rect& barFrame,
                          uint16_t barFrameColour, uint16_t barFillColour, int16_t seconds) {
  kind = barKind;
  duration = seconds;
  width = area.right - area.left;
  // Twice the pixels per second, which Advance divides by 2000: 120 pixels in 60 seconds give 4,
  // and 30000 ms then fill 60 pixels.
  rate = seconds > 0 ? double(width) / seconds * 2 : 0;
  frame = barFrame;
  fill = {area.left, area.top, area.left, area.bottom};
  fillStart = area.left;
  frameColour = barFrameColour;
  fillColour = barFillColour;
  full = false;
  fillPicture = framePicture = -1;
  if (CachePicDB && kind == 3) {
    fillPicture = CachePicDB->FindPicture("tbr001");
    framePicture = CachePicDB->FindPicture("tbr002");
  } else if (CachePicDB && kind == 4) {
    fillPicture = CachePicDB->FindPicture("seaf45");
  }
  startTime = FrameTimeMs();
}

void TVorn_TimeBar::Advance() {
  elapsed = FrameTimeMs() - startTime;
  if (fill.Width() < width) {
    // A bar without a duration is full at once rather than dividing by zero.
    const double steps = duration > 0 ? double(elapsed) * rate / 2000 : width;
    advance = int32_t(std::clamp(steps, 0.0, double(width)));
    fill.right = std::min(fillStart + advance, fill.left + width);
  }
  // An area of zero width counts as full at once.
  full = fill.Width() == width;
}

void TVorn_TimeBar::Draw() {
  Advance();
  if (!CachePicDB || !BackSurface) return;
  if (kind == 3) {
    CachePicDB->DrawPicture(framePicture, *BackSurface, frame.left, frame.top, true);
    CachePicDB->DrawPictureRect(fillPicture, *BackSurface, frame.left + 6, frame.top + 3, fill,
                                true);
  } else if (kind == 4) {
    CachePicDB->DrawPictureRect(fillPicture, *BackSurface, frame.left, frame.top + 442, fill, true);
  }
}
