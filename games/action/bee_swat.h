// CBee, bee swatting (game 13): bees fly about the lower part of the picture; a swat with the
// mouse takes one (the pointer becomes a hand holding it), and releasing it on the lit one of
// three drop spots scores. A new bee starts every second; after 60 seconds the score is the
// result. The pointer is the game's state: cursor 19 open swatter, 20 a missed swat, 21 holding.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

// The bee game's timer marks, milliseconds of the system timer: they outlive a game, so a new
// game's first tick usually finds them all due.
struct BeeTimerMarks {
  uint32_t spotMark = 0, stepMark = 0, secondMark = 0;  // the 180, 100 and 1000 ms marks
};
inline Global<BeeTimerMarks> BeeMarks;

class CBee : public HostedGame {
 public:
  static constexpr int32_t kBees = 5;
  static constexpr int32_t kOpenCursor = 19, kMissCursor = 20, kHoldCursor = 21;
  struct Bee {
    int32_t active = -1;  // 1 flying, -1 free
    int32_t x = 0, y = 0, direction = 1, targetX = 0, targetY = 0;
  };
  struct Point {
    int32_t x, y;
  };
  static constexpr Point kDropSpots[3] = {{210, 86}, {400, 86}, {600, 86}};

  CBee();
  ~CBee() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  void SpawnBee();
  void MoveBees();
  static Point BeeRandomPoint();

  std::array<Bee, kBees> bees{};
  int32_t litSpot = 0, litFrame = 0, score = 0, secondsLeft = 60;
  int32_t cursor = kOpenCursor;

 private:
  void CheckBee(Bee& bee) const;
  void ShowCursor(int32_t slot);

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> sheet_;
};

void RegisterBeeGame(HostedGameTable& table);
