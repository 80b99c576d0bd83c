// One moving, animated picture of the pet-shark games: a strip of equally wide frames, its place,
// its frame animation and one of nine motion kinds. The owning game moves it once per tick and
// draws it once per frame; every motion is in screen pixels, kept to the owner's play area.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/rect.h"

class Twb_Mem8bit;
class Twb_MrgFile;

// The game that owns a unit; it decides the play area and which motion kinds move.
enum class SharkGameOwner : uint8_t { kNone, kTraining, kFeeding, kRace };

// Training (85,0)-(715,470); feeding and race (97,12)-(703,458); no owner: empty.
Rect SharkPlayArea(SharkGameOwner owner);

class TWex_GameUnit {
 public:
  // Kinds of motion.
  static constexpr uint8_t kStill = 0, kScroll = 1, kSlideRight = 2, kFollow = 3, kFall = 4,
                           kFollowAcross = 5, kRacer = 6, kOnce = 7, kMarker = 8;

  // The picture is the archive's entry (none for an empty name or a missing archive).
  TWex_GameUnit(Twb_MrgFile* archive, std::string_view pictureName, uint8_t frameCount,
                SharkGameOwner owner);
  ~TWex_GameUnit();
  TWex_GameUnit(const TWex_GameUnit&) = delete;
  TWex_GameUnit& operator=(const TWex_GameUnit&) = delete;

  void Place(int32_t x, int32_t y, int32_t width, int32_t height, int32_t speed, uint8_t kind);
  // Restarts the unit at a new place. For a race owner x is the left edge and y the centre line.
  void Launch(int32_t x, int32_t y, int32_t speed);
  // Launch with a new size and the archive's entry as its picture.
  void Spawn(Twb_MrgFile* archive, int32_t x, int32_t y, int32_t width, int32_t height,
             int32_t speed, std::string_view pictureName);
  // One tick: the frame animation, then the motion of the kind. The follow kinds read the window
  // manager's mouse point.
  void Move();
  // The current frame into the frame picture, when visible and owned.
  void Draw() const;

  // The unit's rectangle (X, Y, X + Width, Y + Height).
  Rect Bounds() const { return Rect{X, Y, X + Width, Y + Height}; }

  std::unique_ptr<Twb_Mem8bit> Picture;
  bool HasSecondPicture = false;  // kind 1 draws Picture a second time at SecondX
  int32_t X = 0, Y = 0;
  int32_t Width = 0, Height = 0;
  int32_t Speed = 0;
  int32_t SpeedScale = 0;
  double SpeedFactor = 0;
  int32_t SecondX = 0;
  uint8_t Kind = kStill;
  bool Visible = false;
  bool Stopped = false;
  Rect SourceRect{};
  Rect SecondSourceRect{};
  SharkGameOwner Owner = SharkGameOwner::kNone;
  uint8_t FrameCount = 0;
  uint8_t Frame = 0;
  uint32_t LastFrameTime = 0;
  uint32_t FrameInterval = 300;
  uint32_t LastMoveTime = 0;
  int32_t CentreX = 0, CentreY = 0;
  int32_t TargetX = 0, TargetY = 0;
  uint8_t Tag = 0;

 private:
  void Scroll();
  void SlideRight(const Rect& area);
  void Fall(const Rect& area);
  void Follow(const Rect& area, int32_t mouseX, int32_t mouseY);
  void FollowAcross(const Rect& area, int32_t mouseX);
  void FollowStep();
  void Race(const Rect& area);
  void Mark(const Rect& area);
};
