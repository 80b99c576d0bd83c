/*
 * Moves one vehicle along its leg and animates it. Step computes the position from the segment's
 * start and the time since, shows it to the hook and then clamps it to the target. Once there,
 * StartLeg finds the leg for FromNode and ToNode, and Advance heads for the next waypoint or
 * reports the stop. Line, Speed and both nodes must be set before, since they choose the waypoints
 * and the pace.
 */
#include "world/scene/carts/cart.h"

#include <cmath>

#include "base/now_time.h"
#include "world/scene/carts/cart_data.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_network.h"

namespace {

struct LineLook {
  int32_t picture, speed;
  uint16_t frameInterval;
};

LineLook LookOfLine(int32_t line) {
  switch (line) {
    case 1:
    case 2:
      return {42104, 700, 30};
    case 3:
    case 4:
      return {42106, 850, 30};
    case 5:
    case 6:
      return {20605, 600, 120};
    default:
      return {0, 0, 30};
  }
}

int32_t SignOf(double v) {
  return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// The coordinate `elapsed` ms into a segment; halves go to the even neighbour.
int32_t Along(int32_t start, int32_t delta, int32_t speed, uint32_t elapsed, float length) {
  // The divisor 2000 makes Speed 700 mean 350 units a second: delta 300 on a length of 500 gives
  // 300 × 700 × 1000 / (500 × 2000) = 210 after 1000 ms. 64 bits keep long times from overflowing
  // the product.
  const int64_t product = int64_t(delta) * speed * int64_t(elapsed);
  return int32_t(std::nearbyint(double(start) + double(product) / (double(length) * 2000.0)));
}

}  // namespace

TVorn_Cart::TVorn_Cart() : FrameTime(wb_NowTime) {}

void TVorn_Cart::SetId(uint16_t number) {
  Id = number;
  Run = uint8_t(RunOfVehicle(number));
  Line = uint8_t(LineOfVehicle(number));
}

void TVorn_Cart::SetLineLook(int32_t line) {
  const LineLook look = LookOfLine(line);
  Picture = look.picture;
  Speed = look.speed;
  FrameInterval = look.frameInterval;
}

void TVorn_Cart::Step(const CartData& data, CartStepHooks& hooks) {
  const uint32_t now = wb_NowTime;
  const uint32_t elapsed = now - SegmentTime;
  if (Moving) {
    int32_t dx = TargetX - StartX, dy = TargetY - StartY;
    if (dx == 0 && dy == 0) {
      if (!StartLeg(data, hooks)) {
        Moving = false;
        return;
      }
      dx = TargetX - StartX;
      dy = TargetY - StartY;
    }
    const float length = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
    // A waypoint on the spot the vehicle stands is reached at once.
    int32_t x = length == 0 ? TargetX : Along(StartX, dx, Speed, elapsed, length);
    const int32_t y = length == 0 ? TargetY : Along(StartY, dy, Speed, elapsed, length);
    // A vehicle's position always has an even coordinate sum.
    if ((x + y) % 2 != 0) ++x;
    X = x;
    Y = y;
    hooks.OnCartMoved(*this);
    // Each axis is clamped by itself, in either direction: from 100 to 160, an X of 163 becomes
    // 160. The next waypoint is taken only when both have arrived.
    if ((TargetX >= StartX && TargetX <= X) || (TargetX <= StartX && TargetX >= X)) X = TargetX;
    if ((TargetY >= StartY && TargetY <= Y) || (TargetY <= StartY && TargetY >= Y)) Y = TargetY;
    if (X == TargetX && Y == TargetY && !StartLeg(data, hooks)) Moving = false;
  }
  if (FrameInterval > 0 && now - FrameTime > FrameInterval) {
    FrameTime = now;
    if (++Frame >= FrameCount) Frame = 0;
  }
}

void TVorn_Cart::SetNextWaypoint(int32_t x, int32_t y) {
  // The new segment starts at the old target, not at the drawn position, so rounding does not add
  // up. The old target must be saved before it is overwritten.
  X = TargetX;
  Y = TargetY;
  TargetX = x;
  TargetY = y;
  StartX = X;
  StartY = Y;
  Facing = FacingOfMove(StartX, StartY, TargetX, TargetY);
  SegmentTime = wb_NowTime;
}

bool TVorn_Cart::StartLeg(const CartData& data, CartStepHooks& hooks) {
  const int32_t leg = LegOfCode(Line, FromNode * 100 + ToNode);
  return leg != 0 && Advance(data, leg, hooks);
}

bool TVorn_Cart::Advance(const CartData& data, int32_t leg, CartStepHooks& hooks) {
  const std::span<const CartPoint> waypoints = data.Leg(Line, leg);
  // WaypointIndex counts from 1 for the waypoint headed for, so 0 means the leg has not begun.
  // With three waypoints the fourth call finds j = 3 and stops.
  ++WaypointIndex;
  const int32_t j = WaypointIndex - 1;
  if (j >= 0 && size_t(j) < waypoints.size()) {
    SetNextWaypoint(waypoints[size_t(j)].x, waypoints[size_t(j)].y);
    return true;
  }
  // Every node a leg ends at is a stop: the vehicle waits there for the server's next report.
  hooks.OnCartStopped(*this, ToNode);
  return false;
}

uint8_t TVorn_Cart::FacingOfMove(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
  constexpr double k = 0.41421;  // tan 22.5°
  const double a = double(startX) - targetX, b = double(targetY) - startY;
  // The signs tell on which side of four lines, 22.5° off the axes, the move lies. Going north, a
  // = 0 and b < 0 give s3 < 0 and s2 > 0, so o = 4 and the result is 0. South passes no test and
  // keeps o = 0, hence 4.
  const int32_t s1 = SignOf(a * k - b), s2 = SignOf(a - k * b), s3 = SignOf(a + k * b),
                s4 = SignOf(k * a + b);
  int32_t o = 0;
  if (s4 >= 0 && s3 < 0) o = 1;
  if (s1 <= 0 && s4 < 0) o = 2;
  if (s2 <= 0 && s1 > 0) o = 3;
  if (s3 <= 0 && s2 > 0) o = 4;
  if (s4 <= 0 && s3 > 0) o = 5;
  if (s1 >= 0 && s4 > 0) o = 6;
  if (s2 >= 0 && s1 < 0) o = 7;
  return uint8_t((o + 4) % 8);
}

uint32_t TVorn_Cart::Passenger(int32_t seat) const {
  return seat >= 1 && seat <= kSeats ? Seats[size_t(seat) - 1] : 0;
}

void TVorn_Cart::SetPassenger(int32_t seat, uint32_t id) {
  if (seat >= 1 && seat <= kSeats) Seats[size_t(seat) - 1] = id;
}

int32_t TVorn_Cart::PassengerCount() const {
  int32_t count = 0;
  for (uint32_t id : Seats) count += id != 0;
  return count;
}
