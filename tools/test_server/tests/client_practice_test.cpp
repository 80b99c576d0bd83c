// End to end, the practice window: the command panel's practice button opens the list of the
// role's arts, a click on the inner art sends the practice request ([99]), the server's answer
// (message 112) shows the new level, and the practice cursor's work time sends the next request
// by itself.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPracticeTest : public ClientTest {};

// 紫霞神功 (2101) is practised through basic inner force (6) at level 100: route byte 5, no
// practice item. The combat experience, 11 x 11 x 5, is just enough for the level the answer
// brings.
TEST_F(ClientPracticeTest, ThePanelOpensTheListAndAClickPractisesUntilStopped) {
  boxClicksUntil_ = 0;
  const std::string practice = "expect 99 = 35 08 05 .. .. .. .. .. 00 00\n";
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400 skill:0:2101:10 slot:5:2101 basic:5:100 attr:40:5 "
               "attr:22:100 attr:21:100 attr:43:605\n"
               "arrive\n" +
               practice + "send 112 w:4 w:95 w:2101 w:11 l:600\n" + practice,
           {{300, "move 778 213"},
            {302, "click 778 213"},
            {306, "move 361 193"},
            {308, "click 361 193"},
            {312, "move 293 225"},
            {314, "click 293 225"},
            {330, "shot practice_list.bmp"},
            {332, "move 350 170"},
            {334, "click 350 170"},
            {370, "move 600 500"},
            {372, "shot practised.bmp"},
            {380, "leap 5100"},
            {430, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(99).size(), 2u) << "the click and the replay after 5,000 ms";
  // The window stands at (290, 85): its column caption, and the art's level right-aligned to
  // x 194 on the first row (white before the click, yellow once the line is selected).
  const ClientDrawing drawing = Drawing();
  const Image list = Shot("practice_list.bmp");
  const Image practised = Shot("practised.bmp");
  const Rect caption{450, 130, 480, 140}, level{440, 160, 490, 172};
  EXPECT_NE(drawing.FindText(list, "等级/熟练度", 0xFFE0, caption).first, -1);
  EXPECT_NE(drawing.FindText(list, "10", 0xFFFF, level).first, -1);
  EXPECT_NE(drawing.FindText(practised, "11", 0xFFE0, level).first, -1) << "message 112's level";
}

}  // namespace
