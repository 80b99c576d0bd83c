// End to end, buying from another player's stall: the server's offer of a goods opens the buyer
// window with the stock, the price and how many the role can take; a typed count above that is
// sent as the largest one, and the window closes.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientStallBuyerTest : public ClientTest {};

// The window at (300, 50): the stock at (165, 75) in the large font, the price at (80, 190),
// the prompt at (22, 240), the count editor at (30, 260), the buy button at (60, 380), 56 x 30.
constexpr int kWindowX = 300, kWindowY = 50;
constexpr uint16_t kGreen = 2016;

// 950 money at 100 a piece buys 9, a stock of 5 offers 5: typing 7 sends 5.
TEST_F(ClientStallBuyerTest, TheOfferIsBoughtWithinStockAndMoney) {
  boxClicksUntil_ = 0;
  const std::string goods = std::to_string(kSampleRemedy.id);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:60:950 attr:30:20\n"
                                "arrive\n"
                                "send 189 b:28 w:" +
                                goods +
                                " w:0 w:5 w:0 w:0 l:100\n"
                                "expect 160 27\n",
                            {{300, "move 700 560"},
                             {310, "shot stall_offer.bmp"},
                             {312, "type 7"},
                             {316, "move 388 445"},
                             {318, "click 388 445"},
                             {330, "move 700 560"},
                             {340, "shot stall_bought.bmp"},
                             {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> bought = Received(160);
  ASSERT_EQ(bought.size(), 1u) << ClientLogs();
  // No stall good was clicked on the map: owner 0, slot 0.
  EXPECT_EQ(bought[0], Bytes({160, 27}).I32(0).U8(0).U16(5).str());

  const ClientDrawing drawing = Drawing();
  const Image offer = Shot("stall_offer.bmp"), after = Shot("stall_bought.bmp");
  EXPECT_TRUE(drawing.Shows(offer, "Buy002", kWindowX + 60, kWindowY + 380, Rect{0, 0, 56, 30}))
      << "the buy button";
  EXPECT_TRUE(drawing.ShowsLargeText(offer, "还剩5个", kGreen, kWindowX + 165, kWindowY + 75, 84))
      << "the stock";
  EXPECT_TRUE(drawing.ShowsText(offer, "单价 =", kGreen, kWindowX + 22, kWindowY + 190, 48))
      << "the price's caption";
  EXPECT_TRUE(drawing.ShowsText(offer, "金钱 100", kGreen, kWindowX + 80, kWindowY + 190, 64))
      << "the price";
  EXPECT_TRUE(
      drawing.ShowsText(offer, "请问要买几个？(1..5)", kGreen, kWindowX + 22, kWindowY + 240, 160))
      << "the offer";
  EXPECT_FALSE(drawing.Shows(after, "Buy002", kWindowX + 60, kWindowY + 380, Rect{0, 0, 56, 30}))
      << "the window closed with the purchase";
}

}  // namespace
