/*
 * Holds the constant data for drawing the world map and hands it out as read-only spans.
 * WorldMapPagePictures looks a page up in a table and returns indexes, which are positions in the
 * span from WorldMapPictures. Spots and place names come whole, with no selection by page. The
 * spans point into static tables, so they stay valid for the whole run and nobody has to free
 * them.
 */
#include "windows/chat/maps/world_map_places.h"

#include <array>

#include "windows/chat/colours.h"

namespace {

// Positions can be negative: Map031 lies at 0, 0 and other pictures extend the world to its left
// and above it. The order is tied to the enum below.
constexpr WorldMapPicture kWorldPictures[] = {
    {"Map027", -400, 0},   {"Map031", 0, 0},      {"Map030", 800, 0},
    {"Map024", 1600, 0},   {"Map025", 0, -300},   {"Map028", 0, 600},
    {"Map026", 800, -300}, {"Map029", 800, -600}, {"Map032", 800, 600}};
// A value is the index of its picture in kWorldPictures, so both lists must keep the same order:
// kMap030 is 2 and kWorldPictures[2] is "Map030". A picture inserted in one of them alone makes
// pages name the wrong pictures.
enum : uint8_t { kMap027, kMap031, kMap030, kMap024, kMap025, kMap028, kMap026, kMap029, kMap032 };

constexpr int32_t kAnyRow = 99;

struct PagePictures {
  int32_t col, row;
  std::array<uint8_t, 3> pictures;
  // Needed because unused places in the array are filled with 0, which is also the index of
  // Map027. Page {0, 0} has one picture; without the count it would name Map027 twice as well.
  uint8_t count;
};

// The first row that matches the page names its pictures.
constexpr PagePictures kPagePictures[] = {{-1, kAnyRow, {kMap027, kMap031}, 2},
                                          {0, -1, {kMap025, kMap031}, 2},
                                          {0, 0, {kMap031}, 1},
                                          {0, 1, {kMap031, kMap028}, 2},
                                          {1, kAnyRow, {kMap031, kMap030}, 2},
                                          {2, -2, {kMap029, kMap026}, 2},
                                          {2, -1, {kMap026}, 1},
                                          {2, 0, {kMap030}, 1},
                                          {2, 1, {kMap030, kMap032}, 2},
                                          {3, 0, {kMap030, kMap024}, 2},
                                          {3, 1, {kMap030, kMap032, kMap024}, 3}};

// Three of the names below stand 5 right of and 20 below their spot, such as 贪狼城 at 1038, 251 for
// the spot at 1033, 231. 破军城 stands 25 right of the first spot at the same height. A spot that
// moves needs its name moved too.
constexpr WorldMapPicture kSpots[] = {
    {"Map018", 438, 240}, {"Map018", 1033, 231}, {"Map018", 557, 342}, {"Map018", 1097, 449}};

// These share the coordinates of the pictures: 回族市集 at x -365 lies 35 right of the x of Map027,
// which is -400. Values must fit int16_t, or the braces fail to compile.
constexpr WorldMapPlaceName kPlaceNames[] = {
    {34, 27, colour::kWhite, "高昌"},         {16, 129, colour::kWhite, "张家小屋"},
    {8, 254, colour::kWhite, "光明顶"},       {82, 282, colour::kWhite, "昆仑山"},
    {153, 270, colour::kWhite, "天鹰教"},     {80, 177, colour::kWhite, "星宿海"},
    {206, 91, colour::kWhite, "西夏"},        {229, 24, colour::kWhite, "灵鹫宫"},
    {338, 122, colour::kWhite, "摩天崖"},     {509, 133, colour::kWhite, "蝴蝶谷"},
    {691, 429, colour::kWhite, "绿柳庄"},     {650, 340, colour::kWhite, "青城"},
    {525, 465, colour::kWhite, "雪山"},       {611, 754, colour::kWhite, "大理"},
    {795, 565, colour::kWhite, "崆峒"},       {835, 435, colour::kWhite, "峨嵋"},
    {890, 185, colour::kWhite, "恒山"},       {1060, 60, colour::kWhite, "雁门关"},
    {1501, 201, colour::kWhite, "少林寺"},    {1322, 264, colour::kWhite, "武当"},
    {1137, 205, colour::kWhite, "华山"},      {970, 355, colour::kWhite, "终南山"},
    {1160, 500, colour::kWhite, "衡山"},      {452, 404, colour::kWhite, "血刀门"},
    {1542, 57, colour::kWhite, "京城"},       {1304, 19, colour::kWhite, "丐帮"},
    {463, 240, colour::kWhite, "破军城"},     {1038, 251, colour::kWhite, "贪狼城"},
    {562, 362, colour::kWhite, "天魁城"},     {1102, 469, colour::kWhite, "艮山城"},
    {1535, 246, colour::kWhite, "巽风城"},    {1378, 451, colour::kWhite, "燕子坞"},
    {1545, 419, colour::kWhite, "药王庄"},    {1372, 517, colour::kWhite, "宾缠"},
    {1463, 780, colour::kWhite, "扬州城"},    {618, 86, colour::kWhite, "百花村"},
    {977, 76, colour::kWhite, "雁阳村"},      {731, 454, colour::kWhite, "绿柳村"},
    {1033, 411, colour::kWhite, "剑芫村"},    {1370, 215, colour::kWhite, "怀湘村"},
    {296, 255, colour::kWhite, "天禄村"},     {1472, 532, colour::kWhite, "梅村"},
    {1237, 701, colour::kWhite, "欣合村"},    {600, 734, colour::kWhite, "大理镇"},
    {1531, 122, colour::kWhite, "京城小镇"},  {103, 60, colour::kWhite, "西夏镇"},
    {1505, 708, colour::kWhite, "扬州小镇"},  {1545, 333, colour::kWhite, "沁扬村"},
    {1623, 767, colour::kWhite, "码头"},      {410, 866, colour::kWhite, "黑木崖"},
    {748, 800, colour::kWhite, "五毒教"},     {752, 850, colour::kWhite, "毒龙洞"},
    {1556, 174, colour::kWhite, "嵩山"},      {1448, 393, colour::kWhite, "泰山"},
    {424, -300, colour::kWhite, "辽国"},      {866, 90, colour::kWhite, "林家宅院"},
    {631, -35, colour::kWhite, "青郎村"},     {1380, -190, colour::kBlue, "莞香镇"},
    {1400, -532, colour::kBlue, "外国市集"},  {1221, -451, colour::kBlue, "洋人行馆"},
    {-365, 42, colour::kWhite, "回族市集"},   {570, 854, colour::kWhite, "苗族市集"},
    {500, 552, colour::kYellow, "大理洞"},    {948, 42, colour::kYellow, "马洞"},
    {305, 278, colour::kYellow, "天禄洞"},    {1308, 91, colour::kYellow, "丐帮洞"},
    {1506, -37, colour::kYellow, "大兴安岭"}, {1343, 729, colour::kYellow, "扬州洞"},
    {1306, 496, colour::kYellow, "梅庄洞"},   {939, 466, colour::kYellow, "逍遥洞"},
    {506, 253, colour::kYellow, "血刀洞"},    {498, 760, colour::kYellow, "云南洞"},
    {-218, 38, colour::kYellow, "新疆洞"},    {1497, -494, colour::kOrange, "西伯利亚洞"},
    {-330, 55, colour::kYellow, "远古遗址"},  {1423, 802, colour::kWhite, "娱乐市集"}};
// Stops the build when a row is added or lost without the count being changed as well.
static_assert(std::size(kPlaceNames) == 76);

}  // namespace

std::span<const WorldMapPicture> WorldMapPictures() {
  return kWorldPictures;
}

std::span<const uint8_t> WorldMapPagePictures(int32_t col, int32_t row) {
  // The loop variable must stay a reference: the returned span points into the row's own array and
  // would dangle if the row were a copy.
  for (const PagePictures& page : kPagePictures) {
    // Column 1 matches in whatever row, through kAnyRow, while column 2 needs its exact row: {2,
    // 1} gives 2 and 8, that is Map030 and then Map032.
    if (page.col == col && (page.row == kAnyRow || page.row == row))
      return {page.pictures.data(), page.count};
  }
  // Reached by pages such as {3, -1} and {0, -2}; a loop over the empty span runs zero times.
  return {};
}

std::span<const WorldMapPicture> WorldMapSpots() {
  return kSpots;
}
std::span<const WorldMapPlaceName> WorldMapPlaceNames() {
  return kPlaceNames;
}
