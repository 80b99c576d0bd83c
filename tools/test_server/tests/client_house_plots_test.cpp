// End to end, the plots of village 21000: the server's house list labels a plot bought without
// a house as sold, and a press on a free plot asks for the own plot list instead of walking.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientHousePlotsTest : public ClientTest {
 protected:
  // The game entered on village 21000 with the own man at (x, y), and the village's house list:
  // plot 2 bought by role 10002, no house on it.
  static std::string Steps(int x, int y) {
    return kLoginSteps + "enter-world 51 21000 " + At(x, y) +
           "\n"
           "arrive\n"
           "send 188 b:16 w:21000 l:10002 l:0 b:2 b:0 b:0 b:0 b:0 b:0 z:16\n";
  }
};

// Plot 2's area starts at (870, 120); its label stands 30 right and 20 down. With the own man at
// (1200, 300) the view's top-left corner is (800, 0).
TEST_F(ClientHousePlotsTest, APlotBoughtWithoutAHouseIsLabelledSold) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(Steps(1200, 300), {{300, "shot sold_plot.bmp"}, {305, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("sold_plot.bmp");
  EXPECT_TRUE(Drawing().ShowsText(shot, "此空地已售出", 0xFFFF, 870 + 30 - 800, 120 + 20, 168))
      << ClientLogs();
}

// Plot 1's area is (2900, 120) to (3060, 180); with the own man at (2980, 300) the view stands
// at (2400, 0), so screen (580, 140) is map (2980, 140) inside it. The press asks for the own
// plot list ([158][24]) and the man stays.
TEST_F(ClientHousePlotsTest, APressOnAFreePlotAsksForTheOwnPlotsAndWalksNowhere) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(Steps(2980, 300) + "expect 158 24\n",
                            {{300, "move 580 140"}, {305, "click 580 140"}, {400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(158).size(), 1u) << ClientLogs();
  EXPECT_TRUE(Received(6).empty()) << "no walk";
}

}  // namespace
