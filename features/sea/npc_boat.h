// A computer-controlled ship: it patrols near its home point and chases and shoots at the player
// ship it was given as target. Only the targeted player's client steers it, by requests; every
// client shows it from the server's records.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/rect.h"

class TVorn_Boat;

class TVorn_NpcBoat {
 public:
  // None for a kind outside 1..6.
  static std::unique_ptr<TVorn_NpcBoat> Create(uint8_t kind);
  explicit TVorn_NpcBoat(uint8_t kind);

  void GetBowPoint(int32_t& bowX, int32_t& bowY) const;
  void SetState(uint8_t newState);
  void MakePatrolCells(const Rect& box);
  bool InPatrolBox(int32_t px, int32_t py) const;
  bool ChooseDestination();
  void SetCourse(int32_t toX, int32_t toY);
  void PickAimTargets();
  void FireVolley();
  // The elevation 15..85 for a shot at the point, or -1 when it is out of range.
  int32_t AimElevation(int32_t aimAtX, int32_t aimAtY) const;
  // The player ship it chases, or null.
  const TVorn_Boat* ChasedBoat() const;
  void Tick();
  void SteerAfterStep(bool blocked, uint32_t now);
  // Answers the frame row it drew with; a wreck shown for 4 s is marked for removal instead.
  uint8_t Draw(int32_t viewX, int32_t viewY);
  void DrawWake(int32_t viewX, int32_t viewY);
  void DrawName(int32_t viewX, int32_t viewY);

  static constexpr int kAimSlots = 9;  // three groups of three shots

  int32_t id = 0;
  int32_t x = 0, y = 0;
  int32_t courseStartX = 0, courseStartY = 0;
  int32_t destinationX = 0, destinationY = 0;
  std::array<int32_t, kAimSlots> aimX{}, aimY{};
  uint32_t nextStepTime = 0, frameTime = 0, wakeTime = 0;
  uint8_t state = 0, direction = 7, frame = 0, wakeFrame = 0, frameCount = 4;
  uint16_t frameInterval = 0;
  int32_t picture = 0;
  uint8_t kind = 0;
  uint8_t wakeFrameCount = 1;
  uint16_t boxWidth = 0, boxHeight = 0, anchorX = 0, anchorY = 0;
  std::string name;
  uint16_t hull = 0, hullMax = 0;
  uint16_t heading = 45;
  int32_t courseX = 0, courseY = 0;
  int32_t targetId = 0;
  Rect patrolBox;
  Rect chaseBox;
  uint32_t lastShotTime = 0;
  uint32_t lastAimTime = 0;
  bool targetInRange = false;
  int32_t markerPicture = -1;  // "seaf78"
  uint32_t lastDestinationTime = 0;
  std::array<Rect, 12> patrolCells{};
  uint8_t currentCell = 12;
  uint32_t sinkTime = 0;
  bool markedForRemoval = false;
  uint8_t shotsPerVolley = 1;
  uint8_t shotNumber = 1;
  bool volleyDone = false;
};
