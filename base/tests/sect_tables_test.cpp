/*
 * Checks the lookups from a sect code to its name, skill and picture, where an unknown code gives
 * an empty name or 0 instead of an error.
 */
#include "base/sect_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(SectTablesTest, NamesCoverTheSectCodesOnly) {
  struct Case {
    int32_t code;
    // The empty rows 9, 38, 51 and 56 lie directly beside named codes, so a shifted range bound
    // shows here.
    std::string_view name;
  } const cases[] = {
      {10, "少林派"},  {28, "白驼山庄"}, {37, "神龙教"}, {52, "天地会"}, {55, "江湖武学"},
      {9, ""},         {38, ""},         {51, ""},       {56, ""},       {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SectName(c.code), c.name) << c.code;
}

TEST(SectTablesTest, SignatureSkills) {
  struct Case {
    int32_t code, skill;
  } const cases[] = {
      {10, 10002}, {11, 11001}, {12, 12002}, {13, 13001}, {23, 23005}, {24, 24001},
      {25, 25002}, {37, 37001}, {52, 52001}, {55, 55001}, {38, 0},     {0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SectSkill(c.code), c.skill) << c.code;
}

TEST(SectTablesTest, BadgesByVariant) {
  struct Case {
    int32_t code, variant, picture;
  } const cases[] = {
      {10, 0, 42211}, {11, 0, 42212}, {36, 0, 42221}, {13, 0, 42224}, {55, 0, 42224},
      {10, 1, 42223}, {11, 1, 42224}, {36, 1, 42233}, {28, 1, 42224}, {38, 0, 0},
      {10, 2, 0},     {10, -1, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SectPicture(c.code, c.variant), c.picture) << c.code << " variant " << c.variant;
}

}  // namespace
