// The character sheet's pages 5 to 10 and its status lines, read from the labels the page
// shows at their places.
#include "windows/skills/sheet_skill_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/tests/kit_fixture.h"
#include "ui/wb_label.h"
#include "windows/chat/colours.h"
#include "windows/skills/sheet_status_list.h"
#include "world/men/followers/pet.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

// Row 0 carries a page's heading and row 1 is the first line of data, at y 136 + 17 = 153. The
// status heading at y 255 and the first status line at y 272 fall on the same raster, as rows 7
// and 8.
constexpr int32_t kRowTop = 136, kRowStep = 17;
// 2009-03-07 08:05 as days since 1899-12-30.
constexpr double kMarch7At0805 = 39879 + (8 * 60 + 5) / 1440.0;

// The tests change the role, call Refresh and then read the labels that the pages placed on the
// sheet. A label is known by its position alone, so moving a column or row in the window means
// changing the coordinates here too.
class SheetSkillPagesTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    role = &wb_Role1.Create();
    sheet = std::make_unique<Twb_Form>();
    pages.Create(*sheet);
  }
  void TearDown() override {
    sheet.reset();
    ManManager.Free();
    wb_Role1.Free();
    KitTest::TearDown();
  }
  // The shown label at (x, y) of the page; nullptr when none.
  Twb_FixedLabel* LabelAt(int32_t page, int32_t x, int32_t y) {
    // Turning the page comes first because hidden labels are skipped and pages reuse the same
    // places: (217, 153) belongs to pages 6, 7 and 8. The sheet stays on this page after the call.
    pages.ShowPage(page);
    for (int32_t i = 0; i < sheet->Children.Count(); ++i) {
      auto* label = dynamic_cast<Twb_FixedLabel*>(sheet->Children.Get(i));
      if (label && label->Visible && label->Left == x && label->Top == y) return label;
    }
    return nullptr;
  }
  std::string TextAt(int32_t page, int32_t x, int32_t y) {
    Twb_FixedLabel* label = LabelAt(page, x, y);
    return label ? label->Caption : "<none>";
  }
  static int32_t RowY(int32_t r) { return kRowTop + kRowStep * r; }
  std::vector<std::string> StatusLines() {
    std::vector<std::string> lines;
    // The four lines stand at y 272, 289, 306 and 323 of page 9.
    for (int32_t s = 0; s < 4; ++s) lines.push_back(TextAt(9, 217, 272 + kRowStep * s));
    return lines;
  }

  Twb_Role* role = nullptr;
  std::unique_ptr<Twb_Form> sheet;
  SheetSkillPages pages;
};

TEST_F(SheetSkillPagesTest, AnAdvancedRecordShowsGradeNameLevelAndShareOfItsLevel) {
  struct Case {
    PracticeRecord record;
    const char *caption, *level, *share;
  };
  // A record is grade, life skill, level and experience. The shares fit a need of 10 * (level +
  // 4)^2: 1000 at level 6, 250 at level 1 and 160 at level 0. They are cut, not rounded, so 249 of
  // 250 gives 99 % and 7 of 160 gives 4 %. With level and experience both 0 the name stands alone,
  // while any experience at level 0 brings out the "0".
  const Case cases[] = {
      {{2, 7, 6, 500}, "(月)打铁", "6", "50 %"},
      {{0, 3, 1, 250}, "织布", "1", "100 %"},
      {{3, 11, 1, 249}, "(星)厨师", "1", "99 %"},
      {{1, 1, 0, 0}, "(日)伐木", "", ""},
      {{1, 1, 0, 7}, "(日)伐木", "0", "4 %"},
      // Beyond 32 bits in the multiplication.
      {{1, 2, 0, 2000000000}, "(日)工匠", "0", "1250000000 %"},
      // No such grade or life skill: the row is empty.
      {{4, 2, 5, 100}, "", "", ""},
      {{1, 12, 5, 100}, "", "", ""},
  };
  // All cases go through slot 0 and row 1, so the first record without a name also has to clear
  // the text of the case before it. Such a record still counts as used: advancedMode stays 1.
  for (const Case& c : cases) {
    role->practiceRecords[0] = c.record;
    EXPECT_EQ(pages.Refresh().advancedMode, 1);
    EXPECT_EQ(TextAt(6, 217, RowY(1)), c.caption) << c.record.number;
    EXPECT_EQ(TextAt(6, 323, RowY(1)), c.level) << c.record.number;
    EXPECT_EQ(TextAt(6, 332, RowY(1)), c.share) << c.record.number;
  }
}

TEST_F(SheetSkillPagesTest, TwelveUsedAdvancedRecordsReachTheSecondAdvancedPage) {
  // Eleven records fit on page 6. The twelfth, slot 11, opens page 7 and takes its row 1, where
  // the share stands at x 335 instead of 332.
  for (size_t r = 0; r < 11; ++r) role->practiceRecords[r] = {1, uint8_t(r + 1), 1, 0};
  EXPECT_EQ(pages.Refresh().advancedMode, 1);
  role->practiceRecords[11] = {2, 7, 6, 500};
  EXPECT_EQ(pages.Refresh().advancedMode, 2);
  EXPECT_EQ(TextAt(7, 217, RowY(1)), "(月)打铁");
  EXPECT_EQ(TextAt(7, 335, RowY(1)), "50 %");
  EXPECT_EQ(TextAt(7, 217, RowY(2)), "");
  EXPECT_EQ(TextAt(7, 217, RowY(6)), "");
  // With no record in use the mode falls back to 0, so a refresh can also take the advanced pages
  // away again.
  role->practiceRecords = {};
  EXPECT_EQ(pages.Refresh().advancedMode, 0);
}

TEST_F(SheetSkillPagesTest, StatusesListInOrderWithThePoisonAmountsLast) {
  role->conditions[14] = 3;
  role->conditions[13] = 5;
  role->conditions[5] = 2;
  role->conditions[3] = 1;
  pages.Refresh();
  // The order is conditions 3, 5, 14, 13, so the last two are not in index order. Their values
  // appear in the text (3 and 5), while those of conditions 3 and 5 do not.
  EXPECT_EQ(StatusLines(),
            (std::vector<std::string>{"麻痹", "中毒", "中了物品毒 3 单", "中毒程度 5"}));
  role->conditions = {};
  pages.Refresh();
  // An empty list still writes "无" on the first line, and the other three lose their former text.
  EXPECT_EQ(StatusLines(), (std::vector<std::string>{"无", "", "", ""}));
}

TEST_F(SheetSkillPagesTest, ResistancesAndPregnancyFollowTheConditions) {
  role->conditions[27] = 1;
  role->family.antiPoisonText = "抗一般毒";
  role->family.antiItemPoisonText = "抗3等级物品毒";
  role->pregnantSince = kMarch7At0805;
  role->pregnancyAllowedAt = 39880.5;
  // Entries from 101 up are not condition numbers: 101 and 102 stand for the two resistance texts,
  // 103 for the pregnancy, 104 for its start and 105 for the time it is allowed again. Day 39880.5
  // is noon of the day after March 7.
  EXPECT_EQ(BuildStatusList(*role), (std::vector<int32_t>{27, 101, 102, 103, 104, 105}));
  std::vector<std::string> texts;
  for (int32_t entry : BuildStatusList(*role)) texts.push_back(StatusEntryText(*role, entry));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"寒毒", "抗一般毒", "抗3等级物品毒", "怀孕中",
                                      "(2009/3/7,08:05,开始怀孕)", "(可怀孕时间:2009/3/8,12:00)"}));
  // Only four lines: the rest is not shown.
  pages.Refresh();
  EXPECT_EQ(StatusLines(),
            (std::vector<std::string>{"寒毒", "抗一般毒", "抗3等级物品毒", "怀孕中"}));
}

TEST_F(SheetSkillPagesTest, ATimeOutsideTheCalendarShowsNothing) {
  // Month and day have no leading zero, hour and minute do.
  EXPECT_EQ(SheetDateTime(kMarch7At0805), "2009/3/7,08:05");
  // Converting a double this large to an integer is undefined in C++, so the range has to be
  // settled before any such conversion. The next value would fit 32 bits but lies millions of
  // years in the past.
  EXPECT_EQ(SheetDateTime(1e300), "");
  EXPECT_EQ(SheetDateTime(-1e9), "");
}

TEST_F(SheetSkillPagesTest, OnlyThirdRankSkillsWithALevelFillTheirRow) {
  EXPECT_FALSE(pages.Refresh().thirdRank);
  // Skill index s fills row s + 1, so index 6 with level 4 and experience 900 belongs on row 7.
  role->thirdRankSkills[6] = {4, 900};
  EXPECT_TRUE(pages.Refresh().thirdRank);
  for (int32_t r = 1; r <= 12; ++r) {
    EXPECT_EQ(TextAt(10, 234, RowY(r)), r == 7 ? "打铁" : "") << r;
    EXPECT_EQ(TextAt(10, 297, RowY(r)), r == 7 ? "4" : "") << r;
    EXPECT_EQ(TextAt(10, 332, RowY(r)), r == 7 ? "900" : "") << r;
  }
  // A skill that lost its level leaves no numbers behind.
  role->thirdRankSkills[6] = {};
  // Skill 0 gets a level so that the page still has a row to show while row 7 must be emptied.
  role->thirdRankSkills[0] = {1, 5};
  pages.Refresh();
  EXPECT_EQ(TextAt(10, 297, RowY(7)), "");
  EXPECT_EQ(TextAt(10, 234, RowY(1)), "伐木");
}

TEST_F(SheetSkillPagesTest, LifeAndBasicSkillsWithReadingAndTrading) {
  role->lifeSkills[10] = {9, 1234};
  role->basicSkills[0] = {12, 345};
  // Page 8 begins with basic skill 0 and page 9 continues with 11 on its row 1, which puts skill
  // 14 on row 4. Reading and trading follow on rows 5 and 6.
  role->basicSkills[14] = {3, 30};
  role->literacy = 7;
  role->literacyExp = 70;
  role->trading = 8;
  role->tradingExp = 80;
  pages.Refresh();
  EXPECT_EQ(TextAt(5, 233, RowY(11)), "厨师");
  EXPECT_EQ(TextAt(5, 293, RowY(11)), "9");
  EXPECT_EQ(TextAt(5, 335, RowY(11)), "1234");
  EXPECT_EQ(TextAt(8, 217, RowY(1)), "基本刀法");
  EXPECT_EQ(TextAt(8, 335, RowY(1)), "345");
  EXPECT_EQ(TextAt(9, 217, RowY(4)), "基本暗器");
  EXPECT_EQ(TextAt(9, 293, RowY(4)), "3");
  EXPECT_EQ(TextAt(9, 217, RowY(5)), "读书识字");
  EXPECT_EQ(TextAt(9, 335, RowY(5)), "70");
  EXPECT_EQ(TextAt(9, 217, RowY(6)), "交易之道");
  EXPECT_EQ(TextAt(9, 293, RowY(6)), "8");
}

TEST_F(SheetSkillPagesTest, TheLightBodyPetAddsThreeInYellow) {
  role->basicSkills[7] = {20, 0};
  // The own man has to exist before GetOwnMan is dereferenced below. He has no pet yet, so the
  // plain level is expected first.
  ManManager.Create(5).AddOwnMan();
  pages.Refresh();
  EXPECT_EQ(TextAt(8, 293, RowY(8)), "20");
  EXPECT_EQ(LabelAt(8, 293, RowY(8))->FontColor, colour::kWhite);
  Twb_Man& own = *GetOwnMan();
  own.pet = std::make_unique<Tvwo_Pet>(own);
  own.pet->kind = 52008;
  pages.Refresh();
  EXPECT_EQ(TextAt(8, 293, RowY(8)), "20+3");
  EXPECT_EQ(LabelAt(8, 293, RowY(8))->FontColor, colour::kYellow);
  // Another kind of pet takes the bonus away again. The text is built from the stored level, which
  // stays 20, and not from the text shown before.
  own.pet->kind = 52007;
  pages.Refresh();
  EXPECT_EQ(TextAt(8, 293, RowY(8)), "20");
}

TEST_F(SheetSkillPagesTest, APageShowsItsOwnGroupOnly) {
  // Page 4 has no labels in this group, so turning to it hides them all.
  pages.ShowPage(4);
  int32_t shown = 0;
  for (int32_t i = 0; i < sheet->Children.Count(); ++i) shown += sheet->Children.Get(i)->Visible;
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(TextAt(9, 217, 255), "-----------状态-----------");
  // Page 5 has a row at y 255 as well, but its names start at x 233, so a label found here would
  // be one left over from page 9.
  EXPECT_EQ(TextAt(5, 217, 255), "<none>");
  EXPECT_EQ(TextAt(5, 217, RowY(0)), "一般技能");
  EXPECT_EQ(TextAt(10, 217, RowY(0)), "三阶技能");
}

TEST(StatusLineTest, TheMerchantLineJoinsAndCutsWithoutSplittingACharacter) {
  struct Case {
    std::vector<std::string> texts;
    const char* line;
  };
  // The lengths count two bytes for a Chinese character. The two long names with their blanks take
  // 10 + 1 + 10 + 1 = 22 bytes, so three more characters end exactly at 28. After "a走火" 27 are
  // used and the next character would need bytes 28 and 29, so it is dropped whole.
  const Case cases[] = {
      {{}, ""},
      {{"醉", "内伤"}, "醉 内伤"},
      {{"中了物品毒 3 单", "中毒程度 5"}, "中了物品毒 3 单 中毒程度 5"},
      // Exactly 28 bytes, then a character that would straddle the 28th byte.
      {{"豹胎易筋丸", "七心海棠毒", "走火入魔"}, "豹胎易筋丸 七心海棠毒 走火入"},
      {{"豹胎易筋丸", "七心海棠毒", "a走火入魔"}, "豹胎易筋丸 七心海棠毒 a走火"},
      // A cut right after a blank leaves no blank.
      {{"豹胎易筋丸", "七心海棠毒", "醉醉", "走火"}, "豹胎易筋丸 七心海棠毒 醉醉"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinStatusTexts(c.texts, 28), c.line) << c.line;
}

}  // namespace
