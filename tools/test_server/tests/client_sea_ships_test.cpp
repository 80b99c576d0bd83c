// End to end, the ships of a sea zone: on sea map 9804 the ship list (186.60) brings another
// player's ship, type 3 and named 海龙, beside the own man, and its course (186.27) sails it
// west; two frames show the ship and its name in two places. The same ship fires a cannon shot
// (186.51) east: the ball shows in flight over the sea, further east frame by frame.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tools/make_content/sea_ship_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr int kManX = 2000, kManY = 2000;
constexpr int kShipX = kManX + 100;
// The name's colour and the hull colour of the generated sprite set 20603 (110, 70, 36).
constexpr uint16_t kNameColour = 0xFFFF;
constexpr uint16_t kHull20603 = 0x6A24;
// The highlight (255, 170, 80) of the kind-1 ball in the generated "seaf64" strip.
constexpr uint16_t kBallShine = 0xFD4A;

int CountColour(const Image& shot, uint16_t colour, const Rect& area) {
  int count = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, shot.width); ++x) {
      count += Rgb565Of(shot.At(x, y)) == colour ? 1 : 0;
    }
  }
  return count;
}

// The mean column of the pixels of that colour; -1 when there are none.
int MeanColumn(const Image& shot, uint16_t colour) {
  long sum = 0, count = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (Rgb565Of(shot.At(x, y)) != colour) continue;
      sum += x;
      ++count;
    }
  }
  return count == 0 ? -1 : int(sum / count);
}

class ClientSeaShipsTest : public ClientTest {
 protected:
  // The names option (5) on, so that the map's names pass writes the ship's name.
  void SetUp() override {
    std::string record = BareRoleSettings();
    record[53 + 5 - 1] = 1;
    WriteRoleSettings(record);
  }
  void TearDown() override { std::filesystem::remove(RoleSettingsFile()); }
};

TEST_F(ClientSeaShipsTest, AListedShipSailsItsCourseWithItsName) {
  boxClicksUntil_ = 0;  // no clicks on the sea: the own man and the view stay
  static_assert(kSampleSeaMap == 9804);
  const std::string place = std::to_string(kManX) + " " + std::to_string(kManY);
  // Ship 7001 of type 3 named 海龙, hull 1500 of 1500, then its course: 50 a step west
  // ([vx + 30000] = 29950, 6 pixels a 100 ms step), from (2100, 2000) to (1200, 2000), direction 2
  // (west).
  const std::string ships =
      "send 186 b:60 l:7001 b:3 s1:\xE6\xB5\xB7\xE9\xBE\x99 w:1500 w:1500 w:" +
      std::to_string(kShipX) + " w:" + std::to_string(kManY) +
      "\n"
      "send 186 b:27 l:7001 w:29950 w:30000 w:0 w:" +
      std::to_string(kShipX) + " w:" + std::to_string(kManY) + " w:1200 w:" +
      std::to_string(kManY) + " b:2\n"
      "wait 6000\n";
  const int exitCode = Play(kLoginSteps + "enter-world 51 9804 " + place + " item:58107\narrive\n" +
                                ships,
                            {{120, "shot ship1.bmp"}, {200, "shot ship2.bmp"}, {205, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Rect screen{0, 0, 800, 600};
  const std::string name = "海龙";  // GBK, as the client holds it
  const Image first = Shot("ship1.bmp"), second = Shot("ship2.bmp");
  const auto [x1, y1] = Drawing().FindText(first, name, kNameColour, screen);
  const auto [x2, y2] = Drawing().FindText(second, name, kNameColour, screen);
  ASSERT_GE(x1, 0) << "the name in the first frame";
  ASSERT_GE(x2, 0) << "the name in the second frame";
  EXPECT_LT(x2, x1 - 50) << "the ship sailed west between the frames";
  EXPECT_EQ(y2, y1) << "on a course straight west";
  // The hull under its name, in both frames.
  EXPECT_GT(CountColour(first, kHull20603, {x1 - 80, y1 - 60, x1 + 140, y1 + 60}), 50);
  EXPECT_GT(CountColour(second, kHull20603, {x2 - 80, y2 - 60, x2 + 140, y2 + 60}), 50);
}

TEST_F(ClientSeaShipsTest, AShipsCannonShotFliesOverTheSea) {
  boxClicksUntil_ = 0;
  const std::string place = std::to_string(kManX) + " " + std::to_string(kManY);
  // Ship 7001 (type 3) at (2100, 2000) fires gun 1, shot 5, at (2380, 2000): elevation 30,
  // ball kind 1, shooter class 2.
  const std::string ships =
      "send 186 b:60 l:7001 b:3 s1:\xE6\xB5\xB7\xE9\xBE\x99 w:1500 w:1500 w:" +
      std::to_string(kShipX) + " w:" + std::to_string(kManY) +
      "\n"
      "wait 1500\n"
      "send 186 b:51 l:7001 b:1 w:5 w:2380 w:" +
      std::to_string(kManY) + " b:30 b:1 b:2\nwait 6000\n";
  std::vector<int> ticks;
  for (int tick = 20; tick <= 260; tick += 3) ticks.push_back(tick);
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("cannon", ticks, shots);
  steps.push_back({265, "quit"});
  const int exitCode = Play(
      kLoginSteps + "enter-world 51 9804 " + place + " item:58107\narrive\n" + ships, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  std::vector<int> columns;
  for (const std::string& name : shots) {
    const int column = MeanColumn(Shot(name), kBallShine);
    if (column >= 0) columns.push_back(column);
  }
  ASSERT_GE(columns.size(), 3u) << "the ball shows in several frames of its flight";
  EXPECT_GT(columns.back(), columns.front() + 60) << "the ball flies east";
  EXPECT_LT(columns.back(), 800);
}

}  // namespace
