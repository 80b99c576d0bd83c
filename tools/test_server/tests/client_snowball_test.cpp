// End to end, snowballs: the own role with a snowball in the bag on a land map; the server's
// throw for the own id (184.160) makes the own man throw, the snowball flies in an arc over the
// map and its landing is reported ([152][161]) with the shot, the point and the man hit (none).
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/bmp_image.h"
#include "tools/make_content/ammu_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The snowball's highlight (160, 190, 230) in the generated "snowball" strip.
constexpr uint16_t kSnowballShine = 0xA5FC;

int CountColour(const Image& shot, uint16_t colour) {
  int count = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) count += Rgb565Of(shot.At(x, y)) == colour ? 1 : 0;
  }
  return count;
}

class ClientSnowballTest : public ClientTest {};

TEST_F(ClientSnowballTest, TheOwnThrowFliesOverTheMapAndItsLandingIsReported) {
  static_assert(kSampleSnowball == 58107);
  std::vector<int> ticks;
  for (int tick = 20; tick <= 200; tick += 4) ticks.push_back(tick);
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("snow", ticks, shots);
  steps.push_back({240, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:58107/0/0\n"
                                "arrive\n"
                                // role 10001 throws shot 9 at (420, 400), east of him
                                "send 184 b:160 l:10001 w:9 w:420 w:400\n"
                                "expect 152 161\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(152).size(), 1u) << ClientLogs();
  const std::string report = Received(152)[0];
  ASSERT_EQ(report.size(), 13u);
  EXPECT_EQ(report.substr(0, 4), std::string("\x98\xA1\x09\x00", 4)) << "the shot's id";
  const uint8_t k = uint8_t(report[8]);
  const int x = uint8_t(report[4]) + 256 * uint8_t(report[5]) - k;
  const int y = uint8_t(report[6]) + 256 * uint8_t(report[7]) - k;
  EXPECT_GT(x, 330) << "east of the hand it left";
  EXPECT_GT(y, 375) << "down below the hand it left";
  EXPECT_EQ(report.substr(9), std::string(4, '\0')) << "no man near the landing";
  int flying = 0;
  for (const std::string& name : shots) flying += CountColour(Shot(name), kSnowballShine) > 0;
  EXPECT_GT(flying, 1) << "the snowball shows in flight";
}

}  // namespace
