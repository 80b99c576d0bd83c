// End to end, the multi-purpose form: a broadcast quiz question (189.66) shows its number and the
// reward of question 26 right-aligned on the banner, and the banner goes after five seconds.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientNormalFormTest : public ClientTest {};

TEST_F(ClientNormalFormTest, AQuizQuestionShowsItsRewardAndGoesAfterFiveSeconds) {
  boxClicksUntil_ = 0;
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 300 400\n"
                               "send 189 b:66 w:26 b:1 t:Which?\n",
                 {{130, "shot quiz1.bmp"}, {430, "shot quiz2.bmp"}, {435, "quit"}}),
            0);
  const ClientDrawing drawing = Drawing();
  // The banner lies at (160, 20); its labels stand 2 pixels above it.
  const Rect top{160, 10, 640, 40};
  const auto number = drawing.FindText(Shot("quiz1.bmp"), "第26题", 0x001F, top);
  EXPECT_EQ(number.first, 175) << ClientLogs();
  const std::string reward = "名声:100 江湖历练:100";
  const auto shown = drawing.FindText(Shot("quiz1.bmp"), reward, 0x001F, top);
  EXPECT_EQ(shown.first + 8 * int(reward.size()), 160 + 470);
  EXPECT_EQ(drawing.FindText(Shot("quiz2.bmp"), "第26题", 0x001F, top).first, -1);
}

}  // namespace
