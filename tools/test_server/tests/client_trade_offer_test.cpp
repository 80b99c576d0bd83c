// End to end, a rent offer inside house interior 23001: message 188.11 shows who offers, the
// address and the price, and OK answers [158][12] with the offer and the answer 1.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The window stands at (300, 200); its texts are placed from there, its buttons inside its
// 8-pixel border.
constexpr int kOfferLeft = 300, kOfferTop = 200, kOfferBorder = 8;
// Both are 16-bit 5-6-5 colours: 31 fills the low five bits, pure blue, and 0xF800 the top five,
// pure red.
constexpr uint16_t kOfferBlue = 31, kOfferRed = 0xF800;

class ClientTradeOfferTest : public ClientTest {};

TEST_F(ClientTradeOfferTest, ARentOfferShowsTheHouseAndPriceAndOkAcceptsIt) {
  boxClicksUntil_ = 0;
  // The middle of the 48 x 20 OK button: its corner is at (332, 358), so the click lands on (356,
  // 368).
  const std::string ok =
      At(kOfferLeft + kOfferBorder + 24 + 24, kOfferTop + kOfferBorder + 150 + 10);
  // The pointer is parked at (700, 580) before the shot, and the shot comes before the click,
  // since OK is what answers the offer.
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 23001 816 304\n"
                                "arrive\n"
                                "send 188 b:11 w:23001 l:7 l:5000\n"
                                "expect 158 12\n",
                            {{320, "move 700 580"},
                             {324, "shot offer.bmp"},
                             {326, "move " + ok},
                             {328, "click " + ok},
                             {400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  // Fatal on failure, because the next check indexes the first answer; it also rules out a second
  // one.
  ASSERT_EQ(Received(158).size(), 1u) << ClientLogs();
  // Numbers are little-endian: D9 59 is 23001, 88 13 00 00 is 5000. The length 13 must be given,
  // or the string would end at the first zero byte, after five.
  EXPECT_EQ(Received(158)[0],
            std::string("\x9E\x0C\xD9\x59\x07\x00\x00\x00\x88\x13\x00\x00\x01", 13))
      << "the interior map, the partner, the price and the answer 1";
  const ClientDrawing drawing = Drawing();
  const Image shot = Shot("offer.bmp");
  EXPECT_TRUE(drawing.ShowsText(shot, "~房屋租卖确定表格~", kOfferBlue, kOfferLeft + 22,
                                kOfferTop + 18, 216));
  EXPECT_TRUE(drawing.ShowsText(shot, "房主", kOfferBlue, kOfferLeft + 15, kOfferTop + 39, 48));
  EXPECT_TRUE(drawing.ShowsText(shot, "地址", kOfferBlue, kOfferLeft + 15, kOfferTop + 64, 48));
  // The message carries only numbers, so the client itself has to turn 23001 into this address.
  EXPECT_TRUE(
      drawing.ShowsText(shot, "百花村1号", kOfferRed, kOfferLeft + 20, kOfferTop + 85, 200));
  EXPECT_TRUE(
      drawing.ShowsText(shot, "5000 两", kOfferBlue, kOfferLeft + 85, kOfferTop + 108, 200));
  EXPECT_TRUE(drawing.ShowsText(shot, "欲租贷请点选确定", kOfferBlue, kOfferLeft + 33,
                                kOfferTop + 136, 200));
  EXPECT_TRUE(drawing.Shows(shot, "flw002s", kOfferLeft + kOfferBorder + 24,
                            kOfferTop + kOfferBorder + 150, Rect{0, 0, 48, 20}))
      << "the OK button";
}

}  // namespace
