// End to end, the own man's timed mark: message 135 sets it for 1,000,000 ms; when the time has
// run out (the client's clocks leap over it) the mark goes and the client tells the server with
// the study request of kind 1, once.
#include <algorithm>
#include <cstdint>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientTimedMarkTest : public ClientTest {};

TEST_F(ClientTimedMarkTest, TheOwnMarkRunsOutWithTheStudyRequestOfKind1) {
  boxClicksUntil_ = 0;  // in the game they would land on the ground and walk
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 1001 800 600\n"
                                "arrive\n"
                                "send 135 l:10001 b:1\n"
                                "expect 112 = 01 .. .. .. ..\n",
                            {{300, "shot mark_set.bmp"},
                             {310, "leap 1000001"},
                             {330, "shot mark_gone.bmp"},
                             {340, "leap 1000001"},
                             {360, "quit"}});
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(Received(112).size(), 1u) << "the mark that went is not reported again";
  // The game goes on after the leap: the scene is still drawn, not a blank screen.
  for (const char* shot : {"mark_set.bmp", "mark_gone.bmp"}) {
    const Image image = Shot(shot);
    const auto lit = std::count_if(image.rgb.begin(), image.rgb.end(),
                                   [](uint32_t pixel) { return pixel != 0; });
    EXPECT_GT(lit, 800 * 600 / 2) << shot;
  }
}

}  // namespace
