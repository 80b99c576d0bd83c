// End to end, the contest prize window: the server's prize choice for place 2 with nothing
// chosen yet (message 169 sub-code 7) opens the window with the place's first three prizes in
// the slots and twelve more in two grid rows; OK sends the three slots' ids.
#include <cstdint>
#include <string>

#include "tests/support/bmp_image.h"
#include "tools/make_content/picture_kit.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientContestsTest : public ClientTest {};

// The window at (140, 60); its OK button at (102, 337), 97 x 30.
constexpr int kPrizeLeft = 140, kPrizeTop = 60;

// Whether the picture at the window's point shows a generated prize icon: its gold ribbon runs
// down the icon's 17th column.
bool ShowsPrizeIcon(const Image& shot, int left, int top) {
  const Rgb gold = palette::kGold;
  const uint16_t ribbon = uint16_t((gold.r >> 3) << 11 | (gold.g >> 2) << 5 | gold.b >> 3);
  return Rgb565Of(shot.At(kPrizeLeft + left + 17, kPrizeTop + top + 12)) == ribbon &&
         Rgb565Of(shot.At(kPrizeLeft + left + 17, kPrizeTop + top + 28)) == ribbon;
}

TEST_F(ClientContestsTest, ThePrizeWindowShowsThePlacesPrizesAndOkSendsTheSlots) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400\n"
          "arrive\n"
          "send 169 b:7 b:2 b:0\n"
          "expect 155 6\n",
      {{300, "move 290 410"}, {310, "shot prizes.bmp"}, {320, "click 290 410"}, {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("prizes.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "gif001s", kPrizeLeft, kPrizeTop, Rect{0, 0, 100, 80}))
      << "the window's corner";
  EXPECT_TRUE(drawing.Shows(shot, "gif002", kPrizeLeft + 102, kPrizeTop + 337, Rect{0, 0, 97, 30}))
      << "OK at rest";
  // The three slots and grid rows 0 and 1 hold prizes, row 2 none.
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_TRUE(ShowsPrizeIcon(shot, 118 + 40 * slot, 275)) << "slot " << slot + 1;
  for (int column = 0; column < 6; ++column) {
    EXPECT_TRUE(ShowsPrizeIcon(shot, 128 + 40 * column, 91)) << "row 0 column " << column;
    EXPECT_TRUE(ShowsPrizeIcon(shot, 128 + 40 * column, 131)) << "row 1 column " << column;
    EXPECT_FALSE(ShowsPrizeIcon(shot, 128 + 40 * column, 171)) << "row 2 column " << column;
  }
  const auto choices = Received(155);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0], std::string("\x9B\x06\x8A\x2F\xA5\x2B\x8C\x2F", 8));
}

}  // namespace
