// End to end, the activity messages of code 50: the opened famous-family battle tells it on the
// notice strip and shows its window modal; a fixed request answers another sub-code.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientActivityTest : public ClientTest {};

// The battle window covers the screen from (0, 0); its camp emblems at (45, 130), (45, 230) and
// (45, 336), its first title seal at (160, 30).
TEST_F(ClientActivityTest, AnOpenedFamousFamilyBattleShowsItsWindowAndAFixedRequestFollows) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps events = ShotsAt("famous", {130, 160, 190, 220, 250}, shots);
  events.push_back({255, "move 400 300"});
  events.push_back({260, "click 400 300"});  // the modal window keeps the click from the map
  events.push_back({270, "shot famous_after_click.bmp"});
  events.push_back({280, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 50 b:32 b:1 b:3 w:60\n"
                                "send 50 b:26\n"
                                "expect 83 20\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_TRUE(StripShows(shots, "名门之战成功开启"));
  const ClientDrawing drawing = Drawing();
  const Image shot = Shot("famous_after_click.bmp");
  EXPECT_TRUE(drawing.Shows(shot, "god001", 45, 130, Rect{0, 0, 30, 30}));
  EXPECT_TRUE(drawing.Shows(shot, "god003", 45, 336, Rect{0, 0, 30, 30}));
  EXPECT_TRUE(drawing.Shows(shot, "Famous1s", 160, 30, Rect{0, 0, 40, 20}));
  const std::vector<std::string> fixed = Received(83);
  ASSERT_EQ(fixed.size(), 1u);
  EXPECT_EQ(fixed[0], std::string("\x53\x14", 2));
  EXPECT_TRUE(Received(6).empty()) << "no walk while the battle window is modal";
}

}  // namespace
