#include "tools/make_content/cart_content.h"

#include <cmath>
#include <vector>

#include "base/byte_order.h"
#include "tools/make_content/output_folder.h"

namespace {

constexpr size_t kStationSize = 36, kRouteSize = 572, kPathSize = 256;

// Line 1's calls: station 1 (home), station 10, and home again; minutes of run 0.
struct RouteCall {
  uint16_t id;
  int32_t arrival, departure;
};
constexpr RouteCall kLine1Calls[] = {{1, 0, 5}, {10, 20, 25}, {1, 200, 205}};

// The legs of line 1 drawn on map 9001: 1→2 from station 1 to station 10, 6→7 leaving it.
struct LegPath {
  uint8_t leg;
  std::vector<std::pair<uint16_t, uint16_t>> points;
};

std::vector<LegPath> Line1Legs() {
  return {{1, {{900, 600}, {1000, 620}, {1100, 660}, {1200, 680}, {1300, 700}, {1400, 700}}},
          {4, {{1500, 700}, {1600, 720}}}};
}

std::string Counted(uint32_t count, const std::string& records) {
  std::string file(4, '\0');
  StoreLe32(file.data(), count);
  return file + records;
}

std::string StationFile() {
  std::string records;
  for (const CartStationPlace& s : kCartStationPlaces) {
    std::string r(kStationSize, '\0');
    StoreLe16(r.data(), s.id);
    // The first stop and alighting points serve lines 1, 4 and 5; the second ones the others.
    for (size_t at : {size_t(20), size_t(24)}) {
      StoreLe16(r.data() + at, s.stopX);
      StoreLe16(r.data() + at + 2, s.stopY);
    }
    for (size_t at : {size_t(28), size_t(32)}) {
      StoreLe16(r.data() + at, s.alightX);
      StoreLe16(r.data() + at + 2, s.alightY);
    }
    records += r;
  }
  return Counted(uint32_t(std::size(kCartStationPlaces)), records);
}

std::string RouteFile() {
  std::string r(kRouteSize, '\0');
  StoreLe16(r.data() + 26, uint16_t(std::size(kLine1Calls)));
  for (size_t i = 0; i < std::size(kLine1Calls); ++i) {
    char* e = r.data() + 28 + i * 10;
    StoreLe16(e, kLine1Calls[i].id);
    StoreLe32(e + 2, uint32_t(kLine1Calls[i].arrival));
    StoreLe32(e + 6, uint32_t(kLine1Calls[i].departure));
  }
  // One stretch: the run enters map 9001 at its first station.
  StoreLe32(r.data() + 328, 1);
  StoreLe16(r.data() + 332, 9001);
  StoreLe16(r.data() + 334, 0);
  StoreLe16(r.data() + 336, kCartStationPlaces[0].stopX);
  StoreLe16(r.data() + 338, kCartStationPlaces[0].stopY);
  return Counted(1, r);
}

std::string PathFile() {
  std::string records;
  const std::vector<LegPath> legs = Line1Legs();
  for (const LegPath& leg : legs) {
    std::string r(kPathSize, '\0');
    r[0] = 1;
    r[1] = char(leg.leg);
    r[3] = char(leg.points.size());
    // Element 0 is unused; element j + 1 holds waypoint j.
    for (size_t j = 0; j < leg.points.size(); ++j) {
      char* e = r.data() + 6 + (j + 1) * 5;
      StoreLe16(e + 1, leg.points[j].first);
      StoreLe16(e + 3, leg.points[j].second);
    }
    records += r;
  }
  return Counted(uint32_t(legs.size()), records);
}

}  // namespace

std::string PaintVehicleFrame(int direction, double phase) {
  std::string pixels(size_t(kVehicleWidth) * kVehicleHeight, '\0');
  const auto fill = [&pixels](int x, int y, int w, int h, uint8_t index) {
    for (int row = y; row < y + h; ++row) {
      for (int col = x; col < x + w; ++col) {
        if (col >= 0 && col < kVehicleWidth && row >= 0 && row < kVehicleHeight)
          pixels[size_t(row) * kVehicleWidth + size_t(col)] = char(index);
      }
    }
  };
  fill(14, 8, 68, 12, 2);   // roof
  fill(18, 20, 60, 34, 1);  // body
  // The front shows the facing: east to the right, west to the left, else the middle.
  const int front = direction == 6 || direction == 5 || direction == 7 ? 70
                    : direction == 2 || direction == 1 || direction == 3 ? 18
                                                                          : 42;
  fill(front, 26, 8, 16, 4);
  for (int wheel : {26, 62}) {
    fill(wheel - 8, 54, 16, 16, 3);
    // A spoke that turns with the phase.
    const double a = phase * 2 * 3.14159265;
    fill(wheel + int(std::lround(5 * std::cos(a))) - 1, 61 + int(std::lround(5 * std::sin(a))), 3, 3,
         4);
  }
  return pixels;
}

void WriteCartContent(const OutputFolder& data) {
  data.Write("dat\\CartSta.dat", StationFile());
  data.Write("dat\\CartRoot.dat", RouteFile());
  data.Write("dat\\CartPath.dat", PathFile());
}
