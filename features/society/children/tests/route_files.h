// Route files for the children's route tables, written under a fresh data root.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/society/children/child_routes.h"
#include "tests/support/bytes.h"

struct LinePoint {
  uint16_t x, y;
};

// One 86-byte line record; the points not given are (0, 0).
inline std::string LineRecord(uint8_t line, uint16_t baseMap, uint16_t map,
                              const std::vector<LinePoint>& points, uint8_t extra = 0) {
  Bytes record;
  record.U8(line).U16(baseMap).U16(map);
  for (size_t i = 0; i < size_t(ChildRouteRecord::kPoints); ++i) {
    const LinePoint point = i < points.size() ? points[i] : LinePoint{0, 0};
    record.U16(point.x).U16(point.y);
  }
  return record.U8(extra).str();
}

// Twenty points walked along a row, `step` pixels apart.
inline std::vector<LinePoint> RowOfPoints(uint16_t x0, uint16_t y, uint16_t step) {
  std::vector<LinePoint> points;
  for (int32_t i = 0; i < ChildRouteRecord::kPoints; ++i)
    points.push_back({uint16_t(x0 + i * step), y});
  return points;
}

inline std::string CountedFile(const std::vector<std::string>& records) {
  std::string file = Bytes().U16(uint16_t(records.size())).str();
  for (const std::string& record : records) file += record;
  return file;
}

// One city's 100 entries of [map 4][x 2][y 2]; the missing ones are empty.
inline std::string CityTable(const std::vector<CityPoint>& points) {
  Bytes table;
  for (int32_t i = 0; i < TChild_Route::kCityEntries; ++i) {
    const CityPoint point = size_t(i) < points.size() ? points[size_t(i)] : CityPoint{};
    table.U32(point.map).U16(point.x).U16(point.y);
  }
  return table.str();
}
