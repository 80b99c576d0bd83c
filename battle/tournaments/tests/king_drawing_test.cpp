// What the player sees of the champion-king windows: the team rows with their lock, leader,
// second member and count, the own team's row, the row under the mouse with its members, and the
// prize rows.
#include <gtest/gtest.h>

#include "battle/tournaments/king_box.h"
#include "battle/tournaments/king_form.h"
#include "battle/tournaments/tests/king_fixture.h"
#include "ui/tests/kit_fixture.h"

namespace {

constexpr uint16_t kKingWhite = 0xFFFF, kKingYellow = 0xFFE0, kKingGreen = 0x07E0,
                   kKingOrange = 0xFE04, kKingDark = 0x0841, kKingOwnBlue = 31,
                   kKingLockColour = 0x1234;

class KingDrawingTest : public KitDrawTest, public KingWorld {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"seaf75", 16, 16, kKingLockColour}});
    SetUpKingWorld();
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
