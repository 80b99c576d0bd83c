/*
 * Loads the line routes and city point lists for children's trips and works out which point of
 * them a child is heading for after a given time. The constructor reads both files into raw record
 * strings, then BuildCityLists unpacks the city records into lists. Line records stay raw:
 * GetRoute and LinePosition have FindLine decode the wanted one at each call. Both position
 * queries add up leg lengths until the walking time no longer covers them. Constant tables link
 * start maps to route numbers and cities to their lists without touching the files.
 */
#include "features/society/children/child_routes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/record_file.h"
#include "gfx/wb_file.h"

namespace {

constexpr uint16_t kSeaRouteBase = 9852;

// Whole pixels between two points, as a child walks them.
int64_t RoutePixels(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  // The fraction is dropped for each leg, not for the whole route: from (0,0) to (10,10) counts as
  // 14 pixels. Widening to double before subtracting keeps large coordinates from overflowing.
  const double dx = double(x1) - x0, dy = double(y1) - y0;
  return int64_t(std::sqrt(dx * dx + dy * dy));
}

struct RouteNumber {
  uint32_t baseMap;
  uint8_t line;
  uint8_t direction;
};

RouteNumber DecodeRouteNumber(uint16_t number) {
  if (number == 9811 || number == 9812 || number == 9851 || number == 9852)
    return {kSeaRouteBase, uint8_t(number % 100 / 10), uint8_t(number % 10)};
  return {uint32_t(number / 100) * 1000, uint8_t(number / 10 % 10), uint8_t(number % 10)};
}

// The three routes of a trip by the map it starts from.
struct TripRoutes {
  uint16_t map;
  uint16_t routes[3];
};

// A trip may use lines of another base map: from 1000, route 121 belongs to base 1000, but 642 and
// 691 to base 6000.
const TripRoutes kTripRouteTable[] = {
    {1000, {121, 642, 691}},
    {2000, {241, 521, 551}},
    {3000, {311, 312, 371}},
    {9351, {311, 312, 371}},
    {4000, {421, 342, 371}},
    {5000, {531, 532, 551}},
    {9151, {531, 532, 551}},
    {9350, {531, 532, 551}},
    {9353, {531, 532, 551}},
    {6000, {631, 632, 691}},
    {9352, {631, 632, 691}},
    {9354, {631, 632, 691}},
    {9355, {631, 632, 691}},
    {7000, {731, 811, 861}},
    {8000, {821, 822, 861}},
    {9000, {931, 112, 691}},
    {kSeaRouteBase, {9811, 9812, 9851}},
};

// Lets CityList return a reference for a bad index too.
const std::vector<CityPoint> kNoCityPoints;

struct CityWalk {
  int32_t code;
  int32_t list;
  uint16_t route;
};

// The route is stored because it does not always follow from the code: 13 has 1300, but 107 has
// 10701.
const CityWalk kCityWalks[] = {
    {13, 1, 1300}, {28, 2, 2800}, {33, 3, 3300}, {81, 4, 8100}, {107, 0, 10701},
};

// A missing file is logged too: children then walk no routes.
void ReadRouteFile(const char* name, size_t recordSize, size_t capacity, std::string& records) {
  if (ReadCappedRecordFile(DataRoot + name, recordSize, capacity, records, name,
                           RecordCount::kUint16) == RecordFileResult::Missing)
    WriteErrorLog(std::string(name) + ": missing, the children walk no routes");
}

}  // namespace

TChild_Route::TChild_Route() {
  // The largest 16-bit count, so no line record is cut off by the cap.
  constexpr size_t kAny = std::numeric_limits<uint16_t>::max();
  ReadRouteFile("dat\\ChildLine.dat", kLineBytes, kAny, Lines);
  // Only five cities have a point list; further ones are dropped (and logged) here.
  ReadRouteFile("dat\\CityChild.dat", kCityBytes, kCities, Cities);
  BuildCityLists();
}

void TChild_Route::BuildCityLists() {
  // Clearing first lets the lists be rebuilt from Cities without doubling their points.
  for (auto& list : cityLists_) list.clear();
  const size_t cities = std::min(Cities.size() / kCityBytes, size_t(kCities));
  for (size_t i = 0; i < cities; ++i) {
    for (int32_t e = 0; e < kCityEntries; ++e) {
      const char* entry = Cities.data() + i * kCityBytes + size_t(e) * 8;
      const CityPoint point{LoadLe32(entry), LoadLe16(entry + 4), LoadLe16(entry + 6)};
      // Entries with map 0 or x 0 are skipped, so a list index counts kept points and can be lower
      // than the entry's position in the file.
      if (point.map != 0 && point.x != 0) cityLists_[i].push_back(point);
    }
  }
}

bool TChild_Route::FindLine(uint16_t number, ChildRouteRecord& route) const {
  const RouteNumber wanted = DecodeRouteNumber(number);
  for (size_t at = 0; at + kLineBytes <= Lines.size(); at += kLineBytes) {
    const char* line = Lines.data() + at;
    if (uint8_t(line[0]) != wanted.line || LoadLe16(line + 1) != wanted.baseMap) continue;
    route.line = wanted.line;
    route.baseMap = LoadLe16(line + 1);
    route.map = LoadLe16(line + 3);
    for (int32_t j = 0; j < ChildRouteRecord::kPoints; ++j) {
      // Any direction but 1 reads from the far end: j = 0 takes point 19, whose four bytes start
      // at offset 81 and end just before the extra byte at 85.
      const int32_t from = wanted.direction == 1 ? j : ChildRouteRecord::kPoints - 1 - j;
      route.points[size_t(j)] = {LoadLe16(line + 5 + from * 4), LoadLe16(line + 7 + from * 4)};
    }
    route.extra = uint8_t(line[85]);
    route.direction = wanted.direction;
    return true;
  }
  return false;
}

ChildRouteRecord TChild_Route::GetRoute(uint16_t number) const {
  ChildRouteRecord route;
  FindLine(number, route);
  return route;
}

void TChild_Route::GetCityRoutes(uint16_t& map, uint16_t& second, uint16_t& third) {
  for (const TripRoutes& trip : kTripRouteTable) {
    if (trip.map != map) continue;
    // `map` is input and output at once, so the search must stop here: 1000 has just become 121.
    map = trip.routes[0];
    second = trip.routes[1];
    third = trip.routes[2];
    return;
  }
  map = 0;
  second = 0;
}

// The result is the end of the leg the child is on. With a first leg of 260 pixels, 260 / 130 = 2,
// so seconds 0 and 1 give point 1 and second 2 moves on to the next leg. Once all legs are walked
// the last point stays.
bool TChild_Route::CityPosition(int32_t index, int32_t seconds, int32_t& point) const {
  point = 0;
  const std::vector<CityPoint>& list = CityList(index);
  if (list.empty()) return false;
  point = int32_t(list.size()) - 1;
  int64_t sum = 0;
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    const CityPoint& a = list[i];
    const CityPoint& b = list[i + 1];
    // A step onto another map is a change of map, not a walk.
    if (a.map == b.map) sum += RoutePixels(a.x, a.y, b.x, b.y);
    if (seconds < sum / kWalkSpeed) {
      point = int32_t(i) + 1;
      break;
    }
  }
  return true;
}

bool TChild_Route::LinePosition(uint16_t number, int32_t seconds, int32_t& point) const {
  point = 0;
  // Second 0 counts as not yet started and gives false even for a known route, while CityPosition
  // answers it with true for any list that has points.
  if (seconds == 0) return false;
  ChildRouteRecord route;
  const bool found = FindLine(number, route);
  point = ChildRouteRecord::kPoints - 1;
  int64_t sum = 0;
  for (int32_t i = 0; i + 1 < ChildRouteRecord::kPoints; ++i) {
    const ChildRoutePoint& a = route.points[size_t(i)];
    const ChildRoutePoint& b = route.points[size_t(i) + 1];
    sum += RoutePixels(a.x, a.y, b.x, b.y);
    if (seconds < sum / kWalkSpeed) {
      point = i + 1;
      break;
    }
  }
  return found;
}

const std::vector<CityPoint>& TChild_Route::CityList(int32_t index) const {
  if (index < 0 || index >= kCities) return kNoCityPoints;
  return cityLists_[size_t(index)];
}

int32_t TChild_Route::CityListOfCode(int32_t cityCode) {
  for (const CityWalk& city : kCityWalks)
    if (city.code == cityCode) return city.list;
  return -1;
}

int32_t TChild_Route::CityListOfRoute(uint16_t route) {
  for (const CityWalk& city : kCityWalks)
    if (city.route == route) return city.list;
  return -1;
}
