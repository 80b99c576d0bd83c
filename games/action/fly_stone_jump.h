// Light-body jumping (game 4): logs and rocks rise through the play area and drift sideways; the
// figure stands on them, walks towards the pointer and hops left or right. Thorns along the top
// and two kinds of rock cost life; leaving the area or running out of life loses, standing when
// the 60-second count runs out wins. The course and the figure read each other's fields.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "games/host/vorn_number.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;
class TPlayerJump;

// Elapsed milliseconds times speed times 0.007, kept as a float and truncated.
int32_t JumpDistance(uint32_t elapsed, int32_t speed);

struct JumpRock {
  int32_t x = 0, y = 0, legStartX = 0, startY = 0, leftBound = 0, rightBound = 0, target = 0;
  int32_t kind = 1;
  uint16_t frame = 1;
  uint32_t legStartTime = 0, verticalStartTime = 0, animationTime = 0;
};

// A rock kind's collision size and how deep a figure's feet sink into it.
struct JumpRockShape {
  int32_t width, height, standOffset;
};
JumpRockShape JumpRockShapeOf(int32_t kind);

class TFlyStone {
 public:
  static constexpr int32_t kRocks = 6;
  TFlyStone();
  ~TFlyStone();
  TFlyStone(const TFlyStone&) = delete;
  TFlyStone& operator=(const TFlyStone&) = delete;

  void Run();
  void Draw();
  void RespawnRock(int32_t index);

  TPlayerJump* figure = nullptr;
  std::array<JumpRock, kRocks> rocks{};
  int32_t activeRocks = 1, timeLeft = 60;
  int32_t currentWidth = 168, currentHeight = 34;
  uint32_t lastActivation = 0, lastSecondTick = 0;
  bool givingWay = false;
  uint32_t landingTime = 0;

 private:
  void DrawRock(JumpRock& rock);
  int32_t LayoutKind(int32_t positions) const;

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> trunk_, rock01_, rock02_, thorns_;
  TVorn_Number board_;
  friend class TPlayerJump;
};

class TPlayerJump {
 public:
  explicit TPlayerJump(TFlyStone& course);
  ~TPlayerJump();
  TPlayerJump(const TPlayerJump&) = delete;
  TPlayerJump& operator=(const TPlayerJump&) = delete;

  // pointerX: play-area x. Ends the game 3000 ms after the decision; returns at once then.
  void Run(int32_t pointerX);
  void Draw();
  // On the back surface, after the frame: the life bar over the figure's head.
  void DrawLifeBar() const;
  void RestartLeg();

  TFlyStone& course;
  int32_t x = 0, y = 0, legStartX = 0, legStartY = 0;
  uint32_t legStartTime = 0;
  // The figure's centre, from its picture's left edge.
  static constexpr int32_t centreOffset = 42;
  int32_t pointerOffset = 0, life = 37;
  uint32_t damageTime = 0;
  uint16_t fallIncrement = 7, walkSpeed = 45;
  uint32_t animationTime = 0;
  uint16_t walkFrame = 1, idleFrame = 1;
  uint32_t endTime = 0;
  bool airborne = false, lost = false, endPending = true, walkingRight = false,
       walkingLeft = false, hopLeft = false, hopRight = false;

 private:
  struct Contacts {
    int32_t support = 0, leftPush = 0, rightPush = 0;
  };
  void Move(int32_t pointerX);
  Contacts Collide();
  void TakeThorns();
  void DrawFigure();

  std::unique_ptr<Twb_Mem8bit> sheet_;
};

// Game 4 as the host sees it: the course and the figure, ticked and drawn in that order.
class JumpGame : public HostedGame {
 public:
  JumpGame();
  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void LateDraw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  TFlyStone course;
  TPlayerJump figure{course};
};

void RegisterJumpGame(HostedGameTable& table);
