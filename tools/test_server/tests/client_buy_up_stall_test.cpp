// End to end, the home buy-up stall: the own role stands in its own house, the server opens the
// stall with one order, the window shows its title and the catalogue of the goods it may buy,
// the keeper orders three pieces of the second kind for 600 ([158][17]) and closes the stall
// ([158][29]).
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The stall stands at (135, 58); its points are given relative to it.
constexpr int kBuyUpStallLeft = 135, kBuyUpStallTop = 58;
constexpr uint16_t kBuyUpStallBlue = 31, kBuyUpStallYellow = 0xFFE0, kBuyUpStallWhite = 0xFFFF;

std::string OnBuyUpStall(int x, int y) {
  return At(kBuyUpStallLeft + x, kBuyUpStallTop + y);
}

// The house card's set-up: role 10001 owns plot 1 of village 21000 and stands in its house; the
// stall opens holding an order in slot 1 for five pieces of good 44001 at 1000.
const std::string kBuyUpStallEntry = kLoginSteps +
                                "enter-world 51 23001 816 304 attr:60:5000000\n"
                                "arrive\n"
                                "send 188 b:16 w:21000 l:10001 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
                                "send 188 b:10 w:0 b:1\n"
                                "send 188 b:17 b:1 w:44001 w:5 l:1000\n";

class ClientBuyUpStallTest : public ClientTest {};

TEST_F(ClientBuyUpStallTest, TheKeeperOrdersFromTheCatalogueAndClosesTheStall) {
  boxClicksUntil_ = 0;
  const std::string secondRow = OnBuyUpStall(160, 87 + 27 + 6);
  const std::string close = OnBuyUpStall(463 + 8, 36 + 8);
  const EventSteps steps = {{300, "move 20 580"},      {304, "shot stall.bmp"},
                            {306, "move " + secondRow}, {308, "click " + secondRow},
                            {312, "type 3"},            {314, "key 9"},
                            {316, "type 600"},          {318, "shot order.bmp"},
                            {320, "key 13"},            {330, "move " + close},
                            {332, "click " + close},    {360, "quit"}};
  const int exitCode = Play(kBuyUpStallEntry +
                                "expect 158 17\n"
                                "expect 158 29\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const auto sent = Received(158);
  ASSERT_EQ(sent.size(), 2u) << ClientLogs();
  EXPECT_EQ(sent[0], std::string("\x9E\x11\x02\xE2\xAB\x03\x00\x58\x02\x00\x00", 11))
      << "three pieces of good 44002 for 600 in slot 2, slot 1 holding the first order";
  EXPECT_EQ(sent[1], std::string("\x9E\x1D", 2)) << "the stall closed";

  const ClientDrawing drawing = Drawing();
  const Image stall = Shot("stall.bmp");
  EXPECT_TRUE(drawing.Shows(stall, "home10", kBuyUpStallLeft, kBuyUpStallTop, Rect{0, 0, 60, 30}));
  EXPECT_TRUE(drawing.ShowsLargeText(stall, "收购摊", kBuyUpStallBlue, kBuyUpStallLeft + 226,
                                     kBuyUpStallTop + 20, 224));
  EXPECT_TRUE(drawing.ShowsText(stall, "品    名", kBuyUpStallYellow, kBuyUpStallLeft + 150, kBuyUpStallTop + 62, 90));
  EXPECT_TRUE(drawing.ShowsText(stall, "铁矿", kBuyUpStallWhite, kBuyUpStallLeft + 134,
                                kBuyUpStallTop + 87 + 27, 100))
      << "the second kind, its name after the bracket";
  EXPECT_TRUE(drawing.ShowsText(stall, "松木", kBuyUpStallYellow, kBuyUpStallLeft + 134, kBuyUpStallTop + 87, 90))
      << "the ordered kind in yellow";
  EXPECT_TRUE(drawing.ShowsText(stall, "1000", kBuyUpStallWhite, kBuyUpStallLeft + 276, kBuyUpStallTop + 87, 90))
      << "its amount";
  const Image order = Shot("order.bmp");
  EXPECT_TRUE(drawing.Shows(order, "home13s", 300, 200, Rect{0, 0, 60, 40})) << "the order window";
}

}  // namespace
