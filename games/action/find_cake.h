// TTAL_WantCake, find the cake (game 22): 24 cakes in six columns and four rows; after a
// five-second intro the player has five presses to find the one that hides the token, within
// 105 seconds of the start.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/mark_stopwatch.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class TTAL_WantCake : public HostedGame {
 public:
  static constexpr int32_t kCells = 24;
  enum State : uint8_t { kPlaying = 0, kOver = 2 };

  TTAL_WantCake();
  ~TTAL_WantCake() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // Cell k (1-24) runs down the columns: column (k - 1) div 4, row (k - 1) mod 4.
  static Rect Cell(int32_t k);
  // Whether a press on cell k finds the token, drawing the four chances in turn.
  static bool TokenIn(int32_t k);

  TALTime missFlash, intro, token, endDelay;
  int32_t cakeCounter = 1;
  uint8_t triesLeft = 5;
  uint8_t state = kPlaying;
  uint32_t startTime = 0;  // the millisecond timer
  uint32_t timeLimit = 105;
  bool introRunning = true, missShown = false, tokenShown = true, flashOn = false;
  bool pressesAccepted = false, closingShown = false, tokenFound = false;

 private:
  void DrawCakes();
  void DrawIntro(uint32_t elapsed);
  void DrawMiss();
  void DrawFound();
  // Marks the end delay; true when the game ended.
  bool EndAfterDelay();

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> opened_, missed_, start_, token_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 6> cakes_;
};

void RegisterFindCake(HostedGameTable& table);
