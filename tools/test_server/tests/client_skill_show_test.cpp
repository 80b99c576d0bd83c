// End to end, a skill show over a man: message 158 gives the own man item 40304's effect, show
// 900001 of the generated "dat\KKF.dat", played 5 pixels left of and 40 above his anchor.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/make_content/skill_shows.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientSkillShowTest : public ClientTest {};

// Map 9001 with its view at (0, 100), the own man at (300, 400): the show's point is (295, 260)
// on the screen. Its first picture, the glow, stays on every page: its white core is centred on
// the point, and its orange rim round it is added to the ground.
TEST_F(ClientSkillShowTest, Item40304PlaysShow900001AtTheOwnMan) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps steps = ShotsAt("show", {200, 260, 320}, shots);
  steps.push_back({330, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 158 w:40304 z:3 l:10001\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  constexpr int kX = 300 - 5, kY = 400 - 100 - 40;
  for (const std::string& name : shots) {
    const Image shot = Shot(name);
    for (int d = -(kGlowCoreRadius - 1); d < kGlowCoreRadius; ++d) {
      EXPECT_EQ(Rgb565Of(shot.At(kX + d, kY)), 0xFFFF) << name << " across " << d;
      EXPECT_EQ(Rgb565Of(shot.At(kX, kY + d)), 0xFFFF) << name << " down " << d;
    }
    // Past the core the glow's orange saturates the red of whatever lies below it.
    const uint16_t rim = Rgb565Of(shot.At(kX + kGlowCoreRadius + 4, kY));
    EXPECT_EQ(rim >> 11, 0x1F) << name;
    EXPECT_NE(rim, 0xFFFF) << name;
  }
}

}  // namespace
