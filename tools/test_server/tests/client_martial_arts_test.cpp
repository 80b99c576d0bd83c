// End to end, the martial-arts window: the skills button opens it on the page of the role's arts
// and a click on an art line chooses that art in use ([97]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientMartialArtsTest : public ClientTest {};

// Two sword arts: the window shows the sword page alone, and its first line, 太极剑法 (1027),
// goes to the server as the sword category's art in use.
TEST_F(ClientMartialArtsTest, TheSkillsButtonShowsTheSwordPageAndALineChoosesItsArt) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 skill:0:1027:10 skill:1:1028:10\n"
                                "arrive\n"
                                "expect 97 = 02 03 04\n",
                            {{300, "move 778 30"},
                             {302, "click 778 30"},
                             {320, "shot martial.bmp"},
                             {322, "move 460 213"},
                             {324, "click 460 213"},
                             {340, "shot chosen.bmp"},
                             {345, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("martial.bmp");
  const ClientDrawing drawing = Drawing();
  // The window stands at (150, 30): the sword page's title band and its selected category
  // button.
  EXPECT_TRUE(drawing.Shows(shot, "wug003", 150 + 70, 30 + 62, Rect{70, 62, 250, 90}));
  EXPECT_TRUE(drawing.Shows(shot, "wug023s", 150 + 92, 30 + 133, Rect{24, 0, 48, 24}))
      << "the selected frame";
  EXPECT_EQ(Received(97).size(), 1u);
}

}  // namespace
