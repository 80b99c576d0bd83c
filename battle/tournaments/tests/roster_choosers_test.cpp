// The hireling chooser and the duel-role chooser: opening by the war port, paging, selection,
// the requests and notices of OK, the war-loot check, and what the windows draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/port.h"
#include "battle/tournaments/eminent_fight_select.h"
#include "battle/tournaments/famous_rosters.h"
#include "battle/tournaments/famous_sel_npc.h"
#include "battle/tournaments/tests/famous_windows_fixture.h"
#include "ui/ports/war_port.h"
#include "ui/wb_button.h"

namespace {

// Screen points five pixels inside the arrows, which the drawing test at the end finds at (645,
// 145) and (645, 385).
constexpr int32_t kPrevArrowX = 650, kPrevArrowY = 150, kNextArrowX = 650, kNextArrowY = 390;

class RosterChoosersTest : public FamousWindowsTest {
 protected:
  // Rows count from 1 on the page being shown, so the same row picks another record after a page
  // turn. The press lands one pixel inside the row's top left corner.
  static void ClickRow(TRosterChooserForm& window, int32_t row) {
    const Rect r = window.RowRect(row);
    window.MouseDown(0, r.left + 1, r.top + 1);
  }
  // A row without a record answers 0 and is left out, so a part-filled last page gives a shorter
  // list.
  static std::vector<int32_t> Rows(const TRosterChooserForm& window) {
    std::vector<int32_t> rows;
    for (int32_t row = 1; row <= TRosterChooserForm::kRowsPerPage; ++row)
      if (window.RecordOnRow(row) != 0) rows.push_back(window.RecordOnRow(row));
    return rows;
  }
  // Goes through the port, as the game does. A chooser that is already open is kept and returned
  // with its old side and mode, so a test must close the first one before it asks for another.
  static TEminentFight_SelectNpc& OpenDuel(int32_t side, int32_t mode) {
    Reach<WarPort>().OpenEminentFightChoice(side, mode);
    return *EminentFightSelect;
  }
  static Ttal_FamousSelNpc& OpenHirelings() {
    Reach<WarPort>().OpenFamousNpcChoice();
    return *FamousSelNpc;
  }
};

TEST_F(RosterChoosersTest, TheWarPortOpensEachChooserOnceModal) {
  Ttal_FamousSelNpc& hirelings = OpenHirelings();
  EXPECT_TRUE(Handler().IsRegistered(&hirelings));
  EXPECT_EQ(Handler().Modal, &hirelings);
  EXPECT_EQ(hirelings.Page, 1);
  EXPECT_EQ(hirelings.Selected, 1);
  // Differs from the opening selection of 1, so a chooser built anew by the second call would show
  // up here.
  hirelings.Selected = 7;
  Reach<WarPort>().OpenFamousNpcChoice();
  EXPECT_EQ(FamousSelNpc.get(), &hirelings);
  EXPECT_EQ(hirelings.Selected, 7) << "an open chooser is left as it is";
  hirelings.CloseWindow();
  EXPECT_FALSE(FamousSelNpc);
  EXPECT_EQ(Handler().Modal, nullptr);

  // Only the fixed duel, mode 1, starts elsewhere than role 1: its two roles are records 22 and
  // 23.
  struct Case {
    int32_t side, mode;
    uint8_t shownMode;
    int32_t selected;
  } cases[] = {{1, 0, 0, 1}, {2, 0, 0, 1}, {2, 1, 1, 22}};
  for (const Case& c : cases) {
    TEminentFight_SelectNpc& duel = OpenDuel(c.side, c.mode);
    EXPECT_EQ(duel.Side, c.side);
    EXPECT_EQ(duel.Mode, c.shownMode);
    EXPECT_EQ(duel.Selected, c.selected) << c.mode;
    EXPECT_EQ(Handler().Modal, &duel);
    // Asks for side 1 while the last two cases have side 2 open; replacing or resetting the window
    // would change Side.
    OpenDuel(1, 0);
    EXPECT_EQ(EminentFightSelect->Side, c.side) << "an open chooser is left as it is";
    duel.CloseWindow();
    Handler().Tick();
  }
}

// The arrows wrap through three pages; the fixed duel has one page of two roles.
TEST_F(RosterChoosersTest, PagesShowNineRecordsAndWrap) {
  Ttal_FamousSelNpc& hirelings = OpenHirelings();
  EXPECT_EQ(Rows(hirelings), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Twenty hirelings fill pages of 9, 9 and 2, so going back from page 1 lands on page 3 with
  // records 19 and 20.
  hirelings.MouseDown(0, kPrevArrowX, kPrevArrowY);
  EXPECT_EQ(hirelings.Page, 3);
  EXPECT_EQ(Rows(hirelings), (std::vector<int32_t>{19, 20}));
  hirelings.MouseDown(0, kNextArrowX, kNextArrowY);
  EXPECT_EQ(hirelings.Page, 1);
  hirelings.MouseDown(0, kNextArrowX, kNextArrowY);
  EXPECT_EQ(Rows(hirelings), (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18}));

  // The team duel has 21 roles, one more than the hirelings, so its third page holds three rows.
  TEminentFight_SelectNpc& team = OpenDuel(1, 0);
  team.MouseDown(0, kPrevArrowX, kPrevArrowY);
  EXPECT_EQ(Rows(team), (std::vector<int32_t>{19, 20, 21}));
  team.CloseWindow();
  Handler().Tick();

  // Here row 1 is record 22 although the page is 1: the fixed roles follow the 21 team roles
  // instead of starting from record 1.
  TEminentFight_SelectNpc& fixed = OpenDuel(2, 1);
  EXPECT_EQ(Rows(fixed), (std::vector<int32_t>{22, 23}));
  fixed.MouseDown(0, kPrevArrowX, kPrevArrowY);
  fixed.MouseDown(0, kNextArrowX, kNextArrowY);
  EXPECT_EQ(fixed.Page, 1) << "the fixed duel's arrows do nothing";
  EXPECT_EQ(fixed.Selected, 22);
}

// Selected holds a record number, not a row. That is why it can stay valid while its record is on
// a page that isn't shown.
TEST_F(RosterChoosersTest, TheSelectionSurvivesPageTurnsAndMissedClicks) {
  Ttal_FamousSelNpc& hirelings = OpenHirelings();
  ClickRow(hirelings, 4);
  EXPECT_EQ(hirelings.Selected, 4);
  hirelings.MouseDown(0, kNextArrowX, kNextArrowY);
  EXPECT_EQ(hirelings.Selected, 4);
  // On page 2 a row's record is 9 + row: row 9 gives 18, and row 2 below gives 11.
  ClickRow(hirelings, 9);
  EXPECT_EQ(hirelings.Selected, 18);
  ClickRow(hirelings, 2);
  EXPECT_EQ(hirelings.Selected, 11);
  // Row 3's rectangle ends at Left + 16 per name byte: a click past it selects nothing.
  const Rect r = hirelings.RowRect(3);
  // The row begins 80 to the right of the window's left edge at 100, so its width is 16 per name
  // byte less 80: a name of 10 bytes would end at 260 and be 80 wide.
  EXPECT_EQ(r.left, 180);
  EXPECT_EQ(r.right, 100 + 16 * int32_t(FamousHirelingOf(12)->name.size()));
  // The right and bottom edges don't belong to the row. Both presses fall on the first pixel
  // outside, and counting either edge would change the selection to record 12.
  hirelings.MouseDown(0, r.right, r.top + 1);
  hirelings.MouseDown(0, r.left + 1, r.bottom);
  EXPECT_EQ(hirelings.Selected, 11);
  hirelings.MouseDown(0, kPrevArrowX, kPrevArrowY);
  EXPECT_EQ(hirelings.Selected, 11) << "a page turn that lands on no row";
}

TEST_F(RosterChoosersTest, TheDuelChoiceGoesOutWithItsNoticeAndCloses) {
  // Row 0 means no click, which leaves the opening selection of 22. In the team duel the third
  // byte is the role itself: page 3, row 3 is 2 * 9 + 3 = 21, or 0x15. The fixed roles 22 and 23
  // go out as 0x29 and 0x2A instead.
  struct Case {
    int32_t side, mode, page, row;
    std::string request, notice;
  } cases[] = {
      {2, 0, 1, 5, std::string("\x9B\x1A\x05\x02\x01", 5), "加入了《地煞门》/0"},
      {1, 0, 3, 3, std::string("\x9B\x1A\x15\x01\x01", 5), "加入了《天罡盟》/0"},
      {2, 1, 1, 0, std::string("\x9B\x1A\x29\x01\x02", 5), "您扮演 孤峰剑圣/0"},
      {2, 1, 1, 2, std::string("\x9B\x1A\x2A\x01\x02", 5), "您扮演 孤峰刀皇/0"},
  };
  for (const Case& c : cases) {
    // The loop below turns pages until the wanted one shows, so a case's page must be one the
    // chooser really has, or it would never end.
    TEminentFight_SelectNpc& duel = OpenDuel(c.side, c.mode);
    while (duel.Page != c.page) duel.MouseDown(0, kNextArrowX, kNextArrowY);
    if (c.row != 0) ClickRow(duel, c.row);
    duel.OkButton->OnClick();
    // Comparing with a list of one also rules out a second request, and the same holds for the
    // notice below.
    EXPECT_EQ(Sent(), std::vector<std::string>{c.request}) << c.notice;
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
    EXPECT_FALSE(EminentFightSelect);
    Handler().Tick();
  }
}

// The price of the selected hireling counts, whatever row the mouse is over.
TEST_F(RosterChoosersTest, AHirelingCostsItsPriceInWarLoot) {
  Ttal_FamousSelNpc& hirelings = OpenHirelings();
  // Back from page 1 to page 3, where row 1 is hireling 19 and row 2 is hireling 20.
  hirelings.MouseDown(0, kPrevArrowX, kPrevArrowY);
  ClickRow(hirelings, 1);
  ASSERT_EQ(hirelings.Selected, 19);
  // The amounts 249 and 250 below only test the limit while this price stands, so a changed roster
  // stops the test here.
  ASSERT_EQ(FamousHirelingOf(19)->price, 250);
  const Rect cheap = hirelings.RowRect(2);
  MoveMouse(cheap.left + 1, cheap.top + 1);  // hireling 20 costs 150
  // One short of the selected price, yet enough for the hireling under the mouse. A check against
  // the hovered row would let this through.
  wb_Role1->warLoot = 249;
  hirelings.OkButton->OnClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"战利金金额不足/0"});
  EXPECT_TRUE(Sent().empty());
  // A refusal leaves the chooser open. The test stops if it closed, because the window is used
  // again below.
  ASSERT_TRUE(FamousSelNpc);
  // An amount equal to the price is enough.
  wb_Role1->warLoot = 250;
  hirelings.OkButton->OnClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x31\x1C\x02\xA2\xE2", 5)});
  EXPECT_FALSE(FamousSelNpc);
}

// Requests and notices are read once, after both choosers have closed, so the check covers the two
// of them.
TEST_F(RosterChoosersTest, TheCloseButtonSendsNothing) {
  OpenHirelings().CloseButton->OnClick();
  OpenDuel(1, 0).CloseButton->OnClick();
  EXPECT_FALSE(FamousSelNpc);
  EXPECT_FALSE(EminentFightSelect);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

// The portrait's frame steps once more than 150 ms passed and returns to 0 after 6.
TEST_F(RosterChoosersTest, ThePortraitFrameStepsEvery150Ms) {
  Ttal_FamousSelNpc& hirelings = OpenHirelings();
  const uint32_t opened = wb_NowTime;
  // The wait starts again at the moment of each step, not at multiples of 150: after the step at
  // 151, time 300 is only 149 later and keeps frame 1, while 302 is 151 later and moves on. The
  // seventh step, at 7 * 151 = 1057, wraps from 6 to 0.
  struct Step {
    uint32_t at, frame;
  } steps[] = {{150, 0}, {151, 1}, {300, 1}, {302, 2}, {453, 3},
               {604, 4}, {755, 5}, {906, 6}, {1057, 0}};
  for (const Step& s : steps) {
    wb_NowTime = opened + s.at;
    Frame();
    EXPECT_EQ(hirelings.PortraitFrame, s.frame) << s.at;
  }
}

TEST_F(RosterChoosersTest, TheHirelingChooserDrawsPricesMoneyAndTheChoice) {
  Ttal_FamousSelNpc& hirelings = OpenHirelings();
  wb_Role1->warLoot = 321;
  // Row 3 is selected and the mouse rests on row 2, so the two reasons for red are seen apart,
  // with row 1 as the plain yellow case.
  ClickRow(hirelings, 3);
  const Rect over = hirelings.RowRect(2);
  MoveMouse(over.left + 1, over.top + 1);
  Frame();
  constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800, kGreen = 0x07E0;
  const auto name = [](int32_t record) { return std::string(FamousHirelingOf(record)->name); };
  EXPECT_TRUE(ShowsText("1/3", kWhite, 586, 155));
  EXPECT_TRUE(ShowsText("累计战利金:321", kGreen, 540, 420));
  EXPECT_TRUE(ShowsText(name(1), kYellow, 180, 165));
  EXPECT_TRUE(ShowsText(name(2), kRed, 180, 190)) << "under the mouse";
  EXPECT_TRUE(ShowsText(name(3), kRed, 180, 215)) << "selected";
  EXPECT_TRUE(ShowsText("200", kWhite, 290, 165));
  EXPECT_TRUE(ShowsText("所需战利金:", 0xFD55, 270, 152));
  EXPECT_TRUE(ShowsText("比武特技", 0xFD55, 400, 320));
  EXPECT_TRUE(ShowsText("HP:30000", kWhite, 460, 370));
  // The place where the duel chooser writes reach and speed; hirelings show no such line.
  EXPECT_FALSE(ShowsText("攻距:", kGreen, 530, 370));
}

TEST_F(RosterChoosersTest, TheDuelChooserDrawsTypesAndTheFightersReachAndSpeed) {
  TEminentFight_SelectNpc& duel = OpenDuel(1, 0);
  duel.MouseDown(0, kNextArrowX, kNextArrowY);
  ClickRow(duel, 1);  // role 10: hidden weapons over an area, speed 6, reach 4
  Frame();
  constexpr uint16_t kWhite = 0xFFFF, kGreen = 0x07E0;
  EXPECT_TRUE(ShowsText("2/3", kWhite, 586, 155));
  // The column at x 290 holds prices in the hireling chooser and fighter types here, for roles 10
  // and 11 in the first two rows.
  EXPECT_TRUE(ShowsText("暗器范围型", kWhite, 290, 165));
  EXPECT_TRUE(ShowsText("医疗型", kWhite, 290, 190));
  EXPECT_TRUE(ShowsText("人物类型", 0xFD55, 282, 150));
  EXPECT_TRUE(ShowsText("(请选择欲扮演的角色)", kGreen, 520, 120));
  EXPECT_TRUE(ShowsText("攻距:4速度:6", kGreen, 530, 370));
  EXPECT_TRUE(ShowsText("HP:15000", kWhite, 460, 370));
  // Without closing, the next call would keep this team duel open and the fixed one would never
  // show.
  duel.CloseWindow();
  Handler().Tick();

  OpenDuel(2, 1);
  Frame();
  EXPECT_TRUE(ShowsText("1/1", kWhite, 586, 155));
  EXPECT_TRUE(ShowsText("攻距:7速度:6", kGreen, 530, 370));
}

// The background at the window's place, the arrows at their fixed screen places, the OK and
// close buttons at (165, 350) and (365, 350) of the window.
TEST_F(RosterChoosersTest, TheChooserDrawsItsPictureArrowsAndButtons) {
  // Each picture is one flat colour, so a single pixel tells which picture was drawn on top there.
  constexpr uint16_t kPanel = 0x4208, kUp = 0x1111, kDown = 0x2222, kOk = 0x3333, kClose = 0x4444;
  OpenPictures({{"merc02", 599, 422, kPanel},
                {"map013", 25, 25, kUp},
                {"map014", 25, 25, kDown},
                {"saf001", 3 * 56, 30, kOk},
                {"saf002", 3 * 56, 30, kClose}});
  OpenHirelings();
  MoveMouse(10, 10);
  Frame();
  // With the window's left edge at 100, the OK button starts at 100 + 165 = 265, so 264 still
  // shows the panel. A button covers one 56-pixel cell of its 168-pixel picture: 319 is inside 265
  // to 320, and 515 inside 465 to 520.
  struct Case {
    int32_t x, y;
    uint16_t colour;
  } cases[] = {{105, 65, kPanel}, {690, 470, kPanel}, {645, 145, kUp},
               {645, 385, kDown}, {270, 415, kOk},    {515, 415, kClose},
               {319, 436, kOk},   {265, 410, kOk},    {264, 415, kPanel}};
  for (const Case& c : cases) EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

}  // namespace
