// End to end, the events of map 9001's townsfolk: a click on 王五 runs his open speech at once,
// which the dialogue window pages through and closes; a click on 张三 passes his closed chatter
// by and sends his errand, which has a condition, to the server ([36][5][2], then 107); the
// answer (125) naming the question's effect opens the question, and its first answer's event
// goes to the server in turn, whose answer thanks the player on the message line.
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_order.h"
#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The own man enters at (300, 400); the view's corner is (0, 100). A click 40 pixels above an
// NPC's feet lands on his figure.
constexpr int kViewTop = 100;
constexpr int NpcClickX(int column) {
  return column * 48;
}
constexpr int NpcClickY(int row) {
  return row * 48 - kViewTop - 40;
}
// 王五 at cell (4, 11), 张三 at (15, 6). The pointer rests on an NPC before the click takes him.
const std::string kOnWangWu = std::to_string(NpcClickX(4)) + " " + std::to_string(NpcClickY(11));
const std::string kOnZhangSan =
    std::to_string(NpcClickX(15)) + " " + std::to_string(NpcClickY(6));

// The dialogue window at (100, 100): the NPC's lines from (305, 148), the name centred on x 202
// at y 311 (3.4 pixels a byte to the left), the page button of NPC lines at (590, 290) and the
// own role's at (590, 400), the answers from (305, 330) in 15-pixel rows 2 pixels apart.
constexpr int kTalkLeft = 100, kTalkTop = 100;
constexpr int kLineX = kTalkLeft + 205, kLineY = kTalkTop + 48, kLineWidth = 335;
constexpr int kNameY = kTalkTop + 211;
constexpr int kUpperButtonX = kTalkLeft + 490, kUpperButtonY = kTalkTop + 190;
constexpr int kLowerButtonY = kTalkTop + 300;
constexpr int kAnswerX = kTalkLeft + 205, kFirstAnswerY = kTalkTop + 230, kAnswerRow = 17;
constexpr uint16_t kTalkWhite = 0xFFFF;
const std::string kPageButton =
    std::to_string(kUpperButtonX + 10) + " " + std::to_string(kUpperButtonY + 18);
const std::string kFirstAnswer =
    std::to_string(kAnswerX + 60) + " " + std::to_string(kFirstAnswerY + 7);

int NameX(const std::string& name) {
  return kTalkLeft + 102 - int(name.size() * 17 / 5);
}

// A request 107: [sum:4][scene:2][sequence:4][event:2][check][value:8][n][n condition ids:2]
// [effect ids:2 each], after its code.
struct EventRun {
  int event = -1;
  std::vector<int> conditions, effects;
};
EventRun ReadEventRun(const std::string& message) {
  EventRun run;
  if (message.size() < 23) return run;
  const auto* bytes = reinterpret_cast<const uint8_t*>(message.data());
  run.event = LoadLe16(bytes + 11);
  const size_t n = bytes[22];
  for (size_t at = 23; at + 1 < message.size(); at += 2) {
    (run.conditions.size() < n ? run.conditions : run.effects).push_back(LoadLe16(bytes + at));
  }
  return run;
}

class ClientEventRunTest : public ClientTest {};

TEST_F(ClientEventRunTest, ASpeechPagesAndClosesThenAConfirmedErrandAsksAndItsAnswerThanks) {
  boxClicksUntil_ = 0;
  const std::string errand = std::to_string(kValleyErrand.event);
  const std::string accept = std::to_string(kValleyErrand.acceptEvent);
  std::vector<std::string> thanksShots;
  // The thanks runs into the notice strip from its right end: whole in one of these.
  EventSteps events = ShotsAt("thanks", {530, 545, 560, 575}, thanksShots);
  // A pressed button takes no press for 250 ms (13 ticks).
  const EventSteps talk = {{296, "move " + kOnWangWu},
                           {300, "click " + kOnWangWu},
                           {312, "shot wang_first.bmp"},
                           {314, "move " + kPageButton},
                           {316, "click " + kPageButton},
                           {332, "shot wang_second.bmp"},
                           {336, "click " + kPageButton},
                           {346, "shot wang_closed.bmp"},
                           {350, "move " + kOnZhangSan},
                           {354, "click " + kOnZhangSan},
                           {380, "shot question.bmp"},
                           {382, "move " + kFirstAnswer},
                           {386, "click " + kFirstAnswer},
                           {400, "shot answered.bmp"},
                           {585, "quit"}};
  events.insert(events.end(), talk.begin(), talk.end());
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400\n"
          "arrive\n"
          // 张三's errand: the server is asked, and answers with the question's effect.
          "expect 36 = 05 02\n"
          "expect 107\n"
          "send 125 l:" + errand + " w:" + std::to_string(kValleyErrand.questionEffect) + "\n"
          "expect 36 = 05 01\n"
          // The first answer's event: asked again, as the errand had a condition.
          "expect 36 = 05 02\n"
          "expect 107\n"
          "send 125 l:" + accept + " w:" + std::to_string(kValleyErrand.thanksEffect) + "\n"
          "expect 36 = 05 01\n",
      events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  // The answer's thanks ran on the message line (read first: the strip's check sets up the
  // installation's pictures and fonts of its own).
  EXPECT_TRUE(StripShows(thanksShots, kValleyErrand.thanks)) << "the thanks on the notice strip";
  const ClientDrawing drawing = Drawing();

  // 王五 speaks first: the window, his name, his first line and the page button of his lines.
  const Image first = Shot("wang_first.bmp");
  EXPECT_TRUE(drawing.Shows(first, "tlk002", kTalkLeft, kTalkTop, Rect{0, 0, 591, 40}))
      << "the dialogue window";
  EXPECT_TRUE(drawing.ShowsText(first, "王五", kTalkWhite, NameX("王五"), kNameY, 200));
  EXPECT_TRUE(drawing.ShowsText(first, "少侠，欢迎来到山谷。", kTalkWhite, kLineX, kLineY,
                                kLineWidth));
  EXPECT_TRUE(drawing.Shows(first, "arr202", kUpperButtonX, kUpperButtonY, Rect{0, 0, 20, 20}));
  EXPECT_FALSE(drawing.Shows(first, "arr202", kUpperButtonX, kLowerButtonY, Rect{0, 0, 20, 20}))
      << "no line of the own role";
  // The page button goes on past the empty line to his second line.
  const Image second = Shot("wang_second.bmp");
  EXPECT_TRUE(drawing.ShowsText(second, "往东走便是石头广场，有空去看看。", kTalkWhite, kLineX,
                                kLineY, kLineWidth));
  EXPECT_FALSE(drawing.ShowsText(second, "少侠，欢迎来到山谷。", kTalkWhite, kLineX, kLineY,
                                 kLineWidth));
  // The last line's button closes the window.
  const Image closed = Shot("wang_closed.bmp");
  EXPECT_FALSE(drawing.Shows(closed, "tlk002", kTalkLeft, kTalkTop, Rect{0, 0, 591, 40}));
  EXPECT_FALSE(drawing.ShowsText(closed, "往东走便是石头广场，有空去看看。", kTalkWhite, kLineX,
                                 kLineY, kLineWidth));

  // The server named the question: 张三's name, the question and both numbered answers.
  const Image question = Shot("question.bmp");
  EXPECT_TRUE(drawing.Shows(question, "tlk002", kTalkLeft, kTalkTop, Rect{0, 0, 591, 40}));
  EXPECT_TRUE(drawing.ShowsText(question, "张三", kTalkWhite, NameX("张三"), kNameY, 200));
  EXPECT_TRUE(drawing.ShowsText(question, kValleyErrand.question, kTalkWhite, kLineX, kLineY,
                                kLineWidth));
  for (int i = 0; i < 2; ++i) {
    const int y = kFirstAnswerY + i * kAnswerRow;
    EXPECT_TRUE(drawing.ShowsText(question, std::to_string(i + 1) + ".", kTalkWhite, kAnswerX, y,
                                  kLineWidth))
        << i;
    EXPECT_TRUE(drawing.ShowsText(question, kValleyErrand.answers[i], kTalkWhite, kAnswerX + 18,
                                  y, kLineWidth))
        << i;
  }
  EXPECT_FALSE(drawing.Shows(question, "arr202", kUpperButtonX, kUpperButtonY, Rect{0, 0, 20, 20}))
      << "a question pages no further";

  // The answer closed the question.
  EXPECT_FALSE(drawing.Shows(Shot("answered.bmp"), "tlk002", kTalkLeft, kTalkTop,
                             Rect{0, 0, 591, 40}));

  // Only 张三's errand and its answer went to the server, each with its conditions and effects.
  const std::vector<std::string> runs = Received(107);
  ASSERT_EQ(runs.size(), 2u) << "王五's speech has no condition and runs at once";
  const EventRun asked = ReadEventRun(runs[0]);
  EXPECT_EQ(asked.event, kValleyErrand.event);
  EXPECT_EQ(asked.conditions, (std::vector<int>{1}));
  EXPECT_EQ(asked.effects, (std::vector<int>{kValleyErrand.questionEffect}));
  const EventRun answered = ReadEventRun(runs[1]);
  EXPECT_EQ(answered.event, kValleyErrand.acceptEvent);
  EXPECT_TRUE(answered.conditions.empty());
  EXPECT_EQ(answered.effects, (std::vector<int>{kValleyErrand.thanksEffect}));
}

}  // namespace
