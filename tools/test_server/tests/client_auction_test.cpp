// End to end, the auction house: the command panel's auction icon enters the house, the
// server's channel state shows the sale and its queue, a bid above the counter is sent, the rank
// text asks for the own ranks, whose answer opens the pop-up by channel, and the close button
// leaves the house.
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientAuctionTest : public ClientTest {};

constexpr uint16_t kSaleWhite = 0xFFFF, kSaleBlue = 0x001F, kSaleRed = 0xF800;
constexpr uint16_t kSaleYellow = 0xFFE0;
constexpr uint16_t kRankHeaderCyan = 0x07FF;
// The rank pop-up at (270, 410): its lines from (12, 26), 20 pixels apart.
constexpr int kAuctionRankX = 270 + 12, kAuctionRankY = 410 + 26;

TEST_F(ClientAuctionTest, ThePanelEntersTheHouseABidGoesAndTheRanksShowByChannel) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      kLoginSteps + "enter-world 51 9001 300 400\narrive\n" +
          "expect 52\n"
          // Channel 1 sells 金创药 at 1000, counter 5, state 1; 青锋剑 waits first in its queue.
          "send 55 b:1 w:28001 w:0 b:0 b:1 l:0 b:5 l:1000 w:11001 w:0 b:0 b:0\n"
          // Channel 2 sells at 5; channel 4 sells 青锋剑 at 12345, counter 9, state 7.
          "send 55 b:2 w:28001 w:0 b:0 b:1 l:0 b:0 l:5\n"
          "send 55 b:4 w:11001 w:0 b:0 b:7 l:0 b:9 l:12345 w:0 w:0 b:0 b:0 w:28001 w:0 b:0 b:0\n"
          "expect 54 = 01 B0 04 00 00 ..\n"
          "expect 148 = 13\n"
          "send 181 b:32 b:4 w:11001 b:1 b:2 w:28001 b:3\n"
          "expect 36 = 02\n",
      {{296, "move 778 213"},
       {298, "click 778 213"},  // 指令
       {302, "move 511 193"},
       {304, "click 511 193"},  // the system page's tab
       {308, "move 333 225"},
       {310, "click 333 225"},  // its third icon: the auction (8002)
       {312, "move 700 570"},
       {330, "shot house.bmp"},
       {332, "move 146 434"},
       {334, "click 146 434"},  // channel 1's bid button
       {338, "type 1200"},
       {340, "key 13"},
       {344, "move 150 467"},
       {346, "click 150 467"},  // 查询自拍物品的顺位
       {348, "shot hover.bmp"},
       {350, "move 700 570"},
       {370, "shot ranks.bmp"},
       {372, "move 768 27"},
       {374, "click 768 27"},  // the close button
       {376, "move 700 570"},
       {390, "shot left.bmp"},
       {392, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(52).size(), 1u);
  EXPECT_EQ(Received(54).size(), 1u);
  EXPECT_EQ(Received(148).size(), 1u);
  const ClientDrawing drawing = Drawing();

  const Image house = Shot("house.bmp");
  EXPECT_TRUE(drawing.Shows(house, "Frm008s", 0, 0, Rect{0, 0, 740, 80})) << "the window";
  EXPECT_TRUE(drawing.Shows(house, "saf003s", 116, 422, Rect{0, 0, 60, 24})) << "a bid button";
  EXPECT_TRUE(drawing.Shows(house, "saf004s", 694, 422, Rect{0, 0, 60, 24})) << "an offer button";
  EXPECT_GE(drawing.FindText(house, "金创药", kSaleWhite, Rect{113, 162, 114, 163}, 1).first, 0)
      << "the sale's name, outlined";
  EXPECT_TRUE(drawing.ShowsText(house, "1", kSaleBlue, 132, 187, 150)) << "the sale state";
  EXPECT_TRUE(drawing.ShowsText(house, "5", kSaleRed, 150, 238, 150)) << "the counter";
  EXPECT_TRUE(drawing.ShowsText(house, "1000", kSaleYellow, 108 + 150 - 8 * 4, 262, 150))
      << "the price, right-aligned";
  EXPECT_TRUE(drawing.ShowsText(house, "青锋剑", kSaleWhite, 113, 287, 182)) << "the queue";
  EXPECT_TRUE(drawing.ShowsText(house, "查询自拍物品的顺位", kSaleYellow, 113, 460, 182));
  // Each channel's texts at their own steps: the fourth channel's.
  EXPECT_GE(drawing.FindText(house, "青锋剑", kSaleWhite, Rect{614, 162, 615, 163}, 1).first, 0)
      << "the fourth sale's name";
  EXPECT_TRUE(drawing.ShowsText(house, "7", kSaleBlue, 132 + 168 * 3, 187, 150));
  EXPECT_TRUE(drawing.ShowsText(house, "9", kSaleRed, 150 + 165 * 3, 238, 150));
  EXPECT_TRUE(drawing.ShowsText(house, "金创药", kSaleWhite, 113 + 167 * 3, 287 + 25, 182))
      << "the second queue place";
  // Prices end at the same right edge: 5 digits and 1 digit.
  EXPECT_TRUE(drawing.ShowsText(house, "12345", kSaleYellow, 108 + 167 * 3 + 150 - 8 * 5, 262,
                                150));
  EXPECT_TRUE(drawing.ShowsText(house, "5", kSaleYellow, 108 + 167 + 150 - 8, 262, 150));

  const Image hover = Shot("hover.bmp");
  EXPECT_TRUE(drawing.ShowsText(hover, "查询自拍物品的顺位", kSaleRed, 113, 460, 250))
      << "the rank text lit under the mouse";

  const Image ranks = Shot("ranks.bmp");
  EXPECT_TRUE(drawing.ShowsText(ranks, "第二频道", kRankHeaderCyan, kAuctionRankX, kAuctionRankY, 200));
  EXPECT_TRUE(drawing.ShowsText(ranks, "金创药                  3", kSaleWhite, kAuctionRankX, kAuctionRankY + 20,
                                200));
  EXPECT_TRUE(drawing.ShowsText(ranks, "第四频道", kRankHeaderCyan, kAuctionRankX, kAuctionRankY + 40, 200));
  EXPECT_TRUE(drawing.ShowsText(ranks, "青锋剑                  1", kSaleWhite, kAuctionRankX, kAuctionRankY + 60,
                                200));

  const Image left = Shot("left.bmp");
  EXPECT_FALSE(drawing.Shows(left, "Frm008s", 0, 0, Rect{0, 0, 740, 80})) << "the house closed";
}

}  // namespace
