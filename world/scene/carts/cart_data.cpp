/*
 * Turns the three record files into tables for stations, routes and leg waypoints. Load reads each
 * file and hands its bytes to the matching loader, which first resets its own table, so the
 * loaders do not depend on one another's order. Routes are found by record position, stations by
 * id, and waypoints by line and leg. The pointers and spans handed out look into these tables and
 * last only until the next load.
 */
#include "world/scene/carts/cart_data.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/record_file.h"
#include "gfx/wb_file.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_network.h"

namespace {

CartPoint PointAt(const char* p) {
  return {LoadLe16(p), LoadLe16(p + 2)};
}

// A count read from a record, cut to [0, most] and logged when it was outside.
size_t EntryCount(int32_t count, const char* what, size_t record) {
  // The cap keeps reads inside the record: 30 station entries of 10 bytes from offset 28 end at
  // 328, where the stretch count stands, and 30 stretches of 8 bytes from 332 end at 572, the
  // record size. A negative count becomes 0.
  if (count >= 0 && size_t(count) <= CartRoute::kMaxEntries) return size_t(count);
  char text[128];
  std::snprintf(text, sizeof text, "CartRoot.dat record %zu: %d %s, at most %zu used", record,
                int(count), what, CartRoute::kMaxEntries);
  WriteErrorLog(text);
  return count < 0 ? 0 : CartRoute::kMaxEntries;
}

template <class Load>
void LoadTable(const char* name, size_t size, size_t capacity, Load load) {
  std::string records;
  // Shipped in the program's "dat" folder, which the start-up moves to the shared one.
  ReadCappedRecordFile(DataRoot + "dat\\" + name, size, capacity, records, name);
  // Runs whatever the read gave, so that even without records the loader resets its table.
  load(records);
}

}  // namespace

const CartRouteStation* CartRoute::Station(int32_t index) const {
  return index >= 1 && size_t(index) <= stations.size() ? &stations[size_t(index) - 1] : nullptr;
}

const CartStretch* CartRoute::Stretch(int32_t index) const {
  return index >= 1 && size_t(index) <= stretches.size() ? &stretches[size_t(index) - 1] : nullptr;
}

void CartData::Load() {
  LoadTable("CartSta.dat", CartStation::kSize, kMaxStations,
            [this](std::string_view r) { LoadStations(r); });
  LoadTable("CartRoot.dat", CartRoute::kSize, kMaxRoutes,
            [this](std::string_view r) { LoadRoutes(r); });
  LoadTable("CartPath.dat", kPathSize, kMaxPaths, [this](std::string_view r) { LoadPaths(r); });
}

void CartData::LoadStations(std::string_view bytes) {
  stations_.clear();
  // The condition drops an incomplete record at the end instead of reading past it.
  for (size_t at = 0; at + CartStation::kSize <= bytes.size(); at += CartStation::kSize) {
    const char* p = bytes.data() + at;
    CartStation& station = stations_.emplace_back();
    station.id = LoadLe16(p);
    station.stops[0] = PointAt(p + 20);
    station.stops[1] = PointAt(p + 24);
    station.alightings[0] = PointAt(p + 28);
    station.alightings[1] = PointAt(p + 32);
  }
}

void CartData::LoadRoutes(std::string_view bytes) {
  routes_.clear();
  for (size_t at = 0; at + CartRoute::kSize <= bytes.size(); at += CartRoute::kSize) {
    const char* p = bytes.data() + at;
    const size_t record = at / CartRoute::kSize + 1;
    // Added before its counts are looked at, so a record without entries still takes its place and
    // later lines keep their numbers.
    CartRoute& route = routes_.emplace_back();
    const size_t stations = EntryCount(LoadLe16(p + 26), "station entries", record);
    for (size_t i = 0; i < stations; ++i) {
      const char* e = p + 28 + i * 10;
      route.stations.push_back({LoadLe16(e), LoadLeI32(e + 2), LoadLeI32(e + 6)});
    }
    const size_t stretches = EntryCount(LoadLeI32(p + 328), "stretch entries", record);
    for (size_t i = 0; i < stretches; ++i) {
      const char* e = p + 332 + i * 8;
      route.stretches.push_back({LoadLe16(e), LoadLe16(e + 2), PointAt(e + 4)});
    }
  }
}

void CartData::LoadPaths(std::string_view bytes) {
  // Every leg gets an empty list first, so Leg can answer with an empty span for one the file does
  // not mention.
  for (size_t line = 1; line <= legs_.size(); ++line) {
    legs_[line - 1].assign(size_t(LegCount(int32_t(line))), {});
  }
  for (size_t at = 0; at + kPathSize <= bytes.size(); at += kPathSize) {
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + at);
    // Skips records for unknown legs. The indexing below has no check of its own for the line, so
    // LegCount has to give 0 for a line outside 1 to 6.
    if (p[1] < 1 || p[1] > LegCount(p[0])) continue;
    int32_t count = p[3];
    if (count > kMaxWaypoints) {
      char text[96];
      std::snprintf(text, sizeof text, "CartPath.dat: line %d leg %d has %d waypoints, %d used",
                    int(p[0]), int(p[1]), int(count), int(kMaxWaypoints));
      WriteErrorLog(text);
      count = kMaxWaypoints;
    }
    std::vector<CartPoint>& waypoints = legs_[p[0] - 1][p[1] - 1];
    // When two records name the same leg, the later one replaces the earlier.
    waypoints.clear();
    // Element 0 is never used: waypoint j is element j + 1.
    for (int32_t j = 0; j < count; ++j) {
      // Elements are 5 bytes from offset 6, and the point follows the element's first byte.
      // Waypoint 0 is read at 12 and the last, 48, at 252, ending exactly at the record's 256
      // bytes; this is why 49 is the limit.
      waypoints.push_back(PointAt(reinterpret_cast<const char*>(p) + 6 + (j + 1) * 5 + 1));
    }
  }
}

int32_t CartData::IndexOfStation(int32_t id) const {
  for (size_t i = 0; i < stations_.size(); ++i) {
    if (stations_[i].id == id) return int32_t(i) + 1;
  }
  return -1;
}

const CartStation* CartData::FindStation(int32_t id) const {
  const int32_t index = IndexOfStation(id);
  return index < 0 ? nullptr : &stations_[size_t(index) - 1];
}

const CartRoute* CartData::Route(int32_t line) const {
  return line >= 1 && size_t(line) <= routes_.size() ? &routes_[size_t(line) - 1] : nullptr;
}

std::span<const CartPoint> CartData::Leg(int32_t line, int32_t leg) const {
  if (line < 1 || line > kCartLines) return {};
  const auto& legs = legs_[size_t(line) - 1];
  if (leg < 1 || size_t(leg) > legs.size()) return {};
  return legs[size_t(leg) - 1];
}
