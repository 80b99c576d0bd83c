/*
 * Picks the world map page, a column and a row, that goes with the number of a scene map.
 * FollowOwnMap takes the map, the scene mode and the page shown so far, and returns the page to
 * show. Mode 0 tries three fixed cases and then one table; the other modes run four tables in a
 * fixed order, where a later match overwrites an earlier one. ApplyPageRule does the lookup in a
 * table. Nothing is stored between calls, so whatever no rule decides keeps the value the caller
 * passed in.
 */
#include <initializer_list>

#include "windows/chat/maps/world_map_anchors.h"

namespace {

// A row of the page tables: the maps (or groups) it names and the page it picks; kKeepRow
// leaves the row as it is.
constexpr int8_t kKeepRow = 99;

// Both ends belong to the range, so {7000, 7000} names one map and {9802, 9803} names two. The
// column has no mark for keeping the old one: a row that matches replaces it.
struct PageRule {
  // A map number, except in kGroupPages, where it is map / 100: 71 there stands for maps 7100 to
  // 7199, while 71 in kFinalPages is map 71 itself.
  uint16_t first, last;
  // Signed, because pages also lie left of and above page {0, 0}: the tables use columns from -1
  // to 3 and rows from -2 to 1. kKeepRow must stay outside the rows in use.
  int8_t col, row;
};

// Open-world maps in the normal scene mode, after the first three rules.
constexpr PageRule kOpenWorldPages[] = {
    {1000, 1000, 1, kKeepRow},  {2000, 2000, 1, kKeepRow},  {3000, 3000, 1, kKeepRow},
    {4000, 4000, 1, kKeepRow},  {5000, 5000, 2, kKeepRow},  {6000, 6000, 0, kKeepRow},
    {7000, 7000, 2, 0},         {8000, 8000, 2, 1},         {9350, 9350, 2, -2},
    {9353, 9353, 2, -2},        {9351, 9351, 0, 1},         {9354, 9354, 0, 1},
    {9352, 9352, -1, kKeepRow}, {9355, 9355, -1, kKeepRow}, {9802, 9803, 3, 0},
    {9804, 9804, 3, 1},         {9851, 9854, 3, 1}};

// Other scene modes, step 1: by group.
constexpr PageRule kGroupPages[] = {
    {11, 13, 0, kKeepRow},   {17, 17, 0, kKeepRow}, {19, 19, 0, kKeepRow}, {35, 35, 0, kKeepRow},
    {37, 37, 0, kKeepRow},   {51, 51, 0, kKeepRow}, {61, 64, 0, kKeepRow}, {140, 140, 0, kKeepRow},
    {144, 146, 0, kKeepRow}, {14, 16, 1, kKeepRow}, {18, 18, 1, kKeepRow}, {21, 22, 1, kKeepRow},
    {27, 27, 1, kKeepRow},   {31, 32, 1, kKeepRow}, {34, 34, 1, kKeepRow}, {36, 36, 1, kKeepRow},
    {24, 26, 2, kKeepRow},   {41, 47, 2, kKeepRow}, {52, 52, 2, kKeepRow}, {71, 71, 2, kKeepRow},
    {28, 28, 3, kKeepRow},   {33, 33, 0, 1},        {38, 38, 0, 1},        {49, 49, 0, 1},
    {81, 81, 2, 1}};

// Step 2: by map.
constexpr PageRule kMapPages[] = {{8, 8, 2, kKeepRow},
                                  {14, 14, 2, kKeepRow},
                                  {19, 19, 2, kKeepRow},
                                  {24, 24, 2, kKeepRow},
                                  {33, 34, 2, kKeepRow},
                                  {44, 45, 2, kKeepRow},
                                  {54, 55, 2, kKeepRow},
                                  {60, 60, 2, kKeepRow},
                                  {142, 143, 2, kKeepRow},
                                  {1275, 1277, 2, kKeepRow},
                                  {1347, 1347, 2, kKeepRow},
                                  {1870, 1889, 2, kKeepRow},
                                  {9605, 9605, 2, kKeepRow},
                                  {9610, 9611, 2, kKeepRow},
                                  {9705, 9705, 2, kKeepRow},
                                  {9711, 9711, 2, kKeepRow},
                                  {15, 17, 1, kKeepRow},
                                  {20, 20, 1, kKeepRow},
                                  {22, 22, 1, kKeepRow},
                                  {25, 26, 1, kKeepRow},
                                  {29, 30, 1, kKeepRow},
                                  {36, 37, 1, kKeepRow},
                                  {40, 41, 1, kKeepRow},
                                  {46, 47, 1, kKeepRow},
                                  {50, 51, 1, kKeepRow},
                                  {56, 59, 1, kKeepRow},
                                  {68, 68, 1, kKeepRow},
                                  {111, 111, 1, kKeepRow},
                                  {120, 120, 1, kKeepRow},
                                  {145, 146, 1, kKeepRow},
                                  {2221, 2221, 1, kKeepRow},
                                  {4203, 4204, 1, kKeepRow},
                                  {4211, 4211, 1, kKeepRow},
                                  {9601, 9604, 1, kKeepRow},
                                  {9606, 9609, 1, kKeepRow},
                                  {9612, 9613, 1, kKeepRow},
                                  {9701, 9704, 1, kKeepRow},
                                  {9712, 9713, 1, kKeepRow},
                                  {1504, 1504, 0, kKeepRow},
                                  {3501, 3501, 0, kKeepRow},
                                  {9111, 9114, 0, kKeepRow},
                                  {9301, 9302, 0, kKeepRow},
                                  {14101, 14142, -1, kKeepRow},
                                  {16081, 16100, -1, kKeepRow},
                                  {66, 66, 3, 1},
                                  {103, 105, 3, 1},
                                  {9802, 9804, 3, 1},
                                  {9851, 9854, 3, 1},
                                  {10611, 10643, 3, 1},
                                  {9122, 9124, 2, 1},
                                  {9140, 9141, 2, 1},
                                  {14144, 14176, 2, -2},
                                  {15596, 15597, 2, -2},
                                  {16061, 16080, 2, -2},
                                  {14177, 14219, 0, 1}};

// Step 3: the villages and a few more.
constexpr PageRule kVillagePages[] = {
    {156, 156, 0, -1},           {21009, 21009, 0, -1},       {23901, 23946, 0, -1},
    {13166, 13185, 2, -1},       {22006, 22006, 2, -1},       {24601, 24644, 2, -1},
    {15935, 15950, 0, kKeepRow}, {21005, 21005, 0, kKeepRow}, {22002, 22002, 0, kKeepRow},
    {23501, 23546, 0, kKeepRow}, {24201, 24244, 0, kKeepRow}, {21000, 21001, 1, kKeepRow},
    {21003, 21003, 1, kKeepRow}, {23001, 23146, 1, kKeepRow}, {23301, 23346, 1, kKeepRow},
    {21002, 21002, 1, kKeepRow}, {23201, 23246, 1, kKeepRow}, {24001, 24044, 1, kKeepRow},
    {22000, 22000, 0, 1},        {21004, 21004, 2, kKeepRow}, {22001, 22001, 2, kKeepRow},
    {23401, 23446, 2, kKeepRow}, {24101, 24144, 2, kKeepRow}, {21006, 21006, 2, 0},
    {21008, 21008, 2, 0},        {23601, 23646, 2, 0},        {23801, 23846, 2, 0},
    {21007, 21007, 2, 1},        {22003, 22003, 2, 1},        {23701, 23746, 2, 1},
    {24301, 24344, 2, 1}};

// Step 4, final.
constexpr PageRule kFinalPages[] = {{15, 15, 1, 0},
                                    {17, 17, 1, 0},
                                    {108, 108, 1, 0},
                                    {112, 112, 1, 0},
                                    {131, 131, 1, 0},
                                    {134, 135, 1, 0},
                                    {145, 146, 1, 0},
                                    {1356, 1356, 1, 0},
                                    {1405, 1412, 1, 0},
                                    {1513, 1515, 1, 0},
                                    {1517, 1517, 1, 0},
                                    {1618, 1639, 1, 0},
                                    {1911, 1914, 1, 0},
                                    {1920, 1920, 1, 0},
                                    {2220, 2220, 1, 0},
                                    {2224, 2227, 1, 0},
                                    {2244, 2249, 1, 0},
                                    {2308, 2308, 1, 0},
                                    {2469, 2472, 1, 0},
                                    {2480, 2480, 1, 0},
                                    {2900, 2901, 1, 0},
                                    {2950, 2953, 1, 0},
                                    {3215, 3216, 1, 0},
                                    {4111, 4114, 1, 0},
                                    {8185, 8185, 1, 0},
                                    {10112, 10113, 1, 0},
                                    {10250, 10250, 1, 0},
                                    {10515, 10517, 1, 0},
                                    {13000, 13079, 1, 0},
                                    {13160, 13165, 1, 0},
                                    {17364, 17368, 1, 0},
                                    {71, 72, 2, 1},
                                    {102, 107, 2, 1},
                                    {117, 117, 2, 1},
                                    {130, 130, 2, 1},
                                    {157, 161, 2, 1},
                                    {1253, 1269, 2, 1},
                                    {1271, 1272, 2, 1},
                                    {1351, 1353, 2, 1},
                                    {4751, 4772, 2, 1},
                                    {8149, 8151, 2, 1},
                                    {8174, 8183, 2, 1},
                                    {8204, 8208, 2, 1},
                                    {13140, 13159, 2, 1},
                                    {101, 101, 2, 0},
                                    {110, 110, 2, 0},
                                    {118, 118, 2, 0},
                                    {1354, 1355, 2, 0},
                                    {3651, 3661, 2, 0},
                                    {4115, 4116, 2, 0},
                                    {5301, 5306, 2, 0},
                                    {7201, 7202, 2, 0},
                                    {11200, 11225, 2, 0},
                                    {13080, 13099, 2, 0},
                                    {13120, 13139, 2, 0},
                                    {17397, 17401, 2, 0},
                                    {163, 163, 0, 1},
                                    {166, 166, 0, 1},
                                    {9360, 9363, 0, 1},
                                    {15934, 15934, 0, 1},
                                    {15951, 15951, 0, 1},
                                    {16021, 16040, 0, 1},
                                    {164, 164, -1, 0},
                                    {14220, 14272, -1, 0},
                                    {16001, 16020, -1, 0},
                                    {16041, 16060, -1, 0},
                                    {1270, 1270, 3, kKeepRow},
                                    {2484, 2484, 3, kKeepRow},
                                    {1368, 1368, 0, 0},
                                    {1640, 1640, 0, 0},
                                    {3822, 3822, 0, 0},
                                    {5104, 5105, 0, 0},
                                    {13100, 13119, 0, 0},
                                    {2887, 2889, 3, 0},
                                    {17369, 17369, 3, 0},
                                    {17390, 17396, 3, 0},
                                    {6450, 6452, 0, -1},
                                    {6460, 6463, 0, -1},
                                    {15186, 15193, 2, -2},
                                    {15298, 15325, 2, -2}};

// Applies the first rule of the table that names the key; false when none does.
template <class Table>
bool ApplyPageRule(const Table& table, int32_t key, WorldMapPage& page) {
  // The search is linear because the tables are not sorted by number: kMapPages goes from 9711
  // back to 15. The first match ends it, so if two ranges of a table overlap, the upper row wins.
  for (const PageRule& rule : table) {
    // The uint16_t bounds are widened for the comparison, so a negative key lies below each range
    // and matches nothing.
    if (key < rule.first || key > rule.last) continue;
    page.col = rule.col;
    // A kept row may come from the caller or from an earlier table. Map 1347 seen from page {3, 1}
    // gets column 0 from group 13, then column 2 from its own rule in kMapPages, and stays in row
    // 1, so the result is {2, 1}.
    if (rule.row != kKeepRow) page.row = rule.row;
    return true;
  }
  // The page is untouched here. FollowOwnMap ignores the result, since a table without a match
  // simply leaves the page as the steps before it made it.
  return false;
}

}  // namespace

// The page is a copy that the rules edit, so the caller has to store the result for it to take
// effect. A map that no rule names gives the page back as it came: map 1 in mode 0 leaves {2, 1}
// at {2, 1}.
WorldMapPage FollowOwnMap(int32_t map, uint8_t sceneMode, WorldMapPage page) {
  if (sceneMode == 0) {
    // These three cases must stand above the test for the 9000s: 9125 is in group 91 and 9000 in
    // group 90, and that test would return the old page for both. They set column and row
    // together, so the page passed in plays no part.
    if (map >= 9125 && map <= 9133) return {0, 1};
    if (map == 9000 || map == 9135) return {0, -1};
    if (map == 9151) return {2, -2};
    // Integer division drops the last two digits, so 9350 to 9355 fall in group 93, and 9802 to
    // 9804 and 9851 to 9854 in group 98.
    const int32_t group = map / 100;
    // Of the maps 9000 to 9999 that get this far, just groups 93 and 98 go on to the table; map
    // 9200 keeps its page. A row added to kOpenWorldPages for another group of the 9000s has no
    // effect unless this test lets that group through.
    if (map / 1000 == 9 && group != 93 && group != 98) return page;
    // Map 5000 seen from {0, 1} becomes {2, 1}, as its rule keeps the row, while map 7000 seen
    // from the same page becomes {2, 0}.
    ApplyPageRule(kOpenWorldPages, map, page);
    return page;
  }
  // The coarse step comes first so that the tables by map number can correct it: map 3822 gets {0,
  // 1} from group 38 and ends at {0, 0} through kFinalPages. The lowest group listed is 11, so
  // maps below 1100 pass this step unchanged.
  ApplyPageRule(kGroupPages, map / 100, page);
  // A match here wins over the group. Map 1504 gets column 1 from group 15 and column 0 here, and
  // its row is still the caller's.
  ApplyPageRule(kMapPages, map, page);
  // Map 15940 takes column 0 here and keeps its row. Its neighbours outside that range, 15934 and
  // 15951, are left to the next table, which sends them to {0, 1}.
  ApplyPageRule(kVillagePages, map, page);
  // A match here has the last word: map 8185 gets {2, 1} from group 81 and then {1, 0} from this
  // table. Map 1270 ends in column 3 but keeps the caller's row, which group 12 did not set
  // either.
  ApplyPageRule(kFinalPages, map, page);
  return page;
}
