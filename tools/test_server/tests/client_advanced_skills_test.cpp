// End to end, the resource radar: an exploration's answer (message 189 sub-code 1) with the
// resource on the spot opens the radar at (690, 344) with its apply button hanging below it and
// the give-up button beside it; a press on the apply button claims the zone ([160][2][zone][1]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientAdvancedSkillsTest : public ClientTest {};

TEST_F(ClientAdvancedSkillsTest, TheRadarOnTheSpotShowsItsButtonsAndApplyClaimsTheZone) {
  boxClicksUntil_ = 0;
  // Result 1 (found), distance class 0 (on the spot), direction 3, zone 77.
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "arrive\n"
               "send 189 b:1 b:1 b:0 b:3 w:77\n"
               "expect 160 = 02 4D 00 01\n",
           {{300, "move 710 456"}, {310, "shot radar.bmp"}, {320, "click 710 456"}, {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("radar.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr int left = 690, top = 344;
  EXPECT_TRUE(drawing.Shows(shot, "radar", left, top + 40, Rect{0, 40, 6, 62})) << "the rim";
  EXPECT_TRUE(drawing.Shows(shot, "AppRes_s", left, top + 102, Rect{0, 0, 40, 20}))
      << "the apply button below the window";
  EXPECT_TRUE(drawing.Shows(shot, "CanSer_s", left + 60, top + 102, Rect{0, 0, 40, 20}))
      << "on the spot the search may be given up at once";
  EXPECT_FALSE(drawing.Shows(shot, "UnApp", left, top + 102, Rect{0, 0, 40, 20}));
  const auto claims = Received(160);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0], std::string("\xA0\x02\x4D\x00\x01", 5));
}

}  // namespace
