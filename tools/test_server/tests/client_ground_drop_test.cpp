// End to end, drops onto the ground that the item windows refuse by where the own man stands: a
// placed stall keeps the ground round it clear, and nothing is thrown from a ship.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

std::string PointerAt(const char* action, int x, int y) {
  return std::string(action) + " " + std::to_string(x) + " " + std::to_string(y);
}

class ClientGroundDropTest : public ClientTest {
 protected:
  // The first tonic dragged from the third bag onto the ground is dropped (13); then the server
  // sends `between` and the second tonic is dragged there too. The notice strip's shots go to
  // `strip`; answers the client's exit code.
  int DropTwice(const std::string& between, std::vector<std::string>& strip) {
    boxClicksUntil_ = 0;  // in the game they would land on the inventory
    constexpr int kFirstCellX = 249, kSecondCellX = 289, kCellY = 211;
    constexpr int kGroundX = 680, kGroundY = 250;
    EventSteps events = ShotsAt("strip", {360, 390, 420, 450, 480, 510, 540, 570}, strip);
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
                                   {590, "quit"}});
    return Play(kLoginSteps + "enter-world 51 9001 300 400 item:37880/0/1 item:37880/0/1\n" +
                    "send 49\n" + "expect 13\n" + between,
                events);
  }
};

// The server places stall 7 (189.46) at (260, 410), just below and beside the own man at
// (300, 400): the second tonic stays, the player reads "请留口饭给别人吧".
TEST_F(ClientGroundDropTest, NothingIsDroppedBesideAPlacedStall) {
  std::vector<std::string> strip;
  const int exitCode = DropTwice("send 189 b:46 l:7 l:260 l:410 b:1 b:0 b:0 b:0 b:0\n", strip);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(13).size(), 1u) << "only the drop before the stall";
  EXPECT_TRUE(StripShows(strip, "请留口饭给别人吧"));
}

// The server reports the own man (10001) on a ship (186.82): the second tonic stays, the player
// reads "为维护公共卫生，请勿在船上乱丢东西" (the open inventory hides its tail; the head shown
// already differs from the carriage's "为维护公共卫生，请勿乱丢东西").
TEST_F(ClientGroundDropTest, NothingIsThrownFromAShip) {
  std::vector<std::string> strip;
  const int exitCode = DropTwice("send 186 b:82 l:10001 b:1\n", strip);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(13).size(), 1u) << "only the drop before boarding";
  EXPECT_TRUE(StripShows(strip, "为维护公共卫生，请勿在"));
}

}  // namespace
