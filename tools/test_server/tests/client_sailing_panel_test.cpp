// End to end, the sailing panel on sea map 9804: the own ship's record (186.30) opens the panel
// hidden on the captain's client; the ship leaving port (186.25) sends the captain's default
// posts for its first mast, cannon and repair-room parts and shows the panel with its counters
// in place of the control bar. Then another's ship takes the own man aboard as crew: the panel
// shows again with the counters that ship reports.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr uint16_t kCounterColour = 0xFFFF;
// The counters' places on the screen: the panel lies at (0, 442).
constexpr int kFoodX = 723, kFoodY = 442 + 45, kSailorsX = 736, kSailorsY = 442 + 91;

class ClientSailingPanelTest : public ClientTest {};

TEST_F(ClientSailingPanelTest, LeavingPortShowsThePanelAndSendsTheDefaultPosts) {
  boxClicksUntil_ = 0;
  // Parts: a mast (11) in slot 4, a cannon (21) in slot 7, a repair room (51) in slot 10.
  const std::string parts = " x:040B320715320A3332\n";
  const std::string script = kLoginSteps + "enter-world 51 9804 2000 2000\narrive\n" +
                             "send 186 b:30 l:10001 b:3 s1:\xE6\xB5\xB7\xE9\xBE\x99" + parts +
                             "send 186 b:25 b:1\n"
                             "expect 156 = 0F 11 27 00 00 01 11 27 00 00 0A 11 27 00 00 14\n"
                             // Food 480 and 150 sailors.
                             "send 186 b:41 l:5000 b:1 w:480 b:2 w:150\n"
                             "wait 3000\n"
                             // Another's ship, the own man aboard as crew; it reports 222 sailors.
                             "send 186 b:30 l:7001 b:3 s1:\xE6\xB5\xB7\xE9\xBE\x99" +
                             parts +
                             "send 186 b:74 w:480 w:222 b:0 w:150\n"
                             "wait 6000\n";
  std::vector<int> ticks;
  for (int tick = 60; tick <= 420; tick += 30) ticks.push_back(tick);
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("panel", ticks, shots);
  steps.push_back({430, "quit"});
  const int exitCode = Play(script, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  bool captainsPanel = false, crewPanel = false;
  for (const std::string& name : shots) {
    const Image shot = Shot(name);
    // The panel's picture along the bottom of the screen, with the food counter on it.
    const bool food = Drawing().Shows(shot, "seaf37", 0, 442, {0, 0, 120, 30}) &&
                      Drawing().ShowsText(shot, "480", kCounterColour, kFoodX, kFoodY, 60);
    if (food && Drawing().ShowsText(shot, "150", kCounterColour, kSailorsX, kSailorsY, 60))
      captainsPanel = true;
    if (food && Drawing().ShowsText(shot, "222", kCounterColour, kSailorsX, kSailorsY, 60))
      crewPanel = true;
  }
  EXPECT_TRUE(captainsPanel) << "the captain's panel with food 480 and 150 sailors";
  EXPECT_TRUE(crewPanel) << "the crew man's panel with the 222 sailors of the other ship";
}

}  // namespace
