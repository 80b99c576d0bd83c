// Tmev_OddEvenGame, odd or even (game 21): the player bets on the parity of two dice, throws,
// watches the 13-step throw and sees the dice. The game leaves like a table 3000 ms after the
// first result, or at once by its leave button.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/stopwatch.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class Tmev_OddEvenGame final : public HostedGame {
 public:
  static constexpr int32_t kRollSteps = 13;
  static constexpr Rect kThrowRect{200, 420, 338, 463}, kLeaveRect{480, 420, 618, 463},
      kOddRect{150, 80, 220, 125}, kEvenRect{150, 150, 220, 195};

  Tmev_OddEvenGame();
  ~Tmev_OddEvenGame() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  bool SumIsEven() const { return (dice[0] + dice[1]) % 2 == 0; }

  bool throwLook = false, leaveLook = false, throwRequest = false, leaveRequest = false;
  bool oddChosen = false, evenChosen = false, betMade = false, rolling = false;
  bool resultShown = false;
  uint8_t bet = 0;  // 0 odd, 1 even
  int32_t frame = 0, rollCounter = 0;
  std::array<int32_t, 2> dice{};
  uint32_t resultTime = 0;

 private:
  void DrawButtons();
  void StepRoll();
  void ShowResult();

  std::unique_ptr<Twb_PlainPic> background_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 6> faces_;
  std::array<std::unique_ptr<Twb_Mem8bit>, kRollSteps> throwFrames_;
  std::unique_ptr<Twb_Mem8bit> throwUp_, throwDown_, leaveUp_, leaveDown_;
  std::array<int32_t, 4> betPictures_{};  // odd up, odd chosen, even up, even chosen
  NqvTime stepWatch_;
};

void RegisterOddEvenGame(HostedGameTable& table);
