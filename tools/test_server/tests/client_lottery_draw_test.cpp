// End to end, the number lottery's draw with the role's draw animation on: the machine shows
// beside the purchase summary and asks for the period's purchases; a click writes the result
// into the message log and both windows go.
#include <filesystem>
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientLotteryDrawTest : public ClientTest {};

// The draw window at (320, 170), 199 x 172; its foot below the balls' path and the numbers.
constexpr int kLotteryDrawX = 320, kLotteryDrawY = 170, kLotteryFootTop = 162;
const Rect kLotteryDrawFoot{0, kLotteryFootTop, 199, 172};
// The result lines: channel 12's outlined cyan on red; the first one wraps after "结".
constexpr uint16_t kLottoResultText = 0x07FF, kLottoResultBack = 0xF800;
constexpr int kLogTextLeft = 20, kLogTop = 64 + 32, kLogWidth = 280;

TEST_F(ClientLotteryDrawTest, TheDrawRunsUntilAClickWritesTheResult) {
  WriteDrawAnimationOn();
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 151 b:37 b:4 w:15 x:030F161F2831 b:7\n"
                                "expect 162 = 1B 0F 00\n",
                            {{300, "move 700 560"},
                             {400, "shot lottery_draw.bmp"},
                             {402, "move 480 250"},
                             {404, "click 480 250"},  // the draw window, right of the machine
                             {406, "move 700 560"},
                             {412, "shot lottery_result.bmp"},
                             {416, "quit"}});
  std::filesystem::remove(RoleSettingsFile());
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(162).size(), 1u);
  const ClientDrawing drawing = Drawing();
  const Image draw = Shot("lottery_draw.bmp"), result = Shot("lottery_result.bmp");
  EXPECT_TRUE(drawing.Shows(draw, "lote10", kLotteryDrawX, kLotteryDrawY + kLotteryFootTop,
                            kLotteryDrawFoot))
      << "the draw shows";
  EXPECT_FALSE(drawing.Shows(result, "lote10", kLotteryDrawX, kLotteryDrawY + kLotteryFootTop,
                             kLotteryDrawFoot))
      << "and went";
  // Rows 0 and 2 of the message log at (0, 64): the first line wraps onto row 1.
  const auto logRow = [&](const Image& shot, const std::string& text, int row) {
    return drawing.ShowsOutlinedText(shot, text, kLottoResultText, kLottoResultBack, kLogTextLeft,
                                     kLogTop + 16 * row, kLogWidth, false, 1);
  };
  EXPECT_FALSE(logRow(draw, "乐透讯息:第15期乐透彩开奖结", 0)) << "no result before the click";
  EXPECT_TRUE(logRow(result, "乐透讯息:第15期乐透彩开奖结", 0));
  EXPECT_TRUE(logRow(result, "3,15,22,31,40,49,特别号:7", 2));
}

}  // namespace
