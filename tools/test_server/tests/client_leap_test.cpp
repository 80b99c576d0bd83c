// End to end, the leap: Alt+J arms it on a normal map, its cells show round the own man as far as
// his light-body art carries him, and a click within them sends the leap request.
#include <string>
#include <vector>

#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

using ClientLeapTest = ClientTest;

// The own man at (1300, 780) on map 9001, the view's top-left corner at map pixel (900, 480): his
// cell is (81, 48), the valley's house stands south-east of him. His light-body art is the
// self-created art 12001 (kind 1) at level 100, which gives 6 cells, doubled on the map: 12.
// Armed, the free cells up to 12 steps away are tinted, the 13th is not, and the house, which
// stands in front of him, covers the tinted cells behind it; a click 13 cells west sends nothing
// and disarms, a click 12 cells west after arming again sends [own x][own y][target x][target y],
// which the server checks before it puts him there.
TEST_F(ClientLeapTest, TheLightBodyArtsRangeIsShownAndALeapWithinItIsSent) {
  boxClicksUntil_ = 0;  // in the game they would walk the own man away
  constexpr int kOwnColumn = 81, kOwnRow = 48, kViewX = 900, kViewY = 480;
  const auto screenOf = [&](int column) {
    return std::to_string(column * 16 + 8 - kViewX) + " " +
           std::to_string(kOwnRow * 16 + 8 - kViewY);
  };
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 1300 780 attr:27:50 attr:28:100\n"
                                "send 49\n"
                                "send 114 b:85 b:7 b:0 l:12001\n"
                                "send 128 w:12001 w:100 l:0\n"
                                "expect 159 = 07 14 05 0C 03 58 04 08 03\n"
                                "place 10001 1112 776 6\n",
                            {{250, "shot plain.bmp"},
                             {260, "alt-key 74"},
                             {280, "shot armed.bmp"},
                             {290, "click " + screenOf(kOwnColumn - 13)},
                             {310, "shot disarmed.bmp"},
                             {320, "alt-key 74"},
                             {340, "click " + screenOf(kOwnColumn - 12)},
                             {390, "shot leapt.bmp"},
                             {400, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(159).size(), 1u) << "only the leap within the range";

  const Image plain = Shot("plain.bmp"), armed = Shot("armed.bmp"), disarmed = Shot("disarmed.bmp"),
              leapt = Shot("leapt.bmp");
  const auto tinted = [&](int column, int row) {
    const int x = column * 16 + 8 - kViewX, y = row * 16 + 8 - kViewY;
    EXPECT_EQ(disarmed.At(x, y), plain.At(x, y)) << column << "," << row;
    return armed.At(x, y) != plain.At(x, y);
  };
  // Along his row to the west and his column to the north, away from his figure.
  for (int d = 3; d <= 14; ++d) {
    EXPECT_EQ(tinted(kOwnColumn - d, kOwnRow), d <= 12) << d << " west";
    EXPECT_EQ(tinted(kOwnColumn, kOwnRow - d), d <= 12) << d << " north";
  }
  // A cell of the diamond's edge and one just beyond it.
  EXPECT_TRUE(tinted(kOwnColumn - 6, kOwnRow - 6));
  EXPECT_FALSE(tinted(kOwnColumn - 7, kOwnRow - 6));
  // The house's wall, 9 steps away, stays as it was; the ground as far to the west is tinted.
  EXPECT_FALSE(tinted(kOwnColumn + 6, kOwnRow + 3));
  EXPECT_TRUE(tinted(kOwnColumn - 6, kOwnRow + 3));
  // The server puts him where he leapt, (1112, 776): the view follows him 188 pixels west and 4
  // north, and the house's wall shows that much further right and down.
  for (const auto& [x, y] : {std::pair{520, 350}, std::pair{540, 400}})
    EXPECT_EQ(leapt.At(x + 188, y + 4), plain.At(x, y)) << x << "," << y;
}

}  // namespace
