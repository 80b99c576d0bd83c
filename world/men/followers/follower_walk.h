// What walks on the map after a man shares with him: the point of a walk leg at the frame clock,
// the formation places behind his target, the free standing point a place moves to, and the
// followers' walk state (carriages, horse, pet) with their leg, facing and animation frame.
#pragma once

#include <cstdint>

// Legs at least this long in either axis are not walked: the walker is put on the target.
inline constexpr int32_t kLegLimit = 3000;
bool LegTooLong(int32_t dx, int32_t dy);

struct LegPoint {
  int32_t x = 0, y = 0;
};

// Where a walker of `step` stands `elapsed` ms along the leg from (x0, y0) to (x1, y1): the
// straight line at step / 2000 pixels a millisecond, moved right one pixel when x + y is odd,
// never past the target. The leg must not be empty.
LegPoint PointOnLeg(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t step, uint32_t elapsed);

// The offset of place `place` (0-based) in a formation of `count` followers behind an owner
// facing `facing`: normal maps (mode 0) and scene maps and layouts (modes 1, 6, 8) have tables
// of one to three places. False, with no offset, for other modes and counts and for a place
// beyond the tables.
bool FormationOffset(uint8_t mode, int32_t count, uint8_t facing, int32_t place, int32_t& dx,
                     int32_t& dy);

// A follower's walk target at (x, y): each coordinate held to 0 .. 65535; on normal and scene
// maps moved to a free standing cell within 50 rings (kept when there is none), in zones and
// homes placed where the own man can reach it, else on the layout cell he stands in.
void PlaceFollowerTarget(int64_t x, int64_t y, int32_t& tx, int32_t& ty);

// The walk of a follower: its place, the leg it walks (recomputed from the leg's start and the
// clock), its facing and its animation frame.
struct FollowerWalk {
  int32_t x = 0, y = 0;
  int32_t targetX = 0, targetY = 0;
  int32_t legStartX = 0, legStartY = 0;
  uint32_t legStartTime = 0;
  uint8_t facing = 0;
  uint8_t frame = 0;
  uint8_t frameCount = 8;
  uint32_t frameTime = 0;

  // Stands at (x, y): position, target and leg start there from now.
  void PlaceAt(int32_t px, int32_t py, uint32_t now);
  // Stands where it is.
  void Stop(uint32_t now) { PlaceAt(x, y, now); }
  // A leg from where it stands to the target from now, facing the target.
  void StartLeg(int32_t tx, int32_t ty, uint32_t now);
  bool LegEmpty() const { return targetX == legStartX && targetY == legStartY; }
  bool LegTooLong() const { return ::LegTooLong(targetX - legStartX, targetY - legStartY); }
  bool AtTarget() const { return x == targetX && y == targetY; }
  // One step of a non-empty leg at `step`: each axis takes the leg's point unless that would put
  // it behind where it stands, which starts the leg again from there and now. True once it
  // stands on the target.
  bool Advance(int32_t step, uint32_t now);
  // The next frame (wrapping at the frame count) once more than `delay` ms have passed since the
  // last; a delay of 0 stops the animation.
  void StepFrame(uint32_t delay, uint32_t now);
};
