/*
 * Turns a map number, with a pixel position where one is used, into the window point of a marker
 * on the scrolled world map. Open-world maps are scaled from an origin of their own; other maps
 * pass through layers of constant tables, the group first, then the single map or range, then a
 * short last table, and a later hit replaces an earlier one. Each marker searches with its own row
 * bit, so one table row can serve several markers or be kept from some. The functions share
 * nothing but these tables and can be called in any order.
 */
#include "windows/chat/maps/world_map_anchors.h"

#include <cmath>
#include <initializer_list>

#include "base/id_ranges.h"

namespace {

// Which marker a row of the anchor tables serves; kMarkRight puts the marks 5 pixels further right.
enum : uint8_t { kOwnRow = 1, kMarkRow = 2, kFoundRow = 4, kMarkRight = 8 };
// Used in two ways: in a table row it opens the row to all three markers, and as a search mask it
// accepts a row that has at least one of the three bits.
constexpr uint8_t kAllRows = kOwnRow | kMarkRow | kFoundRow;
// The extra bit does not change which searches find the row; it is read in AnchorOf alone, after a
// mark has matched.
constexpr uint8_t kShifted = kAllRows | kMarkRight;
constexpr uint8_t kOwnFound = kOwnRow | kFoundRow;
constexpr uint8_t kOwnMark = kOwnRow | kMarkRow;
constexpr uint8_t kMarkFound = kMarkRow | kFoundRow;

// A run of map numbers that share one point on the world picture. Rows are searched from the top
// and the first fit wins, so where two ranges overlap for the same marker their order decides.
struct RangeAnchor {
  // Both ends belong to the range; a single map has the same number twice.
  uint16_t first, last;
  // World-picture pixels before scrolling. They are signed because the picture reaches left of and
  // above its zero point, as with -372, 61 for map 9355.
  int16_t x, y;
  uint8_t rows;
};

// The coarse layer: one point for the hundred maps that share map / 100. It is used where no range
// row for the same marker names the map.
struct GroupAnchor {
  // The map number divided by 100 without remainder, so maps 1200 to 1299 are all group 12.
  uint16_t group;
  int16_t x, y;
  uint8_t rows;  // kOwnRow, or kMarkRow for the marks and the found person alike
};

// The offset added to a position on an open-world map before scaling, so that neighbouring maps
// join up on the world picture.
struct MapOrigin {
  uint16_t map;
  // In map pixels, not world-picture pixels. Negative values put a map to the left of or above map
  // 6000, whose origin is 0, 0.
  int32_t x, y;
};

// One step of 12816 to the right is 401 world-picture pixels after scaling, and one step of 9600
// down is 300, so a map covers about one page step of the world map. A map missing here is scaled
// from origin 0, 0.
constexpr MapOrigin kWorldMapOrigins[] = {
    {1000, 12816, 0},     {2000, 25632, 0},     {3000, 12816, 9600},   {4000, 25632, 9600},
    {5000, 38448, 0},     {6000, 0, 0},         {7000, 38448, 9600},   {8000, 38448, 19200},
    {9000, 12816, -9600}, {9151, 38448, -9600}, {9350, 38448, -19620}, {9351, 12816, 19200},
    {9352, -12816, 0},    {9802, 51264, 0},     {9803, 51264, 9600},   {9804, 51264, 19200}};

// Three maps of the open-world side show at one point whatever the position.
constexpr RangeAnchor kFixedOpenWorldPoints[] = {{9353, 9353, 1426, -521, kAllRows},
                                                 {9354, 9354, 581, 860, kAllRows},
                                                 {9355, 9355, -372, 61, kAllRows}};

// A group may stand here twice when the markers differ: for map 1750 the own marker gets 7, 110
// and a mark gets 16, 129. Two rows of one group must not share a row bit, since the search stops
// at the first. The order is otherwise free, and groups 46 and 48 already stand before 44.
constexpr GroupAnchor kGroupAnchors[] = {
    {11, 35, 48, kOwnMark},    {12, 76, 162, kOwnMark},   {13, 215, 86, kOwnMark},
    {14, 760, 32, kOwnMark},   {15, 747, 138, kOwnMark},  {16, 671, 209, kOwnMark},
    {17, 7, 110, kOwnRow},     {17, 16, 129, kMarkRow},   {18, 522, 257, kMarkRow},
    {19, 509, 133, kOwnMark},  {21, 873, 180, kOwnMark},  {22, 1117, 205, kOwnMark},
    {23, 1036, 63, kOwnMark},  {24, 1491, 201, kOwnMark}, {25, 1313, 264, kOwnMark},
    {26, 981, 60, kOwnMark},   {27, 1109, 128, kOwnMark}, {28, 1527, 62, kOwnMark},
    {31, 433, 390, kOwnMark},  {32, 556, 430, kOwnMark},  {33, 611, 754, kOwnMark},
    {34, 634, 331, kOwnMark},  {35, 773, 550, kOwnMark},  {36, 517, 577, kOwnMark},
    {37, 691, 429, kOwnMark},  {38, 410, 866, kOwnMark},  {41, 819, 425, kOwnMark},
    {42, 913, 512, kOwnMark},  {43, 951, 347, kOwnMark},  {46, 951, 347, kMarkRow},
    {48, 951, 347, kOwnRow},   {44, 1004, 412, kOwnMark}, {45, 1138, 493, kOwnMark},
    {47, 945, 460, kOwnMark},  {49, 748, 800, kOwnRow},   {49, 1011, 565, kMarkRow},
    {51, 229, 24, kOwnMark},   {52, 1284, 15, kOwnMark},  {61, 8, 254, kOwnMark},
    {62, 82, 282, kOwnMark},   {63, 82, 282, kOwnRow},    {64, 153, 270, kOwnMark},
    {71, 1372, 517, kOwnMark}, {81, 1463, 780, kOwnMark}, {82, 1463, 780, kOwnMark},
    {90, 345, 444, kMarkRow},  {91, 271, 209, kMarkRow},  {92, 360, 32, kMarkRow}};

// The anchors of single maps and ranges; a map listed here takes this point whatever its group
// gave. The marks leave out the maps only the own marker places, and the found person a few.
constexpr RangeAnchor kRangeAnchors[] = {{8, 8, 1527, 62, kAllRows},
                                         {1347, 1347, 1527, 62, kAllRows},
                                         {2482, 2482, 1527, 62, kAllRows},
                                         {2878, 2879, 1527, 62, kAllRows},
                                         {2887, 2889, 1527, 62, kAllRows},
                                         {17369, 17369, 1527, 62, kOwnFound},
                                         {17390, 17396, 1527, 62, kOwnFound},
                                         {14, 14, 1284, 15, kAllRows},
                                         {19, 19, 1284, 15, kAllRows},
                                         {15, 15, 655, 289, kAllRows},
                                         {112, 112, 655, 289, kAllRows},
                                         {1618, 1636, 655, 289, kAllRows},
                                         {17, 17, 709, 346, kAllRows},
                                         {108, 108, 709, 346, kAllRows},
                                         {111, 111, 709, 346, kOwnRow},
                                         {145, 146, 709, 346, kAllRows},
                                         {18, 18, 1068, 320, kAllRows},
                                         {20, 20, 438, 240, kAllRows},
                                         {25, 26, 438, 240, kAllRows},
                                         {36, 37, 438, 240, kAllRows},
                                         {46, 47, 438, 240, kAllRows},
                                         {56, 56, 438, 240, kAllRows},
                                         {9601, 9601, 438, 240, kAllRows},
                                         {9606, 9606, 438, 240, kAllRows},
                                         {9701, 9701, 438, 240, kAllRows},
                                         {21, 21, 1033, 231, kAllRows},
                                         {27, 28, 1033, 231, kAllRows},
                                         {38, 39, 1033, 231, kAllRows},
                                         {48, 49, 1033, 231, kAllRows},
                                         {57, 57, 1033, 231, kAllRows},
                                         {121, 121, 1033, 231, kAllRows},
                                         {9602, 9602, 1033, 231, kAllRows},
                                         {9607, 9607, 1033, 231, kAllRows},
                                         {9702, 9702, 1033, 231, kAllRows},
                                         {22, 22, 557, 342, kAllRows},
                                         {29, 30, 557, 342, kAllRows},
                                         {40, 41, 557, 342, kAllRows},
                                         {50, 51, 557, 342, kAllRows},
                                         {58, 58, 557, 342, kAllRows},
                                         {9603, 9603, 557, 342, kAllRows},
                                         {9608, 9608, 557, 342, kAllRows},
                                         {9612, 9612, 557, 342, kAllRows},
                                         {9703, 9703, 557, 342, kAllRows},
                                         {9712, 9712, 557, 342, kAllRows},
                                         {23, 23, 1097, 449, kAllRows},
                                         {31, 32, 1097, 449, kAllRows},
                                         {42, 43, 1097, 449, kAllRows},
                                         {52, 53, 1097, 449, kAllRows},
                                         {59, 59, 1097, 449, kAllRows},
                                         {9604, 9604, 1097, 449, kAllRows},
                                         {9609, 9609, 1097, 449, kAllRows},
                                         {9613, 9613, 1097, 449, kAllRows},
                                         {9704, 9704, 1097, 449, kAllRows},
                                         {9713, 9713, 1097, 449, kAllRows},
                                         {24, 24, 1580, 236, kAllRows},
                                         {33, 34, 1580, 236, kAllRows},
                                         {44, 45, 1580, 236, kAllRows},
                                         {54, 55, 1580, 236, kAllRows},
                                         {60, 60, 1580, 236, kAllRows},
                                         {142, 143, 1580, 236, kAllRows},
                                         {9605, 9605, 1580, 236, kAllRows},
                                         {9610, 9611, 1580, 236, kAllRows},
                                         {9705, 9705, 1580, 236, kAllRows},
                                         {9711, 9711, 1580, 236, kAllRows},
                                         {63, 63, 247, 223, kAllRows},
                                         {140, 140, 247, 223, kAllRows},
                                         {144, 144, 247, 223, kAllRows},
                                         {66, 66, 1623, 757, kAllRows},
                                         {103, 105, 1623, 757, kAllRows},
                                         {150, 150, 1623, 757, kAllRows},
                                         {10611, 10643, 1623, 757, kAllRows},
                                         {67, 68, 660, 291, kAllRows},
                                         {69, 69, 706, 345, kAllRows},
                                         {74, 74, 706, 345, kAllRows},
                                         {85, 85, 706, 345, kAllRows},
                                         {71, 72, 1575, 624, kAllRows},
                                         {102, 102, 1575, 624, kAllRows},
                                         {106, 107, 1575, 624, kAllRows},
                                         {117, 117, 1575, 624, kAllRows},
                                         {78, 78, 1375, 338, kOwnRow},
                                         {101, 101, 1375, 338, kAllRows},
                                         {110, 110, 1375, 338, kAllRows},
                                         {118, 118, 1375, 338, kMarkFound},
                                         {99, 99, 651, 12, kAllRows},
                                         {141, 141, 651, 12, kAllRows},
                                         {120, 120, 905, 117, kAllRows},
                                         {130, 130, 1463, 780, kAllRows},
                                         {1253, 1269, 1463, 780, kAllRows},
                                         {1271, 1272, 1463, 780, kAllRows},
                                         {1351, 1353, 1463, 780, kAllRows},
                                         {2848, 2848, 1463, 780, kAllRows},
                                         {8174, 8183, 1463, 780, kAllRows},
                                         {8204, 8205, 1463, 780, kAllRows},
                                         {131, 131, 1070, 317, kAllRows},
                                         {134, 135, 954, 403, kAllRows},
                                         {1356, 1356, 954, 403, kAllRows},
                                         {1409, 1412, 954, 403, kAllRows},
                                         {1517, 1517, 954, 403, kAllRows},
                                         {1637, 1639, 954, 403, kAllRows},
                                         {1911, 1914, 954, 403, kAllRows},
                                         {1920, 1920, 954, 403, kAllRows},
                                         {2245, 2249, 954, 403, kAllRows},
                                         {2308, 2308, 954, 403, kAllRows},
                                         {2469, 2472, 954, 403, kAllRows},
                                         {2480, 2480, 954, 403, kAllRows},
                                         {2900, 2901, 954, 403, kAllRows},
                                         {2950, 2953, 954, 403, kAllRows},
                                         {3215, 3216, 954, 403, kAllRows},
                                         {8185, 8185, 954, 403, kAllRows},
                                         {10112, 10113, 954, 403, kAllRows},
                                         {10250, 10250, 954, 403, kAllRows},
                                         {10515, 10517, 954, 403, kAllRows},
                                         {156, 156, 522, -184, kAllRows},
                                         {157, 161, 1576, 623, kAllRows},
                                         {163, 163, 581, 860, kAllRows},
                                         {166, 166, 581, 860, kAllRows},
                                         {9360, 9362, 581, 860, kAllRows},
                                         {164, 164, -372, 61, kAllRows},
                                         {1270, 1270, 1542, 57, kAllRows},
                                         {2468, 2468, 1542, 57, kAllRows},
                                         {2830, 2831, 1542, 57, kAllRows},
                                         {2849, 2849, 1542, 57, kAllRows},
                                         {1275, 1277, 1491, 201, kAllRows},
                                         {9363, 9363, 1491, 201, kAllRows},
                                         {1354, 1355, 1350, 43, kAllRows},
                                         {1405, 1408, 1137, 205, kAllRows},
                                         {1513, 1515, 1137, 205, kAllRows},
                                         {2220, 2220, 1137, 205, kAllRows},
                                         {2224, 2227, 1137, 205, kAllRows},
                                         {2244, 2244, 1137, 205, kAllRows},
                                         {2701, 2701, 1137, 205, kAllRows},
                                         {4111, 4114, 1137, 205, kAllRows},
                                         {1504, 1504, 338, 122, kAllRows},
                                         {3501, 3501, 338, 122, kAllRows},
                                         {3505, 3505, 338, 122, kAllRows},
                                         {1820, 1868, 522, 257, kOwnRow},
                                         {13000, 13019, 522, 257, kShifted},
                                         {13160, 13165, 522, 257, kShifted},
                                         {1870, 1889, 1318, 87, kOwnRow},
                                         {13080, 13099, 1318, 87, kAllRows},
                                         {1909, 1909, 509, 133, kAllRows},
                                         {1921, 1925, 752, 850, kAllRows},
                                         {4907, 4911, 752, 850, kAllRows},
                                         {5211, 5211, 752, 850, kAllRows},
                                         {2221, 2221, 703, 66, kAllRows},
                                         {4203, 4204, 703, 66, kAllRows},
                                         {4211, 4211, 703, 66, kAllRows},
                                         {2487, 2489, 1036, 63, kAllRows},
                                         {3210, 3214, 525, 465, kAllRows},
                                         {3346, 3346, 433, 390, kAllRows},
                                         {3651, 3661, 1310, 495, kAllRows},
                                         {3822, 3822, 773, 550, kAllRows},
                                         {4115, 4116, 951, 347, kAllRows},
                                         {4396, 4396, 951, 347, kFoundRow},
                                         {4751, 4770, 1344, 729, kAllRows},
                                         {4771, 4772, 1345, 760, kOwnRow},
                                         {13140, 13159, 1345, 760, kShifted},
                                         {5104, 5105, 229, 24, kAllRows},
                                         {5301, 5306, 1556, 167, kShifted},
                                         {6305, 6307, 82, 282, kAllRows},
                                         {6458, 6459, 82, 282, kAllRows},
                                         {7116, 7116, 82, 282, kAllRows},
                                         {10508, 10514, 82, 282, kAllRows},
                                         {6450, 6452, 420, -290, kAllRows},
                                         {6460, 6463, 420, -290, kAllRows},
                                         {7201, 7202, 1448, 393, kShifted},
                                         {8206, 8208, 1443, 795, kAllRows},
                                         {9111, 9115, 8, 254, kMarkFound},
                                         {9125, 9129, 1016, 565, kMarkRow},
                                         {9130, 9133, 427, 544, kMarkRow},
                                         {9135, 9135, 468, -286, kMarkRow},
                                         {9301, 9302, 296, 300, kMarkFound},
                                         {9523, 9523, 547, 186, kAllRows},
                                         {11200, 11225, 825, 425, kAllRows},
                                         {13020, 13039, 981, 60, kShifted},
                                         {13040, 13059, 517, 577, kShifted},
                                         {13060, 13079, 940, 456, kShifted},
                                         {13100, 13119, 286, 275, kShifted},
                                         {13120, 13139, 1317, 537, kShifted},
                                         {13166, 13185, 1508, -32, kAllRows},
                                         {14000, 14059, 1378, 451, kShifted},
                                         {14101, 14142, -222, 32, kAllRows},
                                         {14144, 14176, 1494, -494, kAllRows},
                                         {14177, 14219, 495, 762, kAllRows},
                                         {14220, 14272, -329, 58, kAllRows},
                                         {15186, 15193, 1319, -279, kAllRows},
                                         {15298, 15325, 1319, -279, kAllRows},
                                         {15596, 15597, 1320, -279, kAllRows},
                                         {15934, 15934, 628, 749, kOwnFound},
                                         {15951, 15951, 628, 749, kOwnFound},
                                         {22000, 22000, 628, 749, kOwnFound},
                                         {16001, 16020, -210, 106, kOwnMark},
                                         {16021, 16040, 790, 720, kOwnMark},
                                         {16041, 16060, -344, 289, kOwnMark},
                                         {16061, 16080, 1228, -551, kAllRows},
                                         {17364, 17368, 873, 180, kOwnFound},
                                         {17397, 17401, 1302, 261, kOwnFound},
                                         {21000, 21000, 618, 92, kOwnFound},
                                         {23001, 23046, 618, 92, kOwnFound},
                                         {21001, 21001, 977, 76, kOwnFound},
                                         {23101, 23146, 977, 76, kOwnFound},
                                         {21002, 21002, 731, 454, kOwnFound},
                                         {23201, 23246, 731, 454, kOwnFound},
                                         {21003, 21003, 1033, 411, kOwnFound},
                                         {23301, 23346, 1033, 411, kOwnFound},
                                         {21004, 21004, 1370, 215, kOwnFound},
                                         {23401, 23446, 1370, 215, kOwnFound},
                                         {21005, 21005, 296, 255, kOwnFound},
                                         {23501, 23546, 296, 255, kOwnFound},
                                         {21006, 21006, 1472, 532, kOwnFound},
                                         {23601, 23646, 1472, 532, kOwnFound},
                                         {21007, 21007, 1237, 701, kOwnFound},
                                         {23701, 23746, 1237, 701, kOwnFound},
                                         {21008, 21008, 1545, 333, kOwnFound},
                                         {23801, 23846, 1545, 333, kOwnFound},
                                         {21009, 21009, 671, -19, kOwnFound},
                                         {23901, 23946, 671, -19, kOwnFound},
                                         {22001, 22001, 1591, 122, kOwnFound},
                                         {24101, 24144, 1591, 122, kOwnFound},
                                         {22002, 22002, 103, 60, kOwnFound},
                                         {24201, 24244, 103, 60, kOwnFound},
                                         {22003, 22003, 1505, 708, kOwnFound},
                                         {24301, 24344, 1505, 708, kOwnFound},
                                         {22006, 22006, 1390, -175, kOwnFound},
                                         {24601, 24644, 1390, -175, kOwnFound},
                                         {24001, 24044, 685, 579, kOwnFound}};

// Applied last, by every marker outside the own marker's open-world placing.
constexpr RangeAnchor kExtraAnchors[] = {{1368, 1368, 215, 86, kAllRows},
                                         {1640, 1640, 215, 86, kAllRows},
                                         {15935, 15950, 215, 86, kAllRows},
                                         {16081, 16100, -250, 110, kAllRows}};

// Applied in OwnMarkerPosition after the anchors and outside scene mode 0. It has to come after
// them, because many of these maps also have a group anchor: 2450 would otherwise show at 1491,
// 201 through group 24.
constexpr IdRange kOwnHiddenMaps[] = {
    {2450, 2450},   {2465, 2466},   {2493, 2495},   {2510, 2510},   {4406, 4406},
    {4409, 4409},   {4912, 4912},   {7120, 7120},   {10100, 10102}, {10110, 10111},
    {10200, 10201}, {10300, 10311}, {10400, 10404}, {10646, 10647}};

// Applied to the found person in every scene mode, after both anchor layers. Map 9122 first gets
// 271, 209 from group 91 and is then moved out of the window.
constexpr IdRange kFoundHiddenMaps[] = {{9122, 9122},   {9140, 9141},   {9501, 9521},
                                        {9801, 9825},   {10100, 10102}, {10200, 10201},
                                        {10300, 10311}, {10400, 10404}};

// Linear search for the first row that is open to the marker and contains the map. It is a
// template so that the tables, arrays of different lengths, can share it; the result points into
// the constant table and stays valid.
template <class Table>
const RangeAnchor* FindRangeAnchor(const Table& table, int32_t map, uint8_t row) {
  for (const RangeAnchor& anchor : table) {
    // One common bit is enough for a match. The bounds are compared as int, so a negative map
    // number or one above 65535 matches nothing.
    if ((anchor.rows & row) && map >= anchor.first && map <= anchor.last) return &anchor;
  }
  // Null means that no row names the map for this marker; the callers then keep the position they
  // had.
  return nullptr;
}

// Callers pass either kOwnRow or kMarkRow. Asking with kFoundRow would find nothing, as no group
// row carries that bit.
const GroupAnchor* FindGroupAnchor(int32_t map, uint8_t row) {
  for (const GroupAnchor& anchor : kGroupAnchors) {
    // The row bit is tested along with the group, which is what keeps the two rows of groups 17
    // and 49 apart.
    if ((anchor.rows & row) && anchor.group == map / 100) return &anchor;
  }
  return nullptr;
}

// Converts a world-picture point into a window point. With scroll 400, 0 the point 752, 850 is
// drawn at 352, 850. The anchors and scaled points go through here once; the hidden position does
// not, since it is a window point already.
WorldMapPoint Scrolled(int32_t x, int32_t y, WorldMapScroll scroll) {
  return {x - scroll.x, y - scroll.y};
}

// The group anchor, then the map's own anchor, each replacing the position; false when neither
// names the map. Marks and found persons read the marks' group layer.
bool AnchorOf(int32_t map, uint8_t row, WorldMapScroll scroll, WorldMapPoint& position) {
  // When this stays false, position has not been touched, so a caller can try another row or go on
  // with what it had.
  bool placed = false;
  // The group table knows two kinds of rows, so everything but the own marker is sent to kMarkRow
  // here.
  if (const GroupAnchor* group = FindGroupAnchor(map, row == kOwnRow ? kOwnRow : kMarkRow)) {
    position = Scrolled(group->x, group->y, scroll);
    placed = true;
  }
  // Searched even when the group gave a point, because the finer layer must win: map 1921 gets
  // 509, 133 from group 19 and then 752, 850 from its range.
  if (const RangeAnchor* anchor = FindRangeAnchor(kRangeAnchors, map, row)) {
    // The range search uses the caller's own row, unlike the group search above. The shift applies
    // to marks alone: a mark on map 13005 lands at 522 + 5 = 527, 257, while the other markers
    // read plain 522 from the same row.
    const int32_t right = row == kMarkRow && (anchor->rows & kMarkRight) ? 5 : 0;
    position = Scrolled(anchor->x + right, anchor->y, scroll);
    placed = true;
  }
  return placed;
}

// Overrides whatever the layers before it decided, so it has to be called after them. On a miss
// the position is left alone.
bool ExtraAnchor(int32_t map, WorldMapScroll scroll, WorldMapPoint& position) {
  // The rows of this table are open to all markers, so the search needs no marker row from the
  // caller.
  const RangeAnchor* anchor = FindRangeAnchor(kExtraAnchors, map, kAllRows);
  if (anchor) position = Scrolled(anchor->x, anchor->y, scroll);
  return anchor != nullptr;
}

// The scaled position of an open-world map, or its fixed point; false for other maps.
bool OpenWorldPoint(int32_t map, int32_t x, int32_t y, WorldMapPoint& point) {
  // Looked up before scaling, since these maps have no origin in kWorldMapOrigins and would
  // otherwise be scaled from 0, 0.
  if (const RangeAnchor* fixed = FindRangeAnchor(kFixedOpenWorldPoints, map, kAllRows)) {
    // The point is taken as it stands: x and y are ignored and the 6 pixels that ScaleToWorldMap
    // subtracts are not applied.
    point = {fixed->x, fixed->y};
    return true;
  }
  point = ScaleToWorldMap(map, x, y);
  return true;
}

}  // namespace

WorldMapScroll WorldMapScrollOf(WorldMapPage page) {
  // Half of the 800 by 600 window each, so two neighbouring pages show half of the same picture.
  constexpr int32_t kPageWidth = 400, kPageHeight = 300;
  // Rows move the picture from column 2 on, and in column 0 for rows -1 and 1; elsewhere the
  // vertical scroll stays 0. Page 2, -1 gives the offset 800, -300, while page 1, 1 gives 400, 0.
  const bool rowScrolls = page.col >= 2 || (page.col == 0 && (page.row == -1 || page.row == 1));
  return {page.col * kPageWidth, rowScrolls ? page.row * kPageHeight : 0};
}

// Adds the origin, scales, drops the fraction and steps back half a marker. Position 1000, 2000 on
// map 1000 becomes 13816 * 0.0313 = 432.4 across and 2000 * 0.0313 = 62.6 down, which gives 426,
// 56. The result is not scrolled yet.
WorldMapPoint ScaleToWorldMap(int32_t map, int32_t x, int32_t y) {
  // Stays 0, 0 for a map without a row in the table, which places it as if it were map 6000.
  int32_t ox = 0, oy = 0;
  for (const MapOrigin& origin : kWorldMapOrigins) {
    if (origin.map == map) ox = origin.x, oy = origin.y;
  }
  const auto scale = [](int64_t v) {
    // The cut goes toward zero, not downward, which matters left of and above the zero point:
    // -400.8 becomes -400, where rounding down would give -401.
    return int32_t(std::trunc(static_cast<long double>(v) * kWorldMapScale));
  };
  // The sum is made in 64 bits so that origin plus position cannot overflow. The 6 is half of the
  // 12-pixel marker and is taken off after the cut, in world-picture pixels.
  return {scale(int64_t(ox) + x) - 6, scale(int64_t(oy) + y) - 6};
}

// Has two separate paths: scene mode 0 works from the position and a few rules written out below,
// the other modes work from the tables and ignore x and y.
WorldMapPoint OwnMarkerPosition(int32_t map, uint8_t sceneMode, int32_t x, int32_t y,
                                WorldMapScroll scroll) {
  const int32_t group = map / 100;
  // This branch returns on its own and reads neither the group and range anchors, nor the hidden
  // list, nor kExtraAnchors. A change to those tables does not reach the own marker here.
  if (sceneMode == 0) {
    WorldMapPoint point;
    // All maps outside 9000 to 9999 are scaled, and within that thousand groups 93 and 98 are too,
    // because they hold maps with origins or fixed points of their own.
    if (map / 1000 != 9 || group == 93 || group == 98) {
      OpenWorldPoint(map, x, y, point);
    } else {
      // The tests from here on are not exclusive: each one that fits overwrites the point, so the
      // narrow ranges must stay below the group rules. A map that fits none keeps the starting
      // point 0, 0.
      if (map == 9000 || map == 9151) point = ScaleToWorldMap(map, x, y);
      if (map >= 9001 && map <= 9020) point = {345, 444};
      // Map 9151 belongs to group 91 by number but has an origin, so it is kept out here to hold
      // on to its scaled point.
      if (map != 9151 && group == 91) point = {271, 209};
      if (map != 9151 && group == 92) point = {360, 32};
      // Replaces the group 91 point just set: map 9112 goes from 271, 209 to 8, 254.
      if (map >= 9111 && map <= 9114) point = {8, 254};
      if (map >= 9125 && map <= 9129) point = {748, 800};
      if (map >= 9130 && map <= 9133) point = {410, 866};
      // Leaves before the scroll is subtracted, because the hidden marker is given in window
      // pixels.
      if (map == 9122 || map == 9123 || map == 9140 || map == 9141) return kHiddenMapMarker;
      if (map == 9135) point = {464, -286};
    }
    return Scrolled(point.x, point.y, scroll);
  }
  // Starts at 0, 0 and stays there if no table names the map; that value is a window point and is
  // not scrolled.
  WorldMapPoint position;
  AnchorOf(map, kOwnRow, scroll, position);
  // Overwrites an anchor that was found, and is not scrolled.
  if (InRanges(kOwnHiddenMaps, uint16_t(map))) position = kHiddenMapMarker;
  // Map 1640 shows the order: group 16 gives 671, 209, no range row names it, and this last step
  // moves it to 215, 86.
  ExtraAnchor(map, scroll, position);
  return position;
}

// Takes no scene mode, so a mark on an open-world map is scaled even while the own marker is using
// anchors.
WorldMapPoint MarkPosition(int32_t map, int32_t x, int32_t y, WorldMapScroll scroll) {
  WorldMapPoint position;
  bool placed = true;
  // The multiples of 1000, map 9151 and maps 9350 to 9355 use the mark's own x and y. Maps 9353 to
  // 9355 then still end at their fixed points inside OpenWorldPoint.
  if (map % 1000 == 0 || map == 9151 || (map >= 9350 && map <= 9355)) {
    WorldMapPoint point;
    OpenWorldPoint(map, x, y, point);
    position = Scrolled(point.x, point.y, scroll);
  } else {
    // If this fails, the own marker's rows are tried next. Map 6301 needs that: group 63 is open
    // to the own marker alone, so the mark also shows at 82, 282.
    placed = AnchorOf(map, kMarkRow, scroll, position);
  }
  // A map the marks' tables do not place shows where the own marker would.
  if (!placed) AnchorOf(map, kOwnRow, scroll, position);
  ExtraAnchor(map, scroll, position);
  return position;
}

// Resembles MarkPosition but lets the layers overlap: scaling or the group comes first, then the
// range, the hidden list and one single map, each replacing the result before it. The placed flag
// only decides whether the own marker's rows are needed.
WorldMapPoint FoundPersonPosition(int32_t map, int32_t x, int32_t y, WorldMapScroll scroll) {
  WorldMapPoint position;
  bool placed = false;
  // Numbers such as 21000 and 22000 are multiples of 1000 but are not scaled; they take their
  // range anchors, 618, 92 and 628, 749.
  const bool villages = map >= 21000 && map <= 24998;
  if ((map % 1000 == 0 || map == 9151) && !villages) {
    const WorldMapPoint point = ScaleToWorldMap(map, x, y);
    position = Scrolled(point.x, point.y, scroll);
    placed = true;
  } else if (const GroupAnchor* group = FindGroupAnchor(map, kMarkRow)) {
    // The group is searched here directly and not through AnchorOf, because the range below has to
    // be tried after scaling as well.
    position = Scrolled(group->x, group->y, scroll);
    placed = true;
  }
  // Also runs for a map that was scaled above. Map 14000 is a multiple of 1000, yet it ends at the
  // anchor 1378, 451.
  if (const RangeAnchor* anchor = FindRangeAnchor(kRangeAnchors, map, kFoundRow)) {
    position = Scrolled(anchor->x, anchor->y, scroll);
    placed = true;
  }
  // Counts as placed, so the fallback to the own marker's rows cannot bring the dot back into the
  // window.
  if (InRanges(kFoundHiddenMaps, uint16_t(map))) {
    position = kHiddenMapMarker;
    placed = true;
  }
  // Replaces the 271, 209 that group 91 gives this map. A mark on the same map uses 468, -286 from
  // the range table instead.
  if (map == 9135) {
    position = Scrolled(464, -286, scroll);
    placed = true;
  }
  // Reached by maps that are open to the own marker alone: 4801 has no group row for the found
  // person and takes 951, 347 from group 48.
  if (!placed) AnchorOf(map, kOwnRow, scroll, position);
  ExtraAnchor(map, scroll, position);
  // Added to whatever the steps above left, the hidden position included, which becomes -1995,
  // -1995 and is still outside the window.
  return {position.x + 5, position.y + 5};
}
