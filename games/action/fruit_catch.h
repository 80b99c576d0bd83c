// Fruit catching, games 12 and 54: fruit and now and then a bad item fall from the top of the
// play area; the figure walks along the bottom towards the clicked x and catches what falls
// into its hands. A fruit scores 1, a bad item costs 5 (never below 0). The game ends as the
// sixtieth fruit is released, the score its result.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/globals.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

// The four step marks on the millisecond timer: kept for the whole program, not per game.
struct FruitStepTimes {
  uint32_t fall = 0, release = 0, figure = 0, flash = 0;
};
inline Global<FruitStepTimes> FruitSteps;

struct FruitSlot {
  int32_t state = -1;  // -1 free, 1 falling
  int32_t kind = 0;    // 0-4 fruit, 5 the bad item
  int32_t x = 0, y = 0;
};

// The catching figure.
struct FruitRole {
  static constexpr int32_t kStanding = 1, kWalking = 2;
  int32_t x = 400, y = 405;
  int32_t mode = kStanding, direction = 0, walkFrame = 0;
  int32_t targetX = 400, targetY = 405;
  int32_t flashKind = -1, flashCounter = -1;

  void Step();
  void SetMode(int32_t next);
  // The sheet cell of the figure's pose.
  struct Cell {
    int32_t x, y, w, h;
  };
  Cell FrameRect() const;
};

class CFruit final : public HostedGame {
 public:
  static constexpr int32_t kBadItem = 5, kLastFruit = 60;

  CFruit();
  ~CFruit() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  HostedGameFacts Facts() const override;

  // The tick at a millisecond-timer reading; true once the game has ended.
  bool Run(uint32_t now);
  void Fall();
  // True when the sixtieth fruit went out and the game ended.
  bool Spawn();
  void Catch();

  std::array<FruitSlot, 20> slots{};
  FruitRole role;
  int32_t score = 0, released = 0;
  int32_t splatX = 0, splatY = 0;

 private:
  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> sheet_;
};

void RegisterFruitGame(HostedGameTable& table);
