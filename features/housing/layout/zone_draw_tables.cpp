/*
 * Answers how single pieces, walls, damaged objects and beast labels are drawn, from constant
 * tables and fixed offsets. No state is kept, so the functions can be called in whatever order.
 * Table rows are searched from the top and the first match wins. A miss comes back as a neutral
 * value: a zero shift, `drawn` or `shown` false, or record 0. Beast sprites are first turned into
 * a model and then into a record, because sprites and records are numbered in different orders.
 */
#include "features/housing/layout/zone_draw_tables.h"

#include <array>

namespace {

struct ZoneShiftRun {
  uint16_t first, last;
  int16_t dx, dy;
};
// The runs include both ends and do not overlap, so their order has no effect on the result.
constexpr ZoneShiftRun kZonePieceShifts[] = {
    {33, 33, 2, 0},        {36, 36, 2, 0},       {39, 39, 2, 0},       {301, 301, -24, 1},
    {323, 324, 0, -16},    {901, 906, 24, 0},    {916, 919, 28, 20},   {924, 924, 22, -25},
    {925, 925, 10, -34},   {926, 926, 23, -15},  {928, 928, -20, 137}, {929, 929, -113, 58},
    {930, 930, -20, 22},   {931, 931, 19, -13},  {933, 933, 4, -20},   {935, 935, 7, 18},
    {936, 936, 0, -30},    {937, 937, -17, -30}, {938, 938, 20, 12},   {939, 939, 32, -25},
    {940, 940, -15, 8},    {941, 941, -10, -5},  {942, 942, 9, 0},     {943, 943, 25, 10},
    {944, 944, 18, -28},   {946, 946, -22, -10}, {947, 947, 24, -45},  {949, 949, 4, -31},
    {950, 950, 25, -42},   {951, 951, -9, -10},  {952, 952, -15, -28}, {953, 953, 122, -17},
    {954, 954, -150, -32}, {955, 955, 27, 68},   {956, 956, -45, -70},
};

// For the stone pieces 1 to 3 the corner pictures are 4 to 6, the lone one is 7 and the tops are 8
// to 10.
constexpr uint16_t kStoneTopOffset = 7, kStoneCornerOffset = 3;
constexpr int32_t kStoneTopLift = 160;
constexpr uint16_t kStoneAlone = 7, kWoodenCorner = 17;
// For the wooden pieces 4 to 6 this gives 11 to 13 along x and 14 to 16 along y, just below the
// corner picture 17.
constexpr uint16_t kWoodenAlongX = 7, kWoodenAlongY = 10;

// A run of damaged pieces: pieces first..last of an object in the state are drawn `step`
// further on.
struct DamageRun {
  uint16_t kindCode;
  uint8_t state;
  uint16_t first, last;
  uint16_t step;
};
// State 4 often has two runs that end at the same pictures, one from the whole pieces and one from
// those of state 3. For 45023, piece 357 becomes 357 + 6 = 363, and piece 360, its picture in
// state 3, becomes 360 + 3 = 363.
constexpr DamageRun kDamageRuns[] = {
    {45023, 3, 356, 358, 3}, {45023, 4, 356, 358, 6},  {45023, 4, 359, 361, 3},
    {45024, 3, 365, 367, 3}, {45024, 4, 365, 367, 6},  {45024, 4, 368, 370, 3},
    {45025, 3, 305, 311, 7}, {45025, 4, 305, 311, 14}, {45025, 4, 312, 318, 7},
    {45026, 3, 326, 330, 5}, {45026, 4, 326, 330, 10}, {45026, 4, 331, 335, 5},
    {45027, 3, 341, 345, 5}, {45027, 4, 341, 345, 10}, {45027, 4, 346, 350, 5},
    {45028, 3, 18, 20, 3},   {45028, 3, 33, 35, 3},    {45028, 4, 18, 20, 6},
    {45028, 4, 33, 35, 6},   {45028, 4, 21, 23, 3},    {45028, 4, 36, 38, 3},
    {45029, 3, 27, 29, 3},   {45029, 3, 42, 44, 3},
};
// The arrow tower's broken top stands beside its base: these pieces take another picture
// moved right (and lower).
struct DamageException {
  uint8_t state;
  uint16_t piece, drawn;
  int16_t dx, dy;
};
// The drawn numbers equal what the runs of 45025 would give, such as 309 + 7 = 316; what these
// rows add is the shift.
constexpr DamageException kArrowTowerExceptions[] = {
    {3, 309, 316, 48, 0}, {4, 309, 323, 48, 16}, {4, 310, 324, 48, 0}, {4, 316, 323, 48, 0}};
constexpr uint16_t kArrowTowerCode = 45025;

struct BeastLabelRow {
  uint16_t model;
  const char* name;
  std::array<std::array<int16_t, 2>, 6> offsets;  // default, levels 1 to 5
};
constexpr BeastLabelRow kBeastLabels[] = {
    {93, "玄武", {{{-47, -121}, {-60, -160}, {-47, -180}, {-47, -200}, {-47, -220}, {-47, -360}}}},
    {94, "朱雀", {{{-48, -241}, {-47, -286}, {-47, -341}, {-70, -331}, {-47, -331}, {-47, -331}}}},
    {95, "白虎", {{{-9, -177}, {-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}}}},
    {161, "战狼", {{{-9, -177}, {-70, -250}, {-70, -250}, {-60, -260}, {-60, -290}, {-60, -290}}}},
    {96, "青龙", {{{-42, -244}, {-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}}}},
    {160, "圣鼎", {{{-42, -244}, {-77, -281}, {-67, -301}, {-67, -321}, {-87, -340}, {-87, -341}}}},
    {97, "麒麟", {{{-37, -192}, {-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}}}},
    {162,
     "灵蛇",
     {{{-37, -192}, {-65, -241}, {-85, -261}, {-65, -261}, {-65, -281}, {-115, -281}}}},
};
constexpr uint16_t kSmallLabelColour = 0xFFE0;
// Indexed by status - 1, so its size is also the highest status that has a label.
constexpr std::array<uint16_t, 3> kLargeLabelColours = {0xF800, 0xFFFF, 0x001F};

// The beasts the sprite pieces 1001 to 1008 stand for, and the beasts of the records 1 to 8 the
// stage controller keeps (by zone: 9601 to 9605, then the fortress maps 9611 to 9613).
constexpr std::array<uint16_t, 8> kBeastModelsBySprite = {93, 96, 94, 95, 97, 160, 161, 162};
// The position plus one is the record number, so reordering this list changes which record a beast
// reads.
constexpr std::array<uint16_t, 8> kBeastModelsByRecord = {93, 94, 95, 97, 96, 160, 161, 162};
constexpr uint16_t kBeastSpriteFirst = 1001;

}  // namespace

ZonePieceShift ZonePieceShiftOf(uint16_t piece) {
  for (const ZoneShiftRun& s : kZonePieceShifts)
    if (piece >= s.first && piece <= s.last) return {s.dx, s.dy};
  return {};
}

bool IsHoverPiece(uint16_t piece) {
  // The ranges include both ends; a piece outside them counts as a hover piece.
  return !((piece >= 18 && piece <= 32) || (piece >= 305 && piece <= 373) ||
           (piece >= 920 && piece <= 956));
}

std::vector<WallStroke> StoneWallStrokes(uint16_t piece, uint8_t neighbours) {
  const WallStroke top{uint16_t(piece + kStoneTopOffset), kStoneTopLift};
  // Only the two lower bits count. Piece 2 with neighbours 1 gives picture 5 on the ground and 9
  // lifted by 160; with 2 it gives 2 and 9, with 3 only 9. Without neighbours it is 7, whatever
  // the piece.
  switch (neighbours & 3) {
    case 1:
      return {{uint16_t(piece + kStoneCornerOffset), 0}, top};
    case 2:
      return {{piece, 0}, top};
    case 3:
      return {top};
    default:
      return {{kStoneAlone, 0}};
  }
}

WallStroke WoodenWallStroke(uint16_t piece, uint8_t neighbours) {
  // 5 is 4 + 1, a neighbour on both sides along x, and 10 is 8 + 2, both along y. The match is
  // exact, so a wall's end with a single neighbour takes the corner picture.
  if (neighbours == 5) return {uint16_t(piece + kWoodenAlongX), 0};
  if (neighbours == 10) return {uint16_t(piece + kWoodenAlongY), 0};
  return {kWoodenCorner, 0};
}

DamagedPiece DamagedPieceOf(uint16_t kindCode, uint8_t state, uint16_t piece) {
  // Tested before the runs, because these pieces lie inside them too and would otherwise lose
  // their shift.
  if (kindCode == kArrowTowerCode) {
    for (const DamageException& e : kArrowTowerExceptions)
      if (e.state == state && e.piece == piece) return {true, e.drawn, e.dx, e.dy};
  }
  for (const DamageRun& r : kDamageRuns) {
    if (r.kindCode == kindCode && r.state == state && piece >= r.first && piece <= r.last)
      return {true, uint16_t(piece + r.step), 0, 0};
  }
  // No match means the piece is left out. An undamaged state ends here as well, so callers should
  // ask only for state 3 or 4.
  return {};
}

BeastLabel BeastLabelOf(uint16_t model, uint8_t status, uint8_t level) {
  for (const BeastLabelRow& row : kBeastLabels) {
    if (row.model != model) continue;
    // Keeps the colour index below in range.
    if (status > kLargeLabelColours.size()) return {};
    // Status 0 uses the default offset whatever the level, and so does a level outside 1 to 5.
    const size_t column = status != 0 && level >= 1 && level <= 5 ? level : 0;
    const auto [dx, dy] = row.offsets[column];
    if (status == 0) return {true, row.name, dx, dy, false, kSmallLabelColour};
    return {true, row.name, dx, dy, true, kLargeLabelColours[size_t(status - 1)]};
  }
  return {};
}

int32_t BeastRecordOfSprite(uint16_t piece) {
  if (piece < kBeastSpriteFirst || piece >= kBeastSpriteFirst + kBeastModelsBySprite.size())
    return 0;
  // Sprite 1002 stands for model 96, which is record 5 and not 2.
  return BeastRecordOfModel(kBeastModelsBySprite[size_t(piece - kBeastSpriteFirst)]);
}

int32_t BeastRecordOfModel(uint16_t model) {
  for (size_t i = 0; i < kBeastModelsByRecord.size(); ++i)
    if (kBeastModelsByRecord[i] == model) return int32_t(i) + 1;
  return 0;
}
