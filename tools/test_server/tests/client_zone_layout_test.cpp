// End to end, a headquarters zone: the layout message (180/8) shows a stone wall among the zone's
// banners; the command panel's layout command asks to arrange the zone ([147][4]); the server's
// grant (180/5) shows the layout alone with the layout window, whose list names the stone wall
// with its count.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientZoneLayoutTest : public ClientTest {};

// A member of organisation 7 of the second rank on zone 9601, standing at a map point.
std::string ZoneMember(int x, int y) {
  return "enter-world 51 9601 " + std::to_string(x) + " " + std::to_string(y) +
         " attr:70:7 attr:75:2\narrive\n";
}

// The pixels of a rectangle of the shot whose colour passes the test.
template <class Test>
int PixelsWhere(const Image& shot, int left, int top, int right, int bottom, Test test) {
  int count = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, 600); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, 800); ++x) {
      const uint16_t c = Rgb565Of(shot.At(x, y));
      count += test(c >> 11 << 3, (c >> 5 & 63) << 2, (c & 31) << 3);
    }
  }
  return count;
}

// The sample banners are red blocks; the stone wall is grey; the ground is brown earth.
bool Reddish(int r, int g, int b) {
  return r > g + 60 && r > b + 60;
}
bool Greyish(int r, int g, int b) {
  return r > 90 && std::abs(r - g) < 16 && std::abs(g - b) < 16;
}

// A cell's screen point at a view: the zone's grid is 6,300 x 2,000 pixels.
std::pair<int, int> CellOnScreen(int x, int y, int viewX, int viewY) {
  const int mapX = 3150 + 48 * (y - x), mapY = -1000 + 16 * (x + y) + 16;
  return {mapX - viewX, mapY - viewY};
}

// The layout message's stone wall at (40, 60) stands where it was put.
TEST_F(ClientZoneLayoutTest, TheLayoutMessageShowsTheStoneWall) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + ZoneMember(4110, 800) + "send 180 b:8 b:1 b:40 b:60\n",
                            {{300, "move 700 560"}, {306, "shot zone_wall.bmp"}, {310, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("zone_wall.bmp");
  const auto [x, y] = CellOnScreen(40, 60, 4110 - 400, 800 - 300);  // the man in the middle
  EXPECT_GT(PixelsWhere(shot, x - 70, y - 100, x - 20, y - 20, Greyish), 3000)
      << "the wall's grey block over its cell";
  EXPECT_LT(PixelsWhere(shot, x + 100, y - 100, x + 150, y - 20, Greyish), 100)
      << "bare ground beside it";
}

// On the zone's banner column: the banners of x 90; the command panel's layout command asks to
// arrange the zone, and the grant shows the layout window listing the stone wall with 5 left.
TEST_F(ClientZoneLayoutTest, TheBannersStandAndTheGrantOpensTheLayoutWindow) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + ZoneMember(2600, 1800) +
                                "send 180 b:8 b:1 b:40 b:60\n"
                                "expect 147 4\n"
                                "send 180 b:5 b:1 b:1 w:5\n",
                            {{300, "move 700 560"},
                             {306, "shot zone_banners.bmp"},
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
  const Image banners = Shot("zone_banners.bmp");
  for (int row : {75, 80}) {
    // The view stops at the zone's bottom edge.
    const auto [x, y] = CellOnScreen(90, row, 2600 - 400, 1402);
    EXPECT_GT(PixelsWhere(banners, x - 70, y - 100, x - 20, y - 20, Reddish), 2000)
        << "the banner of row " << row;
  }
  const Image editing = Shot("zone_editing.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsText(editing, "石墙        5", 0xF800, 670, 80, 130))
      << "the stone wall's line with its count";
  EXPECT_TRUE(drawing.ShowsText(editing, "木墙        0", 0xF800, 670, 98, 130));
  EXPECT_LT(PixelsWhere(editing, 385, 360, 415, 395, Reddish), 20)
      << "the layout alone: no own man";
}

}  // namespace
