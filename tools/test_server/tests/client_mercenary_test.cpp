// End to end, the mercenary window on scene 1001: the further service hires a mercenary (browse,
// price question, name, [151][1]), the stored mercenaries are asked for, listed and collected
// ([151][3], then [151][4]), and the following mercenary's view changes its action mode
// ([151][6]) from the list beside it.
#include <string>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The window stands at (120, 50); its points are given relative to it.
constexpr int kWinLeft = 120, kWinTop = 50;
constexpr uint16_t kWinYellow = 0xFFE0, kWinWhite = 0xFFFF, kWinGreen = 0x07E0;

std::string OnWindow(int x, int y) {
  return At(kWinLeft + x, kWinTop + y);
}

// The effect of scene 1001's pack that the server runs by its place.
std::string RunSceneEffect(int index) {
  return "send 125 l:0 w:" + std::to_string(index) + "\n";
}

const std::string kMercEntry = kLoginSteps + "enter-world 51 1001 800 600 attr:60:70000\narrive\n";
// The OK buttons of the shared question box and of the text prompt.
const std::string kBoxOk = At(300 + 30 + 24, 200 + 89 + 10);
const std::string kPromptOk = At(300 + 30 + 24, 200 + 149 + 10);
const std::string kNext = OnWindow(545 + 12, 310 + 12), kOk = OnWindow(165 + 28, 350 + 15);

class ClientMercenaryTest : public ClientTest {};

TEST_F(ClientMercenaryTest, TheHireViewBrowsesAsksThePriceAndHiresByName) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kMercEntry + RunSceneEffect(kSceneMercenaryHireEffect) + "expect 151 1\n",
           {{320, "move 400 580"},
            {324, "shot hire_open.bmp"},
            {326, "move " + kNext},
            {328, "click " + kNext},
            {334, "move 400 580"},
            {338, "shot hire_second.bmp"},
            {340, "move " + kOk},
            {342, "click " + kOk},
            {350, "shot hire_question.bmp"},
            {352, "move " + kBoxOk},
            {354, "click " + kBoxOk},
            {364, "type \xE9\x98\xBF\xE4\xB8\x89"},  // 阿三
            {370, "move " + kPromptOk},
            {372, "click " + kPromptOk},
            {420, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(151).size(), 1u) << ClientLogs();
  EXPECT_EQ(Received(151)[0], std::string("\x97\x01\x02") + "阿三")
      << "kind 2 and the typed name in GBK";
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("hire_open.bmp"), second = Shot("hire_second.bmp");
  EXPECT_TRUE(drawing.ShowsText(open, "秦玉", kWinWhite, kWinLeft + 120, kWinTop + 100, 200));
  EXPECT_TRUE(drawing.ShowsText(open, "1/10", kWinWhite, kWinLeft + 515 - 32, kWinTop + 90, 100));
  EXPECT_TRUE(drawing.ShowsText(open, "价钱", kWinYellow, kWinLeft + 80, kWinTop + 300, 100));
  EXPECT_TRUE(drawing.ShowsText(open, "3000 两", kWinWhite, kWinLeft + 120, kWinTop + 300, 200));
  EXPECT_TRUE(drawing.Shows(open, "saf001", kWinLeft + 165, kWinTop + 350, Rect{0, 0, 56, 30}));
  EXPECT_TRUE(drawing.ShowsText(second, "本向", kWinWhite, kWinLeft + 120, kWinTop + 100, 200));
  EXPECT_TRUE(drawing.ShowsText(second, "2/10", kWinWhite, kWinLeft + 515 - 32, kWinTop + 90, 100));
  EXPECT_TRUE(drawing.ShowsText(second, "5000 两", kWinWhite, kWinLeft + 120, kWinTop + 300, 200));
}

TEST_F(ClientMercenaryTest, StoredMercenariesAreListedAndCollected) {
  boxClicksUntil_ = 0;
  int storedService = 0;
  for (size_t i = 0; i < std::size(kSceneServices); ++i)
    if (kSceneServices[i] == 24) storedService = int(i);
  const int exitCode =
      Play(kMercEntry + RunSceneEffect(storedService) +
               "expect 151 3\n"
               "send 183 b:3 b:2 b:4 s1:\xE9\x98\xBF\xE4\xB9\x9D b:7 l:1568 l:400 l:450 b:5 "  // 阿九
               "b:9 s1:Jiu9 b:25 l:65000 l:1300 l:1350 b:0\n"
               "expect 151 = 04 02\n",
           {{330, "move 400 580"},
            {334, "shot collect_open.bmp"},
            {336, "move " + kNext},
            {338, "click " + kNext},
            {344, "move " + kOk},
            {346, "click " + kOk},
            {354, "move " + kBoxOk},
            {356, "click " + kBoxOk},
            {420, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image open = Shot("collect_open.bmp");
  EXPECT_TRUE(drawing.ShowsText(open, "阿九", kWinWhite, kWinLeft + 120, kWinTop + 100, 200));
  EXPECT_TRUE(drawing.ShowsText(open, "1568", kWinWhite, kWinLeft + 140, kWinTop + 160, 200));
  EXPECT_TRUE(drawing.ShowsText(open, "400/450", kWinWhite, kWinLeft + 100, kWinTop + 210, 200));
}

// A list the client did not ask for opens the following mercenary's view; once the server
// selects record 1 the view shows it, and the list beside it sends the mode picked.
TEST_F(ClientMercenaryTest, TheFollowingMercenarysViewChangesTheActionMode) {
  boxClicksUntil_ = 0;
  const std::string modes = OnWindow(340 + 30, 350 + 8);
  const std::string protect = At(300 + 130 + 10, 150 + 43 + 21 + 6);  // "保护雇主型", mode 5
  const int exitCode =
      Play(kMercEntry +
               "send 183 b:3 b:1 b:4 s1:Qi7 b:7 l:1568 l:400 l:450 b:2\n"
               "send 183 b:4 b:1\n"
               "expect 151 = 06 05\n",
           {{320, "move 400 580"},
            {324, "shot own_view.bmp"},
            {326, "move " + modes},
            {328, "click " + modes},
            {334, "move 400 580"},
            {338, "shot mode_list.bmp"},
            {340, "move " + protect},
            {342, "click " + protect},
            {400, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image own = Shot("own_view.bmp"), list = Shot("mode_list.bmp");
  EXPECT_TRUE(drawing.ShowsText(own, "Qi7", kWinWhite, kWinLeft + 120, kWinTop + 100, 200));
  EXPECT_TRUE(drawing.ShowsText(own, "行动模式", kWinYellow, kWinLeft + 80, kWinTop + 240, 100));
  EXPECT_TRUE(drawing.ShowsText(own, "解雇佣兵", kWinGreen, kWinLeft + 140, kWinTop + 350, 100));
  EXPECT_FALSE(drawing.Shows(own, "saf001", kWinLeft + 165, kWinTop + 350, Rect{0, 0, 56, 30}))
      << "the own view has no OK button";
  EXPECT_TRUE(drawing.ShowsText(list, "台柱攻击型", 0xF800, 300 + 30, 150 + 43 + 42, 80))
      << "the following mercenary's mode, 2, in red";
}

}  // namespace
