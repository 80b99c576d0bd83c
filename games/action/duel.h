// TBrak_FastBlade, the attack-and-defend duel (game 28): a row of eight arrows spins for four
// seconds, then the player has three seconds to type it with the arrow keys. A whole row makes
// the right fighter strike (a won bout), a wrong key or the time out the left one (a life lost).
// Five won bouts win the duel (result 1), five lost lose it (result 0).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class TBrak_FastBlade : public HostedGame {
 public:
  static constexpr int32_t kArrows = 8, kBoutsToWin = 5, kLives = 5;

  TBrak_FastBlade();
  ~TBrak_FastBlade() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void KeyDown(int32_t& key, int32_t shift) override;

  void NewBout();
  // 1 the left exchange, 2 the right one, 3 the input time out, 4 the settle delay, 5 the end.
  // Returns false when the game ended.
  bool StepTimers(int32_t which);

  struct Exchange {
    bool running = false, second = false;
    uint32_t time = 0;
  };

  std::array<int32_t, kArrows> targets{}, typed{};
  int32_t typedCount = 0, won = 0, lives = kLives, steps = 0;
  float clock = 3.0f;
  int32_t outcome = 0;  // 0 none, 1 won, 2 lost
  bool decided = false;
  bool spinning = false, inputPhase = false, typedShown = false, keyAccepted = false;
  bool waiting = false, timeOut = false, splashShown = false, settled = false;
  bool endTimePending = true;
  Exchange left, right;
  uint32_t spinTime = 0, boutStart = 0, clockStep = 0, inputStart = 0, splashTime = 0;
  uint32_t decisionTime = 0;
  int32_t splashCell = 0;

 private:
  void LoseBout();
  void Settle();
  void RunExchange(Exchange& exchange);
  void DrawBars(bool leftBar, bool rightBar) const;
  void DrawSplash(int32_t x, int32_t y);
  void DrawInput();
  void DrawFighters();

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> leftBar_, rightBar_, pStop_, pAttack1_, pAttack2_, pDefend_;
  std::unique_ptr<Twb_Mem8bit> nStop_, nAttack1_, nAttack2_, nDefend_, targetArrows_, typedArrows_,
      inputBar_, slotMarks_, splash_;
};

void RegisterDuelGame(HostedGameTable& table);
