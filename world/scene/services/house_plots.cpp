/*
 * Builds the fixed land and house data on first use and answers lookups on it. One village layout
 * and one town layout are repeated for the maps of kPlotMaps: 10 villages of 23 plots and 7 towns
 * of 22 give 230 + 154 = 384 records. The house kinds are likewise spread from a few shared looks
 * over ranges of kind numbers. Both finished tables are constant function statics, so the pointers
 * handed out stay valid while the program runs. DoorOfPlot reads the layouts directly and needs no
 * map number.
 */
#include "world/scene/services/house_plots.h"

#include <algorithm>
#include <array>

namespace {

// The door is a map point of its own and may lie outside the area: village plot 7 spans x 440 to
// 600, but its door is at x 214.
struct PlotShape {
  int32_t left, top, right, bottom;
  PlotDoor door;
};

// Every village map shares one layout of 23 plots, every town map one of 22.
constexpr std::array<PlotShape, 23> kVillagePlots{{
    {2900, 120, 3060, 180, {3058, 311}},    {870, 120, 1030, 180, {960, 311}},
    {1300, 260, 1460, 320, {1436, 443}},    {1740, 400, 1900, 460, {1876, 585}},
    {2180, 545, 2340, 605, {2280, 731}},    {2905, 793, 3065, 853, {3056, 985}},
    {440, 640, 600, 700, {214, 689}},       {890, 783, 1050, 843, {656, 843}},
    {2190, 1210, 2350, 1290, {1974, 1269}}, {2595, 1355, 2755, 1415, {2374, 1409}},
    {3020, 1500, 3180, 1560, {2806, 1561}}, {1110, 1570, 1290, 1630, {910, 1619}},
    {1545, 1705, 1705, 1785, {1336, 1765}}, {1980, 1855, 2140, 1920, {1776, 1905}},
    {2400, 2000, 2565, 2060, {2202, 2061}}, {2840, 2140, 3020, 2205, {2624, 2207}},
    {530, 2010, 710, 2070, {316, 2085}},    {985, 2165, 1170, 2230, {756, 2225}},
    {2565, 440, 2725, 520, {2894, 521}},    {1560, 770, 1780, 825, {1960, 813}},
    {1150, 885, 1330, 970, {1540, 965}},    {560, 1090, 760, 1170, {936, 1185}},
    {140, 1250, 340, 1310, {496, 1325}},
}};
// A row's place is its plot number less one, so moving or inserting a row renumbers the plots
// after it.
constexpr std::array<PlotShape, 22> kTownPlots{{
    {2115, 199, 2315, 259, {2274, 385}},    {2565, 327, 2743, 407, {2716, 525}},
    {2993, 481, 3170, 560, {3156, 645}},    {1570, 717, 1732, 777, {1736, 885}},
    {2000, 860, 2180, 920, {2176, 1025}},   {2448, 990, 2608, 1070, {2596, 1165}},
    {2867, 1144, 3030, 1205, {3036, 1325}}, {300, 1000, 480, 1060, {116, 1047}},
    {747, 1148, 947, 1208, {536, 1185}},    {1172, 1280, 1332, 1355, {934, 1325}},
    {1330, 1995, 1510, 2067, {1516, 2185}}, {1750, 2135, 1930, 2210, {1936, 2320}},
    {898, 212, 1078, 280, {1256, 287}},     {460, 350, 640, 430, {836, 447}},
    {20, 500, 220, 580, {396, 567}},        {1960, 1252, 2140, 1333, {2356, 1347}},
    {1515, 1405, 1710, 1485, {1896, 1485}}, {860, 1640, 1040, 1700, {1256, 1705}},
    {440, 1780, 600, 1858, {856, 1827}},    {20, 1928, 180, 2007, {396, 1985}},
    {2488, 1852, 2668, 1933, {2876, 1925}}, {2065, 2000, 2245, 2080, {2456, 2069}},
}};

// The order of these maps fixes every plot's index. Village 21008 follows 8 villages and 4 towns,
// 8 * 23 + 4 * 22 = 272 plots, so its plot 1 has index 273.
struct PlotMap {
  uint16_t map;
  const char* place;
};

// The maps in the table's order.
constexpr PlotMap kPlotMaps[] = {
    {21000, "百花村"}, {21001, "雁阳村"},   {21002, "绿柳村"},   {21003, "剑芫村"},
    {21004, "怀湘村"}, {21005, "天禄村"},   {21006, "梅村"},     {21007, "欣合村"},
    {22000, "大理镇"}, {22001, "京城小镇"}, {22002, "西夏镇"},   {22003, "扬州小镇"},
    {21008, "沁扬村"}, {21009, "青郎村"},   {22004, "艋舯小镇"}, {22005, "打狗小镇"},
    {22006, "莞香镇"},
};

constexpr int32_t kVillagePrice = 1000000, kVillageTax = 800000;
constexpr int32_t kTownPrice = 3000000, kTownTax = 1600000;

// Integer division keeps the thousands: 22006 gives 22, a town. Any other result counts as a
// village.
bool IsTownMap(uint16_t map) {
  return map / 1000 == 22;
}

std::vector<HousePlotPlace> BuildPlotTable() {
  std::vector<HousePlotPlace> table;
  for (const PlotMap& m : kPlotMaps) {
    const bool town = IsTownMap(m.map);
    const size_t count = town ? kTownPlots.size() : kVillagePlots.size();
    for (size_t i = 0; i < count; ++i) {
      const PlotShape& s = town ? kTownPlots[i] : kVillagePlots[i];
      HousePlotPlace p;
      p.map = m.map;
      p.plot = uint8_t(i + 1);
      p.address = std::string(m.place) + std::to_string(i + 1) + "号";
      p.price = town ? kTownPrice : kVillagePrice;
      p.tax = town ? kTownTax : kVillageTax;
      p.left = s.left;
      p.top = s.top;
      p.right = s.right;
      p.bottom = s.bottom;
      // `p` is made anew for each plot, so moving its address out leaves nothing behind for the
      // next one.
      table.push_back(std::move(p));
    }
  }
  return table;
}

// The zeros for kind and facing are filled in by BuildStyles on its copies.
constexpr Rmev_HomeStyle kVillageBig{"村庄大房子", 0, 2, 4000000, 9000000, 20000, 1000000, 0};
constexpr Rmev_HomeStyle kVillageSmall{"村庄小房子", 0, 1, 3600000, 6000000, 12500, 500000, 0};
constexpr Rmev_HomeStyle kTownBig{"城镇大房子", 0, 2, 6000000, 20000000, 40000, 2600000, 0};
constexpr Rmev_HomeStyle kTownSmall{"城镇小房子", 0, 1, 5000000, 12000000, 25000, 1400000, 0};

// Kinds by their last kind: its look and the facing on leaving.
struct StyleRange {
  // Inclusive; a range starts one past the `last` of the row before it.
  uint8_t last;
  const Rmev_HomeStyle& look;
  uint8_t facing;
};
// `last` must rise from row to row and end at 20, the size of the style array: a higher end would
// write past it, a lower one would leave empty records. Kind 7, for example, falls in the third
// row: the big village house with facing 2.
constexpr StyleRange kStyleRanges[] = {
    {2, kVillageBig, 1}, {6, kVillageSmall, 1}, {8, kVillageBig, 2}, {11, kVillageSmall, 2},
    {13, kTownBig, 1},   {16, kTownSmall, 1},   {18, kTownBig, 2},   {20, kTownSmall, 2},
};

std::array<Rmev_HomeStyle, 20> BuildStyles() {
  std::array<Rmev_HomeStyle, 20> styles{};
  // Runs on across the ranges without a reset: the first row fills kinds 1 and 2 and leaves 3,
  // where the second row starts.
  uint8_t kind = 1;
  for (const StyleRange& r : kStyleRanges) {
    for (; kind <= r.last; ++kind) {
      Rmev_HomeStyle s = r.look;
      s.kind = kind;
      s.facing = r.facing;
      styles[kind - 1u] = s;
    }
  }
  return styles;
}

}  // namespace

const std::vector<HousePlotPlace>& HousePlotTable() {
  static const std::vector<HousePlotPlace> table = BuildPlotTable();
  return table;
}

// Both numbers are compared because plot numbers start again at 1 on each map. The search is
// linear over the whole table.
const HousePlotPlace* FindHousePlot(uint16_t map, uint8_t plot) {
  const std::vector<HousePlotPlace>& table = HousePlotTable();
  auto it = std::find_if(table.begin(), table.end(),
                         [&](const HousePlotPlace& p) { return p.map == map && p.plot == plot; });
  return it == table.end() ? nullptr : &*it;
}

bool DoorOfPlot(bool town, uint8_t plot, PlotDoor& door) {
  const size_t count = town ? kTownPlots.size() : kVillagePlots.size();
  // Zero must be refused before the subtraction below, which would wrap to a huge index. Plot 23
  // passes for a village but not for a town.
  if (plot == 0 || plot > count) return false;
  door = (town ? kTownPlots[plot - 1u] : kVillagePlots[plot - 1u]).door;
  return true;
}

const Rmev_HomeStyle* HomeStyleOf(uint8_t kind) {
  static const std::array<Rmev_HomeStyle, 20> styles = BuildStyles();
  if (kind == 0 || kind > styles.size()) return nullptr;
  return &styles[kind - 1u];
}
