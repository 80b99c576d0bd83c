// End to end, the keeper of a house's sales stall: the stall's goods open the keeper's window,
// a bag cell lays a piece out at a typed price, a goods line takes a good back after the
// confirmation, and the close button leaves the stall.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The keeper's window stands at (150, 30) without a border.
constexpr int kKeeperStallLeft = 150, kKeeperStallTop = 30;
constexpr uint16_t kKeeperStallTitleBlue = 31, kKeeperStallYellow = 0xFFE0, kKeeperStallWhite = 0xFFFF;

std::string OnKeeperStall(int x, int y) {
  return ::At(kKeeperStallLeft + x, kKeeperStallTop + y);
}

// The own role in its house (interior 23001 of plot 1, role 10001 its owner, not let) with a
// pile of remedies (28001) in its third bag and the strength to carry one back; the stall holds
// one remedy at 100.
const std::string kKeeperEntry =
    kLoginSteps +
    "enter-world 51 23001 816 304 attr:60:5000000 attr:30:40 item:28001/3/0\n"
    "arrive\n"
    "send 188 b:16 w:21000 l:10001 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
    "send 188 b:10 w:0 b:1\n"
    "send 188 b:24 w:28001 w:1 b:0 l:100\n";

class ClientSalesStallKeeperTest : public ClientTest {};

TEST_F(ClientSalesStallKeeperTest, TheKeeperLaysAGoodOutTakesOneBackAndLeaves) {
  boxClicksUntil_ = 0;
  const std::string thirdBag = OnKeeperStall(81 + 50 * 2 + 28, 85 + 10);
  const std::string cell = OnKeeperStall(84 + 18, 111 + 18);
  const std::string secondLine = OnKeeperStall(400, 87 + 27 + 6);
  // The confirmation at (300, 200), its OK button at (30, 89) inside the 8-pixel border.
  const std::string confirmOk = ::At(300 + 8 + 30 + 24, 200 + 8 + 89 + 10);
  const std::string close = OnKeeperStall(573 + 8, 43 + 8);
  const EventSteps steps = {{300, "move 700 580"},
                            {302, "shot keeper_open.bmp"},
                            {303, "move " + thirdBag},
                            {304, "click " + thirdBag},
                            {306, "move " + cell},
                            {308, "click " + cell},
                            {314, "type 1200"},
                            {316, "key 13"},
                            {336, "move 700 580"},
                            {340, "shot keeper_goods.bmp"},
                            {342, "move " + secondLine},
                            {344, "click " + secondLine},
                            {356, "move " + confirmOk},
                            {358, "click " + confirmOk},
                            {376, "move 700 580"},
                            {380, "shot keeper_back.bmp"},
                            {382, "move " + close},
                            {384, "click " + close},
                            {420, "quit"}};
  const int exitCode = Play(kKeeperEntry +
                                "expect 158 21\n"
                                "send 188 b:26 b:1 b:0 w:28001 w:3 b:0 l:1200\n"
                                "expect 158 22\n"
                                "send 188 b:27 b:0 w:0 w:0 b:0\n"
                                "expect 158 28\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> sent = Received(158);
  ASSERT_EQ(sent.size(), 3u) << ClientLogs();
  EXPECT_EQ(sent[0], std::string("\x9E\x15\x02\x61\x6D\x03\x00\x00\xB0\x04\x00\x00", 12))
      << "the remedy laid out as the second good at 1200";
  EXPECT_EQ(sent[1], std::string("\x9E\x16\x02", 3)) << "the second line taken back";
  EXPECT_EQ(sent[2], std::string("\x9E\x1C", 2)) << "the stall left";

  const ClientDrawing drawing = Drawing();
  const Image open = Shot("keeper_open.bmp");
  EXPECT_TRUE(drawing.Shows(open, "home11", kKeeperStallLeft, kKeeperStallTop, Rect{0, 0, 200, 60}));
  EXPECT_TRUE(
      drawing.ShowsLargeText(open, "贩卖摊", kKeeperStallTitleBlue, kKeeperStallLeft + 256, kKeeperStallTop + 20, 72))
      << ClientLogs();
  EXPECT_TRUE(drawing.ShowsText(open, "项目", kKeeperStallYellow, kKeeperStallLeft + 350, kKeeperStallTop + 62, 48));
  EXPECT_TRUE(drawing.ShowsText(open, "金额", kKeeperStallYellow, kKeeperStallLeft + 498, kKeeperStallTop + 62, 48));
  EXPECT_FALSE(drawing.ShowsText(open, "金创药", kKeeperStallWhite, kKeeperStallLeft + 395, kKeeperStallTop + 87, 72))
      << "the lines wait for the stall's price mode";

  const Image goods = Shot("keeper_goods.bmp");
  EXPECT_TRUE(
      drawing.ShowsText(goods, "金创药", kKeeperStallWhite, kKeeperStallLeft + 395, kKeeperStallTop + 87, 72));
  EXPECT_TRUE(drawing.ShowsText(goods, "100", kKeeperStallWhite, kKeeperStallLeft + 498, kKeeperStallTop + 87, 36));
  EXPECT_TRUE(drawing.ShowsText(goods, "2", kKeeperStallWhite, kKeeperStallLeft + 350, kKeeperStallTop + 114, 12));
  EXPECT_TRUE(drawing.ShowsText(goods, "1200", kKeeperStallWhite, kKeeperStallLeft + 498, kKeeperStallTop + 114, 48));

  const Image back = Shot("keeper_back.bmp");
  EXPECT_TRUE(drawing.ShowsText(back, "100", kKeeperStallWhite, kKeeperStallLeft + 498, kKeeperStallTop + 87, 36));
  EXPECT_FALSE(drawing.ShowsText(back, "2", kKeeperStallWhite, kKeeperStallLeft + 350, kKeeperStallTop + 114, 12))
      << "one good left";
}

}  // namespace
