// End to end, the item mall: the points balance arrives, the catalogue opens the mall on its
// bulletin tab and asks the server, the category tab shows the goods, a buy button's prompt
// takes a count into the cart and the checkout sends the order.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientItemMallTest : public ClientTest {};

constexpr uint16_t kMallWhite = 0xFFFF, kMallYellow = 0xFFE0;

// One category "Shop" with one series "Pills" selling 28019 for 50 points; 1000 points held.
TEST_F(ClientItemMallTest, TheCatalogueOpensTheMallAndACartOfThreeIsOrdered) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 50 b:111 l:1000\n"
                                "send 93 b:9 b:2 b:1 s2:Shop w:1 s2:Pills w:1 w:28019 w:50\n"
                                "expect 49 = 77\n"
                                "expect 159 = 33 73 6D 03 00\n",
                            {{300, "move 600 20"},
                             {304, "shot mall_open.bmp"},
                             {306, "move 439 89"},
                             {308, "click 439 89"},  // the first category's tab
                             {310, "move 600 20"},
                             {314, "shot mall_goods.bmp"},
                             {316, "move 422 209"},
                             {318, "click 422 209"},  // the first goods' buy button
                             {322, "type 3"},
                             {324, "key 13"},
                             {326, "move 600 20"},
                             {330, "shot mall_cart.bmp"},
                             {332, "move 73 391"},
                             {334, "click 73 391"},  // checkout
                             {336, "move 600 20"},
                             {340, "shot mall_done.bmp"},
                             {344, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("mall_open.bmp"), goods = Shot("mall_goods.bmp"),
              cart = Shot("mall_cart.bmp"), done = Shot("mall_done.bmp");
  EXPECT_EQ(Received(49).size(), 1u);
  EXPECT_TRUE(drawing.Shows(open, "WexF001", 300, 0, Rect{300, 0, 500, 70}));
  EXPECT_TRUE(drawing.Shows(open, "WexF002", 305, 147, Rect{0, 0, 8, 8})) << "the bulletin tab";
  EXPECT_TRUE(drawing.ShowsText(open, "游戏点数:1000", kMallWhite, 25, 141, 200));
  // The category: its series selected in yellow, the goods' price centred over its buy button.
  EXPECT_TRUE(drawing.ShowsText(goods, "Pills", kMallYellow, 332 + 30, 118, 100));
  EXPECT_TRUE(drawing.ShowsText(goods, "50", kMallYellow, 382 + 36, 176, 88));
  EXPECT_FALSE(drawing.Shows(goods, "WexF002", 305, 147, Rect{0, 0, 8, 8}));
  // Three pieces in the cart: 150 points, right-aligned in 28 columns.
  EXPECT_TRUE(drawing.ShowsText(cart, "150", kMallWhite, 25 + 25 * 8, 353, 24));
  EXPECT_EQ(Received(159).size(), 1u);
  EXPECT_FALSE(drawing.Shows(done, "WexF001", 300, 0, Rect{300, 0, 500, 70}))
      << "the checkout closed the mall";
}

}  // namespace
