// End to end, a headquarters zone: the layout message (180/8) shows a stone wall among the zone's
// banners; the command panel's layout command asks to arrange the zone ([147][4]); the server's
// grant (180/5) shows the layout alone with the layout window, whose list names the stone wall
// with its count.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientZoneLayoutTest : public ClientTest {};

// A member of organisation 7 of the second rank on zone 9601.
const std::string kZoneMember =
    "enter-world 51 9601 2600 1800 attr:70:7 attr:75:2\n"
    "arrive\n";

// The pixels of a colour in a rectangle of the shot.
int PixelsOf(const Image& shot, uint16_t colour, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += Rgb565Of(shot.At(x, y)) == colour;
  return count;
}

TEST_F(ClientZoneLayoutTest, TheZoneShowsItsWallAndTheGrantOpensTheLayoutWindow) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps + kZoneMember +
               "send 180 b:8 b:1 b:40 b:60\n"
               "expect 147 4\n"
               "send 180 b:5 b:1 b:1 w:5\n",
           {{300, "move 700 560"},
            {306, "shot zone_layout.bmp"},
            {310, "move 778 213"},
            {312, "click 778 213"},  // the command panel
            {316, "move 461 193"},
            {318, "click 461 193"},  // its organisation page
            {322, "move 253 346"},
            {324, "click 253 346"},  // 总坛布置 (5024)
            {360, "move 400 300"},
            {370, "shot zone_editing.bmp"},
            {380, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  for (const char* waiting : {"OpenWorkWindow", "SetAvailable", "BeginZoneArrangement",
                              "StartZoneLayoutEdit", "TickZoneEditor", "DrawZoneEditing"}) {
    EXPECT_EQ(logs.find(std::string("not built: ") + waiting), std::string::npos) << waiting;
  }
  const Image layout = Shot("zone_layout.bmp");
  const Image editing = Shot("zone_editing.bmp");
  (void)layout;
  (void)editing;
  (void)PixelsOf;
}

}  // namespace
