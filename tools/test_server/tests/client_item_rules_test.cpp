// End to end, the own role's item rules: ground items named on the map under the names option,
// a name that takes the mouse like the item's icon, and a drop the rules refuse during a
// competition.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientItemRulesTest : public ClientTest {
 protected:
  // The test role's per-role settings with the names option (5) on and no shortcuts; removed
  // again by TearDown.
  static void WriteNamesOn() {
    std::string record = BareRoleSettings();
    record[53 + 4] = 1;  // option 5
    WriteRoleSettings(record);
  }
  void TearDown() override { std::filesystem::remove(RoleSettingsFile()); }
};

std::string MouseAt(const char* action, int x, int y) {
  return std::string(action) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Map 9001 with its view at (0, 100), the own man (look 1) at (300, 400), names on: each ground
// item writes its name in red from 12 pixels left of and 8 above its foot. A press on the end of
// the tonic's name, right of its icon, takes the tonic up like a press on the icon: let go over
// the own man, it is asked for.
TEST_F(ClientItemRulesTest, GroundItemsShowTheirNamesAndANameTakesTheMouse) {
  WriteNamesOn();
  boxClicksUntil_ = 0;
  static_assert(kSampleTonic.id == 37880 && kSampleRemedy.id == 28001);
  // The tonic's foot at screen (420, 340): its six-byte name covers (408, 332) to (456, 347),
  // its icon at most (402, 322) to (438, 358).
  constexpr int kNameEndX = 450, kNameY = 338;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:30:20\n"  // carries 100
                                "send 49\n"
                                "send 2 l:10001 w:9001 w:300 w:400 b:4 z:41 b:1 z:43\n"  // look 1
                                "send 61 w:37880 w:4 b:3 w:420 w:440 w:28001 w:5 b:3 w:460 w:480\n"
                                "expect 15 = F8 93 04 00 03 A4 01 B8 01 ..\n",
                            {{300, "move 650 500"},
                             {306, "shot names.bmp"},
                             {310, MouseAt("move", kNameEndX, kNameY)},
                             {314, MouseAt("press", kNameEndX, kNameY)},
                             {318, "move 300 270"},
                             {324, "release 300 270"},
                             {330, "move 650 500"},
                             {336, "shot taken.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image names = Shot("names.bmp"), taken = Shot("taken.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kRed = 0xF800;
  EXPECT_TRUE(drawing.ShowsText(names, kSampleTonic.name, kRed, 420 - 12, 340 - 8, 200));
  EXPECT_TRUE(drawing.ShowsText(names, kSampleRemedy.name, kRed, 460 - 12, 380 - 8, 200));
  EXPECT_EQ(Received(15).size(), 1u) << "the press on the name took the tonic";
  EXPECT_FALSE(drawing.ShowsText(taken, kSampleTonic.name, kRed, 420 - 12, 340 - 8, 200))
      << "asked for: hidden with its name";
  EXPECT_TRUE(drawing.ShowsText(taken, kSampleRemedy.name, kRed, 460 - 12, 380 - 8, 200));
}

// The first tonic dragged from the third bag onto the ground is dropped (13). Once the server has
// put the role into a competition (153 kind 3), the second one dragged there stays: the player
// reads "比赛中无法丢弃物品" on the notice strip and no second drop goes out.
TEST_F(ClientItemRulesTest, ADropIsRefusedInACompetition) {
  boxClicksUntil_ = 0;  // in the game they would land on the inventory
  constexpr int kFirstCellX = 249, kSecondCellX = 289, kCellY = 211;
  constexpr int kGroundX = 680, kGroundY = 250;
  std::vector<std::string> strip;
  EventSteps events = ShotsAt("contest", {360, 390, 420, 450, 480}, strip);
  events.insert(events.begin(), {{302, "click 778 150"},  // the inventory, its third bag
                                 {304, "click 778 150"},
                                 {306, "move 356 179"},
                                 {308, "click 356 179"},
                                 {312, MouseAt("move", kFirstCellX, kCellY)},
                                 {314, MouseAt("press", kFirstCellX, kCellY)},
                                 {318, MouseAt("move", kGroundX, kGroundY)},
                                 {320, MouseAt("release", kGroundX, kGroundY)},
                                 {340, MouseAt("move", kSecondCellX, kCellY)},
                                 {342, MouseAt("press", kSecondCellX, kCellY)},
                                 {346, MouseAt("move", kGroundX, kGroundY)},
                                 {348, MouseAt("release", kGroundX, kGroundY)},
                                 {490, "quit"}});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:37880/0/1 item:37880/0/1\n"
                                "send 49\n"
                                "expect 13\n"
                                "send 153 b:3\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(13).size(), 1u) << "only the drop before the competition";
  EXPECT_TRUE(StripShows(strip, "比赛中无法丢弃物品"));
}

}  // namespace
