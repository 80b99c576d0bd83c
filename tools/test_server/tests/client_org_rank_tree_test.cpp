// End to end, the organisation's rank tree and rules: message 88 opens the tree with its figures
// and two rank holders, message 89 the rules; their close buttons leave with [36][5][1].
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

// Message 89 with rules 2 and 7 opens the rules window: each rule of the first page at screen
// (200, 165 + 50 k), the ones not received as their number and point; its close button leaves.
TEST_F(ClientOrgRankTreeTest, MessageEightyNineOpensTheRulesAndItsCloseButtonLeaves) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "expect 36 = 05 01\n"  // the arrival's
                                "send 89 b:2 s1:No-stealing b:7 s1:Be-kind\n"
                                "expect 36 = 05 01\n",
                            {{300, "move 600 560"},
                             {304, "shot org_rules.bmp"},
                             {306, "move 720 80"},
                             {308, "click 720 80"},
                             {330, "shot org_rules_closed.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image rules = Shot("org_rules.bmp"), closed = Shot("org_rules_closed.bmp");
  EXPECT_TRUE(drawing.Shows(rules, "org001s", 65, 37, Rect{0, 0, 692, 30}));
  EXPECT_TRUE(drawing.ShowsText(rules, "1.", kDark, 200, 165, 600));
  EXPECT_TRUE(drawing.ShowsText(rules, "2.No-stealing", kDark, 200, 215, 600));
  EXPECT_TRUE(drawing.ShowsText(rules, "5.", kDark, 200, 365, 600));
  EXPECT_FALSE(drawing.ShowsText(rules, "7.Be-kind", kDark, 200, 265, 600)) << "on page 2";
  EXPECT_FALSE(drawing.Shows(closed, "org001s", 65, 37, Rect{0, 0, 692, 30}));
}

}  // namespace
