// One scheduled vehicle of the current map: a cart, coach or ferry of one of the six lines. It
// moves by itself along its leg's waypoints between the server's reports, faces its way,
// animates, and stops at the end of every leg to wait for the next report.
#pragma once

#include <array>
#include <cstdint>

#include "world/scene/map/map_drawable.h"

class CartData;
class TVorn_Cart;

// What a step tells the manager: the ride follows the vehicle the own role rides.
class CartStepHooks {
 public:
  // After every move, before the position is clamped to the segment's end.
  virtual void OnCartMoved(TVorn_Cart& /*cart*/) {}
  // The vehicle stopped at the end of a leg, at `node`.
  virtual void OnCartStopped(TVorn_Cart& /*cart*/, int32_t /*node*/) {}

 protected:
  ~CartStepHooks() = default;
};

class TVorn_Cart final : public MapDrawable {
 public:
  static constexpr int32_t kSeats = 20;

  TVorn_Cart();

  MapObjectKind DrawKind() const override { return MapObjectKind::kCart; }
  // On a normal map the sprite at the foot point; in every mode the departure countdown, which
  // thus runs only while the vehicle is drawn.
  void Draw(int32_t viewX, int32_t viewY) override;
  // The label under the mouse: line and run, next station, passengers, departure countdown.
  void DrawLabel(const class TVorn_CartManager& manager, int32_t viewX, int32_t viewY) const;

  // Stores the vehicle number (line × 100 + run) and the look of its line.
  void SetId(uint16_t number);
  void SetLineLook(int32_t line);

  // One movement and animation step at the main loop's clock.
  void Step(const CartData& data, CartStepHooks& hooks);
  // Puts the vehicle at the end of the segment just finished and heads for (x, y).
  void SetNextWaypoint(int32_t x, int32_t y);
  // Follows the current leg (FromNode → ToNode): true while the vehicle moves on.
  bool StartLeg(const CartData& data, CartStepHooks& hooks);

  // The facing code of a move (0 north, 1 north-west, on round to 7 north-east), by 45° sectors
  // centred on the eight directions; a move of length 0 faces south (4).
  static uint8_t FacingOfMove(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY);

  // Seat 1 to 20; 0 outside or free.
  uint32_t Passenger(int32_t seat) const;
  void SetPassenger(int32_t seat, uint32_t id);
  int32_t PassengerCount() const;

  uint32_t CountdownTime = 0;
  int32_t Countdown = 0;
  uint16_t Id = 0;
  uint8_t Run = 0;
  uint8_t Line = 0;
  int32_t Picture = 0;
  int32_t X = 0, Y = 0;
  int32_t TargetX = 0, TargetY = 0;
  int32_t Speed = 0;
  uint32_t SegmentTime = 0;
  uint32_t FrameTime = 0;
  int32_t StartX = 0, StartY = 0;
  bool Moving = false;
  uint8_t Facing = 3;
  uint8_t Frame = 0;
  uint8_t FrameCount = 8;
  uint16_t FrameInterval = 30;
  uint8_t FromNode = 0, ToNode = 0;
  int8_t WaypointIndex = 0;
  uint8_t Station = 0;
  uint8_t Stretch = 0;
  bool AtStation = true;
  bool NotAtTerminal = true;
  std::array<uint32_t, kSeats> Seats{};

 private:
  bool Advance(const CartData& data, int32_t leg, CartStepHooks& hooks);
};
