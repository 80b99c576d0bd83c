// What the contest windows draw: the background, the red heading, the menu lines (blue on green
// under the mouse), the line list with its rows by length, and where the window takes the mouse.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/faction_race_form.h"
#include "battle/tournaments/npc_race_form.h"
#include "battle/tournaments/wugon_race_form.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kContestBody = 0x2104;
constexpr uint16_t kMenuText = 0x0841, kHoverText = 0x001F, kHoverBack = 0x07E0;
constexpr uint16_t kListText = 0x001F, kHeadingRed = 0xF800;
constexpr int32_t kLeft = 250, kTop = 80;

class ContestDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"ash004", 300, 400, kContestBody, {0, 0, 20, 20}}, {"cls002", 16, 16, 0xFFFF}});
  }
  bool Shows(const std::string& text, uint16_t colour, int32_t dx, int32_t dy) const {
    return ShowsText(text, colour, kLeft + dx, kTop + dy, 0, 256);
  }
  // The screen under the windows; the background picture's hole lets it through.
  static constexpr uint16_t kScreen = 0x1234;
  void Redraw() {
    BackSurface->Fill(Rect{0, 0, 800, 600}, kScreen);
    Frame();
  }
};

// A 30-byte entry takes one row of text and pushes the next entry two rows (36 pixels) lower; a
// line under the mouse turns blue on green, the others stay dark.
TEST_F(ContestDrawingTest, TheMartialWindowDrawsItsHeadingMenuAndList) {
  OpenWugonRaceForm(1);
  Twb_WugonRaceForm& window = *WugonRaceForm;
  const std::string thirty = "abcdefghijklmnopqrstuvwxyz1234";
  window.Lines = {thirty, "next", "", "last"};
  MoveMouse(kLeft + 70, kTop + 105);  // line 1
  Redraw();
  EXPECT_EQ(Pixel(kLeft + 150, kTop + 390), kContestBody);
  EXPECT_EQ(Pixel(kLeft + 5, kTop + 5), kScreen);
  EXPECT_GT(Count(kLeft, kTop, Rect{40, 40, 232, 64}, kHeadingRed), 0);
  EXPECT_TRUE(Shows("本身赛程预定时间", kMenuText, 60, 80));
  EXPECT_TRUE(Shows("玩家下一场比赛对手及时间", kHoverText, 60, 100));
  EXPECT_GT(Count(kLeft, kTop, Rect{60, 100, 254, 116}, kHoverBack), 0);
  EXPECT_EQ(Count(kLeft, kTop, Rect{60, 80, 190, 96}, kHoverBack), 0);
  EXPECT_TRUE(Shows("晋级前八强名单", kMenuText, 60, 140));
  EXPECT_TRUE(Shows(thirty, kListText, 60, 170));
  EXPECT_TRUE(Shows("next", kListText, 60, 206));
  EXPECT_TRUE(Shows("last", kListText, 60, 224));  // the empty entry takes no row
  EXPECT_EQ(MenuHandler->MouseOverWidget(), &window);

  // Over the picture's hole the window does not take the mouse.
  MoveMouse(kLeft + 5, kTop + 5);
  Redraw();
  EXPECT_NE(MenuHandler->MouseOverWidget(), &window);
  EXPECT_EQ(Count(kLeft, kTop, Rect{60, 80, 254, 160}, kHoverBack), 0);
}

// Each window's first menu line and list start at its own rows; the school windows head with the
// school's name.
TEST_F(ContestDrawingTest, EachWindowDrawsAtItsRows) {
  const struct {
    const char* what;
    ContestForm* (*open)();
    const char* firstLine;
    int32_t menuTop, listTop;
  } cases[] = {
      {"school",
       []() -> ContestForm* {
         OpenFactionRaceForm(11);
         return FactionRaceForm.get();
       },
       "本身赛程预定时间", 110, 200},
      {"team",
       []() -> ContestForm* {
         OpenNpcRaceForm();
         return NpcRaceForm.get();
       },
       "查询自己团队的比赛成员", 80, 170},
      {"martial history",
       []() -> ContestForm* {
         ShowWugonHistoryAnswer(1, 1, "");
         return WugonHistoryForm.get();
       },
       "查询历届成绩", 80, 170},
      {"school history",
       []() -> ContestForm* {
         ShowFactionHistoryAnswer(11, 1, 1, "");
         return FactionHistoryForm.get();
       },
       "查询历届成绩", 110, 200},
  };
  for (const auto& c : cases) {
    ContestForm* window = c.open();
    ASSERT_TRUE(window) << c.what;
    window->Lines = {"x"};
    MoveMouse(kLeft + 61, kTop + c.menuTop + 1);
    Redraw();
    EXPECT_EQ(Pixel(kLeft + 150, kTop + 390), kContestBody) << c.what;
    EXPECT_TRUE(Shows(c.firstLine, kHoverText, 60, c.menuTop)) << c.what;
    EXPECT_TRUE(Shows("x", kListText, 60, c.listTop)) << c.what;
    EXPECT_GT(Count(kLeft, kTop, Rect{40, 40, 232, 64}, kHeadingRed), 0) << c.what;
    window->SetVisible(false);
  }
}

}  // namespace
