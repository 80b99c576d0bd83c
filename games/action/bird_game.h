// Catch the birds (games 5, 25 and 64): birds fly across the play area; the player grabs one
// with a left press, carries it and lets it go over the one open cage of four. Every bird caged
// before the 60 seconds run out wins. Game 64 also reports its outcome to the running activity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "games/host/vorn_number.h"
#include "world/scene/services/hosted_game.h"

class Twb_Mem8bit;
class Twb_PlainPic;

struct BirdRecord {
  int32_t x = 0, y = 0, legStartX = 0, legStartY = 0, targetX = 0, targetY = 0;
  int32_t stepX = 0, stepY = 0;  // only their signs steer the flight
  bool caught = false, held = false;
  uint8_t heading = 3;  // 1 flying right, 2 left, 3 straight up or down
  uint32_t legStartTime = 0;
};

class TBird : public HostedGame {
 public:
  // level 1-5 (the level table); game: the number it runs as.
  TBird(int32_t level, int32_t game);
  ~TBird() override;

  void Tick(int32_t mouseX, int32_t mouseY) override;
  void Draw() override;
  void MouseDown(int32_t button, int32_t shift, int32_t x, int32_t y) override;
  void MouseUp(int32_t button, int32_t shift, int32_t x, int32_t y) override;

  // The tick with the pointer in play-area coordinates.
  void Run(int32_t pointerX, int32_t pointerY);
  bool TryGrab(int32_t birdX, int32_t birdY) const;
  bool TryCage();

  int32_t game;
  int32_t birdCount, flightSpeed;
  uint16_t callInterval;
  std::vector<BirdRecord> birds;
  int32_t birdsLeft, visible;
  uint16_t openCage;
  uint8_t wingFrame = 1, blinkPhase = 1;
  int32_t timeLeft = 63;
  int32_t pressX = 0, pressY = 0, releaseX = 0, releaseY = 0;
  // A press or release since the last tick, anywhere in the play area, its edges included.
  bool pressPending = false, releasePending = false;
  bool grabbedThisPress = false, endPending = true;
  uint32_t endTime = 0, wingTime = 0, secondTick = 0, blinkTime = 0;

 private:
  void NewLeg(BirdRecord& bird) const;
  void MoveBird(BirdRecord& bird, int32_t pointerX, int32_t pointerY);
  void DrawCages();
  void DrawFlock();

  std::unique_ptr<Twb_PlainPic> background_;
  std::unique_ptr<Twb_Mem8bit> birdSheet_, cageSheet_;
  TVorn_Number board_;
};

// Game 5's level by the own role's level in skill 2503.
int32_t BirdLevelForSkill(uint16_t skillLevel);

void RegisterBirdGame(HostedGameTable& table);
