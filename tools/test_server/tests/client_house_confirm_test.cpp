// End to end, buying a free plot of village 21000: the press on the plot opens the buy
// confirmation with the plot's address and price, and its OK asks the server for the plot.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientHouseConfirmTest : public ClientTest {};

// Plot 1's area is (2900, 120) to (3060, 180); with the own man at (2980, 300) the view stands
// at (2400, 0), so screen (580, 140) lies on it. The confirmation stands at (300, 200) with a
// border of 8; its OK button at (36, 96) of the client area, cancel at (142, 96). Money 5,000,000
// covers the price.
TEST_F(ClientHouseConfirmTest, APressOnAFreePlotAsksToBuyItAndOkBuysIt) {
  boxClicksUntil_ = 0;
  const std::string steps = kLoginSteps +
                            "enter-world 51 21000 2980 300 attr:60:5000000\n"
                            "arrive\n"
                            "expect 158 24\n"
                            "expect 158 1\n";
  const int exitCode = Play(steps, {{300, "move 580 140"},
                                    {305, "click 580 140"},
                                    {340, "shot house_confirm.bmp"},
                                    {345, "move 368 314"},
                                    {350, "click 368 314"},
                                    {450, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("house_confirm.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsText(shot, "百花村1号", 0x001F, 300 + 12, 200 + 15, 12 * 9))
      << ClientLogs();
  EXPECT_TRUE(drawing.ShowsText(shot, "此地价1000000 两", 0x001F, 300 + 55, 200 + 45, 12 * 16));
  EXPECT_TRUE(drawing.ShowsText(shot, "欲购买请点选确定", 0x001F, 300 + 53, 200 + 76, 12 * 16));
  EXPECT_TRUE(drawing.Shows(shot, "flw002s", 308 + 36, 208 + 96, Rect{0, 0, 48, 20})) << "OK";
  EXPECT_TRUE(drawing.Shows(shot, "flw003s", 308 + 142, 208 + 96, Rect{0, 0, 48, 20})) << "cancel";
  ASSERT_EQ(Received(158).size(), 2u) << ClientLogs();
  EXPECT_EQ(Received(158)[1], std::string("\x9E\x01\x08\x52\x01")) << "map 21000, plot 1";
}

}  // namespace
