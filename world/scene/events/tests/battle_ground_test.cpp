/*
 * Checks the code BattleGroundCode gives for a battle place. Each case changes a uniform grass map
 * with NormalMapWriter, and CodeAtTheMiddle has NormalMap read it and asks for the code at cell
 * (20, 20). The tests cover water and cliffs, then special ground objects, then the ground class
 * with a large enough share. In the expected codes of kind 1, 101xx stands for cliffs, 102xx for
 * water, 1031x for a special object, and a plain 1000x for the ground class alone.
 */
#include "world/scene/events/battle_ground.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "tools/content_writer/map_writer.h"

namespace {

// A 40 x 40 map of grass (class 2) read as the client reads it, changed first by `edit`; the
// battle is fought at the corner of cell (20, 20).
uint16_t CodeAtTheMiddle(const std::function<void(NormalMapWriter&)>& edit, int32_t kind = 1) {
  NormalMapWriter writer(40, 40);
  writer.FillGround(48);
  // The edit runs after the grass fill, so a case may replace single cells or fill the whole map
  // again.
  edit(writer);
  NormalMap map;
  EXPECT_TRUE(map.Read(writer.Unpacked(), "test"));
  return BattleGroundCode(map, 20 * 48, 20 * 48, kind);
}

void Water(NormalMapWriter& m, int32_t c, int32_t r) {
  m.Cell(c, r).ground = 80;
}
void Cliff(NormalMapWriter& m, int32_t c, int32_t r) {
  m.Cell(c, r).cliff = 4;
}

TEST(BattleGroundTest, WaterAndCliffsCountInTheirOwnWindows) {
  struct Case {
    const char* what;
    std::function<void(NormalMapWriter&)> edit;
    uint16_t code;
  };
  // Water counts in columns and rows 17 to 22, and one cell is enough; 16 and 23 are outside.
  // Cliffs reach further: (16, 14) and (24, 26) count, while column 25 and row 27 do not.
  const Case cases[] = {
      {"nothing", [](NormalMapWriter&) {}, 10002},
      {"water at the window's first corner", [](NormalMapWriter& m) { Water(m, 17, 17); }, 10202},
      {"water at its last corner", [](NormalMapWriter& m) { Water(m, 22, 22); }, 10202},
      {"water left of it", [](NormalMapWriter& m) { Water(m, 16, 20); }, 10002},
      {"water right of it", [](NormalMapWriter& m) { Water(m, 23, 20); }, 10002},
      {"water below it", [](NormalMapWriter& m) { Water(m, 20, 23); }, 10002},
      {"a cliff six rows down", [](NormalMapWriter& m) { Cliff(m, 24, 26); }, 10102},
      {"a cliff seven rows down", [](NormalMapWriter& m) { Cliff(m, 20, 27); }, 10002},
      {"a cliff five columns off", [](NormalMapWriter& m) { Cliff(m, 25, 20); }, 10002},
      {"one cliff, one water: the water",
       [](NormalMapWriter& m) {
         Cliff(m, 16, 14);
         Water(m, 20, 20);
       },
       10202},
      {"two cliffs, one water: the cliffs",
       [](NormalMapWriter& m) {
         // Both cliffs have to count for this result: with only one inside the window it would be
         // a tie, which the case before gives to the water.
         Cliff(m, 16, 14);
         Cliff(m, 16, 15);
         Water(m, 20, 20);
       },
       10102},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeAtTheMiddle(c.edit), c.code) << c.what;
}

TEST(BattleGroundTest, SpecialGroundObjectsWithinOneCellDecide) {
  struct Case {
    std::vector<std::pair<int32_t, std::pair<int32_t, int32_t>>> objects;  // number, cell
    uint16_t code;
  };
  const Case cases[] = {
      {{{3290, {21, 21}}}, 10314},
      {{{3290, {19, 19}}}, 10314},
      {{{3290, {22, 20}}}, 10002},
      {{{3290, {20, 18}}}, 10002},
      {{{3001, {20, 20}}, {3305, {20, 21}}}, 10313},  // the first special one
      {{{3001, {20, 20}}}, 10002},
      {{{3250, {20, 20}}, {3270, {20, 20}}}, 10311},
      {{{3285, {20, 20}}}, 10310},
      {{{3333, {20, 20}}}, 10312},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeAtTheMiddle([&](NormalMapWriter& m) {
                // Objects are added in the order listed, which the case with two objects and one
                // special number relies on.
                for (const auto& [number, cell] : c.objects)
                  m.AddObject(0, number, cell.first, cell.second);
              }),
              c.code)
        << c.objects.front().first;
  }
}

TEST(BattleGroundTest, TheGroundClassCoveringMostOfThePlace) {
  const std::pair<uint8_t, uint16_t> cases[] = {{0, 10000},  {4, 10000},  {8, 10000},  {24, 10000},
                                                {12, 10001}, {40, 10002}, {54, 10002}, {60, 10003},
                                                {62, 10003}, {64, 10003}, {30, 10004}, {34, 10004},
                                                {38, 10004}, {20, 10001}, {56, 10001}};
  for (const auto& [ground, code] : cases)
    EXPECT_EQ(CodeAtTheMiddle([g = ground](NormalMapWriter& m) { m.FillGround(g); }), code)
        << int(ground);
  // 73 of the 121 cells (60.3 %) are not enough, 74 are.
  const auto mixed = [](int32_t sand) {
    // Fills the 11 by 11 block from cell (15, 15) to (25, 25) row by row. With 74 cells the last
    // is i = 73, at column 15 + 7 = 22 and row 15 + 6 = 21, a share of 61.2 %.
    return [sand](NormalMapWriter& m) {
      m.FillGround(20);
      for (int32_t i = 0; i < sand; ++i) m.Cell(15 + i % 11, 15 + i / 11).ground = 38;
    };
  };
  EXPECT_EQ(CodeAtTheMiddle(mixed(73)), 10001);
  EXPECT_EQ(CodeAtTheMiddle(mixed(74)), 10004);
  // The same ground under kind 7 moves the code from 10004 to 11004.
  EXPECT_EQ(CodeAtTheMiddle(mixed(74), 7), 11004);
}

}  // namespace
