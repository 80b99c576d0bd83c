// End to end, a batch for the auction house: the command panel opens the house, the first
// channel's offer button the choice window; a right press on three remedies asks how many, a
// press puts one more in, and the confirm button asks the price and sends the batch.
#include <cstdint>
#include <string>

#include "tests/support/bmp_image.h"
#include "tools/make_content/item_content.h"
#include "tools/make_content/picture_kit.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientAuctionBatchTest : public ClientTest {};

// The choice window at (100, 30): bag cell (c, r) at (66 + 40c, 210 + 40r), batch cell of group
// g and place p at (320 + 40g, 80 + 40p).
constexpr int kChoiceLeft = 100, kChoiceTop = 30;

// Whether a cell's corner shows the generated remedy: its cinnabar heart at (18, 22).
bool ShowsRemedy(const Image& shot, int left, int top) {
  const Rgb c = palette::kCinnabar;
  const uint16_t cinnabar = uint16_t((c.r >> 3) << 11 | (c.g >> 2) << 5 | c.b >> 3);
  return Rgb565Of(shot.At(left + 18, top + 22)) == cinnabar;
}

TEST_F(ClientAuctionBatchTest, ThreeRemediesGoUpForAuctionAtJustUnderTwelveMillion) {
  boxClicksUntil_ = 0;
  const std::string remedy = "item:" + std::to_string(kSampleRemedy.id);
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400 " + remedy + " " + remedy + " " + remedy +
               "\n"
               "arrive\n"
               "expect 52\n"
               "expect 53 = 01 61 6D 00 00 00 03 FF 1A B7 00 ..\n",
           {{296, "move 778 213"},
            {298, "click 778 213"},  // the command panel
            {302, "move 511 193"},
            {304, "click 511 193"},  // its system page
            {308, "move 333 225"},
            {310, "click 333 225"},  // the auction house
            {320, "move 223 434"},
            {322, "click 223 434"},  // the first channel's offer button
            {326, "move 294 227"},
            {328, "click 294 227"},  // the third bag
            {332, "move 184 258"},
            {334, "rclick 184 258"},  // its first remedy: how many?
            {338, "move 420 500"},
            {342, "shot auction_count.bmp"},
            {344, "type 2"},
            {346, "move 362 367"},
            {348, "click 362 367"},  // the prompt's OK
            {352, "move 264 258"},
            {354, "click 264 258"},  // the third remedy, one piece
            {358, "move 600 560"},
            {362, "shot auction_batch.bmp"},
            {364, "move 461 387"},
            {366, "click 461 387"},  // confirm: the price
            {370, "move 420 500"},
            {374, "shot auction_price.bmp"},
            {376, "type 11999999"},
            {378, "move 362 367"},
            {380, "click 362 367"},  // the price's OK
            {386, "move 600 560"},
            {400, "shot auction_sent.bmp"},
            {410, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kBoxText = 0x0841;
  const Rect box{310, 215, 480, 260};
  const Image count = Shot("auction_count.bmp"), batch = Shot("auction_batch.bmp"),
              price = Shot("auction_price.bmp"), sent = Shot("auction_sent.bmp");
  EXPECT_TRUE(drawing.Shows(count, "ivt001", kChoiceLeft, kChoiceTop, Rect{0, 0, 549, 20}))
      << "the choice window";
  EXPECT_NE(drawing.FindText(count, "请输入要拍卖金创药的", kBoxText, box).first, -1);
  EXPECT_TRUE(ShowsRemedy(count, kChoiceLeft + 66, kChoiceTop + 210));
  // Two pieces by the prompt and one by the press: three batch cells, the bag's row empty.
  for (int place = 0; place < 3; ++place) {
    EXPECT_TRUE(ShowsRemedy(batch, kChoiceLeft + 320, kChoiceTop + 80 + 40 * place)) << place;
  }
  for (int column = 0; column < 3; ++column) {
    EXPECT_FALSE(ShowsRemedy(batch, kChoiceLeft + 66 + 40 * column, kChoiceTop + 210)) << column;
  }
  EXPECT_NE(drawing.FindText(price, "请输入拍卖金额", kBoxText, box).first, -1);
  EXPECT_FALSE(drawing.Shows(sent, "ivt001", kChoiceLeft, kChoiceTop, Rect{0, 0, 549, 20}))
      << "the confirm button hides the choice window";
  EXPECT_EQ(Received(53).size(), 1u);
}

}  // namespace
