// Catch the falling people, games 14, 47, 48, 52 and 60: thirty figures drop one after another
// from five lanes and the player walks a catcher along the bottom with the mouse or the arrow
// keys. Catching 28 of the 30 wins. Each game number is a variant with its own figures and miss
// limit; variant 1 also ends when the own role can carry no more and shows the scene's weather;
// variants 1 and 4 report the number caught to the server.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/stopwatch.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

struct FallingFigure {
  static constexpr uint8_t kFalling = 0, kCaught = 1, kLanded = 2, kGone = 3;
  uint8_t lane = 1, speed = 1;
  int32_t x = 0, y = 0;
  uint8_t state = kFalling;
  int32_t frame = 0;
  NqvTime animation, ground;
};

class NQV_CatchManHandle final : public HostedGame {
 public:
  static constexpr uint8_t kWalkingLeft = 0, kStanding = 1, kWalkingRight = 2, kCatching = 3;
  static constexpr int32_t kFigures = 30;

  explicit NQV_CatchManHandle(uint8_t variant);
  ~NQV_CatchManHandle() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void KeyDown(int32_t& key, int32_t shift) override;

  void Spawn();
  bool Won() const { return kFigures - caught <= 2; }

  uint8_t variant, missLimit;
  uint8_t catcherState = kStanding;
  int32_t catcherFrame = 1, catcherX = 300, catcherY = 320, targetX = 0;
  int32_t catcherWidth = 0, catcherHeight = 0, figureWidth = 0, figureHeight = 0;
  std::array<FallingFigure, kFigures> figures{};
  int32_t released = 0, caught = 0, missed = 0;
  bool over = false;
  int64_t endInstant = 0;  // local milliseconds
  NqvTime catcherWatch, moveWatch, releaseWatch, poseWatch;

 private:
  void Aim(int32_t x);
  void SetOver();
  void StepFigure(FallingFigure& f);
  void MoveCatcher();
  // The closing texts and, 3000 ms after the end, the result; true once the game has ended.
  bool Close();

  std::unique_ptr<Twb_PlainPic> background_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 11> catcher_;
  // Frames 0-3 falling, 4 caught, 5 landed; the same for every figure.
  std::array<std::unique_ptr<Twb_Mem8bit>, 6> figurePics_;
};

void RegisterFallingPeopleGame(HostedGameTable& table);
