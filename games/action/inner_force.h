// Tmev_InterForce, the inner-force circles (game 29): six fighters' circles drain at random; a
// click on a fighter refills his circle by one stage. A circle drained past its last stage
// loses; 60 s survived from the first press win. The game leaves like a table 6000 ms later.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/stopwatch.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class Tmev_InterForce final : public HostedGame {
 public:
  static constexpr int32_t kFighters = 6, kLastStage = 15;

  struct Fighter {
    int32_t x = 0, y = 0;
    Rect hit;
    uint8_t stage = 0;  // 0 full .. 15 almost empty; above 15 lost
  };

  Tmev_InterForce();
  ~Tmev_InterForce() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void Drain();

  std::array<Fighter, kFighters> fighters{};
  int32_t offsetX = 15, offsetY = 10;
  bool started = false, lost = false, won = false;
  uint32_t gameStart = 0, lastDrain = 0, lossTime = 0;

 private:
  void DrawFighters(uint32_t now);
  void DrawKnockedAway();

  std::unique_ptr<Twb_PlainPic> background_;
  std::array<std::unique_ptr<Twb_Mem8bit>, kFighters> standing_, knocked_;
  std::unique_ptr<Twb_Mem8bit> circles_, trainer_, round_;
  NqvTime wonWatch_;
};

void RegisterInnerForceGame(HostedGameTable& table);
