// TChild_Route: the fixed walking routes of children on trips. Line routes of 20 points (walked
// forward or backward) come from "dat\ChildLine.dat", the point lists of the five cities (up to
// 100 points each, possibly over several maps) from "dat\CityChild.dat". Made and freed with the
// scene's world managers; also answers how far along a route a child has walked after a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "features/society/children/child_route_record.h"

// One point of a city's list: the map it lies on and its map pixels.
struct CityPoint {
  uint32_t map = 0;
  uint16_t x = 0, y = 0;
};

class TChild_Route {
 public:
  static constexpr size_t kLineBytes = 86;
  static constexpr int32_t kCityEntries = 100;
  static constexpr size_t kCityBytes = kCityEntries * 8;
  static constexpr int32_t kCities = 5;
  static constexpr int32_t kWalkSpeed = 130;  // pixels a second

  // Reads both files under the data root; a missing or unreadable one leaves its table empty.
  TChild_Route();

  void BuildCityLists();
  // The route's record; all zero when no line matches the number.
  ChildRouteRecord GetRoute(uint16_t number) const;
  // Replaces `map` by the first route number of the trip from that base map and gives the two
  // others; an unknown map gives 0, 0 and leaves `third` as it was.
  static void GetCityRoutes(uint16_t& map, uint16_t& second, uint16_t& third);
  // The index of the point a child has reached `seconds` after starting city list `index` (or
  // the line route `number`); false (point untouched past 0) when no such list or line exists.
  bool CityPosition(int32_t index, int32_t seconds, int32_t& point) const;
  bool LinePosition(uint16_t number, int32_t seconds, int32_t& point) const;
  // City list `index` (0..4); empty for any other index.
  const std::vector<CityPoint>& CityList(int32_t index) const;

  // The five cities with point lists: city code (13, 28, 33, 81, 107) to list index (1, 2, 3,
  // 4, 0), and a city's walk route number (1300, 2800, 3300, 8100, 10701) to its list index;
  // -1 for anything else.
  static int32_t CityListOfCode(int32_t cityCode);
  static int32_t CityListOfRoute(uint16_t route);

  std::string Lines;   // count × 86-byte line records as read
  std::string Cities;  // count × 800-byte city tables as read

 private:
  // The first line record of the number's base map and line index, with its points in walking
  // order; false when none matches.
  bool FindLine(uint16_t number, ChildRouteRecord& route) const;

  std::array<std::vector<CityPoint>, kCities> cityLists_;
};

inline Global<TChild_Route> ChildRoutes;
