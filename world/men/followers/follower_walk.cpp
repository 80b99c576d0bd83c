/*
 * Moves a follower in straight legs and finds the spot near its owner where a leg ends.
 * FormationOffset gives the offset for a place, PlaceFollowerTarget fits the wanted point to the
 * map, StartLeg records start, target and time, and Advance sets the position through PointOnLeg.
 * Each position comes from the leg's start and the time passed, not from the last position, so
 * StartLeg or PlaceAt must have set those first.
 */
#include "world/men/followers/follower_walk.h"

#include <algorithm>
#include <cmath>

#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Walking covers step / 2000 pixels per millisecond.
constexpr double kLegStepPerPixelMs = 2000;

// A leg position far beyond any map stays representable until it is clamped to the target.
int64_t TruncLegValue(double v) {
  return int64_t(std::clamp(v, -1e12, 1e12));
}

// A point past the target (seen from the leg's start) is the target.
int32_t ClampLegToTarget(int64_t v, int32_t start, int32_t target) {
  // Covers both directions: from 100 to 140, a computed 143 becomes 140. With start equal to
  // target the result is the target whatever v is.
  if (target >= start && v >= target) return target;
  if (target <= start && v <= target) return target;
  return int32_t(v);
}

// Pixels added to the owner's walk target.
struct FormationPlace {
  int8_t dx, dy;
};

// Rows 0-7: one place by facing; 8-23: two places, 8 + 2 x facing + place; 24-47: three
// places, 24 + 3 x facing + place.
constexpr FormationPlace kNormalMapPlaces[48] = {
    {0, 34},    {25, 25},   {34, 0},    {25, -25},  {0, -34},   {-25, -25}, {-34, 0},   {-25, 25},
    {-17, 27},  {17, 27},   {11, 27},   {31, 11},   {27, 17},   {22, -14},  {31, -11},  {11, -17},
    {17, -27},  {-17, -27}, {-11, -27}, {-31, -11}, {-22, -14}, {-27, 15},  {-31, 11},  {-11, 27},
    {-28, 28},  {0, 28},    {28, 28},   {6, 34},    {22, 22},   {34, 6},    {32, 18},   {28, -2},
    {24, -14},  {34, -6},   {22, -22},  {6, -34},   {28, -28},  {0, -28},   {-28, -28}, {-6, -34},
    {-22, -22}, {-34, -6},  {-24, -14}, {-28, -2},  {-28, 18},  {-34, 6},   {-22, 22},  {-6, 34}};
// Keeps the row order of the normal map's table, for scene modes 1, 6 and 8. Both tables must stay
// equally long, since one bound check serves both.
constexpr FormationPlace kScenePlaces[48] = {
    {0, 46},    {34, 34},   {46, 0},    {34, -34},  {0, -46},   {-34, -34}, {-46, 0},   {-34, 34},
    {-20, 38},  {20, 38},   {16, 34},   {42, 16},   {38, 20},   {30, -18},  {42, -16},  {16, -34},
    {22, -38},  {-22, -38}, {-16, -34}, {-42, -16}, {-30, -16}, {-38, 22},  {-42, 16},  {-16, 34},
    {-38, 38},  {0, 38},    {38, 38},   {8, 46},    {30, 30},   {46, 8},    {41, 25},   {38, -4},
    {33, -21},  {46, -8},   {30, -30},  {8, -46},   {38, -38},  {0, -38},   {-38, -38}, {-8, -46},
    {-30, -30}, {-46, -8},  {-33, -21}, {-38, -4},  {-41, 25},  {-46, 8},   {-30, 30},  {-8, 46}};

constexpr int32_t kFollowerStandRings = 50;

}  // namespace

bool LegTooLong(int32_t dx, int32_t dy) {
  // The limits are not symmetric: -kLegLimit can still be walked, +kLegLimit cannot.
  return dx < -kLegLimit || dx >= kLegLimit || dy < -kLegLimit || dy >= kLegLimit;
}

// Start and target must differ, as their distance is the divisor. From (0, 0) to (300, 400) at
// step 100, 1000 ms cover 100000 / 2000 = 50 of the 500 pixels, which gives (30, 40).
LegPoint PointOnLeg(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t step,
                    uint32_t elapsed) {
  const int64_t dx = int64_t(x1) - x0, dy = int64_t(y1) - y0;
  const float distance = std::sqrt(float(dx * dx + dy * dy));
  const int64_t travel = int64_t(step) * elapsed;
  const double scale = double(distance) * kLegStepPerPixelMs;
  int64_t nx = TruncLegValue(x0 + double(dx * travel) / scale);
  const int64_t ny = TruncLegValue(y0 + double(dy * travel) / scale);
  // Walking keeps x + y even.
  if (nx + ny > 0 && (nx + ny) % 2 == 1) ++nx;
  // The clamp comes after the rounding to even, so a leg can end exactly on a target whose x + y
  // is odd.
  return {ClampLegToTarget(nx, x0, x1), ClampLegToTarget(ny, y0, y1)};
}

bool FormationOffset(uint8_t mode, int32_t count, uint8_t facing, int32_t place, int32_t& dx,
                     int32_t& dy) {
  dx = dy = 0;
  const FormationPlace* table = mode == 0                             ? kNormalMapPlaces
                                : mode == 1 || mode == 6 || mode == 8 ? kScenePlaces
                                                                      : nullptr;
  static constexpr int32_t kFirstRow[4] = {0, 0, 8, 24};
  if (!table || count < 1 || count > 3 || facing > 7 || place < 0) return false;
  // Two followers, facing 3, place 1: 8 + 2 * 3 + 1 = row 15, which is (11, -17) on the normal
  // map.
  const int32_t row = kFirstRow[count] + count * facing + place;
  if (row >= int32_t(std::size(kScenePlaces))) return false;
  dx = table[row].dx;
  dy = table[row].dy;
  return true;
}

void PlaceFollowerTarget(int64_t x, int64_t y, int32_t& tx, int32_t& ty) {
  // Clamping before the cast keeps a point left of the map at 0; -20 would otherwise wrap to
  // 65516.
  uint16_t px = uint16_t(std::clamp<int64_t>(x, 0, 65535));
  uint16_t py = uint16_t(std::clamp<int64_t>(y, 0, 65535));
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  if ((mode == 0 || mode == 1) && MapCtrl) {
    uint16_t fx = px, fy = py;
    // When no free spot is found, the wanted place is kept.
    if (MapCtrl->MoveToFreeSpot(fx, fy, kFollowerStandRings)) px = fx, py = fy;
  } else if ((mode == 6 || mode == 8) && MapCtrl) {
    const Twb_Man* own = GetOwnMan();
    // A place the own man cannot reach falls back on the cell he stands in.
    if (own && !MapCtrl->PlaceInLayout(px, py, own->GetX(), own->GetY())) {
      tx = own->GetX();
      ty = own->GetY();
      MapCtrl->SnapToLayoutCell(tx, ty);
      return;
    }
  }
  tx = px;
  ty = py;
}

void FollowerWalk::PlaceAt(int32_t px, int32_t py, uint32_t now) {
  x = targetX = legStartX = px;
  y = targetY = legStartY = py;
  legStartTime = now;
}

void FollowerWalk::StartLeg(int32_t tx, int32_t ty, uint32_t now) {
  targetX = tx;
  targetY = ty;
  // The new leg begins where the follower stands, so a change of target in mid-walk causes no
  // jump.
  legStartX = x;
  legStartY = y;
  legStartTime = now;
  facing = Twb_Man::GetFacing(x, y, tx, ty);
}

bool FollowerWalk::Advance(int32_t step, uint32_t now) {
  // The unsigned difference stays right when the clock wraps past its top value.
  const LegPoint p = PointOnLeg(legStartX, legStartY, targetX, targetY, step, now - legStartTime);
  // A point behind where it stands (the owner's step fell) restarts the leg from here.
  const auto take = [&](int32_t& current, int32_t v, int32_t target) {
    if (current <= target ? v < current : v >= current) {
      legStartX = x;
      legStartY = y;
      legStartTime = now;
    } else {
      current = v;
    }
  };
  take(x, p.x, targetX);
  take(y, p.y, targetY);
  return AtTarget();
}

void FollowerWalk::StepFrame(uint32_t delay, uint32_t now) {
  // Moves on by one frame at most per call, however long the gap; delay 0 freezes the animation.
  if (delay == 0 || now - frameTime <= delay) return;
  frameTime = now;
  if (++frame >= frameCount) frame = 0;
}
