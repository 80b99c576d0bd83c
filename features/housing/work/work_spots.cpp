// Where the work spots lie: the fixed rectangles of the three spot kinds, the run of spot numbers
// a map uses, and the kind of work a tool or seed does.
#include <array>
#include <cstdint>
#include <span>

#include "base/id_ranges.h"
#include "features/housing/work/map_work.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"

namespace {

// Map pixels; a point lies inside when left <= x < right and top <= y < bottom, so an all-zero
// rectangle (a spot number without a spot) holds none.
struct SpotRect {
  int32_t left, top, right, bottom;
  // Leaving out the right and bottom edges means two rectangles that share an edge never both hold
  // a point on it.
  bool Holds(int32_t x, int32_t y) const {
    return left <= x && x < right && top <= y && y < bottom;
  }
};

// A row's position is its spot number less one: the first row is spot 1. Rows must therefore stay
// in place, and a spot without a rectangle keeps its zero row, or each later spot would change its
// number. Rectangles may overlap across maps, as spots 8 and 14 do, because a search looks only at
// the run of its own map.
constexpr std::array<SpotRect, TRusk_Work::kTreeSpots> kTreeRects = {{
    {7500, 2731, 8120, 3248},
    {5125, 5020, 5670, 5580},
    {10783, 2297, 11353, 2878},
    {4935, 1348, 5601, 1738},
    {8921, 7643, 9600, 8167},
    {4517, 6646, 5050, 7179},
    {7591, 8406, 8208, 8883},
    {10652, 6293, 11264, 6729},
    {2625, 1344, 3296, 1692},
    {1674, 4205, 2210, 4860},
    {7751, 2107, 8431, 2592},
    {1737, 3364, 2407, 3860},
    {6582, 8176, 7171, 8763},
    {10729, 6492, 11117, 7105},
    {3337, 4677, 3961, 5236},
    {4082, 987, 4603, 1400},
    {3059, 1913, 3579, 2352},
    {81, 4313, 693, 4798},
    {10501, 6468, 11026, 6968},
    {8973, 626, 9658, 1295},
    {9796, 1094, 10517, 1695},
    {0, 0, 0, 0},
    {2827, 7185, 3575, 7844},
    {7208, 7201, 7976, 7695},
    {11252, 8226, 11828, 8802},
    {7946, 1012, 8665, 1696},
    {6934, 1977, 7924, 3120},
    {2280, 6145, 3499, 7450},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {8876, 7243, 9980, 8491},
    {10618, 18, 11525, 966},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {1157, 1487, 2297, 2303},
    {8110, 3500, 9070, 4268},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {103, 24, 1332, 964},
    {9600, 8112, 10272, 8976},
    {11088, 1920, 12192, 2496},
    {7776, 4656, 8400, 5328},
    {576, 2352, 1392, 3024},
    {7296, 2640, 7968, 3264},
    {7728, 7680, 8592, 8688},
    {3360, 7680, 4224, 8592},
    {5616, 336, 6240, 960},
    {2592, 2400, 3312, 3216},
    {9552, 432, 10224, 912},
    {12144, 3552, 12672, 4032},
    // Spot 53 is 912 pixels wide, a multiple of 48 like its neighbours.
    {8112, 3504, 9024, 4224},
    {6624, 7440, 7152, 8016},
    {3792, 336, 4464, 816},
    {5280, 8544, 5856, 9024},
    {547, 587, 969, 939},
}};

// Numbered like the trees, but independently of them: fishing spot 5 and tree spot 5 belong to the
// same maps and share nothing else. StartWorkAt sends the kind along with the spot number for that
// reason.
constexpr std::array<SpotRect, TRusk_Work::kFishSpots> kFishRects = {{
    {6322, 4162, 7176, 4692},
    {3489, 4937, 4432, 5403},
    {9991, 8298, 10598, 8689},
    {7052, 7637, 7622, 8158},
    {4353, 750, 5131, 1356},
    {388, 7252, 1115, 7679},
    {7469, 6464, 7964, 6945},
    {12102, 6063, 12754, 6544},
    {6773, 85, 7226, 442},
    {5034, 4592, 5614, 5122},
    {3833, 3533, 8596, 4141},
    {1176, 5956, 1675, 6480},
    {5670, 6912, 6287, 7415},
    {9064, 8366, 9676, 8785},
    {2746, 5276, 3287, 5736},
    {4972, 726, 5543, 1096},
    {2105, 2347, 2723, 2799},
    {1306, 5187, 1807, 5594},
    {10641, 4298, 11239, 4733},
    {7672, 1413, 8267, 1795},
    {8414, 3336, 9223, 3898},
    {0, 0, 0, 0},
    {3154, 6906, 3688, 7221},
    {0, 0, 0, 0},
    {11012, 7746, 11588, 8178},
    {10189, 413, 11459, 1409},
    {4714, 4109, 5497, 4620},
    {3673, 5625, 4330, 6243},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {7489, 8067, 8209, 8499},
    {8772, 2640, 9580, 3157},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {624, 4326, 1296, 4806},
    {8545, 5758, 9313, 6238},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {3936, 8880, 4416, 9312},
    {7536, 4416, 8016, 4896},
    {192, 480, 1008, 768},
    {10992, 480, 12192, 1200},
    {7056, 3072, 7488, 3648},
    {9072, 7296, 9648, 7728},
    {576, 3840, 1152, 4272},
    {8208, 4032, 8640, 4416},
    {12000, 0, 12384, 240},
    {9120, 4848, 9456, 5088},
    {8784, 7776, 9120, 8064},
    {4992, 192, 5376, 528},
}};

// Spots 41 and 51 have the same rectangle but belong to the runs of different maps, so the number,
// not the place, tells them apart. Removing one as a duplicate would shift the rows after it.
constexpr std::array<SpotRect, TRusk_Work::kMineSpots> kMineRects = {{
    {7240, 1109, 7725, 1496},
    {7429, 6376, 8016, 6969},
    {573, 17, 1149, 466},
    {11170, 3107, 11776, 3516},
    {3542, 8389, 4016, 8800},
    {1397, 8650, 1923, 9001},
    {5329, 7158, 5723, 7449},
    {12017, 6588, 12531, 6986},
    {7862, 42, 8466, 439},
    {2803, 2898, 3297, 3260},
    {8869, 2045, 9366, 2464},
    {48, 6514, 508, 6899},
    {3546, 8401, 3972, 8759},
    {6911, 6190, 7446, 6559},
    {1975, 1536, 2504, 1924},
    {1919, 1742, 2399, 2095},
    {4476, 2769, 4936, 3080},
    {3012, 4282, 3308, 4673},
    {8193, 6907, 8790, 7339},
    {1906, 1722, 2394, 2093},
    {11715, 3417, 12350, 3775},
    {4049, 543, 4642, 865},
    {1689, 7684, 2504, 8224},
    {8910, 7763, 9460, 8096},
    {11828, 7746, 12588, 8178},
    {8000, 250, 8500, 760},
    {2526, 4568, 3252, 5106},
    {6921, 4843, 7435, 5278},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {3104, 8732, 3600, 9072},
    {10896, 7100, 11471, 7431},
    {8590, 1762, 9395, 2279},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {2586, 4606, 3258, 5134},
    {11323, 2691, 11947, 3363},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {240, 380, 1211, 704},
    {8256, 7104, 8880, 7392},
    {4416, 240, 5184, 720},
    {11472, 48, 12384, 384},
    {6672, 2304, 7248, 2688},
    {8496, 2736, 8928, 3455},
    {5856, 7776, 6576, 8208},
    {4396, 8448, 4896, 8832},
    {3168, 608, 3792, 4992},
    {6240, 1584, 6720, 2016},
    {240, 380, 1211, 704},
    {8256, 2016, 8784, 2352},
    {11664, 3936, 12336, 4416},
    {10176, 5280, 10560, 5616},
    {5232, 7728, 5664, 8016},
    {2400, 144, 2976, 480},
    {1920, 9120, 2400, 9456},
    {245, 380, 1211, 704},
    {48, 96, 480, 384},
    {118, 125, 435, 299},
}};

// Kinds without fixed rectangles get an empty span, which FindWorkSpot turns into -1.
std::span<const SpotRect> RectsOf(int32_t kind) {
  switch (kind) {
    case TRusk_Work::kTrees:
      return kTreeRects;
    case TRusk_Work::kFishing:
      return kFishRects;
    case TRusk_Work::kMining:
      return kMineRects;
    default:
      return {};
  }
}

// The run of spot numbers a map uses: ordinary maps five per thousand, the special maps their
// own first spot and length.
struct SpotRun {
  int32_t first, count;
};

// Map 2005 gives 2005 / 1000 * 5 - 4 = 6, so it uses spots 6 to 10, and maps 1000 to 1999 use 1 to
// 5. The same run serves all three kinds, except on the two maps tested first.
SpotRun SpotRunOf(int32_t map, int32_t kind) {
  // These two tests must stay ahead of the table, whose first row covers maps 9122 and 9123 for
  // the remaining kinds. On 9122 trees use the run from 57, while fishing and mining use 41 to 45.
  if (map == 9122 && kind == TRusk_Work::kTrees) return {57, 5};
  if (map == 9123 && kind == TRusk_Work::kMining) return {60, 5};
  struct Special {
    int32_t firstMap, lastMap;
    SpotRun run;
  };
  // Both map ends are inclusive and the first matching row wins. A run is not fitted to each
  // kind's table, so it may name spots the table lacks; FindWorkSpot skips those.
  static constexpr Special kSpecial[] = {
      {9122, 9123, {41, 5}}, {9000, 9000, {42, 5}}, {9140, 9140, {51, 5}},  {9141, 9141, {58, 5}},
      {9151, 9151, {43, 8}}, {9851, 9852, {43, 8}}, {9350, 9352, {50, 10}},
  };
  for (const Special& s : kSpecial) {
    if (map >= s.firstMap && map <= s.lastMap) return s.run;
  }
  // Whole thousands are taken before multiplying, so the order of the operations matters. A map
  // below 1000 gives a first spot of -4 and a run that ends at 0, which matches no spot.
  return {map / 1000 * 5 - 4, 5};
}

// A single id is written as a range with equal ends. No id stands in two of the five tables, so
// the order in which WorkKindOfItem searches them does not affect which kind is found.
constexpr IdRange kTreeTools[] = {{45010, 45010}, {45023, 45023}, {45035, 45035},
                                  {45039, 45039}, {45403, 45403}, {45423, 45423}};
constexpr IdRange kFishingTools[] = {{45001, 45002}, {45018, 45018}, {45033, 45033},
                                     {45037, 45037}, {45405, 45405}, {45425, 45425}};
constexpr IdRange kMiningTools[] = {{45007, 45007}, {45021, 45021}, {45034, 45034},
                                    {45038, 45038}, {45401, 45401}, {45421, 45421}};
constexpr IdRange kSeeds[] = {{16121, 16125}, {44201, 44205}, {44211, 44211}, {44218, 44222},
                              {44226, 44229}, {44231, 44231}, {55001, 55003}, {55028, 55048},
                              {59601, 59630}, {59634, 59663}, {59667, 59696}};
constexpr IdRange kFarmingTools[] = {{45014, 45014}, {45026, 45026}, {45036, 45036},
                                     {45040, 45040}, {45214, 45214}, {45269, 45269},
                                     {45321, 45321}, {45408, 45408}, {45428, 45428}};

}  // namespace

int32_t WorkKindOfItem(uint16_t item) {
  // The position in this list plus one is the kind, so the order must agree with the work kind
  // constants and with the start notices. Item 45033 is in the second table and gives 2, fishing;
  // seed 16123 is in the fourth and gives 4, sowing. Farming tools come right after seeds, which
  // TickOwnPlot relies on when it compares with WorkType + 1.
  static constexpr std::span<const IdRange> kKinds[] = {kTreeTools, kFishingTools, kMiningTools,
                                                        kSeeds, kFarmingTools};
  for (size_t k = 0; k < std::size(kKinds); ++k) {
    if (InRanges(kKinds[k], item)) return int32_t(k) + 1;
  }
  return TRusk_Work::kNoWork;
}

int32_t TRusk_Work::FindWorkSpot(int32_t x, int32_t y, int32_t kind) const {
  // Plots have no rectangles, so the point is ignored. In work state 1 the plot number comes from
  // the role's workValue; otherwise it is the one the ground drawer picked.
  if (kind == kSowing) {
    if (wb_Role1 && wb_Role1->workState == 1) return int32_t(wb_Role1->workValue);
    return GroundDrawer ? GroundDrawer->pickedIndex : -1;
  }
  const std::span<const SpotRect> rects = RectsOf(kind);
  const Twb_Man* own = GetOwnMan();
  // The run depends on the map the own man stands on, so without him no spot can be found.
  if (rects.empty() || !own) return -1;
  const SpotRun run = SpotRunOf(own->map, kind);
  // The lowest number wins where rectangles of one run overlap. On map 9350, whose run is 50 to
  // 59, the mining point (300, 500) lies in both 51 and 58, and 51 is returned.
  for (int32_t spot = run.first; spot < run.first + run.count; ++spot) {
    // A run can start below 1 or reach past the table: the tree run from 57 names spots up to 61,
    // beyond the last row listed. The check must come before the row is read.
    if (spot < 1 || spot > int32_t(rects.size())) continue;
    if (rects[size_t(spot - 1)].Holds(x, y)) return spot;
  }
  return -1;
}

bool TRusk_Work::SpotAvailable(int32_t kind, int32_t spot) const {
  // The availability tables are indexed by the spot number itself, unlike the rectangles, which
  // are indexed by the number less one. A number outside the table counts as not available. The
  // lambda is generic so that it accepts each of the three tables.
  const auto in = [spot](const auto& avail) {
    return spot >= 1 && spot < int32_t(avail.size()) && avail[size_t(spot)] != 0;
  };
  switch (kind) {
    case kTrees:
      return in(TreeAvail);
    case kFishing:
      return in(FishAvail);
    case kMining:
      return in(MineAvail);
    default:
      return false;
  }
}
