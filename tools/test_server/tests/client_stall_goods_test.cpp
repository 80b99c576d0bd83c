// End to end, the rented stall's goods window: the stall item used from the bag opens it over
// the goods the server listed; in the pack-up-only state the server imposed only "收起摊位" is
// offered, and pressing it packs the stall up and closes the window.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientStallGoodsTest : public ClientTest {};

// The window at (200, 70): its titles in the large font, the goods list at (270, 80) with its
// first line 10 in and 10 down, the pack-up text at (180, 326), the money line at (130, 350).
constexpr int kGoodsWindowX = 200, kGoodsWindowY = 70;
constexpr uint16_t kGoodsTitle = 21, kGoodsRed = 0xF800, kGoodsGreen = 2016, kGoodsLine = 0x0841,
                   kGoodsButton = 31;

TEST_F(ClientStallGoodsTest, APackUpOnlyStallOffersOnlyPackingUp) {
  boxClicksUntil_ = 0;
  char world[96];
  std::snprintf(world, sizeof world, "enter-world 51 9001 300 400 item:%u/0/1\n",
                unsigned(kSampleRentedStall.id));
  const std::string remedy = std::to_string(kSampleRemedy.id);
  const int exitCode = Play(kLoginSteps + world +
                                "arrive\n"
                                "send 189 b:41 w:" +
                                remedy +
                                " w:0 w:3 b:0\n"
                                "send 189 b:53 l:1234\n"
                                "send 189 b:56\n"
                                "expect 160 46\n",
                            {{302, "click 778 150"},
                             {304, "click 778 150"},  // the inventory
                             {306, "move 356 179"},
                             {308, "click 356 179"},  // its third bag
                             {312, "move 249 211"},
                             {314, "rclick 249 211"},  // the rented stall's cell
                             {320, "move 700 560"},
                             {324, "shot stall_goods.bmp"},
                             {326, "move 390 404"},
                             {328, "click 390 404"},  // "收起摊位"
                             {336, "move 700 560"},
                             {340, "shot stall_packed.bmp"},
                             {344, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> packed = Received(160);
  ASSERT_EQ(packed.size(), 1u) << ClientLogs();
  EXPECT_EQ(packed[0], std::string("\xA0\x2E", 2));

  const ClientDrawing drawing = Drawing();
  const Image goods = Shot("stall_goods.bmp"), after = Shot("stall_packed.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(goods, "随身摊", kGoodsTitle, kGoodsWindowX + 325,
                                     kGoodsWindowY + 30, 100))
      << "the stall's title";
  EXPECT_TRUE(drawing.ShowsText(goods, std::string(kSampleRemedy.name) + " X 3", kGoodsLine,
                                kGoodsWindowX + 280, kGoodsWindowY + 90, 160))
      << "the listed goods";
  EXPECT_TRUE(drawing.ShowsText(goods, "目前已存放1种物品", kGoodsGreen, kGoodsWindowX + 325,
                                kGoodsWindowY + 340, 170));
  EXPECT_TRUE(drawing.ShowsText(goods, "摊位内金额:1234", kGoodsRed, kGoodsWindowX + 130,
                                kGoodsWindowY + 350, 200))
      << "the money box";
  EXPECT_TRUE(drawing.ShowsText(goods, "收起摊位", kGoodsButton, kGoodsWindowX + 180,
                                kGoodsWindowY + 326, 64));
  EXPECT_FALSE(drawing.ShowsText(goods, "设定价格", kGoodsButton, kGoodsWindowX + 30,
                                 kGoodsWindowY + 300, 64))
      << "nothing but packing up is offered";
  EXPECT_FALSE(drawing.ShowsLargeText(after, "随身摊", kGoodsTitle, kGoodsWindowX + 325,
                                      kGoodsWindowY + 30, 100))
      << "the window closed with the pack-up";
}

}  // namespace
