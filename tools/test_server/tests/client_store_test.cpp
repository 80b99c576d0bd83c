// End to end, the NPC shop: a price list before any shop opens nothing; a click on 赵六 runs his
// shop effect, which asks for shop 7; the goods and the price list open the shop window; a goods
// cell and the trade button buy one piece; the close button tells the server and the window goes.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/event_content.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientStoreTest : public ClientTest {};

// The own man enters at (300, 400); the view's corner is (0, 100). 赵六's figure stands 40
// pixels above his feet.
const std::string kOnShopKeeper = std::to_string(kValleyShopCell[0] * 48) + " " +
                                  std::to_string(kValleyShopCell[1] * 48 - 100 - 40);
// The window at (50, 60): the first goods cell at (320, 128), the trade button at (546, 327),
// the close button at (666, 46), the total at (343, 74) and the money at (154, 324).
constexpr int kShopLeft = 50, kShopTop = 60;
const std::string kOnFirstGoods =
    std::to_string(kShopLeft + 320 + 18) + " " + std::to_string(kShopTop + 128 + 18);
const std::string kOnTrade =
    std::to_string(kShopLeft + 546 + 28) + " " + std::to_string(kShopTop + 327 + 15);
const std::string kOnClose =
    std::to_string(kShopLeft + 666 + 8) + " " + std::to_string(kShopTop + 46 + 8);

TEST_F(ClientStoreTest, AShopkeeperSellsAPieceAndTheWindowCloses) {
  boxClicksUntil_ = 0;
  const std::string remedy = std::to_string(kSampleRemedy.id);
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400 attr:30:20\n"  // carries 100
          "arrive\n"
          // No shop yet: the price list opens nothing and asks nothing.
          "send 27 w:" + remedy + " w:0 b:0 l:50 b:7 b:7\n"
          "expect 9 = " + "07 00 .. .. .. .. ..\n"
          "send 9 b:0 w:" + remedy + " w:0 l:100\n"
          "send 27 w:" + remedy + " w:0 b:0 l:50\n"
          "expect 36 = 05 02\n"
          "expect 10 = 61 6D 00 00 64 00 00 00\n"
          "send 10 b:1 w:" + remedy + " w:0 l:900\n"
          "expect 43\n"
          "send 27 w:" + remedy + " w:0 b:0 l:50\n"
          "expect 36 = 05 01\n",
      {{290, "shot before_shop.bmp"},
       {296, "move " + kOnShopKeeper},
       {300, "click " + kOnShopKeeper},
       {340, "move 600 560"},
       {346, "shot shop_open.bmp"},
       {350, "move " + kOnFirstGoods},
       {354, "click " + kOnFirstGoods},
       {360, "move 600 560"},
       {364, "shot shop_chosen.bmp"},
       {366, "move " + kOnTrade},
       {370, "click " + kOnTrade},
       {400, "move " + kOnClose},
       {404, "click " + kOnClose},
       {420, "shot shop_closed.bmp"},
       {430, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image before = Shot("before_shop.bmp"), open = Shot("shop_open.bmp"),
              chosen = Shot("shop_chosen.bmp"), closed = Shot("shop_closed.bmp");
  EXPECT_FALSE(drawing.Shows(before, "buy001s", kShopLeft, kShopTop, Rect{0, 0, 700, 40}))
      << "a price list without a shop opened the window";
  EXPECT_TRUE(drawing.Shows(open, "buy001s", kShopLeft, kShopTop, Rect{0, 0, 700, 40}))
      << "the shop window";
  EXPECT_TRUE(drawing.ShowsText(chosen, "100", 0xFFFF, kShopLeft + 343 + 100 - 24,
                                kShopTop + 74, 24))
      << "the buy total, right-aligned";
  EXPECT_FALSE(drawing.Shows(closed, "buy001s", kShopLeft, kShopTop, Rect{0, 0, 700, 40}))
      << "the window left with its close";
  EXPECT_EQ(Received(9).size(), 1u);
  EXPECT_EQ(Received(10).size(), 1u);
  // [36][5][2] as the window opened and [36][5][1] as it closed.
  const std::vector<std::string> flags = Received(36);
  EXPECT_NE(std::find(flags.begin(), flags.end(), Bytes({36, 5, 1}).str()), flags.end());
}

}  // namespace
