// The grade of an art's show at a given level and at the own role's level.
#include <gtest/gtest.h>

#include <cstdint>

#include "world/skills/kf_manager.h"
#include "world/skills/tests/skill_data_fixture.h"

namespace {

// Checks show grades against tables of art, level and expected grade. ShowGrade takes the level
// from the caller; OwnShowGrade looks it up in the role's skill slots and for several arts grades
// as if it were ten higher, so 1027 reaches grade 2 at 50 in the first and at 40 in the second. An
// art not learnt stays at grade 1.
class ShowGradesTest : public SkillDataTest {
 protected:
  NQV_KFManager& manager = SkillData();
};

TEST_F(ShowGradesTest, AGivenLevelGradesByTheArtsRule) {
  struct Case {
    int32_t art, level, grade;
  };
  // Art 1022 climbs one grade per ten levels, between 1 and 18: 175 / 10 gives 17, and 300 stops
  // at 18.
  const Case cases[] = {
      {1027, 49, 1},     {1027, 50, 2},   {1027, 79, 2},     {1027, 80, 3},   {1027, 999, 3},
      {3989, 80, 3},     {5400, 50, 2},   {1113, 80, 1},  // 1113 lies between two ranges
      {1022, 0, 1},      {1022, 19, 1},   {1022, 20, 2},     {1022, 175, 17}, {1022, 300, 18},
      {102205, 175, 17},  // a move grades as its art
      {1206, 29, 1},     {1206, 30, 2},   {1206, 50, 3},     {1206, 70, 4},   {1206, 90, 5},
      {3898, 500, 5},    {1050, 49, 1},   {1050, 50, 2},     {1335, 50, 2},   {2618, 59, 1},
      {2618, 60, 2},     {1511, 200, 8},  {3703, 79, 7},     {2308, 200, 7},  {2709, 99, 5},
      {2709, 100, 6},    {2709, 40, 2},   {4071, 0, 1},      {4071, 100, 1},  {4071, 101, 2},
      {1001, 500, 1},    {12345, 500, 1}, {1234501, 500, 1}, {1027, -5, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(manager.ShowGrade(c.art, c.level), c.grade) << c.art << " at " << c.level;
  }
}

TEST_F(ShowGradesTest, TheOwnRoleReachesEachGradeTenLevelsEarlier) {
  struct Case {
    int32_t art;
    uint16_t level;  // 0: not learnt
    int32_t grade;
  };
  // The lead of ten levels has exceptions: 4071 still needs 101 for grade 2, and 1335 stays at 1
  // even at 90.
  const Case cases[] = {
      {1027, 39, 1},  {1027, 40, 2}, {1027, 70, 3},   {1022, 0, 1},
      {1022, 9, 1},   {1022, 10, 2}, {1022, 300, 18}, {2618, 49, 1},
      {2618, 50, 2},  {1335, 90, 1}, {1206, 20, 2},   {4071, 100, 1},
      {4071, 101, 2}, {2709, 90, 6}, {1001, 300, 1},  {12345, 300, 1},
  };
  for (const Case& c : cases) {
    role->skills = {};
    if (c.level > 0) Learn(7, uint16_t(c.art), c.level);
    EXPECT_EQ(manager.OwnShowGrade(c.art), c.grade) << c.art << " at " << c.level;
  }
  Learn(0, 1027, 80);
  EXPECT_EQ(manager.OwnShowGrade(102701), 1) << "a move's id is no slot's id";
}

}  // namespace
