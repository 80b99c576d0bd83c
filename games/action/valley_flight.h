// Fly out of the valley, game 8: the player's figure rides an eagle flying back and forth; a left
// press leaps upwards, and coming down on the eagle above rides that one. Landing on the top one
// scrolls the valley a level; after nine levels the last eagle carries the figure out. A missed
// leap costs one of ten chances; the result is the number of levels climbed.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

struct ValleyEagle {
  int32_t x = 0, y = 0;
  uint8_t kind = 1;
  uint32_t drawTime = 0, updateTime = 0;
  uint16_t speed = 0;
  int16_t leftBound = -10, rightBound = 480;
  bool ridden = false, movingLeft = false, movingRight = true;
};

class TBigEagle final : public HostedGame {
 public:
  enum : uint8_t { kHidden = 0, kRiding = 1, kLeaping = 2, kFalling = 3, kShown = 4 };
  static constexpr uint8_t kLastStage = 19;

  TBigEagle();
  ~TBigEagle() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // Slots 0 (lowest) to 2 (top); 3 is scratch space for rotating them.
  std::array<ValleyEagle, 4> eagles;
  int32_t figureX = 0, figureY = 0;
  bool faceLeft = false, faceRight = true;
  uint8_t figureState = kRiding;
  bool leaping = false, falling = false;
  uint32_t leapStart = 0;
  uint8_t stage = 1, chances = 10;
  int16_t timeLeft = 121;
  bool scrolling = false, failed = false, escaped = false;
  int32_t backOffset = 480, scrolled = 0;
  uint8_t backPhase = 1;

 private:
  void Run(uint32_t now);
  void UpdateEagle(int32_t slot, uint32_t now);
  void TryCatch(int32_t slot, uint32_t now);
  void FallBack(int32_t slot, uint32_t now);
  void SetKinds();
  void CopySlot(int32_t to, int32_t from);
  void DrawValley();
  void ScrollValley(uint32_t now);
  void DrawEagles(uint32_t now);
  void DrawEagle(int32_t slot, uint32_t now);
  bool ScrollStep(uint32_t now);
  void FinalFlight(uint32_t now);
  void DrawFigure(uint32_t now);
  void End(uint32_t now);

  uint8_t wingFrame_ = 1, figureFrame_ = 1;
  uint32_t secondTick_ = 0, scrollTime_ = 0, scrollMoveTime_ = 0, figureTime_ = 0, endTime_ = 0;
  std::array<std::unique_ptr<Twb_PlainPic>, 3> valleys_;
  std::unique_ptr<Twb_Mem8bit> eagleSheet_, figureSheet_, upDown_, leftRight_;
};

void RegisterValleyFlightGame(HostedGameTable& table);
