// The lottery draw's moving picture: frames of a horizontal picture strip played in a given
// order, forwards or backwards, looping or not, while the picture travels along a path of points
// at a speed in pixels per second. Frames and movement run and stop independently.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/wb_menu.h"

class TB_Animation : public Twb_GrBasic {
 public:
  // (Id, waypoint index)
  using TWaypointEvent = std::function<void(int32_t, int32_t)>;

  explicit TB_Animation(Twb_GrBasic* owner = nullptr);

  // The strip frame FrameOrder[Position] of the first picture; Width and Height are one frame.
  void Paint() override;
  // Steps frames and movement, then paints; never under the mouse.
  void Draw(Twb_MenuHandler& handler) override;

  // Frames 0 .. n - 1 of the strip, from the first.
  void SetupStrip(uint8_t mode, uint16_t n, std::vector<int32_t> pictures, uint32_t interval);
  void SetFrameOrder(std::vector<uint16_t> frames);
  void SetAnimating(bool animating);
  void StartFrames() { SetAnimating(true); }
  void StopFrames() { SetAnimating(false); }
  // From the first frame, or the last one when playing backwards.
  void Restart();
  void SetPath(std::vector<Point> points);
  void SetMoving(bool moving);
  void StartMove() { SetMoving(true); }
  void StopMove() { SetMoving(false); }
  void SetSpeed(uint8_t pixelsPerSecond);
  void SetX(int32_t x) { X = x; }
  void SetY(int32_t y) { Y = y; }
  // Heads for the current waypoint from where the picture stands; points it already stands on
  // are passed over.
  void BeginLeg();
  // One frame's worth of frames and movement, only while enabled.
  void Step();

  std::vector<Point> Path;
  uint16_t Waypoint = 0;
  uint32_t FrameInterval = 150;
  uint8_t StripMode = 1;  // 1 draws the strip; other values draw nothing
  uint32_t LastFrameTime = 0;
  uint8_t Quadrant = 0;
  uint32_t LegStart = 0;
  int32_t LegLength = 0;
  double StepY = 0, StepX = 0;
  int32_t LegOriginX = 0, LegOriginY = 0;
  uint16_t FrameCount = 0;  // 0 stops the frames
  std::vector<int32_t> Pictures;
  bool Animating = false;
  bool Moving = false;
  std::vector<uint16_t> FrameOrder;
  uint8_t Speed = 10;
  int32_t X = 0, Y = 0;  // relative to the owner's client origin
  bool Loop = false;
  TIdEvent OnLoop;
  TIdEvent OnFramesEnd;
  TIdEvent OnPathEnd;
  TWaypointEvent OnWaypoint;
  uint8_t Position = 0;  // index into FrameOrder
  uint8_t Backward = 0;

 private:
  void StepFrames();
  void StepMovement();
  bool Arrived(int32_t x, int32_t y, const Point& target) const;
};
