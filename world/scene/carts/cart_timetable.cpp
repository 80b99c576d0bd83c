// Placing a vehicle reported under way: the route record's minutes say when it reaches the end
// of the piece of route on this map, the minutes still to go become a distance back along the
// leg it travels here.
#include <cmath>

#include "base/now_time.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/carts/cart_network.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Tells which list of the route record a leg's `entry` counts in. kStation takes that station's
// arrival, kStretch the minute stored with that stretch.
enum TimetableRef : uint8_t { kStation, kStretch };

// One map's leg of the route between two stations, from node `from` to from + 1, with the
// route entry whose minute it reaches its end at.
struct TimetableLeg {
  // Zero marks an unused slot. Rows with fewer than four legs leave the rest at zero, and
  // TimetableLegOf passes over them.
  uint16_t map = 0;
  uint8_t from = 0;
  TimetableRef ref = kStation;
  // Counted from 1, as CartRoute's Station and Stretch lookups count.
  uint8_t entry = 0;
};

// A line's travel between two neighbouring stations, split by the maps it crosses. No map occurs
// twice in a row, so the current map picks at most one leg.
struct TimetableRow {
  uint8_t line, code;  // the even position code 2k: between station k and k + 1
  TimetableLeg legs[4];
};

constexpr TimetableRow kTimetable[] = {
    {1, 2, {{5000, 1, kStretch, 1}, {7000, 3, kStretch, 2}, {8000, 5, kStation, 2}}},
    {1, 4, {{8000, 6, kStretch, 3}, {7000, 8, kStretch, 4}, {4000, 10, kStation, 3}}},
    {1, 6, {{4000, 11, kStretch, 5}, {3000, 13, kStretch, 6}, {9351, 15, kStation, 4}}},
    {1, 8, {{9351, 16, kStation, 5}}},
    {1,
     10,
     {{9351, 17, kStretch, 7},
      {3000, 19, kStretch, 8},
      {1000, 21, kStretch, 9},
      {6000, 23, kStation, 6}}},
    {1, 12, {{6000, 24, kStretch, 10}, {9352, 26, kStation, 7}}},
    {1,
     14,
     {{9352, 27, kStretch, 11},
      {6000, 29, kStretch, 12},
      {1000, 31, kStretch, 13},
      {2000, 33, kStation, 8}}},
    {1,
     16,
     {{2000, 34, kStretch, 14},
      {5000, 36, kStretch, 15},
      {9151, 38, kStretch, 16},
      {9350, 40, kStation, 9}}},
    {1, 18, {{9350, 41, kStretch, 17}, {9151, 43, kStretch, 18}, {5000, 45, kStation, 10}}},
    {2, 2, {{5000, 1, kStretch, 1}, {9151, 3, kStretch, 2}, {9350, 5, kStation, 2}}},
    {2,
     4,
     {{9350, 6, kStretch, 3},
      {9151, 8, kStretch, 4},
      {5000, 10, kStretch, 5},
      {2000, 12, kStation, 3}}},
    {2,
     6,
     {{2000, 13, kStretch, 6},
      {1000, 15, kStretch, 7},
      {6000, 17, kStretch, 8},
      {9352, 19, kStation, 4}}},
    {2, 8, {{9352, 20, kStretch, 9}, {6000, 22, kStation, 5}}},
    {2,
     10,
     {{6000, 23, kStretch, 10},
      {1000, 25, kStretch, 11},
      {3000, 27, kStretch, 12},
      {9351, 29, kStation, 6}}},
    {2, 12, {{9351, 30, kStation, 7}}},
    {2, 14, {{9351, 31, kStretch, 13}, {3000, 33, kStretch, 14}, {4000, 35, kStation, 8}}},
    {2, 16, {{4000, 36, kStretch, 15}, {7000, 38, kStretch, 16}, {8000, 40, kStation, 9}}},
    {2, 18, {{8000, 41, kStretch, 17}, {7000, 43, kStretch, 18}, {5000, 45, kStation, 10}}},
    {3, 2, {{6000, 1, kStation, 2}}},
    {3, 4, {{6000, 2, kStretch, 1}, {1000, 4, kStation, 3}}},
    {3, 6, {{1000, 5, kStretch, 2}, {3000, 7, kStretch, 3}, {9351, 9, kStation, 4}}},
    {3, 8, {{9351, 10, kStretch, 4}, {3000, 12, kStretch, 5}, {4000, 14, kStation, 5}}},
    {3, 10, {{4000, 15, kStretch, 6}, {7000, 17, kStation, 6}}},
    {3, 12, {{7000, 18, kStretch, 7}, {8000, 20, kStation, 7}}},
    {3, 14, {{8000, 21, kStation, 8}}},
    {3, 16, {{8000, 22, kStretch, 8}, {7000, 24, kStretch, 9}, {5000, 26, kStation, 9}}},
    {3, 18, {{5000, 27, kStation, 10}}},
    {3, 20, {{5000, 28, kStretch, 10}, {2000, 30, kStation, 11}}},
    {3, 22, {{2000, 31, kStretch, 11}, {1000, 33, kStretch, 12}, {6000, 35, kStation, 12}}},
    {4, 2, {{6000, 1, kStretch, 1}, {1000, 3, kStretch, 2}, {2000, 5, kStation, 2}}},
    {4, 4, {{2000, 6, kStretch, 3}, {5000, 8, kStation, 3}}},
    {4, 6, {{5000, 9, kStation, 4}}},
    {4, 8, {{5000, 10, kStretch, 4}, {7000, 12, kStretch, 5}, {8000, 14, kStation, 5}}},
    {4, 10, {{8000, 15, kStation, 6}}},
    {4, 12, {{8000, 16, kStretch, 6}, {7000, 18, kStation, 7}}},
    {4, 14, {{7000, 19, kStretch, 7}, {4000, 21, kStation, 8}}},
    {4, 16, {{4000, 22, kStretch, 8}, {3000, 24, kStretch, 9}, {9351, 26, kStation, 9}}},
    {4, 18, {{9351, 27, kStretch, 10}, {3000, 29, kStretch, 11}, {1000, 31, kStation, 10}}},
    {4, 20, {{1000, 32, kStretch, 12}, {6000, 34, kStation, 11}}},
    {4, 22, {{6000, 35, kStation, 12}}},
    {5,
     2,
     {{9804, 1, kStretch, 1},
      {9809, 3, kStretch, 2},
      {9819, 5, kStretch, 3},
      {9853, 7, kStation, 2}}},
    {5,
     4,
     {{9853, 8, kStretch, 4},
      {9819, 10, kStretch, 5},
      {9809, 12, kStretch, 6},
      {9804, 14, kStation, 2}}},
    {6,
     2,
     {{9804, 1, kStretch, 1},
      {9809, 3, kStretch, 2},
      {9819, 5, kStretch, 3},
      {9854, 7, kStation, 2}}},
    {6,
     4,
     {{9854, 8, kStretch, 4},
      {9819, 10, kStretch, 5},
      {9809, 12, kStretch, 6},
      {9804, 14, kStation, 2}}},
};

// The leg of the line's part `code` that lies on the current map.
const TimetableLeg* TimetableLegOf(int32_t line, int32_t code) {
  // Without a scene the map number is 0, which is also the mark of an unused slot; the test for a
  // nonzero leg.map below keeps the two from matching.
  const int32_t map = SceneCtrl ? SceneCtrl->mapNumber : 0;
  for (const TimetableRow& row : kTimetable) {
    if (row.line != line || row.code != code) continue;
    for (const TimetableLeg& leg : row.legs) {
      if (leg.map != 0 && leg.map == map) return &leg;
    }
  }
  // Reached for a code that has no row, such as the odd ones, and for a part of the line that does
  // not cross the current map.
  return nullptr;
}

// Route minutes are those of run 0; later runs reach the same point this much later.
uint16_t RunOffset(int32_t line, int32_t run) {
  switch (line) {
    case 1:
    case 2:
      return uint16_t(run * 120);
    case 3:
    case 4:
      return uint16_t(run * 120 + 30);
    default:
      return uint16_t(run * 60 + 60);
  }
}

}  // namespace

// Works out only the distance; PlaceOnStretchLeg looks the leg up again, by cart.Line, and does
// the placing. `line` must therefore be the vehicle's own line, or the minutes of one leg would be
// applied to another.
void TVorn_CartManager::PlaceByTimetable(int32_t line, TVorn_Cart& cart, int32_t code) {
  const TimetableLeg* leg = TimetableLegOf(line, code);
  const CartRoute* route = data_.Route(line);
  // Stays 0 when the route or its entry is missing, and the time is then counted from the run's
  // offset alone. Without a leg the value has no effect, because PlaceOnStretchLeg returns before
  // it moves anything.
  uint16_t reference = 0;
  if (leg && route) {
    if (leg->ref == kStation) {
      if (const CartRouteStation* s = route->Station(leg->entry)) reference = uint16_t(s->arrival);
    } else if (const CartStretch* s = route->Stretch(leg->entry)) {
      reference = s->minute;
    }
  }
  const int32_t toGo =
      int32_t(RunOffset(line, cart.Run)) + reference - (SceneCtrl ? SceneCtrl->GetGameMinute() : 0);
  // Five seconds of real time a game minute.
  const float distance = float(double(int64_t(cart.Speed) * 5 * toGo) / 2.3);
  PlaceOnStretchLeg(cart, code, distance);
}

void TVorn_CartManager::PlaceOnStretchLeg(TVorn_Cart& cart, int32_t code, float distance) {
  // FindWaypointByRemainingDistance adds to this member and does not clear it. A length left from
  // an earlier search would end the next one too near the end of the leg.
  PathLength = 0;
  const TimetableLeg* leg = TimetableLegOf(cart.Line, code);
  if (!leg) return;
  // The two node numbers are packed into one code, so a leg from node 3 to node 4 is asked for as
  // 304.
  const std::span<const CartPoint> list =
      data_.Leg(cart.Line, LegOfCode(cart.Line, leg->from * 100 + leg->from + 1));
  // An empty list would make the search return 0, and PlaceOnLeg would then read a point that is
  // not there.
  if (list.empty()) return;
  const int32_t i = FindWaypointByRemainingDistance(list, distance);
  PlaceOnLeg(cart, list, i, leg->from, uint8_t(leg->from + 1));
}

// Walks back from the last point, summing segment lengths, and returns the end of the segment in
// which the distance is reached. With points at x = 0, 100, 200 and 300 and a distance of 150, the
// sum is 100 and then 200, so the result is index 2, 100 pixels before the end.
int32_t TVorn_CartManager::FindWaypointByRemainingDistance(std::span<const CartPoint> list,
                                                           float distance) {
  const int32_t h = int32_t(list.size()) - 1;
  for (int32_t i = h; i >= 1; --i) {
    const float dx = float(list[size_t(i)].x) - float(list[size_t(i) - 1].x);
    const float dy = float(list[size_t(i)].y) - float(list[size_t(i) - 1].y);
    PathLength += std::sqrt(dx * dx + dy * dy);
    // The sum is rounded to whole pixels before the comparison, so 149.6 already satisfies a
    // distance of 150.
    if (float(std::lround(PathLength)) >= distance) return i;
  }
  // A leg shorter than the distance takes its middle.
  return h / 2;
}

void TVorn_CartManager::PlaceOnLeg(TVorn_Cart& cart, std::span<const CartPoint> list, int32_t i,
                                   uint8_t from, uint8_t to) {
  // Position, target and start become the same point, so nothing of an earlier step is left in the
  // vehicle. The caller must pass an index inside the list.
  cart.X = cart.TargetX = cart.StartX = list[size_t(i)].x;
  cart.Y = cart.TargetY = cart.StartY = list[size_t(i)].y;
  cart.Moving = true;
  cart.FromNode = from;
  cart.ToNode = to;
  // One more than the point the vehicle stands on. For the last of 49 points that is 49, well
  // within int8_t.
  cart.WaypointIndex = int8_t(i + 1);
  cart.SegmentTime = wb_NowTime;
}
