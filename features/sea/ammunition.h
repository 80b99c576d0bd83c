// One flying object: a ship's cannon ball, a thrown snowball or firecracker, or a sea-base shot.
// It flies a ballistic path on the ground plane projected to the screen (or a straight arc),
// lands, reports the landing when this client must, and tells its owner to free it.
#pragma once

#include <cstdint>

class AmmuOwner;

// What the owner does with a shot after its step.
enum class ShotEnd : uint8_t {
  kFlying,      // keep it
  kRemoveById,  // free every shot of the shot's id
  kRemoveSelf,  // free this shot's slot alone
};

// A land throw leaves from the thrower's hand: the start moved by the octant of the throw.
void MoveToThrowingHand(uint8_t octant, int32_t& x, int32_t& y);

class TVorn_Ammunition {
 public:
  static constexpr uint8_t kFlying = 1;
  static constexpr uint8_t kArcing = 4;
  static constexpr uint8_t kLanded = 0;

  // Sets up the flight from start to target; class 1..3 ship guns, 4 land throws, 5 straight
  // throws. The owner answers the ship lists of the landing report; it outlives the shot.
  void Create(uint8_t kind, uint8_t elevation, int32_t startX, int32_t startY, int32_t targetX,
              int32_t targetY, uint8_t shooterClass, AmmuOwner* owner = nullptr);
  // One flight step at wb_NowTime, the landing with its report, the frame.
  ShotEnd Step();
  // The shadow and the sprite relative to the view origin, on the back surface.
  void Draw(int32_t viewX, int32_t viewY) const;

  void SetSpeedAndGravity(uint8_t elevation, uint8_t shooterClass);
  void SetLandSpeed(uint8_t elevation);
  void SetLine(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
  int8_t SideOf(int32_t px, int32_t py) const;  // 1, -1, or 7 on the line
  void SetFrameRows();

  int32_t shotId = 0;
  int32_t x = 0, y = 0;
  int32_t arcHeight = 0;
  int32_t startX = 0, startY = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t groundStartX = 0, groundStartY = 0;
  int32_t groundTargetX = 0, groundTargetY = 0;
  uint32_t startTime = 0;
  int32_t speed = 0;
  uint32_t frameTime = 0;
  uint8_t state = kFlying;
  uint8_t direction = 0;  // octant; for class 4 the 30-degree sector 0..11
  uint8_t frame = 0, frameCount = 4;
  uint16_t frameInterval = 100;
  uint8_t kind = 0;
  int32_t picture = -1, secondPicture = -1;
  double horizontalSpeed = 0, verticalSpeed = 0, speedReal = 0;
  float height = 0;
  float gravity = 0;
  int32_t descentY = 0;
  bool descentSeen = false;
  int8_t sideAtStart = 0;
  int32_t lineStartX = 0, lineTargetX = 0, lineStartY = 0, lineTargetY = 0;
  bool reported = false;
  int32_t shadowX = 0, shadowY = 0;
  uint16_t frameRowTop = 0, frameRowBottom = 0;
  bool reporting = false;
  bool fromComputerShip = false;
  uint8_t landReportKind = 0;  // 1..3: a land shot reports its landing
  float pathLength = 0;
  uint16_t arcMaximum = 0;
  uint8_t shooterClass = 0;

 private:
  void StepFlight(uint32_t elapsed);
  void StepArc(uint32_t elapsed);
  // Shots straight up or down the screen land by their y; the others when they cross the line
  // through the target.
  bool FliesStraight() const;
  bool LandedStraight() const;
  bool LandedAcross() const;
  void Report() const;

  AmmuOwner* owner_ = nullptr;
};
