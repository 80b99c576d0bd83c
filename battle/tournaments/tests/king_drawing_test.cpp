// What the player sees of the champion-king windows: the team rows with their lock, leader,
// second member and count, the own team's row, the row under the mouse with its members, and the
// prize rows.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "battle/tournaments/king_box.h"
#include "battle/tournaments/king_form.h"
#include "battle/tournaments/tests/king_fixture.h"
#include "gfx/back_surface.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kKingWhite = 0xFFFF, kKingYellow = 0xFFE0, kKingGreen = 0x07E0,
                   kKingOrange = 0xFE04, kKingDark = 0x0841, kKingOwnBlue = 31,
                   kKingLockColour = 0x1234, kKingCyan = 0x07FF, kKingBoxTitle = 0xFC00;
// The windows' own pictures, each in a colour no text uses.
constexpr uint16_t kKingGround = 0x2104, kKingPanel = 0x4208, kKingUnderline = 0x6310,
                   kKingBoxGround = 0x8410, kKingClose = 0x0101, kKingUp = 0x0202,
                   kKingDown = 0x0303, kKingSlider = 0x0404;

class KingDrawingTest : public KitDrawTest, public KingWorld {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"seaf75", 16, 16, kKingLockColour},
                  {"cser_1", 500, 450, kKingGround},
                  {"cser_3", 452, 14, kKingPanel},
                  {"Life07", 100, 4, kKingUnderline, Rect{0, 0, 10, 2}},
                  {"child02", 290, 340, kKingBoxGround},
                  // Buttons show the first frame of their strips.
                  {"cls002", 32, 16, kKingClose},
                  {"scr007", 24, 12, kKingUp},
                  {"scr008", 24, 12, kKingDown},
                  {"cser_2", 15, 27, kKingSlider}});
    SetUpKingWorld();
  }
  // Each control's picture shows inside its rectangle, given from the client area at
  // (left, top), less what a control added before it covers, and nowhere else.
  struct KingControl {
    Rect at;
    uint16_t colour;
    int32_t covered;
  };
  void ExpectControls(int32_t left, int32_t top, std::initializer_list<KingControl> controls) const {
    for (const KingControl& c : controls) {
      const int32_t shown = c.at.Width() * c.at.Height() - c.covered;
      EXPECT_EQ(Count(left, top, c.at, c.colour), shown) << c.colour;
      EXPECT_EQ(Count(0, 0, Rect{0, 0, 800, 600}, c.colour), shown) << c.colour;
    }
  }
};

TEST_F(KingDrawingTest, TheTeamRowsTheOwnTeamAndTheRowUnderTheMouse) {
  SetTeam(1, "p", {"Lead", "Second", "Third"});
  SetTeam(2, "", {"Mate", "Own"});
  RefreshKingForm(true);
  MoveMouse(10, 10);
  Frame();
  EXPECT_EQ(KingForm->TeamCount, 2);
  // Row 0 at y 120: the number ending at x 352, the lock, leader, second member and count.
  EXPECT_TRUE(ShowsText("1.", kKingWhite, 336, 120));
  EXPECT_EQ(Count(316, 120, Rect{0, 0, 16, 16}, kKingLockColour), 256);
  EXPECT_TRUE(ShowsText("Lead", kKingWhite, 371, 120));
  EXPECT_TRUE(ShowsText("Second...", kKingWhite, 522, 120));
  EXPECT_TRUE(ShowsText("3/10", kKingWhite, 674, 120));
  // Row 1, the own team: no lock, drawn on blue.
  EXPECT_EQ(Count(316, 141, Rect{0, 0, 16, 16}, kKingLockColour), 0);
  EXPECT_TRUE(ShowsText("Mate", kKingWhite, 371, 141));
  EXPECT_GT(Count(371, 141, Rect{0, 0, 32, 16}, kKingOwnBlue), 0);
  EXPECT_EQ(Count(371, 120, Rect{0, 0, 32, 16}, kKingOwnBlue), 0);
  // Row 2 holds no team: its number alone.
  EXPECT_TRUE(ShowsText("3.", kKingWhite, 336, 162));
  EXPECT_FALSE(ShowsText("0/10", kKingWhite, 674, 162));
  EXPECT_TRUE(ShowsText("成立队伍", kKingGreen, 332, 444));
  EXPECT_TRUE(ShowsText("队员查询", kKingGreen, 674, 444));
  EXPECT_TRUE(ShowsText("密码", kKingOrange, 325, 95));
  EXPECT_FALSE(ShowsText("Lead", kKingYellow, 371, 120));

  MoveMouse(330, 125);
  Frame();
  EXPECT_TRUE(ShowsText("Lead", kKingYellow, 371, 120));
  for (const auto& [name, y] : {std::pair{"Lead", 120}, {"Second", 141}, {"Third", 162}})
    EXPECT_TRUE(ShowsText(name, kKingYellow, 522, y)) << name;
}

TEST_F(KingDrawingTest, TheWindowsGroundsTitlesAndButtonUnderlines) {
  RefreshKingForm(true);
  Frame();
  // The sign-up window at (280, 40); its buttons' underlines at the screen's (332 + 114 j, 462).
  ExpectColours(280, 40, {
                             {"background", {5, 30, 20, 38}, kKingGround, true},
                             {"panel", {30, 42, 40, 50}, kKingPanel, true},
                             {"title", {185, 15, 353, 39}, kKingCyan, true},
                             {"first underline", {62, 422, 132, 424}, kKingUnderline, true},
                             {"last underline", {404, 422, 474, 424}, kKingUnderline, true},
                             {"the underline's hole", {52, 422, 62, 424}, kKingGround, true},
                             {"80 wide", {132, 422, 152, 426}, kKingUnderline, false},
                             {"2 high", {52, 424, 132, 426}, kKingUnderline, false},
                             {"the ground between a head's strokes", {45, 55, 77, 71}, kKingGround, true},
                         });
  KingForm->CloseWindow();
  KingData().prizes = {{1001, 3, "Sword"}};
  FillKingBox(1);
  Frame();
  // The prize box at (280, 120), its title at the screen's x 330.
  ExpectColours(280, 120, {
                              {"box background", {5, 45, 20, 60}, kKingBoxGround, true},
                              {"box title", {50, 15, 242, 39}, kKingBoxTitle, true},
                          });
}

TEST_F(KingDrawingTest, TheControlsStandWhereTheirWindowsPutThem) {
  // Controls stand in the client area, inside the 8-pixel border; the up arrow covers the
  // slider's top 2 rows.
  RefreshKingForm(true);
  Frame();
  ExpectControls(280 + 8, 40 + 8,
                 {{{452, 5, 468, 21}, kKingClose, 0},
                  {{455, 32, 467, 44}, kKingUp, 0},
                  {{455, 370, 467, 382}, kKingDown, 0},
                  {{453, 42, 468, 69}, kKingSlider, 24}});
  KingForm->CloseWindow();
  KingData().prizes = {{1001, 3, "Sword"}};
  FillKingBox(1);
  BackSurface->Fill(0);
  Frame();
  ExpectControls(280 + 8, 120 + 8,
                 {{{262, 5, 278, 21}, kKingClose, 0},
                  {{260, 32, 272, 44}, kKingUp, 0},
                  {{260, 302, 272, 314}, kKingDown, 0},
                  {{260, 42, 275, 69}, kKingSlider, 24}});
}

TEST_F(KingDrawingTest, ThePrizeRowsAndTheRowUnderTheMouse) {
  KingData().prizes = {{1001, 3, "Sword"}, {1002, 12, "Herb"}};
  FillKingBox(2);
  MoveMouse(10, 10);
  Frame();
  EXPECT_TRUE(ShowsText("1.", kKingDark, 306, 200));
  EXPECT_TRUE(ShowsText("Sword", kKingDark, 330, 200));
  EXPECT_TRUE(ShowsText("x3", kKingDark, 490, 200));
  EXPECT_TRUE(ShowsText("x12", kKingDark, 490, 221));
  EXPECT_FALSE(ShowsText("3.", kKingDark, 306, 242)) << "two rows only";
  EXPECT_FALSE(ShowsText("Herb", kKingYellow, 330, 221));
  MoveMouse(400, 225);
  Frame();
  EXPECT_TRUE(ShowsText("Herb", kKingYellow, 330, 221));
  EXPECT_TRUE(ShowsText("Sword", kKingDark, 330, 200));
}

}  // namespace
