// End to end, a placed stall keeps the ground round it clear: an item dragged from the bag onto
// the ground beside it stays in the bag.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientKeptClearTest : public ClientTest {};

std::string PointerAt(const char* action, int x, int y) {
  return std::string(action) + " " + std::to_string(x) + " " + std::to_string(y);
}

// The first tonic dragged from the third bag onto the ground is dropped (13). Then the server
// places a stall (189.46) just below and beside the own man at (300, 400); the second tonic
// dragged there stays: the player reads "请留口饭给别人吧" and no second drop goes out.
TEST_F(ClientKeptClearTest, NothingIsDroppedBesideAPlacedStall) {
  boxClicksUntil_ = 0;  // in the game they would land on the inventory
  constexpr int kFirstCellX = 249, kSecondCellX = 289, kCellY = 211;
  constexpr int kGroundX = 680, kGroundY = 250;
  std::vector<std::string> strip;
  EventSteps events = ShotsAt("stall", {360, 390, 420, 450, 480}, strip);
  events.insert(events.begin(), {{302, "click 778 150"},  // the inventory, its third bag
                                 {304, "click 778 150"},
                                 {306, "move 356 179"},
                                 {308, "click 356 179"},
                                 {312, PointerAt("move", kFirstCellX, kCellY)},
                                 {314, PointerAt("press", kFirstCellX, kCellY)},
                                 {318, PointerAt("move", kGroundX, kGroundY)},
                                 {320, PointerAt("release", kGroundX, kGroundY)},
                                 {340, PointerAt("move", kSecondCellX, kCellY)},
                                 {342, PointerAt("press", kSecondCellX, kCellY)},
                                 {346, PointerAt("move", kGroundX, kGroundY)},
                                 {348, PointerAt("release", kGroundX, kGroundY)},
                                 {490, "quit"}});
  // Stall 7 at (260, 410), look 1, no goods, phrases or sign.
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:37880/0/1 item:37880/0/1\n"
                                "send 49\n"
                                "expect 13\n"
                                "send 189 b:46 l:7 l:260 l:410 b:1 b:0 b:0 b:0 b:0\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(13).size(), 1u) << "only the drop before the stall";
  EXPECT_TRUE(StripShows(strip, "请留口饭给别人吧"));
}

}  // namespace
