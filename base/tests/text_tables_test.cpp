#include "base/text_tables.h"

#include <gtest/gtest.h>

#include "base/errors.h"

namespace {

// Expected texts are written as GBK bytes: a literal in this file would be compiled the same
// way as the table and prove nothing about the encoding.
TEST(TextTablesTest, EntriesAreGbkAtTheirIndices) {
  struct Case {
    std::string_view actual;
    const char* gbk;
  };
  const Case cases[] = {
      {SchoolNamesByCode[10], "\xC9\xD9\xC1\xD6\xC5\xC9"},          // 少林派
      {SchoolNamesByCode[40], "\xCE\xE5\xB6\xBE\xBD\xCC"},          // 五毒教
      {SchoolNamesByCode[41], "\xBD\xAD\xBA\xFE\xCE\xE4\xD1\xA7"},  // 江湖武学
      {HourNames[0], "\xD7\xD3"},                                   // 子
      {HourNames[11], "\xBA\xA5"},                                  // 亥
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.gbk);
}

TEST(TextTablesTest, IndicesFollowTheReadersNumbering) {
  EXPECT_EQ(NumeralNames[1], "一");
  EXPECT_EQ(NumeralNames[10], "十");
  EXPECT_EQ(PunctuationMarks[13], "《");
  EXPECT_EQ(PunctuationMarks[14], "》");
  EXPECT_EQ(PunctuationMarks[22], "≥");
  EXPECT_EQ(LifeSkillNames[1], "伐木");
  EXPECT_EQ(LifeSkillNames[11], "厨师");
  EXPECT_EQ(ChatChannelNames[0], "千里传音");
  EXPECT_EQ(ChatChannelNames[7], "客服中心");
  EXPECT_EQ(RankTitles[0], "新手");
  EXPECT_EQ(RankTitles[9], "宗师");
  EXPECT_EQ(MartialBaseSkillNames[1], "基本刀法");
  EXPECT_EQ(MartialBaseSkillNames[15], "基本暗器");
}

TEST(TextTablesTest, AnIndexOutsideTheRangeIsARangeError) {
  EXPECT_THROW(SchoolNamesByCode[9], RangeError);
  EXPECT_THROW(SchoolNamesByCode[42], RangeError);
  EXPECT_THROW(HourNames[-1], RangeError);
  EXPECT_THROW(NumeralNames[0], RangeError);
}

}  // namespace
