// Poison catching, games 7 and 49: five poisonous creatures creep between five holes in waves;
// the player grabs one with a tool (left press), carries it and lets it go over the jar. The
// wanted one scores its number and another is wanted; after 60 seconds the score is the result.
// The game hides the pointer and draws its own tool there.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/host/vorn_number.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

struct PoisonCreature {
  int32_t x = 0, y = 0, drawnY = 0;
  int32_t legStartX = 0, legStartY = 0;
  uint32_t legStartTime = 0;
  int32_t stepX = 0, stepY = 0;
  int16_t halfWidth = 46, halfHeight = 30;
  int16_t homeX = 0, homeY = 0;
  uint16_t speed = 0;
  uint8_t number = 0;
  bool hidden = true, faceLeft = false, faceRight = false, delivered = false, pausing = false,
       held = false, hopRising = true, hopFalling = false;
  uint32_t pauseStart = 0;
  uint8_t hole = 1, targetHole = 1;
  int32_t targetX = 0, targetY = 0;
};

class TPoison final : public HostedGame {
 public:
  static constexpr uint8_t kNone = 7;
  enum : uint16_t { kToolOpen = 1, kToolClosing = 2, kToolHolding = 3 };

  TPoison();
  ~TPoison() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // Both take the pointer in play-area coordinates.
  void Run(int32_t pointerX, int32_t pointerY);
  void DrawAt(int32_t pointerX, int32_t pointerY);

  void NewWave();
  void PickWanted();
  void PickTarget(int32_t index);
  static bool PassedMidway(int32_t x, int32_t y, uint8_t target, uint8_t current);

  std::array<PoisonCreature, 5> creatures;
  std::string wave;  // the indices of the wave's creatures, as digits
  int32_t waveDone = 0;
  uint8_t wanted = 0, heldIndex = kNone;
  uint16_t score = 0;
  int32_t timeLeft = 60;
  uint16_t tool = kToolOpen;
  bool holding = false, grabbedThisTick = false, pressPending = false;
  int32_t pressX = 0, pressY = 0, releaseX = 0, releaseY = 0;

 private:
  void StepCreature(int32_t index, uint32_t now);
  void MoveCreature(int32_t index, uint32_t now);
  bool TryGrab(int32_t index) const;
  bool TryJar(int32_t index);
  void Deliver(int32_t index, uint32_t now);
  void LetGo(int32_t index, uint32_t now);
  void Arrive(PoisonCreature& c, uint32_t now);
  void PlayCreatureSound(int32_t index);
  void DrawCreature(int32_t index, uint32_t now);
  void DrawJar(int32_t pointerX, int32_t pointerY, uint32_t now);
  void DrawSign();
  void DrawTool(int32_t pointerX, int32_t pointerY, uint32_t now);

  uint16_t creatureFrame_ = 1, jarFrame_ = 0, toolFrame_ = 0;
  uint16_t lastTool_ = kToolOpen;
  uint32_t secondTick_ = 0, timeUp_ = 0, frameTime_ = 0, jarTime_ = 0, hopPhase_ = 0,
           toolTime_ = 0;
  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> creatureSheet_, scenery_, jar_, toolSheet_, upDown_, leftRight_;
  TVorn_Number board_;
};

void RegisterPoisonGames(HostedGameTable& table);
