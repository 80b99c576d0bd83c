/*
 * Turns a map number and a position on that map into a point on one of four regional pictures. The
 * hundreds of the number mostly pick the region, the last two digits pick an anchor through the
 * region's rules, and the anchor is used as it stands or as the origin for scaled coordinates.
 * IsOnSmallMap keeps its own list and does not consult the anchors, so the two can disagree and
 * the map window asks both.
 */
#include "windows/chat/maps/small_map_places.h"

#include <cfenv>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

struct Anchor {
  int32_t x, y;
  bool fixed;  // every position of the map shows at the anchor itself
};

// Map number mod 100 (r) to an anchor entry: the first rule holding r decides. A rule lists
// values; a negative value -n right after a value v stands for all of v .. n.
struct Rule {
  std::initializer_list<int32_t> values;
  int32_t entry;
};

// Walks the list with one step of lookahead: for {50, 53, -55} the number 54 fails against 50,
// then falls in the range 53 to 55. A range cannot end at 0, as its end is recognised by being
// negative.
bool Holds(const Rule& rule, int32_t r) {
  const int32_t* v = rule.values.begin();
  for (; v != rule.values.end(); ++v) {
    if (v + 1 != rule.values.end() && v[1] < 0) {
      if (r >= v[0] && r <= -v[1]) return true;
      ++v;
    } else if (*v == r) {
      return true;
    }
  }
  return false;
}

constexpr int32_t kNone = -1;

// The anchors of each region; the first entries of each are fixed by the world pictures' layout.
const std::vector<Anchor> kAnchors[5] = {
    {},
    {{40, 355, true},   {28, 259, false},  {311, 183, false}, {594, 280, false}, {702, 96, true},
     {812, 150, true},  {930, 214, false}, {1048, 98, true},  {488, 402, true},  {214, 452, true},
     {652, 470, true},  {760, 388, false}, {874, 330, true},  {986, 430, true},  {1100, 300, false},
     {1212, 180, true}, {1260, 460, true}, {132, 120, true},  {372, 508, true},  {560, 132, true},
     {1160, 520, true}, {246, 336, true},  {398, 62, true},   {1318, 250, true}},
    {{64, 84, true},
     {160, 60, true},
     {258, 110, false},
     {372, 70, true},
     {420, 250, true},
     {540, 168, true},
     {636, 240, true},
     {710, 96, true},
     {140, 210, true},
     {230, 300, true},
     {330, 360, false},
     {440, 420, true},
     {560, 330, true},
     {680, 400, true},
     {760, 520, true},
     {120, 470, true},
     {250, 540, true},
     {600, 540, true},
     {16, 366, true}},
    {{787, 483, true}, {60, 80, false},   {190, 140, true},  {320, 90, true},  {450, 160, false},
     {590, 110, true}, {720, 180, true},  {860, 120, true},  {980, 200, true}, {120, 300, true},
     {260, 360, true}, {400, 300, false}, {540, 380, true},  {680, 320, true}, {820, 380, true},
     {960, 340, true}, {100, 520, true},  {240, 580, true},  {380, 520, true}, {520, 600, true},
     {660, 560, true}, {940, 560, true},  {1040, 480, true}, {1060, 600, true}},
    {{80, 70, true},   {200, 130, true},  {330, 80, false},  {460, 150, true},  {590, 90, true},
     {720, 160, true}, {850, 100, false}, {980, 170, true},  {1110, 110, true}, {1240, 180, true},
     {120, 300, true}, {260, 250, true},  {400, 320, true},  {540, 260, false}, {680, 330, true},
     {820, 270, true}, {960, 340, true},  {1100, 280, true}, {1250, 350, true}, {160, 480, true},
     {320, 520, true}, {1239, 206, true}, {640, 500, true},  {960, 520, true}},
};

// Indexed by region, entry 0 standing for none. The size less the 800 by 600 view is the room to
// scroll, so region 2 can move 20 pixels sideways and none up or down.
const SmallMapRegion kRegions[5] = {{"", 0, 0},
                                    {"SMap002", 1374, 600},
                                    {"SMap003", 820, 600},
                                    {"SMap004", 1100, 650},
                                    {"SMap005", 1374, 600}};

int32_t EntryByRules(std::initializer_list<Rule> rules, int32_t r, int32_t otherwise) {
  for (const Rule& rule : rules)
    if (Holds(rule, r)) return rule.entry;
  return otherwise;
}

// The anchor entry of a map in its region; kNone when it has none.
int32_t EntryOf(int32_t region, int32_t map) {
  const int32_t r = map % 100;
  // Region 2 has 19 anchors and the other three have 24; this must change with the tables.
  const int32_t lastEntry = region == 2 ? 18 : 23;
  // Where no rule holds r, regions 1 to 3 use it as the entry number: map 1301 takes entry 1,
  // while 1370 is past the last entry and gets none.
  const int32_t upTo = r <= lastEntry ? r : kNone;
  switch (region) {
    case 1:
      return EntryByRules({{{10, 34, 35, 40, 41, 46, 50, 53, -55, 60, 65, 66}, 9},
                           {{22, -26, 30, 42, 44, 56}, 10},
                           {{27, -29, 36, 37}, 8},
                           {{33}, 22},
                           {{38}, 18},
                           {{45, 47, 67}, 0},
                           {{48, 49}, 3},
                           {{51, 52}, 1},
                           {{61, 68}, 19},
                           {{62, 63}, 23},
                           {{64}, 7}},
                          r, upTo);
    case 2:
      // Needs its own line, as r is 8 here too and the rule holding 6 to 11 would give entry 4.
      if (map == 8) return 18;
      return EntryByRules({{{4, 76, 80, 88}, 5},
                           {{5, 71, 72, 74, 87, 89, 92}, 6},
                           {{6, -11, 37, 40, 51, -70}, 4},
                           {{22, 23, 34, 38, 39, 41, -48, 73, 78, 79, 82, 91}, 7},
                           {{24}, 8},
                           {{25}, 9},
                           {{26}, 10},
                           {{27}, 11},
                           {{28, 35, 36, 75}, 12},
                           {{29}, 13},
                           {{30, 49, 83, 84, 86}, 14},
                           {{31, 50}, 15},
                           {{32, 93}, 16},
                           {{33}, 17},
                           {{77, 81, 90}, 0}},
                          r, upTo);
    case 3:
      return EntryByRules({{{10, 47, 49, 64, -67}, 9},
                           {{20, 21, 36, 50}, 10},
                           {{22, 59, 60, 63}, 19},
                           {{48, 53, -58, 62}, 18},
                           {{51, 52, 61}, 6}},
                          r, upTo);
    case 4:
      // These two must be caught before the next line, which would give them entries 4 and 5.
      if (map == 8204 || map == 8205) return 21;
      // No rule below lists 0 to 7, so without this they would fall to entry 9.
      if (r <= 7) return r;
      // Unlisted numbers such as 16 get entry 9 here, which is why the maps without an anchor need
      // a rule of their own giving kNone.
      return EntryByRules({{{8, -10, 15, 39, 59, 63, 85}, 7},
                           {{11, -14, 60, -62, 69, -71, 84}, 8},
                           {{18}, 10},
                           {{19}, 19},
                           {{20}, 11},
                           {{21, 80, 81, 98}, 12},
                           {{22}, 13},
                           {{23, 75}, 14},
                           {{24}, 15},
                           {{25}, 16},
                           {{26, 72}, 17},
                           {{27, 90}, 18},
                           {{28, 40}, 19},
                           {{29, 44}, 20},
                           {{30, 49}, 21},
                           {{31}, 23},
                           {{32, -35, 58}, 6},
                           {{38}, 22},
                           {{50, 51, 56}, 4},
                           {{52, 82, 83}, 0},
                           {{53}, 1},
                           {{54}, 2},
                           {{55}, 3},
                           {{57}, 5},
                           {{73, 76, -79, 91, 92, 95, 97, 99}, kNone}},
                          r, 9);
    default:
      return kNone;
  }
}

int32_t Scaled(int32_t v) {
  // Nearest integer, ties to the even one.
  return int32_t(std::nearbyintl((long double)v * kSmallMapScale));
}

}  // namespace

int32_t SmallMapRegionOf(int32_t map) {
  const int32_t h = map / 100;
  if (h == 13) return 1;
  if (h == 28 || map == 8) return 2;
  if (h == 33) return 3;
  if (h == 81 || map == 8204 || map == 8205) return 4;
  return 0;
}

const SmallMapRegion& SmallMapRegionInfo(int32_t region) {
  return kRegions[region >= 1 && region <= 4 ? region : 0];
}

SmallMapPoint MapToSmallMap(int32_t map, int32_t x, int32_t y, int32_t& region) {
  region = SmallMapRegionOf(map);
  const int32_t entry = region == 0 ? kNone : EntryOf(region, map);
  if (entry < 0 || size_t(entry) >= kAnchors[region].size()) {
    // Clears the region already written, so a caller comparing regions does not take (0, 0) for a
    // real point.
    region = 0;
    return {};
  }
  const Anchor& a = kAnchors[region][size_t(entry)];
  if (a.fixed) return {a.x, a.y};
  // For map 1301 at (1000, 2000) the anchor (28, 259) gives (28 + 106, 259 + 212), that is (134,
  // 471).
  return {a.x + Scaled(x), a.y + Scaled(y)};
}

// Hundreds without a case count as shown, so 4000 gives true though it has no region; callers must
// still check the region from MapToSmallMap.
bool IsOnSmallMap(int32_t map) {
  const int32_t h = map / 100, r = map % 100;
  switch (h) {
    case 0:
      return r == 8;
    case 13:
      return !(r == 31 || r == 32 || r == 39 || r == 43 || (r >= 57 && r <= 59) || r > 68);
    case 28:
      return !((r >= 12 && r <= 21) || r == 85 || r > 93);
    case 33:
      return !((r >= 39 && r <= 46) || r > 67);
    case 81:
      // The numbers of region 4's kNone rule plus 19, which does have an anchor; a change to one
      // list may need the other.
      for (int32_t no : {19, 73, 76, 77, 78, 79, 91, 92, 95, 97, 99})
        if (r == no) return false;
      return true;
    case 82:
      return r == 4 || r == 5;
    default:
      return true;
  }
}
