// The coaches' and ferries' data files: "dat\CartSta.dat" (stations with their stop and
// alighting points), "dat\CartRoot.dat" (each line's stations and map stretches with their
// minutes) and "dat\CartPath.dat" (the waypoints of every leg of every line).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct CartPoint {
  uint16_t x = 0, y = 0;
  bool operator==(const CartPoint&) const = default;
};

struct CartStation {
  static constexpr size_t kSize = 36;
  uint16_t id = 0;
  CartPoint stops[2];       // the vehicles' stop point: lines 1 and 5, lines 2 and 6
  CartPoint alightings[2];  // the passengers' alighting point: lines 1, 4 and 5; 2, 3 and 6
  // The stop point of lines 1, 2, 5 and 6 (the coach lines stop at built-in points).
  CartPoint StopOf(int32_t line) const { return stops[line % 2 == 0 ? 1 : 0]; }
  CartPoint AlightingOf(int32_t line) const {
    return alightings[line == 1 || line == 4 || line == 5 ? 0 : 1];
  }
};

struct CartRouteStation {
  uint16_t id = 0;
  int32_t arrival = 0, departure = 0;  // minutes from the start of the run's timetable
};

// One passage of a line through one map.
struct CartStretch {
  uint16_t map = 0;
  uint16_t minute = 0;  // when the vehicle enters the map
  CartPoint entry;
};

struct CartRoute {
  static constexpr size_t kSize = 572;
  static constexpr size_t kMaxEntries = 30;
  std::vector<CartRouteStation> stations;  // in the order the vehicle meets them, at most 30
  std::vector<CartStretch> stretches;      // likewise
  // Entry 1 to the count; nullptr outside (an index from the server or a window).
  const CartRouteStation* Station(int32_t index) const;
  const CartStretch* Stretch(int32_t index) const;
};

class CartData {
 public:
  static constexpr size_t kMaxStations = 200, kMaxRoutes = 150, kMaxPaths = 150;
  static constexpr size_t kPathSize = 256;
  static constexpr int32_t kMaxWaypoints = 49;

  // Reads the three files from the shared "dat" folder; a missing file leaves its table empty.
  void Load();
  // The same from a file's whole records (the count already read and cut to the capacity).
  void LoadStations(std::string_view bytes);
  void LoadRoutes(std::string_view bytes);
  void LoadPaths(std::string_view bytes);

  // The 1-based index of the first station record with that id, or -1.
  int32_t IndexOfStation(int32_t id) const;
  const CartStation* FindStation(int32_t id) const;
  const std::vector<CartStation>& Stations() const { return stations_; }
  // The route of line (record) 1 to the count; nullptr outside.
  const CartRoute* Route(int32_t line) const;
  // The waypoints of leg 1 to the line's leg count; empty outside or when the file gave none.
  std::span<const CartPoint> Leg(int32_t line, int32_t leg) const;

 private:
  std::vector<CartStation> stations_;
  std::vector<CartRoute> routes_;
  // Per line 1 to 6, its legs' waypoint lists.
  std::array<std::vector<std::vector<CartPoint>>, 6> legs_;
};
