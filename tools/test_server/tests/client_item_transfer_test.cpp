// End to end, the headquarters donation: the stock message opens the window with the
// headquarters' amounts and the wood of the fourth bag; one piece dragged into a donation cell
// and one clicked into the first free one show their worth, and OK sends both.
#include <cstdio>
#include <string>

#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"
#include "windows/chat/colours.h"

namespace client_item_transfer_test {

class ClientItemTransferTest : public ClientTest {};

// The window at (130, 40): item cell c of the first row at (66 + 40c, 210), donation cell of
// row k and column l at (318 + 40l, 79 + 40k), 36 x 36; OK at (333, 342), 56 x 30.
constexpr int kWindowX = 130, kWindowY = 40;
constexpr int kItemX = kWindowX + 66 + 18, kItemY = kWindowY + 210 + 18;
constexpr int kDonationX = kWindowX + 318 + 3 * 40 + 18, kDonationY = kWindowY + 79 + 2 * 40 + 18;
constexpr int kOkX = kWindowX + 333 + 28, kOkY = kWindowY + 342 + 15;

std::string At(int x, int y) {
  return std::to_string(x) + " " + std::to_string(y);
}

TEST_F(ClientItemTransferTest, TwoPiecesOfWoodAreDonated) {
  boxClicksUntil_ = 0;
  char world[128];
  std::snprintf(world, sizeof world, "enter-world 51 9001 300 400 item:%u/0/1 item:%u/0/1\n",
                unsigned(kSampleWood.id), unsigned(kSampleWood.id));
  const int exitCode = Play(kLoginSteps + world +
                                "arrive\n"
                                "send 180 b:4 l:1200 l:4294967295 l:30\n"
                                "expect 147 2\n",
                            {{300, "move 700 560"},
                             {304, "shot transfer_open.bmp"},
                             {306, "move " + At(kItemX, kItemY)},
                             {308, "press " + At(kItemX, kItemY)},
                             {310, "move " + At(kDonationX, kDonationY)},
                             {312, "release " + At(kDonationX, kDonationY)},
                             {314, "move " + At(kItemX + 40, kItemY)},
                             {316, "click " + At(kItemX + 40, kItemY)},  // the second piece
                             {318, "move 700 560"},
                             {322, "shot transfer_placed.bmp"},
                             {324, "leap 1000"},
                             {326, "move " + At(kOkX, kOkY)},
                             {328, "click " + At(kOkX, kOkY)},
                             {332, "move 700 560"},
                             {336, "shot transfer_sent.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::string piece = Bytes{}.U16(kSampleWood.id).U16(0).U8(1).str();
  const std::vector<std::string> sent = Received(147);
  ASSERT_EQ(sent.size(), 1u) << ClientLogs();
  EXPECT_EQ(sent[0], Bytes({147, 2}).str() + piece + piece);

  const ClientDrawing drawing = Drawing();
  const Image open = Shot("transfer_open.bmp"), placed = Shot("transfer_placed.bmp"),
              done = Shot("transfer_sent.bmp");
  EXPECT_TRUE(drawing.Shows(open, "ivt001", kWindowX, kWindowY, Rect{0, 0, 300, 40}));
  EXPECT_TRUE(
      drawing.ShowsText(open, "目前组织总坛物资总量", colour::kCyan, kWindowX + 100, kWindowY + 45, 300));
  EXPECT_TRUE(drawing.ShowsText(open, "木材", colour::kYellow, kWindowX + 66, kWindowY + 90, 32));
  // The amounts end at x 206: 8 pixels a digit; the stone's shows unsigned.
  EXPECT_TRUE(drawing.ShowsText(open, "1200", colour::kWhite, kWindowX + 206 - 32, kWindowY + 90, 100));
  EXPECT_TRUE(
      drawing.ShowsText(open, "4294967295", colour::kWhite, kWindowX + 206 - 80, kWindowY + 110, 100));
  EXPECT_TRUE(drawing.ShowsText(open, "0", colour::kWhite, kWindowX + 290 - 8, kWindowY + 90, 100));
  // Two pieces of 60 each, donated.
  EXPECT_TRUE(drawing.ShowsText(placed, "120", colour::kWhite, kWindowX + 290 - 24, kWindowY + 90, 100));
  EXPECT_TRUE(drawing.ShowsText(done, "120", colour::kWhite, kWindowX + 290 - 24, kWindowY + 90, 100))
      << "what was sent stays counted";
}

}  // namespace client_item_transfer_test
