// A player's ship on the sea zone: the server sets its course, the ship steps toward its target
// between server updates, stops at land and draws its sprite, bow wave and name. The ship
// manager holds it in a slot and ticks and draws it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

// Ship states shared by both ship classes.
enum : uint8_t { kBoatIdle = 0, kBoatSailing = 1, kBoatSunk = 3 };

class TVorn_Boat {
 public:
  // None for a type outside 1..8.
  static std::unique_ptr<TVorn_Boat> Create(uint8_t type);
  explicit TVorn_Boat(uint8_t type);
  ~TVorn_Boat();

  void GetBowPoint(int32_t& bowX, int32_t& bowY) const;
  void SetState(uint8_t newState);
  void Click();
  // The deck scene of a hull type: 9903 for the small hulls (1, 2, 7, 8), 9902 for the others.
  static uint16_t DeckMap(uint8_t hullType);
  void SetCourse(int32_t toX, int32_t toY);
  void Tick();
  // Answers the frame row it drew with.
  uint8_t Draw(int32_t viewX, int32_t viewY);
  void DrawWake(int32_t viewX, int32_t viewY);
  void DrawName(int32_t viewX, int32_t viewY);
  void UpdateGates();
  // 1 inside the first gate's quadrilateral, 2 inside the second's, else 0.
  static uint8_t GateRegionOf(int32_t px, int32_t py);
  void CheckContact(int32_t px, int32_t py);
  // The ship manager holds this ship as the own ship.
  bool IsOwnShip() const;
  // Position and step position are always set together.
  void SetPosition(int32_t px, int32_t py);

  int32_t id = 0;
  int32_t x = 0, y = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t lastTargetX = 0, lastTargetY = 0;
  uint32_t nextStepTime = 0;
  uint32_t frameTime = 0;
  uint32_t wakeTime = 0;
  uint8_t state = kBoatIdle;
  uint8_t direction = 7;
  uint8_t frame = 0;
  uint8_t wakeFrame = 0;
  uint8_t frameCount = 4;
  uint16_t frameInterval = 0;
  bool visible = false;
  int32_t picture = 0;
  uint8_t type = 0;
  uint8_t wakeFrameCount = 1;
  uint16_t boxWidth = 0, boxHeight = 0, anchorX = 0, anchorY = 0;
  std::string name;
  int16_t hull = 0;
  uint16_t hullMax = 0;
  uint16_t heading = 45;
  int32_t courseX = 0, courseY = 0;
  bool hidden = false;
  uint16_t fort = 0;
  uint8_t zoneSide = 0;
  bool contactReported = false;
  int32_t stepX = 0, stepY = 0;
};
