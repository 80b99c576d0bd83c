// End to end, the reward bag: the command panel's reward-bag icon opens the bag, whose first
// opening asks the server for a refresh with all 50 places free; the server's list shows one line
// per entry, and a click on a line asks for that entry, whose hand-over leaves the other line.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientRewardBagTest : public ClientTest {};

// The list's first line: the window at (230, 80) with a border of 4, the list at (38, 44) inside
// it, lines 20 right and 10 down in the list, 15 pixels apart.
constexpr int kLineX = 230 + 4 + 38 + 20, kLineY = 80 + 4 + 44 + 10, kLineHeight = 15;
constexpr uint16_t kLineText = 0xFFFF, kCountText = 0x07E0;
// One entry of the list message: [length:2][key:4][reserved:4][item:4][pieces:4].
std::string Entry(int key, int item, int pieces) {
  return " w:16 l:" + std::to_string(key) + " l:0 l:" + std::to_string(item) + " l:" +
         std::to_string(pieces);
}

TEST_F(ClientRewardBagTest, ThePanelsIconRefreshesTheBagAndALineHandsItsEntryOver) {
  boxClicksUntil_ = 0;
  const std::string list =
      "send 93 b:1 b:1 b:1 w:2" + Entry(11, 11001, 1) + Entry(12, 28001, 5) + "\n";
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n" +
               "expect 193 = 01 03 32\n" + list +
               "expect 193 = 01 02 0C 00 00 00 02\n"
               "send 93 b:1 b:3 l:12 b:0\n",
           {{296, "move 778 213"},
            {298, "click 778 213"},  // 指令
            {302, "move 511 193"},
            {304, "click 511 193"},  // the system page's tab
            {308, "move 493 305"},
            {310, "click 493 305"},  // its reward-bag icon (the 23rd)
            {312, "move 600 560"},
            {330, "shot listed.bmp"},
            {332, "move " + std::to_string(kLineX + 4) + " " +
                      std::to_string(kLineY + kLineHeight + 4)},
            {334, "click " + std::to_string(kLineX + 4) + " " +
                       std::to_string(kLineY + kLineHeight + 4)},  // line 2: 金创药
            {336, "move 600 560"},
            {350, "shot taken.bmp"},
            {380, "shot notice380.bmp"},
            {410, "shot notice410.bmp"},
            {440, "shot notice440.bmp"},
            {470, "shot notice470.bmp"},
            {472, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();

  const Image listed = Shot("listed.bmp");
  EXPECT_TRUE(drawing.ShowsText(listed, "青锋剑          X 1", kLineText, kLineX, kLineY, 320))
      << "line 1: the name padded to 15, then the pieces";
  EXPECT_TRUE(drawing.ShowsText(listed, "金创药          X 5", kLineText, kLineX,
                                kLineY + kLineHeight, 320));
  EXPECT_TRUE(drawing.ShowsText(listed, "已存放2", kCountText, 230 + 270, 80 + 337, 180))
      << "the entry count under the list";
  EXPECT_TRUE(drawing.ShowsText(listed, "刷新时间:59秒", kCountText, 230 + 20, 80 + 337, 180))
      << "the minute to the next refresh runs";

  const Image taken = Shot("taken.bmp");
  EXPECT_TRUE(drawing.ShowsText(taken, "青锋剑          X 1", kLineText, kLineX, kLineY, 320));
  EXPECT_FALSE(drawing.ShowsText(taken, "金创药          X 5", kLineText, kLineX,
                                 kLineY + kLineHeight, 320))
      << "the handed-over entry's line is gone";
  EXPECT_TRUE(drawing.ShowsText(taken, "已存放1", kCountText, 230 + 270, 80 + 337, 180));
  EXPECT_TRUE(StripShows({"notice380.bmp", "notice410.bmp", "notice440.bmp", "notice470.bmp"},
                         "恭喜您领取了金创药*5"))
      << "the hand-over told on the notice strip";
}

}  // namespace
