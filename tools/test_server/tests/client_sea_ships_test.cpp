// End to end, the ships of a sea zone: on sea map 9804 the ship list (186.60) brings another
// player's ship, type 3 and named 海龙, beside the own man, and its course (186.27) sails it
// west; two frames show the ship and its name in two places.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/rect.h"
#include "tools/make_content/sea_ship_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr int kManX = 2000, kManY = 2000;
constexpr int kShipX = kManX + 100;
// The name's colour and the hull colour of the generated sprite set 20603 (110, 70, 36).
constexpr uint16_t kNameColour = 0xFFFF;
constexpr uint16_t kHull20603 = 0x6A24;

int CountColour(const Image& shot, uint16_t colour, const Rect& area) {
  int count = 0;
  for (int y = std::max(area.top, 0); y < std::min(area.bottom, shot.height); ++y) {
    for (int x = std::max(area.left, 0); x < std::min(area.right, shot.width); ++x) {
      count += Rgb565Of(shot.At(x, y)) == colour ? 1 : 0;
    }
  }
  return count;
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

}  // namespace
