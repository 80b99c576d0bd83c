// Tvwo_MagicBall, the falling-ball puzzle (game 20): two boards side by side, the player steers
// the left board's ball with the arrow keys and the computer the right one's. The first board
// whose top row fills loses; both in one column compare the scores.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "games/action/ball_board.h"
#include "games/action/ball_computer.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class Tvwo_MagicBall : public HostedGame {
 public:
  static constexpr int32_t kOriginX = 75, kOriginY = 0;
  enum Phase : uint8_t { kPlaying = 4, kOver = 5 };
  // Outcome: 255 undecided, 0 the player's top row filled, 1 the computer's, 2 both in one column.
  static constexpr uint8_t kUndecided = 255, kPlayerTop = 0, kComputerTop = 1, kBothTop = 2;

  explicit Tvwo_MagicBall(uint8_t humanBoard);
  ~Tvwo_MagicBall() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void KeyDown(int32_t& key, int32_t shift) override;
  HostedGameFacts Facts() const override { return {.ballLost = EndTest() != 0}; }
  // Game 20 started while a ball game runs keeps it and switches the computer on.
  bool ReusedFor(int32_t game) override;

  // -1 while not over; 0 when the player has won (the host's success), else 1.
  int32_t EndTest() const;

  std::array<BallBoard, 2> boards;
  uint8_t phase = kPlaying, outcome = kUndecided;
  uint32_t startTime = 0, elapsed = 0, lastRise = 0;
  uint8_t humanBoard = 0;
  bool computerOn = false;
  BallComputer computer;
  BallSound sound;
  bool endSoundAllowed = true;
  uint16_t endTicks = 0;

 private:
  void Reset();
  void UpdateSpeed();
  void RiseRows();
  void LandingStep(int32_t a);
  void Spawn(BallBoard& board);
  void PlayPendingSound();
  const Twb_Mem8bit* BallPicture(uint8_t colour);
  const Twb_Mem8bit* BurstPicture(uint8_t colour);
  void DrawBall(uint8_t colour, BallCell& cell, int32_t x, int32_t y);
  void DrawBursts(BallBoard& board);
  void DrawTexts();

  std::unique_ptr<Twb_PlainPic> background_;
  // Pictures load once per colour and serve every ball and burst of that colour.
  std::map<uint8_t, std::unique_ptr<Twb_Mem8bit>> balls_, bursts_;
};

void RegisterBallPuzzle(HostedGameTable& table);
