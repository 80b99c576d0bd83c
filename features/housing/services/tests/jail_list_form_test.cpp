// The jail list through the society answers: scrolling, the release times, a refilled shorter
// list, the view mode's marking and the rescue question with its request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/services/jail_list_form.h"
#include "features/society/society_answers.h"
#include "gfx/back_surface.h"
#include "tests/support/queued_requests.h"
#include "ui/ports/society_port.h"
#include "ui/tests/kit_fixture.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_scroll.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

// Drives the list window through the society port and checks its public fields, then its pixels on
// a drawn surface. Fill creates the list, sets its entries and shows it, in that order; repeated
// calls work on one form object, so a scroll position or an open question meets the new entries.
// Presses go in as surface coordinates, while Current holds the index in the whole list, not the
// row on screen. In rescue mode a press opens the question box, and its answer decides whether a
// request is queued.
class JailListFormTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    InstallSocietyAnswers();
  }
  SocietyPort& Port() { return Reach<SocietyPort>(); }
  static std::vector<JailEntry> Prisoners(int n) {
    std::vector<JailEntry> entries;
    for (int i = 0; i < n; ++i) entries.push_back({100 + i, "P" + std::to_string(i), i});
    return entries;
  }
  Tvwo_PureListForm& Fill(int n, uint8_t mode) {
    Port().CreateJailList();
    Port().SetJailEntries(Prisoners(n));
    Port().ShowJailList(mode);
    return *PureListForm;
  }
  // A press on the row's name, in surface coordinates.
  static void PressRow(Tvwo_PureListForm& list, int32_t row) {
    list.MouseDown({}, list.Left + 20, list.Top + 80 + 21 * row + 5);
  }
};

TEST_F(JailListFormTest, TenLinesStayTwentyFiveScrollToFifteen) {
  Tvwo_PureListForm& ten = Fill(10, Tvwo_PureListForm::kViewMode);
  EXPECT_EQ(Handler().Modal, &ten);
  EXPECT_EQ(ten.ShownRows, 10);
  ten.ScrollDown();
  EXPECT_EQ(ten.TopLine, 0);
  EXPECT_EQ(ten.Thumb->Top, 78);
  // The scroll parts stand right of the 260-pixel window.
  EXPECT_EQ(ten.UpButton->Left, 260);
  EXPECT_EQ(ten.DownButton->Left, 260);
  EXPECT_EQ(ten.DownButton->Top, 268);
  EXPECT_EQ(ten.Thumb->Left, 261);
  Tvwo_PureListForm& list = Fill(25, Tvwo_PureListForm::kViewMode);
  // Twenty steps are five more than the 25 - 10 = 15 possible, so this also checks that scrolling
  // stops at the last full page.
  for (int i = 0; i < 20; ++i) list.ScrollDown();
  EXPECT_EQ(list.TopLine, 15);
  EXPECT_EQ(list.Thumb->Top, 250) << "the last page puts the thumb at its highest place";
  // The thumb travels from 78 to 250, 172 pixels for 15 steps. Halfway gives 86 * 15 / 172 = 7.5,
  // which must come out as 7, not 8.
  list.Thumb->Top = 78 + (250 - 78) / 2;
  list.ThumbMoved();
  EXPECT_EQ(list.TopLine, 7);
  list.Thumb->Top = 250;
  list.ThumbMoved();
  EXPECT_EQ(list.TopLine, 15);
  list.ScrollUp();
  EXPECT_EQ(list.TopLine, 14);
}

TEST_F(JailListFormTest, AShorterListBringsTheFirstRowBack) {
  Tvwo_PureListForm& list = Fill(25, Tvwo_PureListForm::kViewMode);
  for (int i = 0; i < 15; ++i) list.ScrollDown();
  const struct {
    int lines, top, thumb;
  } kCases[] = {{12, 2, 250}, {3, 0, 78}, {0, 0, 78}};
  // Each refill starts from the position the previous one left: 15 is cut to 12 - 10 = 2, again
  // the last page with the thumb at 250, while 3 and 0 lines fit on one page and return to the
  // top.
  for (const auto& c : kCases) {
    Fill(c.lines, Tvwo_PureListForm::kViewMode);
    EXPECT_EQ(list.TopLine, c.top) << c.lines;
    EXPECT_EQ(list.Thumb->Top, c.thumb) << c.lines;
    EXPECT_EQ(list.ShownRows, std::min(c.lines, 10));
    Frame();  // draws only existing lines
  }
}

TEST_F(JailListFormTest, EachPrisonerGivesANameLineAndAReleaseTimeLine) {
  Port().CreateJailList();
  // The time counts quarters in a year of 12 months of 30 days, each day 12 double hours of 8
  // quarters: 34559 = 11 * 2880 + 29 * 96 + 11 * 8 + 7, the year's last quarter. Months and days
  // of one digit are padded with a blank.
  Port().SetJailEntries({{5, "Ann", 34559}, {6, "Bo", 0}});
  Port().ShowJailList(Tvwo_PureListForm::kViewMode);
  EXPECT_EQ(PureListForm->NameLines, (Strings{"Ann", "Bo"}));
  EXPECT_EQ(PureListForm->TimeLines, (Strings{"12月30日亥时7刻", " 1月 1日子时0刻"}));
}

TEST_F(JailListFormTest, InViewModeAPressOnlyMarksTheRow) {
  Tvwo_PureListForm& list = Fill(3, Tvwo_PureListForm::kViewMode);
  // A row's box runs from its top to 16 below; the rows lie 21 apart.
  const struct {
    int32_t x, y, line;
  } kPoints[] = {{10, 80, 0}, {224, 96, 0}, {20, 97, -1}, {20, 100, -1}, {20, 101, 1},
                 {9, 85, -1}, {225, 85, -1}, {20, 80 + 21 * 2 + 16, 2}, {20, 80 + 21 * 3, -1}};
  for (const auto& p : kPoints) EXPECT_EQ(list.LineAt(p.x, p.y), p.line) << p.x << "," << p.y;
  PressRow(list, 0);
  EXPECT_EQ(list.Current, 0);
  PressRow(list, 1);
  EXPECT_EQ(list.Current, 1);
  EXPECT_FALSE(OKCancelForm->Visible) << "no question in view mode";
  list.MouseDown({}, list.Left + 20, list.Top + 80 + 21 * 3 + 5);
  EXPECT_EQ(list.Current, 1) << "below the last line";
  list.MouseDown({}, list.Left + 230, list.Top + 85);
  EXPECT_EQ(list.Current, 1) << "right of the rows";
  EXPECT_TRUE(TakeQueuedRequests().empty());
}

TEST_F(JailListFormTest, TheRescueAsksThenSendsTheJailAndThePrisoner) {
  // Stores the jail's map, which Fill does not pass again; the request below still needs it, so
  // refilling and showing the list must not reset it.
  Port().OpenJailList(Tvwo_PureListForm::kRescueMode, 1520);
  EXPECT_EQ(Port().JailMap(), 1520);
  Tvwo_PureListForm& list = Fill(12, Tvwo_PureListForm::kRescueMode);
  list.ScrollDown();
  PressRow(list, 1);
  EXPECT_EQ(list.Current, 2);
  ASSERT_TRUE(OKCancelForm->Visible);
  Answer(false);
  EXPECT_TRUE(TakeQueuedRequests().empty()) << "cancel sends nothing";
  EXPECT_EQ(list.Current, 2) << "and keeps the pick";
  PressRow(list, 1);
  EXPECT_EQ(OKCancelForm->Prompt, "是否花费十万银两救出P2");
  Answer(true);
  // [139][2][map:2][id:4]: jail 1520, prisoner 102.
  EXPECT_EQ(TakeQueuedRequests(), Strings{"8B 02 F0 05 66 00 00 00"});
  EXPECT_EQ(Port().LastRescuedName(), "P2");
}

TEST_F(JailListFormTest, AnAnswerAfterTheListShrankSendsNothing) {
  Port().OpenJailList(Tvwo_PureListForm::kRescueMode, 1520);
  Tvwo_PureListForm& list = Fill(5, Tvwo_PureListForm::kRescueMode);
  PressRow(list, 4);
  Fill(2, Tvwo_PureListForm::kRescueMode);
  Answer(true);
  EXPECT_TRUE(TakeQueuedRequests().empty());
  EXPECT_EQ(Port().LastRescuedName(), "");
}

// The rows as drawn: in view mode the own entry white on red, the row under the mouse yellow on
// red, the pick yellow, the others white on the window.
class JailListDrawingTest : public KitDrawTest {
 protected:
  static constexpr int32_t kOwn = 7;
  static constexpr uint16_t kBody = 0x2104, kRed = 0xF800, kWhite = 0xFFFF, kYellow = 0xFFE0;
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"add011", 260, 300, kBody}});
    wb_Role1.Create().roleId = kOwn;
  }
  Tvwo_PureListForm& Show(uint8_t mode) {
    Tvwo_PureListForm& list = JailListForm();
    list.Prisoners = {{5, "Ann", 0}, {kOwn, "Me", 0}, {9, "Cy", 0}};
    list.ShowList(mode);
    return list;
  }
  void Draw() {
    // Wiped before each frame, so that red or text left by the previous one cannot satisfy the
    // checks.
    BackSurface->Fill(Rect{0, 0, 800, 600}, 0);
    Frame();
  }
  // The window stands at (290, 85); row n's box from (10, 80 + 21n) to (224, 96 + 21n).
  bool RedRow(int32_t row) const {
    return Count(290, 85, Rect{10, 80 + 21 * row, 225, 97 + 21 * row}, kRed) > 0;
  }
  bool Name(const char* name, uint16_t colour, int32_t row) const {
    return ShowsText(name, colour, 300, 165 + 21 * row, 0, 128);
  }
};

TEST_F(JailListDrawingTest, TheOwnEntryIsRedOnlyInViewModeAndTheHotRowYellowOnRed) {
  Tvwo_PureListForm& list = Show(Tvwo_PureListForm::kViewMode);
  MoveMouse(5, 5);
  Draw();
  EXPECT_TRUE(Name("Me", kWhite, 1));
  EXPECT_TRUE(RedRow(1)) << "the own entry on red";
  EXPECT_TRUE(Name("Ann", kWhite, 0));
  EXPECT_FALSE(RedRow(0));
  // Inside the window this is y 170 - 85 = 85, in row 0 (80 to 96); 191 gives 106 in row 1 and 212
  // gives 127 in row 2.
  MoveMouse(320, 170);
  Draw();
  EXPECT_TRUE(Name("Ann", kYellow, 0)) << "under the mouse";
  EXPECT_TRUE(RedRow(0));
  MoveMouse(320, 191);
  Draw();
  EXPECT_TRUE(Name("Me", kYellow, 1)) << "the own entry under the mouse";
  list.MouseDown({}, 320, 212);
  // Off the window again, since the hot row's look would cover that of the pick.
  MoveMouse(5, 5);
  Draw();
  EXPECT_TRUE(Name("Cy", kYellow, 2)) << "the pick stays marked";
  EXPECT_FALSE(RedRow(2));

  Show(Tvwo_PureListForm::kRescueMode);
  list.Current = -1;
  Draw();
  EXPECT_TRUE(Name("Me", kWhite, 1));
  EXPECT_FALSE(RedRow(1)) << "in rescue mode the own entry is like the others";
}

}  // namespace
