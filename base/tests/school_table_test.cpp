#include "base/school_table.h"

#include <gtest/gtest.h>

#include "base/text_tables.h"

namespace {

TEST(SchoolIndexOfTest, FindsThePositionOfACode) {
  struct Case {
    int32_t code, position;
  };
  const Case cases[] = {
      {25, 1}, {36, 2}, {13, 16}, {101, 17},
      {0, 0},  {16, 0}, {100, 0}, {256 + 25, 0},  // no truncation to a byte
      {-1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(SchoolIndexOf(c.code), c.position) << c.code;
}

TEST(SchoolNameOfTest, NamesTheSchoolOrNothing) {
  EXPECT_EQ(SchoolNameOf(101), "\xBD\xAD\xBA\xFE\xCE\xE4\xD1\xA7");  // 江湖武学
  EXPECT_EQ(SchoolNameOf(25), "古墓派");
  EXPECT_EQ(SchoolNameOf(16), "");
  EXPECT_EQ(SchoolNameOf(0), "");
}

// Both tables name the schools of codes below 100; a typo in either shows here.
TEST(SchoolTableTest, AgreesWithTheNamesByCode) {
  for (const SchoolEntry& school : SchoolTable) {
    if (school.code >= 100) continue;
    EXPECT_EQ(SchoolNamesByCode[school.code], school.name) << int(school.code);
  }
}

}  // namespace
