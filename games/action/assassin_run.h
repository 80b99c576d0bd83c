// Tmev_KillAssassin, the assassin runner (games 30 and 61): assassins come at the running
// swordsman one at a time; a click on one while he stands ready cuts him down, a click on the
// runner jumps over a strike. Ten kills within 60 s win; a landed strike or the time loses.
// Game 61 reports the activity's result instead of leaving like a table while the activity runs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "base/stopwatch.h"
#include "platform/rect.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

class Tmev_KillAssassin final : public HostedGame {
 public:
  static constexpr int32_t kFrames = 5, kRunnerX = 80, kRunnerY = 217;
  static constexpr Rect kRunnerRect{130, 217, 294, 482};

  explicit Tmev_KillAssassin(int32_t game);
  ~Tmev_KillAssassin() override;

  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // The assassin kinds' slash rectangles; kind 2 cannot be cut (empty).
  static Rect SlashRect(uint8_t kind);

  int32_t game = 0;
  int32_t runnerY = kRunnerY;
  uint8_t kind = 0, frame = 0, presses = 0, roadFrame = 0;
  bool attacking = false, struck = false, started = false;
  uint32_t attackStart = 0, doneTime = 0;
  bool done = false;
  int32_t weaponX = 0, weaponY = 0;
  bool weaponFlying = false;
  bool jumping = false, falling = false, slashing = false, hit = false, bloodShown = false;
  uint32_t slashTime = 0;
  uint16_t kills = 0;
  bool over = false, lost = false;
  uint32_t overTime = 0, gameStart = 0;

 private:
  void DrawInstructions();
  void StepRoad();
  void DrawBlood();
  void StepAssassin(uint32_t now);
  void StepWeapon(uint32_t now);
  void DrawRunner(uint32_t now);
  void Decide(bool won, uint32_t now);
  void Finish();

  std::unique_ptr<Twb_PlainPic> road_;
  std::array<std::unique_ptr<Twb_PlainPic>, 3> roadFrames_;
  std::array<std::unique_ptr<Twb_Mem8bit>, 5> runner_;
  std::array<std::array<std::unique_ptr<Twb_Mem8bit>, kFrames>, 3> assassins_;
  std::unique_ptr<Twb_Mem8bit> weapon_, blood_;
  NqvTime roadWatch_, runnerWatch_, approachWatch_, hitWatch_, weaponWatch_, jumpWatch_,
      bloodWatch_;
};

void RegisterAssassinGames(HostedGameTable& table);
