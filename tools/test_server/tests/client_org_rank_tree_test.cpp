// End to end, the organisation's rank tree: message 88 opens it with its figures and two rank
// holders, and its close button leaves it with [36][5][1].
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientOrgRankTreeTest : public ClientTest {};

// The window at (65, 37) with a frame of 8: its labels and buttons count from (73, 45).
constexpr int kClientX = 65 + 8, kClientY = 37 + 8;
constexpr uint16_t kWhite = 0xFFFF, kDark = 0x0841;

TEST_F(ClientOrgRankTreeTest, MessageEightyEightOpensTheTreeAndItsCloseButtonLeaves) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "arrive\n"
               "expect 36 = 05 01\n"  // the arrival's
               "send 88 w:12 l:5000 l:0 w:345 s1:Lead b:1 s1:首领 s1:Ann b:2 s1:副手\n"
               "expect 36 = 05 01\n",
           {{300, "move 600 560"},
            {304, "shot org_rank_tree.bmp"},
            {306, "move 720 80"},
            {308, "click 720 80"},  // the close button at (640, 28)
            {330, "shot org_rank_tree_closed.bmp"},
            {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image tree = Shot("org_rank_tree.bmp"), closed = Shot("org_rank_tree_closed.bmp");
  EXPECT_TRUE(drawing.Shows(tree, "org004s", 65, 37, Rect{0, 0, 692, 30})) << "the background";
  EXPECT_TRUE(drawing.Shows(tree, "org005s", kClientX + 183, kClientY + 426, Rect{0, 0, 148, 28}));
  EXPECT_TRUE(drawing.Shows(tree, "org006s", kClientX + 353, kClientY + 426, Rect{0, 0, 148, 28}));
  // The head in slot 1 and the level-2 holder in slot 2, centred by six and seven blanks
  // (48 and 56 pixels); a label's text sits 2 below its top.
  EXPECT_TRUE(drawing.ShowsText(tree, "Lead", kWhite, kClientX + 266 + 48, kClientY + 130, 140));
  EXPECT_TRUE(drawing.ShowsText(tree, "Ann", kWhite, kClientX + 194 + 56, kClientY + 200, 140));
  // The figures end at x 615: 12 from 599, 5000 from 583, 345 from 591.
  EXPECT_TRUE(drawing.ShowsText(tree, "12", kDark, kClientX + 599, kClientY + 65, 144));
  EXPECT_TRUE(drawing.ShowsText(tree, "5000", kDark, kClientX + 583, kClientY + 82, 144));
  EXPECT_TRUE(drawing.ShowsText(tree, "345", kDark, kClientX + 591, kClientY + 99, 144));
  int flags = 0;
  for (const std::string& message : Received(36)) flags += message == std::string{36, 5, 1};
  EXPECT_EQ(flags, 2) << "the arrival's [36][5][1] and the close's";
  EXPECT_FALSE(drawing.Shows(closed, "org004s", 65, 37, Rect{0, 0, 692, 30}));
}

}  // namespace
