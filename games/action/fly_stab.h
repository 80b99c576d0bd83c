// Txka_FlapFly, fly stabbing (game 27): fifteen flies buzz above a figure holding a needle; the
// Left, Up and Right keys stab into one of three fixed zones, killing every live fly inside.
// All fifteen dead within 50 seconds wins (result 1); Escape leaves at once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

// One fly, in play-area coordinates; all share the game's "FlyLR" sheet.
struct Txka_Fly {
  uint32_t frameTime = 0, turnTime = 0;
  int32_t x = 0, y = 0;
  int32_t direction = 1;  // 1 down, 2 down-right, 3 right ... 8 down-left
  bool dead = false, hovering = false;
};

class Txka_FlapFly : public HostedGame {
 public:
  static constexpr int32_t kFlyCount = 15;
  // The stab zones left, up, right in play-area coordinates, half-open.
  static constexpr Rect kZones[3] = {{75, 40, 113, 76}, {245, 7, 283, 43}, {475, 45, 513, 81}};

  Txka_FlapFly();
  ~Txka_FlapFly() override;

  void Reset();
  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void KeyDown(int32_t& key, int32_t shift) override;
  void KeyUp(int32_t& key, int32_t shift) override;

  // Moves a live fly one step and turns it at the edges.
  static void StepFly(Txka_Fly& fly);

  std::array<Txka_Fly, kFlyCount> flies;
  int32_t pose = 0;  // 0 rest, 1 left, 2 up, 3 right
  int32_t remaining = kFlyCount;
  int32_t hitMark = 0;
  uint32_t startTime = 0, poseTime = 0, clearedTime = 0;
  bool rearmed = true;

 private:
  void Stab(int32_t zone);
  void DrawFly(Txka_Fly& fly);
  // The time line; it also decides the result and the end.
  void DrawTimeLine();

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> flySheet_, man_, manLeft_, manUp_, manRight_, hit_, panel_;
};

void RegisterFlyStabGame(HostedGameTable& table);
