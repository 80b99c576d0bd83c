// End to end, the stored-value card market: the server's offer list opens the market window
// with one row per offer; the row chosen and the buy label send the purchase of that seller's
// card, and the window leaves.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientCardMarketTest : public ClientTest {};

// The window at (280, 40); row 0 at (40, 80) in it, the columns ending at 224, 284 and 374.
constexpr int kMarketLeft = 280, kMarketTop = 40, kMarketRowY = kMarketTop + 80;
constexpr uint16_t kMarketWhite = 0xFFFF, kMarketYellow = 0xFFE0, kMarketCyan = 0x07FF,
                   kMarketGreen = 0x07E0;

// Ann (20002) offers a card of 300 points for 30 days at a price of -1 and no item: anyone can
// buy it.
TEST_F(ClientCardMarketTest, TheOfferListShowsItsRowAndTheChosenOfferIsBought) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 169 b:105 l:20002 w:300 w:30 l:-1 w:0 w:0 w:0 b:0 s1:Ann "
                                "z:13 b:0 z:5\n"
                                "expect 155 = 3D 22 4E 00 00\n",
                            {{300, "move 760 580"},
                             {304, "shot market.bmp"},
                             {306, "move 380 128"},
                             {308, "click 380 128"},  // the first row
                             {310, "move 760 580"},
                             {314, "shot chosen.bmp"},
                             {316, "move 580 463"},
                             {318, "click 580 463"},  // 购买储值卡
                             {320, "move 760 580"},
                             {326, "shot bought.bmp"},
                             {330, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image market = Shot("market.bmp"), chosen = Shot("chosen.bmp"), bought = Shot("bought.bmp");
  EXPECT_TRUE(
      drawing.Shows(market, "cser_3", kMarketLeft + 24, kMarketTop + 40, Rect{0, 0, 40, 10}));
  EXPECT_TRUE(drawing.ShowsLargeText(market, "储值交易", kMarketCyan, kMarketLeft + 200,
                                     kMarketTop + 15, 120));
  EXPECT_TRUE(drawing.ShowsText(market, "1.Ann", kMarketWhite, kMarketLeft + 40, kMarketRowY, 100));
  EXPECT_TRUE(
      drawing.ShowsText(market, "300 点", kMarketWhite, kMarketLeft + 224 - 24, kMarketRowY, 60));
  EXPECT_TRUE(
      drawing.ShowsText(market, "30 天", kMarketWhite, kMarketLeft + 284 - 16, kMarketRowY, 60));
  EXPECT_TRUE(drawing.ShowsText(market, "无", kMarketWhite, kMarketLeft + 424, kMarketRowY, 20));
  EXPECT_TRUE(drawing.ShowsText(market, "购买储值卡", kMarketGreen, 332 + 208, 456, 90));
  EXPECT_TRUE(drawing.ShowsText(chosen, "1.Ann", kMarketYellow, kMarketLeft + 40, kMarketRowY, 100))
      << "the chosen row is yellow";
  EXPECT_EQ(Received(155).size(), 1u);
  EXPECT_FALSE(
      drawing.Shows(bought, "cser_3", kMarketLeft + 24, kMarketTop + 40, Rect{0, 0, 40, 10}))
      << "the purchase closed the market";
}

}  // namespace
