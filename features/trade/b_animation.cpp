/*
 * Advances a strip picture from MainLoopClock whenever Draw calls Step. Frames move Position
 * through FrameOrder, at most one step per call. Movement is split into legs: BeginLeg fixes
 * origin, direction and start time, StepMovement derives the place from the time elapsed, and
 * arrival begins the next leg. X and Y are a leg's origin, so set them before the movement starts.
 */
#include "features/trade/b_animation.h"

#include <cmath>

#include "ui/kit_clock.h"
#include "ui/kit_draw.h"
#include "ui/nearest.h"

TB_Animation::TB_Animation(Twb_GrBasic* owner) : Twb_GrBasic(owner) {
  Enabled = true;
  Visible = true;
}

void TB_Animation::SetupStrip(uint8_t mode, uint16_t n, std::vector<int32_t> pictures,
                              uint32_t interval) {
  StripMode = mode;
  FrameOrder.clear();
  for (uint16_t f = 0; f < n; ++f) FrameOrder.push_back(f);
  FrameCount = n;
  Position = 0;
  LastFrameTime = MainLoopClock;
  Pictures = std::move(pictures);
  FrameInterval = interval;
}

void TB_Animation::SetFrameOrder(std::vector<uint16_t> frames) {
  // Position is kept, so Restart is needed to begin at an end of the new order. Paint draws
  // nothing while Position lies beyond it.
  FrameOrder = std::move(frames);
  FrameCount = uint16_t(FrameOrder.size());
}

void TB_Animation::SetAnimating(bool animating) {
  Animating = animating;
  if (animating) LastFrameTime = MainLoopClock;
}

void TB_Animation::Restart() {
  Position = Backward == 0 || FrameOrder.empty() ? 0 : uint8_t(FrameOrder.size() - 1);
  StartFrames();
}

void TB_Animation::SetPath(std::vector<Point> points) {
  Path = std::move(points);
  Waypoint = 0;
  BeginLeg();
}

void TB_Animation::SetMoving(bool moving) {
  Moving = moving;
  if (moving) BeginLeg();
}

void TB_Animation::SetSpeed(uint8_t pixelsPerSecond) {
  Speed = pixelsPerSecond;
  // StepMovement multiplies the leg's whole elapsed time by Speed, so a change needs a fresh leg.
  // Without it, going from 10 to 20 after 4 seconds would jump the picture from 40 to 80 pixels.
  if (Moving) BeginLeg();
}

void TB_Animation::BeginLeg() {
  if (Waypoint >= Path.size()) {
    Moving = false;
    return;
  }
  LegStart = MainLoopClock;
  LegOriginX = X;
  LegOriginY = Y;
  StepX = StepY = 0;
  int64_t dx = 0, dy = 0;
  for (;;) {
    dx = int64_t(Path[Waypoint].x) - LegOriginX;
    dy = int64_t(Path[Waypoint].y) - LegOriginY;
    LegLength = int32_t(NearestEven(std::sqrt(double(dx * dx + dy * dy))));
    // A zero length would divide by zero below, so such waypoints are skipped, without an event.
    if (LegLength != 0) break;
    if (++Waypoint >= Path.size()) {
      Moving = false;
      return;
    }
  }
  // For dx 30 and dy -40 the length is 50, the steps are 0.6 and -0.8, and the quadrant is 1,
  // right and up.
  StepY = double(dy) / LegLength;
  StepX = double(dx) / LegLength;
  if (dx == 0 && dy == 0) {
    Quadrant = 0;
  } else if (dx >= 0) {
    Quadrant = dy <= 0 ? 1 : 2;
  } else {
    Quadrant = dy >= 0 ? 3 : 4;
  }
}

// Compares along the leg's direction, so overshooting the target counts as arriving.
bool TB_Animation::Arrived(int32_t x, int32_t y, const Point& target) const {
  switch (Quadrant) {
    case 0:
      return true;
    case 1:
      return x >= target.x && y <= target.y;
    case 2:
      return x >= target.x && y >= target.y;
    case 3:
      return x <= target.x && y >= target.y;
    default:
      return x <= target.x && y <= target.y;
  }
}

void TB_Animation::StepFrames() {
  const uint32_t now = MainLoopClock;
  if (!Animating || LastFrameTime >= now || FrameCount == 0 || Pictures.empty() ||
      now - LastFrameTime <= FrameInterval || FrameOrder.empty()) {
    return;
  }
  // Set to now rather than advanced by the interval, so a long pause costs one frame step and is
  // not caught up.
  LastFrameTime = now;
  const size_t last = FrameOrder.size() - 1;
  if (Backward == 0) {
    if (Position < last) {
      ++Position;
      return;
    }
  } else if (Position > 0) {
    --Position;
    return;
  }
  if (Loop) {
    // Fires before Position wraps, so the handler still sees the end frame.
    FireEvent(OnLoop, Id);
    Position = Backward == 0 ? 0 : uint8_t(last);
  } else {
    // Stopped before the event, so a handler may call Restart and have it last.
    StopFrames();
    FireEvent(OnFramesEnd, Id);
  }
}

void TB_Animation::StepMovement() {
  const uint32_t now = MainLoopClock;
  if (!Moving || LegStart >= now || Waypoint >= Path.size()) return;
  // Measured from the leg's start so that rounding does not build up: 2500 ms at speed 10 is 25
  // pixels, or 15 across at a StepX of 0.6.
  const int64_t travelled = NearestEven(double(now - LegStart) / 1000.0 * Speed);
  const int32_t nx = LegOriginX + int32_t(NearestEven(double(travelled) * StepX));
  const int32_t ny = LegOriginY + int32_t(NearestEven(double(travelled) * StepY));
  const Point target = Path[Waypoint];
  if (!Arrived(nx, ny, target)) {
    X = nx;
    Y = ny;
    return;
  }
  X = target.x;
  Y = target.y;
  const int32_t reached = Waypoint;
  const bool last = size_t(reached) + 1 == Path.size();
  // Handlers run while Waypoint still names the point reached. BeginLeg does not turn Moving on,
  // so a StopMove made here holds.
  FireEvent(OnWaypoint, Id, reached);
  if (last) FireEvent(OnPathEnd, Id);
  ++Waypoint;
  BeginLeg();
}

void TB_Animation::Step() {
  if (!Enabled) return;
  StepFrames();
  StepMovement();
}

void TB_Animation::Paint() {
  if (Position >= FrameOrder.size() || StripMode != 1 || Pictures.empty() || Pictures[0] < 0) {
    return;
  }
  const int32_t f = FrameOrder[Position];
  const Point origin = Origin();
  // Frame 2 of a strip with Width 40 is cut from 80 to 120.
  DrawKitPictureRect(Pictures[0], origin.x + X, origin.y + Y,
                     Rect{f * Width, 0, (f + 1) * Width, Height}, true);
}

void TB_Animation::Draw(Twb_MenuHandler&) {
  if (!Visible) return;
  Step();
  Paint();
}
