// End to end, the timed quiz of message 184 (kind 5, whose data names the right answer's box
// itself): the window shows the first question of its file with the right answer in the second
// box and the countdown running; a click on that box marks it, and OK sends the answer [152][172]
// with the box's number and closes the window.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The quiz window at (180, 60): the question at (205, 100) in the large font, the answers from
// (256, 210) 35 pixels apart (the last at 318), the boxes from (218, 215), OK at (290, 375), the
// countdown in red at (610, 80).
constexpr int kQuizLeft = 180, kQuizTop = 60;
constexpr uint16_t kQuizInk = 0x0841, kCountdownRed = 0xF800;
constexpr int kAnswerY[] = {210, 245, 280, 318};
// The generated file's first question of kind 5: 1 + 5; its four answers in the order of a
// right answer in the second box: the last wrong one, the right one, then the other two.
const std::string kQuestion = "1.第5类第1题：1加5等于几？";
const char* const kShownAnswers[] = {"9", "6", "7", "8"};
const std::string kSecondBox = "300 262";
const std::string kOkButton = "318 390";

class ClientTimedQuizTest : public ClientTest {};

TEST_F(ClientTimedQuizTest, TheChosenAnswerGoesToTheServerAndTheWindowCloses) {
  boxClicksUntil_ = 0;
  const EventSteps events = {{300, "shot quiz_open.bmp"},  {302, "move " + kSecondBox},
                             {304, "click " + kSecondBox}, {312, "shot quiz_chosen.bmp"},
                             {314, "move " + kOkButton},   {316, "click " + kOkButton},
                             {330, "shot quiz_sent.bmp"},  {335, "quit"}};
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 1001 800 600\n"
                               "arrive\n"
                               "send 184 b:174 w:1 b:2\n"
                               "expect 152 = AC 02\n",
                 events),
            0)
      << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image open = Shot("quiz_open.bmp");
  EXPECT_TRUE(drawing.Shows(open, "ash006", kQuizLeft, kQuizTop, Rect{0, 0, 400, 20}))
      << "the quiz window";
  EXPECT_TRUE(drawing.ShowsLargeText(open, kQuestion, kQuizInk, kQuizLeft + 25, kQuizTop + 40, 476))
      << "the question, numbered";
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(
        drawing.ShowsLargeText(open, kShownAnswers[i], kQuizInk, kQuizLeft + 76, kAnswerY[i], 476))
        << "answer " << i + 1;
  }
  // The quiz came with the entry, some seconds before the shot.
  bool counting = false;
  for (int seconds = 1; seconds <= 20; ++seconds) {
    counting = counting || drawing.ShowsText(open, std::to_string(seconds), kCountdownRed,
                                             kQuizLeft + 430, kQuizTop + 20, 348);
  }
  EXPECT_TRUE(counting) << "the countdown of kind 5's 20 seconds";
  // The boxes are rings; the chosen one's picture adds a check mark.
  EXPECT_TRUE(drawing.Shows(open, "ash009", kQuizLeft + 38, kQuizTop + 190, Rect{0, 0, 16, 16}))
      << "the second box";
  EXPECT_FALSE(drawing.Shows(open, "ash010", kQuizLeft + 38, kQuizTop + 190, Rect{0, 0, 16, 16}))
      << "no box chosen yet";

  const Image chosen = Shot("quiz_chosen.bmp");
  EXPECT_TRUE(drawing.Shows(chosen, "ash010", kQuizLeft + 38, kQuizTop + 190, Rect{0, 0, 16, 16}))
      << "the second box marked";
  EXPECT_FALSE(drawing.Shows(chosen, "ash010", kQuizLeft + 38, kQuizTop + 155, Rect{0, 0, 16, 16}))
      << "the first box not";

  const Image sent = Shot("quiz_sent.bmp");
  EXPECT_FALSE(drawing.Shows(sent, "ash006", kQuizLeft, kQuizTop, Rect{0, 0, 400, 20}))
      << "the window closed after the answer";
  EXPECT_EQ(Received(152).size(), 1u) << "one answer";
}

}  // namespace
