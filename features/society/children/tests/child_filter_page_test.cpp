// The resource filter pages: kind 7 marks at most ten kept resources of the child and sends them,
// or keeps everything; kind 9 edits the per-role material filter and keeps the flags it does not
// show.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/society/children/tests/child_pages_fixture.h"
#include "features/society/society_answers.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"

namespace {

class ChildFilterPageTest : public ChildPagesTest {
 protected:
  // The entry of an id in its category (0-based), -1 when absent.
  static int32_t EntryOf(const TVorn_ChildMenu& page, int32_t category, uint16_t id) {
    const auto& ids = page.CategoryIds[size_t(category - 1)];
    const auto at = std::find(ids.begin(), ids.end(), id);
    return at == ids.end() ? -1 : int32_t(at - ids.begin());
  }
  static bool Marked(const TVorn_ChildMenu& page, int32_t category, uint16_t id) {
    const int32_t entry = EntryOf(page, category, id);
    return entry >= 0 && page.CategoryMarks[size_t(category - 1)][size_t(entry)] != 0;
  }
  // Presses on a tab text or a row of the page (rows from the scroll bar's first line).
  static void PressTab(TVorn_ChildMenu& page, int32_t x) {
    page.MouseDown(kLeftButton, page.Left + x + 4, page.Top + 48);
  }
  static void PressRow(TVorn_ChildMenu& page, int32_t row) {
    page.MouseDown(kLeftButton, page.Left + 100, page.Top + 140 + 20 * row + 4);
  }
  int32_t MarksOf(const TVorn_ChildMenu& page, int32_t category) {
    const auto& marks = page.CategoryMarks[size_t(category - 1)];
    return int32_t(std::count(marks.begin(), marks.end(), 1));
  }
};

TEST_F(ChildFilterPageTest, TheKeptListOpensMarkedInItsCategories) {
  ChildManager->KeepList[1] = 44001;
  ChildManager->KeepList[4] = 55701;
  TVorn_ChildMenu& page = Open(7);
  EXPECT_EQ(page.MarkCount, 2);
  EXPECT_TRUE(Marked(page, 2, 44001)) << "mining";
  EXPECT_TRUE(Marked(page, 3, 55701)) << "farming";
  EXPECT_EQ(MarksOf(page, 1) + MarksOf(page, 2) + MarksOf(page, 3) + MarksOf(page, 4), 2);
  EXPECT_EQ(page.Page, 1);
  EXPECT_EQ(page.ShownNames.size(), 7u) << "lumbering shows first";
  EXPECT_EQ(MenuHandler->Modal, &page);
}

// The tables of both kinds: kind 7's fishing list is shorter, only kind 9 holds extra entries.
TEST_F(ChildFilterPageTest, EachKindListsItsCategories) {
  const struct {
    uint8_t kind;
    std::vector<size_t> shown, held;
  } cases[] = {
      {7, {7, 11, 32, 18}, {7, 11, 32, 18}},
      {9, {7, 11, 32, 23}, {7 + 31, 11 + 31, 32 + 21, 23 + 7}},
  };
  for (const auto& c : cases) {
    TVorn_ChildMenu& page = Open(c.kind);
    const int32_t tabs[] = {50, c.kind == 9 ? 105 : 95, c.kind == 9 ? 160 : 140,
                            c.kind == 9 ? 215 : 185};
    for (int32_t category = 1; category <= 4; ++category) {
      PressTab(page, tabs[category - 1]);
      EXPECT_EQ(page.Page, category);
      EXPECT_EQ(page.ShownNames.size(), c.shown[size_t(category - 1)]) << int(c.kind);
      EXPECT_EQ(page.CategoryIds[size_t(category - 1)].size(), c.held[size_t(category - 1)]);
    }
    EXPECT_EQ(EntryOf(page, 4, 44057) >= 0, c.kind == 9) << "kind 9 fishes 44057";
    EXPECT_EQ(EntryOf(page, 1, 36041) >= 0, c.kind == 9);
    page.CloseWindow();
  }
}

TEST_F(ChildFilterPageTest, TenMarksGoOutInCategoryOrder) {
  TVorn_ChildMenu& page = Open(7);
  PressTab(page, 140);  // farming: its first three
  for (int32_t row = 0; row < 3; ++row) PressRow(page, row);
  PressTab(page, 50);  // lumbering: its first four
  for (int32_t row = 0; row < 4; ++row) PressRow(page, row);
  PressTab(page, 95);  // mining: its first three
  for (int32_t row = 0; row < 3; ++row) PressRow(page, row);
  EXPECT_EQ(page.MarkCount, 10);
  EXPECT_TRUE(NoticeTexts().empty());
  page.OkButton->OnClick();
  const std::vector<uint16_t> ids = {44151, 44152, 44153, 44154, 44001,
                                     44002, 44003, 44206, 44207, 44208};
  EXPECT_EQ(TakeRequests(), (std::vector<std::string>{Raw({164, 25, 2}),
                                                       Raw({164, 18}) + TenIds(ids)}));
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ChildManager->KeepList[i + 1], ids[i]);
  EXPECT_FALSE(ChildMenu);
  EXPECT_EQ(MenuHandler->Modal, nullptr);
}

TEST_F(ChildFilterPageTest, AnEleventhMarkIsRefusedAndUnmarkingFreesOne) {
  TVorn_ChildMenu& page = Open(7);
  PressTab(page, 140);
  for (int32_t row = 0; row < 11; ++row) PressRow(page, row);
  EXPECT_EQ(page.MarkCount, 10);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"最多只能设定10项"});
  EXPECT_EQ(page.CategoryMarks[2][10], 0);
  PressRow(page, 0);  // unmarked
  PressRow(page, 10);
  EXPECT_EQ(page.MarkCount, 10);
  EXPECT_EQ(page.CategoryMarks[2][0], 0);
  EXPECT_EQ(page.CategoryMarks[2][10], 1);
  // A press beside the rows or past the last name changes nothing.
  page.MouseDown(kLeftButton, page.Left + 240, page.Top + 144);
  EXPECT_EQ(page.MarkCount, 10);
}

TEST_F(ChildFilterPageTest, KeepingEverythingAsksFirst) {
  TVorn_ChildMenu& page = Open(7);
  PressTab(page, 230);
  EXPECT_EQ(OKCancelForm->Prompt, "确定小孩做技能时，开采系所获得的资源全部保留");
  AnswerQuestion(false);
  EXPECT_TRUE(TakeRequests().empty());
  ASSERT_TRUE(ChildMenu);
  EXPECT_EQ(MenuHandler->Modal, &page) << "modal again after cancel";
  PressTab(page, 230);
  AnswerQuestion(true);
  EXPECT_EQ(TakeRequests(), std::vector<std::string>{Raw({164, 25, 1})});
  EXPECT_FALSE(ChildMenu);
}

TEST_F(ChildFilterPageTest, ClearEmptiesOnlyTheCurrentCategory) {
  ChildManager->KeepList[1] = 44151;
  ChildManager->KeepList[2] = 44001;
  TVorn_ChildMenu& page = Open(7);
  page.CancelButton->OnClick();
  EXPECT_FALSE(Marked(page, 1, 44151));
  EXPECT_TRUE(Marked(page, 2, 44001));
  EXPECT_EQ(page.MarkCount, 1);
  ASSERT_TRUE(ChildMenu) << "clearing keeps the page open";
}

// A flag of 0 keeps a material: a default filter shows every entry marked.
TEST_F(ChildFilterPageTest, TheLocalFilterShowsStoredFlagsAndKeepsUnshownOnes) {
  shell->filter.base[50] = 1;        // mining's first base entry dropped
  shell->filter.extra[0] = 1;        // lumbering's first extra entry dropped
  shell->filter.extra[300 + 6] = 1;  // fishing's last extra entry dropped
  shell->filter.base[199] = 7;       // outside every table
  const MaterialFilter before = shell->filter;
  TVorn_ChildMenu& page = Open(9);
  EXPECT_TRUE(Marked(page, 1, 44151));
  EXPECT_FALSE(Marked(page, 2, 44001));
  EXPECT_FALSE(Marked(page, 1, 61724));
  EXPECT_FALSE(Marked(page, 4, 59507));
  EXPECT_TRUE(Marked(page, 4, 59506));
  PressRow(page, 0);  // lumbering's 44151 dropped, no limit applies
  page.OkButton->OnClick();
  MaterialFilter expected = before;
  expected.base[0] = 1;
  EXPECT_EQ(shell->stores, 1);
  EXPECT_EQ(shell->filter.base, expected.base);
  EXPECT_EQ(shell->filter.extra, expected.extra);
  EXPECT_EQ(NoticeTexts(), std::vector<std::string>{"设定技能要保留的资源 完成"});
  EXPECT_TRUE(TakeRequests().empty());
  EXPECT_FALSE(ChildMenu);
}

TEST_F(ChildFilterPageTest, TheLocalFilterTakesMoreThanTenMarks) {
  shell->filter.base.fill(1);
  shell->filter.extra.fill(1);
  TVorn_ChildMenu& page = Open(9);
  PressTab(page, 160);
  for (int32_t row = 0; row < 12; ++row) PressRow(page, row);
  EXPECT_EQ(MarksOf(page, 3), 12);
  EXPECT_TRUE(NoticeTexts().empty());
}

// Option 26 of the options window and the child's option of the selection list.
TEST_F(ChildFilterPageTest, OneChildWindowOpensAtATime) {
  InstallSocietyAnswers();
  Reach<SocietyPort>().OpenChildMenu(9);
  ASSERT_TRUE(ChildMenu);
  EXPECT_EQ(ChildMenu->Kind, 9);
  Reach<SocietyPort>().OpenChildMenu(8);
  EXPECT_EQ(ChildMenu->Kind, 9) << "a second window never opens";
  ChildMenu->CloseWindow();
  Reach<SocietyPort>().OpenChildMenu(8);
  ASSERT_TRUE(ChildMenu);
  EXPECT_EQ(ChildMenu->Kind, 8);
}

}  // namespace
