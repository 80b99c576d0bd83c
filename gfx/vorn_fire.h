// Fire sprites: flames or sparks thrown out from a map point that fly, fall and bounce on their
// ground line, each bounce halving their speed, until they rest. The map control's fire effects
// create, step and draw them; positions are map pixels, angles degrees.
#pragma once

#include <cstdint>

#include "platform/rect.h"

class TVorn_Fire {
 public:
  // Kind 1 to 5 chooses the picture strip, preset 1 to 5 the flight; RangeError otherwise.
  TVorn_Fire(uint8_t kind, uint8_t preset, int32_t x, int32_t y);

  // One step of the flight and a new frame, when more than 30 ms have passed since the last;
  // age 1 .. 99 is its effect's age, which makes the dying-flame frame show near the end.
  void Tick(int32_t age);
  // The frame at its place less the view's origin, on the back surface.
  void Draw(int32_t viewX, int32_t viewY) const;

  int32_t LaunchX = 0, LaunchY = 0;
  int32_t Depth0 = 0;
  int32_t Travel = 0;
  int32_t X = 0, Y = 0;
  int32_t Depth = 0;
  uint8_t Frame = 0;
  uint8_t Kind = 0;
  uint8_t Preset = 0;
  uint8_t DepthDiv = 0;
  uint8_t MaxSpeed = 0;
  uint16_t Angle = 0;
  int32_t FirstDrop = 0;
  int32_t Picture = -1;
  uint8_t Gravity = 0;
  Rect FrameRect;
  uint32_t LastStep = 0;
  bool FirstFlight = true;
  int16_t SpeedBonus = 0;  // the creator adds it to Speed
  int16_t Lift = 0;
  uint8_t Mode = 0;
  int32_t Speed = 0;  // 0: at rest

 private:
  void Fly();
};
