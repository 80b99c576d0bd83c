/*
 * Answers questions about a map from its number alone, by searching constant tables, so calls need
 * no order and no state is kept between them. A name takes two lookups, from map number to entry
 * and from entry to text, while homes skip the first. The area group comes from explicit lists,
 * then from computed ranges, then from the hundreds of the map number. Restrictions are a bit mask
 * per map, and a forbidden action also sends a notice to the chat port, the one effect outside
 * these functions.
 */
#include "world/scene/map/map_rules.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "base/id_ranges.h"
#include "ui/ports/chat_port.h"

namespace {

// ---- Names ----

// Maps up to this number are named by the table; above it only the homes have names.
constexpr uint16_t kLastTableMap = 21007;
// No row of kNameRows leads to these two entries; GetObjectName asks for them directly and adds
// the floor suffix.
constexpr int32_t kHomeEntry = 247, kGardenHomeEntry = 248;

// Both ends belong to the range, so a single map is written with first equal to last. The rows do
// not overlap; if two did, the earlier one would win.
struct NameRow {
  uint16_t first, last;
  int32_t entry;  // into kNameEntries
};

// The texts are found by entry number and not by position, so gaps and order do not matter. An
// entry that a row names but this table lacks would give an empty name.
struct NameEntry {
  int32_t entry;
  const char* text;
};

// clang-format off
constexpr NameRow kNameRows[] = {
    {7, 7, 1},         {20, 24, 2},       {56, 60, 3},       {61, 61, 4},
    {109, 109, 5},     {1000, 1000, 10},  {1001, 1009, 11},  {1200, 1205, 12},
    {2000, 2000, 20},  {2001, 2009, 21},  {2800, 2864, 28},  {3300, 3308, 33},
    {6457, 6457, 64},  {9000, 9000, 90},  {9001, 9020, 91},  {9101, 9134, 92},
    {9135, 9135, 93},  {9601, 9613, 96},  {9701, 9713, 97},  {9801, 9899, 98},
    {9902, 9903, 99},  {17369, 17379, 173}, {21008, 21008, 249}, {21009, 21009, 250},
    {22000, 22006, 251},
};
constexpr NameEntry kNameEntries[] = {
    {1, "新手村"},     {2, "江湖驿站"},   {3, "城郊"},       {4, "官道"},
    {5, "古渡口"},     {10, "洛阳城"},    {11, "洛阳城郊"},  {12, "开封城"},
    {20, "扬州城"},    {21, "扬州城郊"},  {28, "大理城"},    {33, "杭州城"},
    {64, "赛马场"},    {90, "山洞"},      {91, "山洞迷宫"},  {92, "幽暗洞窟"},
    {93, "洞底"},      {96, "门派驻地"},  {97, "门派总舵"},  {98, "东海"},
    {99, "海上"},      {173, "武林大会"}, {kHomeEntry, "民宅"}, {kGardenHomeEntry, "庭院"},
    {249, "民宅区"},   {250, "庭院区"},   {251, "民宅街市"},
};
// clang-format on

std::string EntryText(int32_t entry) {
  for (const NameEntry& e : kNameEntries) {
    if (e.entry == entry) return e.text;
  }
  return {};
}

std::string TableName(uint16_t map) {
  for (const NameRow& row : kNameRows) {
    // The first row that fits decides, even if its entry has no text.
    if (map >= row.first && map <= row.last) return EntryText(row.entry);
  }
  return {};
}

// Homes carry the floor kind: "1加" on odd map numbers, "2加" on even ones.
std::string HomeSuffix(uint16_t map) {
  return map % 2 ? "1加" : "2加";
}

// ---- Anchors ----

struct AnchorRow {
  // The largest coordinate here is 25600; one above 65535 would need wider fields, although
  // MapAnchor itself holds 32 bits.
  uint16_t map;
  uint16_t x, y;
};

// The sub-maps of a region lie on a grid of 960 x 720 pixels; the first row of a map wins.
constexpr AnchorRow kAnchors[] = {
    {4661, 5760, 0},    {4662, 6720, 0},     {4657, 5760, 720},
    {4644, 3840, 2160}, {4714, 3600, 10800}, {5000, 25600, 0},
};

// ---- Areas ----

struct AreaRow {
  // The list does not own its numbers. They stay valid because kAreaRows is a braced constant at
  // namespace scope, whose backing arrays live as long as the table; an AreaRow copied out of a
  // local one would dangle.
  std::initializer_list<uint16_t> maps;
  int32_t area;
};

// An area here may equal one that the fallback of MapAreaGroup computes: map 8 gets 28, the same
// group as maps 2800 to 2899.
const AreaRow kAreaRows[] = {
    {{1, 3}, 101},
    {{8}, 28},
    {{15}, 102},
    {{16}, 103},
    {{17}, 104},
    {{18}, 105},
    {{20, 25, 26, 36, 37, 46, 47}, 111},
    {{21, 27, 28, 38, 39, 48, 49}, 112},
    {{22, 29, 30, 40, 41, 50, 51}, 113},
    {{23, 31, 32, 42, 43, 52, 53}, 114},
    {{24, 33, 34, 44, 45, 54, 55}, 115},
    {{64}, 108},
    {{1234, 1235}, 107},
    {{9111, 9112, 9113}, 251},
    {{9114}, 252},
    {{9211}, 218},
    {{9601, 9606, 9701}, 121},
    {{9602, 9607, 9702}, 122},
    {{9603, 9608, 9612, 9703, 9712}, 123},
    {{9604, 9609, 9613, 9704, 9713}, 124},
    {{9605, 9610, 9611, 9705, 9711}, 125},
};

// Ranges whose area follows from the map: base + (map - first) / step.
struct AreaRangeRow {
  uint16_t first, last;
  int32_t base;
  int32_t step;  // 0: every map of the range has the area `base`
};

constexpr AreaRangeRow kAreaRanges[] = {
    {9001, 9020, 201, 5}, {9101, 9106, 211, 1}, {9151, 9160, 351, 1}, {9201, 9210, 217, 0},
    {9212, 9219, 219, 0}, {9501, 9517, 221, 1}, {9851, 9860, 451, 1}, {4311, 4399, 46, 0},
};

// ---- Restrictions ----

constexpr const char* kRestrictionPrefix = "此场景无法";
// The position of a text is the action kind and also the bit number in ForbiddenKinds, so
// reordering the texts changes which action a map forbids.
constexpr std::array<const char*, 8> kActionTexts = {
    "组队", "PK", "切磋", "交易", "使用挪动仪", "使用凌波微步", "抓拿公敌", "叫战",
};

// The scenes where no item may be used and no memory point may be travelled to.
constexpr IdRange kItemAndTravelBarred[] = {
    {2, 2},         {65, 65},       {67, 69},       {74, 74},       {87, 87},       {96, 98},
    {101, 108},     {111, 112},     {117, 119},     {121, 121},     {123, 130},     {141, 162},
    {1206, 1206},   {1253, 1273},   {1326, 1326},   {1332, 1332},   {1344, 1346},   {1348, 1350},
    {1362, 1367},   {1405, 1408},   {1504, 1504},   {1512, 1512},   {1618, 1636},   {1802, 1802},
    {1909, 1910},   {1921, 1925},   {2106, 2107},   {2110, 2111},   {2206, 2206},   {2220, 2221},
    {2223, 2244},   {2260, 2263},   {2403, 2403},   {2410, 2410},   {2417, 2446},   {2450, 2450},
    {2455, 2466},   {2481, 2493},   {2505, 2505},   {2508, 2508},   {2510, 2510},   {2701, 2701},
    {2836, 2838},   {2848, 2850},   {2871, 2874},   {2877, 2877},   {2886, 2886},   {3102, 3102},
    {3207, 3214},   {3324, 3324},   {3329, 3332},   {3347, 3356},   {3406, 3409},   {3504, 3505},
    {3708, 3708},   {3812, 3812},   {4103, 4103},   {4110, 4110},   {4115, 4116},   {4203, 4204},
    {4301, 4301},   {4306, 4306},   {4309, 4309},   {4385, 4385},   {4388, 4388},   {4392, 4395},
    {4406, 4409},   {4505, 4505},   {4771, 4772},   {4801, 4801},   {4805, 4829},   {4912, 4912},
    {5102, 5102},   {5104, 5105},   {5202, 5206},   {5211, 5216},   {5305, 5306},   {5401, 5405},
    {6117, 6120},   {6305, 6310},   {6401, 6401},   {6452, 6452},   {6458, 6459},   {7110, 7110},
    {7113, 7116},   {7120, 7120},   {8144, 8166},   {8169, 8175},   {8194, 8203},   {9116, 9121},
    {9140, 9141},   {9855, 9856},   {10100, 10103}, {10110, 10111}, {10200, 10201}, {10203, 10230},
    {10300, 10326}, {10330, 10331}, {10400, 10404}, {10500, 10501}, {10508, 10514}, {10644, 10648},
    {11000, 11020}, {11200, 11399}, {12000, 12200}};

// The kinds a map forbids, one bit each.
uint8_t ForbiddenKinds(uint16_t map) {
  // Bit 5 alone: these maps forbid only the sixth action of kActionTexts.
  if (map >= 15935 && map <= 15949) return 1 << 5;
  if (map == 17369) return 0xFF;
  // Bits 0, 1, 2 and 6 make 71. The return type has room for exactly the eight kinds in use; a
  // ninth needs a wider one.
  if (map >= 17370 && map <= 17379) return 1 << 0 | 1 << 1 | 1 << 2 | 1 << 6;
  return 0;
}

// ---- Day and night ----

// clang-format off
constexpr IdRange kDayAndNight[] = {
    {4, 4}, {14, 14}, {20, 24}, {56, 60}, {66, 66}, {88, 88}, {1100, 1100}, {1200, 1205},
    {1300, 1308}, {1400, 1401}, {1500, 1504}, {1510, 1510}, {1600, 1607}, {1615, 1615},
    {1700, 1702}, {1900, 1901}, {2100, 2102}, {2107, 2108}, {2200, 2201}, {2203, 2203},
    {2208, 2208}, {2210, 2217}, {2300, 2305}, {2400, 2402}, {2412, 2414}, {2449, 2450},
    {2500, 2501}, {2800, 2803}, {2806, 2810}, {2851, 2864}, {3100, 3101}, {3103, 3103},
    {3200, 3201}, {3300, 3308}, {3400, 3400}, {3500, 3501}, {3505, 3509}, {3701, 3701},
    {3706, 3706}, {3708, 3708}, {3800, 3802}, {3809, 3809}, {4100, 4100}, {4108, 4109},
    {4200, 4202}, {4300, 4302}, {4400, 4400}, {4500, 4501}, {4506, 4506}, {4600, 4600},
    {4802, 4802}, {4901, 4901}, {5100, 5100}, {5200, 5200}, {5301, 5303}, {6100, 6100},
    {6110, 6116}, {6200, 6200}, {6300, 6301}, {6304, 6304}, {6400, 6400}, {6450, 6450},
    {7101, 7102}, {7111, 7114}, {7201, 7201}, {7301, 7301}, {7303, 7303}, {7305, 7305},
    {7309, 7309}, {8100, 8106}, {8132, 8135}, {9601, 9613}, {10100, 10102}, {10200, 10201},
    {10300, 10301}, {10307, 10307}, {10309, 10309}, {10400, 10400}, {10701, 10706},
    {21000, 21000}, {22000, 22000},
};
// clang-format on

}  // namespace

std::string GetObjectName(uint16_t map) {
  // This condition guards the table: a row added for a map above 21007 has no effect until its
  // number is let through here as well. A map that passes but has no row, such as 25, gets an
  // empty name.
  if (map <= kLastTableMap || map == 21008 || map == 21009 || (map >= 22000 && map <= 22006)) {
    return TableName(map);
  }
  // Map 23001 is odd and becomes "民宅1加", 23002 becomes "民宅2加".
  if (map >= 23001 && map <= 23846) return EntryText(kHomeEntry) + HomeSuffix(map);
  if (map >= 24001 && map <= 24344) return EntryText(kGardenHomeEntry) + HomeSuffix(map);
  return {};
}

MapAnchor FindMapAnchor(uint16_t map) {
  for (const AnchorRow& row : kAnchors) {
    if (row.map == map) return {row.x, row.y};
  }
  // A caller cannot tell this from a map anchored at the origin; no row has that point at present.
  return {};
}

// The lists and the ranges share no map at present, so their order matters only if an overlap is
// added, when the list would win. Both must come before the fallback, which accepts every number:
// 9601 is listed as 121 but would otherwise become 96.
int32_t MapAreaGroup(uint16_t map) {
  for (const AreaRow& row : kAreaRows) {
    if (std::find(row.maps.begin(), row.maps.end(), map) != row.maps.end()) return row.area;
  }
  for (const AreaRangeRow& row : kAreaRanges) {
    if (map < row.first || map > row.last) continue;
    // Step 0 is tested first because it would divide by zero. With base 201 and step 5, maps 9001
    // to 9005 give 201, 9006 gives 202 and 9020 gives 201 + 19 / 5 = 204.
    return row.step ? row.base + (map - row.first) / row.step : row.base;
  }
  // Unlisted maps share a group by hundreds, so 1000 and 1009 both give 10. Those up to 100 all
  // fall into 106, which keeps them from sharing group 0 or 1.
  return map > 100 ? map / 100 : 106;
}

bool SameMapArea(uint16_t a, uint16_t b) {
  // Two different unlisted maps up to 100, such as 2 and 4, count as the same area, since both
  // give 106.
  return MapAreaGroup(a) == MapAreaGroup(b);
}

bool CheckMapRestriction(uint16_t map, int32_t kind) {
  // Must come before the shift and the text lookup, which are undefined for a kind outside 0 to 7.
  // Such a kind counts as allowed and gives no notice.
  if (kind < 0 || kind >= int32_t(kActionTexts.size())) return false;
  // The shift binds tighter than the mask. On map 17372 the mask is 71: kind 6 gives 71 >> 6 = 1,
  // forbidden; kind 3 gives 8, whose lowest bit is 0, allowed.
  if (!(ForbiddenKinds(map) >> kind & 1)) return false;
  // Each call on a forbidden kind adds another notice, so ask once per attempt and not as a silent
  // query.
  Reach<ChatPort>().AddNotice(std::string(kRestrictionPrefix) + kActionTexts[size_t(kind)], 0);
  return true;
}

bool MapBarsItemsAndTravel(uint16_t map) {
  return InRanges(kItemAndTravelBarred, map);
}

bool HasDayAndNight(uint16_t map) {
  // Independent of the barred table: map 3708, for one, is in both.
  return InRanges(kDayAndNight, map);
}
