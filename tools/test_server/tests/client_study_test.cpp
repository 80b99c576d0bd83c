// End to end, the study window: the server opens the book of recorded arts with two sword arts;
// the window shows them in its teach column and the role's own art in the other, and a double
// click on the first teach row studies it from the book ([163][2][art]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientStudyTest : public ClientTest {};

TEST_F(ClientStudyTest, TheBookOfRecordedArtsShowsItsArtsAndADoubleClickStudiesTheFirst) {
  boxClicksUntil_ = 0;
  // A man (sex 1) with 50 learning points, 100 精 and 太极剑法 (1027) at level 10; the book
  // teaches 两仪剑法 (1028) and 太极剑法.
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400 skill:0:1027:10 attr:64:1 "
          "attr:40:50 attr:21:100 attr:22:100 attr:32:30\n"
          "arrive\n"
          "send 190 b:1 w:1028 w:1027\n"
          "expect 36 = 05 02\n"
          "expect 163 = 02 04 04\n",
      {{300, "move 200 291"}, {320, "shot study.bmp"}, {330, "dclick 200 291"}, {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("study.bmp");
  const ClientDrawing drawing = Drawing();
  // The window stands at (40, 100): its body's title and the close button.
  EXPECT_TRUE(drawing.Shows(shot, "lrn004", 40 + 300, 100 + 30, Rect{300, 30, 440, 62}));
  EXPECT_TRUE(drawing.Shows(shot, "cls002", 40 + 668, 100 + 45, Rect{0, 0, 16, 16}));
  // The teach rows from y 280, the first under the mouse (red outlined green), the second
  // outlined white; the own art in the right column with its level 10 right-aligned to 564.
  EXPECT_EQ(drawing.FindOutlinedText(shot, "两仪剑法", 0xF800, 0x07E0, Rect{128, 276, 140, 284}),
            (std::pair{132, 280}));
  EXPECT_EQ(drawing.FindOutlinedText(shot, "太极剑法", 0, 0xFFFF, Rect{128, 297, 140, 305}),
            (std::pair{132, 301}));
  EXPECT_EQ(drawing.FindOutlinedText(shot, "太极剑法", 0, 0xFFFF, Rect{410, 276, 420, 284}),
            (std::pair{414, 280}));
  EXPECT_EQ(drawing.FindOutlinedText(shot, "10", 0, 0xFFFF, Rect{540, 276, 560, 284}),
            (std::pair{548, 280}));
  EXPECT_EQ(Received(163).size(), 1u);
}

}  // namespace
