// End to end, the number lottery's draw with the role's draw animation on: the machine shows
// beside the purchase summary and asks for the period's purchases; a click writes the result
// into the message log and both windows go.
#include <filesystem>
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientLotteryDrawTest : public ClientTest {};

// The draw window at (320, 170), 199 x 172; its foot below the balls' path and the numbers.
constexpr int kDrawX = 320, kDrawY = 170;
const Rect kDrawFoot{0, 162, 199, 172};
// The result lines: channel 12's outlined red on cyan.
constexpr uint16_t kResultText = 0xF800, kResultBack = 0x07FF;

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
  EXPECT_TRUE(drawing.Shows(draw, "lote10", kDrawX, kDrawY, kDrawFoot)) << "the draw shows";
  EXPECT_FALSE(drawing.Shows(result, "lote10", kDrawX, kDrawY, kDrawFoot)) << "and went";
  const Rect screen{0, 0, kShotWidth, kShotHeight};
  EXPECT_EQ(drawing.FindText(draw, "乐透讯息:第15期乐透彩开奖结果", kResultText, screen, 1),
            (std::pair<int, int>{-1, -1}))
      << "no result before the click";
  EXPECT_NE(drawing.FindText(result, "乐透讯息:第15期乐透彩开奖结果", kResultText, screen, 1),
            (std::pair<int, int>{-1, -1}));
  EXPECT_NE(drawing.FindText(result, "3,15,22,31,40,49,特别号:7", kResultText, screen, 1),
            (std::pair<int, int>{-1, -1}));
  (void)kResultBack;
}

}  // namespace
