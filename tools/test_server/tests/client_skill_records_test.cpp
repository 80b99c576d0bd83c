// End to end, two windows the server opens about the role's arts and attributes: the recorded
// arts (message 184 sub-code 5), which reports an art the role no longer holds ([152][181]),
// and the attribute allocation (message 176), whose minus, plus and OK send the seven values
// ([141]).
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr uint16_t kTitleBlue = 0x001F, kRowInk = 0x0015, kValueInk = 0x0841;

class ClientSkillRecordsTest : public ClientTest {};

// 玄铁剑法 (1042) is held at 60, 两仪剑法 (1028) is not: one row under the level column's
// header, and 1028 is reported.
TEST_F(ClientSkillRecordsTest, TheRecordedArtsListTheHeldArtAndReportTheLostOne) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 skill:0:1042:60\n"
                                "arrive\n"
                                "send 184 b:5 w:1042 w:60 w:1028 w:30\n"
                                "expect 152 = B5 04 04\n",
                            {{320, "move 700 500"}, {340, "shot records.bmp"}, {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image records = Shot("records.bmp");
  const Rect window{290, 85, 560, 435};
  EXPECT_NE(drawing.FindText(records, "等级", kTitleBlue, window).first, -1);
  EXPECT_TRUE(drawing.ShowsText(records, "玄铁剑法", kRowInk, 305, 155, 144));
  EXPECT_TRUE(drawing.ShowsText(records, "60", kRowInk, 290 + 224 - 16, 155, 90));
  EXPECT_FALSE(drawing.ShowsText(records, "两仪剑法", kRowInk, 305, 176, 144));
}

// Kind 1 at 20 each: a minus on the first attribute frees a point, a plus on the second takes
// it, and OK sends 19, 21 and five 20s.
TEST_F(ClientSkillRecordsTest, TheAllocationMovesAPointAndSendsTheValues) {
  boxClicksUntil_ = 0;
  // The window stands at (250, 50); attribute k's minus at (247, 68 + 34k), its plus 31 left.
  const std::string minus0 = "504 125", plus1 = "473 159", ok = "366 412";
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 176 b:1 b:20 b:20 b:20 b:20 b:20 b:20 b:20\n"
                                "expect 141 = 13 15 14 14 14 14 14\n",
                            {{320, "move 700 500"},
                             {330, "shot opened.bmp"},
                             {332, "move " + minus0},
                             {334, "click " + minus0},
                             {336, "move " + plus1},
                             {338, "click " + plus1},
                             {340, "move 700 500"},
                             {344, "shot moved.bmp"},
                             {346, "move " + ok},
                             {348, "click " + ok},
                             {370, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  // The values stand at (425, 68 + 34k) of the screen, the free points below the seventh.
  const Image opened = Shot("opened.bmp");
  EXPECT_TRUE(drawing.ShowsText(opened, "20", kValueInk, 425, 118, 150));
  EXPECT_TRUE(drawing.ShowsText(opened, "0", kValueInk, 425, 118 + 34 * 7, 150));
  const Image moved = Shot("moved.bmp");
  EXPECT_TRUE(drawing.ShowsText(moved, "19", kValueInk, 425, 118, 150));
  EXPECT_TRUE(drawing.ShowsText(moved, "21", kValueInk, 425, 152, 150));
}

}  // namespace
