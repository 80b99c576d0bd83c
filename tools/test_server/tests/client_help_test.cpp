// End to end, the help topics window: the system window's help button and the command panel's
// help icon open it; a topic chosen and OK pressed covers the screen with the topic's picture
// page, and a click anywhere returns to the list with the topic still chosen.
#include <string>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientHelpTest : public ClientTest {};

constexpr int kHelpLeft = 290, kHelpTop = 180;
// The help page's title band.
constexpr Rect kPageTitle{150, 60, 650, 150};

TEST_F(ClientHelpTest, TheSystemWindowsHelpShowsATopicsPageOverTheScreen) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n",
           {{300, "move 778 276"},
            {302, "click 778 276"},  // the system button: the system window
            {310, "move 320 205"},
            {312, "click 320 205"},  // its help button, which acts 250 ms after the press
            {340, "move 425 210"},
            {342, "click 425 210"},  // 新手说明
            {344, "move 300 190"},
            {350, "shot topics.bmp"},
            {352, "move 364 355"},
            {354, "click 364 355"},  // OK
            {356, "move 60 560"},
            {362, "shot page.bmp"},
            {364, "click 60 560"},  // on the page, outside the window: back to the list
            {372, "shot back.bmp"},
            {374, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image topics = Shot("topics.bmp");
  EXPECT_TRUE(drawing.Shows(topics, "add005", kHelpLeft, kHelpTop, Rect{0, 0, 238, 20}))
      << "the window";
  EXPECT_TRUE(drawing.ShowsText(topics, "新手说明", 0xF800, kHelpLeft + 130, kHelpTop + 25, 128))
      << "the chosen topic in red";
  EXPECT_TRUE(drawing.ShowsText(topics, "注意事项", 0x0841, kHelpLeft + 30, kHelpTop + 25, 128));
  EXPECT_TRUE(drawing.ShowsText(topics, "组织说明", 0x0841, kHelpLeft + 30, kHelpTop + 145, 128));
  EXPECT_FALSE(drawing.ShowsNews(topics, "n201s", kPageTitle));

  const Image page = Shot("page.bmp");
  EXPECT_TRUE(drawing.ShowsNews(page, "n201s", kPageTitle)) << "the topic's own page";
  EXPECT_FALSE(drawing.Shows(page, "add005", kHelpLeft, kHelpTop, Rect{0, 0, 238, 20}));

  const Image back = Shot("back.bmp");
  EXPECT_FALSE(drawing.ShowsNews(back, "n201s", kPageTitle));
  EXPECT_TRUE(drawing.ShowsText(back, "新手说明", 0xF800, kHelpLeft + 130, kHelpTop + 25, 128))
      << "the list again, the topic still chosen";
}

// The command panel's system page: its seventh icon, command 8006, opens the same window.
TEST_F(ClientHelpTest, TheCommandPanelsHelpIconOpensTheTopics) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps + "enter-world 51 9001 300 400\narrive\n",
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // 指令
                             {302, "move 511 193"},
                             {304, "click 511 193"},  // the system page's tab
                             {308, "move 493 225"},
                             {310, "click 493 225"},  // its seventh icon
                             {312, "move 300 190"},
                             {320, "shot topics.bmp"},
                             {322, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image topics = Shot("topics.bmp");
  EXPECT_TRUE(drawing.Shows(topics, "add005", kHelpLeft, kHelpTop, Rect{0, 0, 238, 20}));
  EXPECT_TRUE(drawing.ShowsText(topics, "注意事项", 0xF800, kHelpLeft + 30, kHelpTop + 25, 128))
      << "the first topic chosen";
  EXPECT_TRUE(drawing.ShowsText(topics, "新手说明", 0x0841, kHelpLeft + 130, kHelpTop + 25, 128));
}

}  // namespace
