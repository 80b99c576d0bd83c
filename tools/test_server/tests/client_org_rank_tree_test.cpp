// End to end, the organisation's rank tree and rules: message 88 opens the tree with its figures
// and two rank holders, message 89 the rules; their close buttons leave with [36][5][1]. The own
// role founds organisation 3 "青龙会" (message 79) and holds headquarters 3 (message 157
// sub-code 6), so the tree asks for the feeding price and shows the amount per unit (message 169
// sub-code 53).
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientOrgRankTreeTest : public ClientTest {};

// The window at (65, 37) with a frame of 8: its labels and buttons count from (73, 45).
constexpr int kClientX = 65 + 8, kClientY = 37 + 8;
constexpr uint16_t kRankWhite = 0xFFFF, kRankDark = 0x0841;

TEST_F(ClientOrgRankTreeTest, MessageEightyEightOpensTheTreeAndItsCloseButtonLeaves) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "arrive\n"
               "expect 36 = 05 01\n" +  // the arrival's
               reinterpret_cast<const char*>(u8"send 79 l:10001 w:3 t:青龙会\n") +
               "send 157 b:6 b:3 w:0 w:0 w:3\n"
               "send 169 b:53 l:120 l:0\n" +
               reinterpret_cast<const char*>(
                   u8"send 88 w:12 l:5000 l:0 w:345 s1:帮主甲 b:1 s1:首领 s1:Ann b:2 s1:副手\n") +
               "expect 155 = 21\n"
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
  // The head in slot 1 and the level-2 holder in slot 2, centred by five and seven blanks
  // (40 and 56 pixels); a label's text sits 2 below its top.
  EXPECT_TRUE(drawing.ShowsText(tree, "帮主甲", kRankWhite, kClientX + 266 + 40, kClientY + 130, 140));
  // The own organisation's name centred in its 144-pixel label: 6 bytes from 266 + 48.
  EXPECT_TRUE(drawing.ShowsText(tree, "青龙会", kRankWhite, kClientX + 314, kClientY + 42, 144));
  // The held headquarters' feeding line in screen coordinates, the amount ending at x 688.
  EXPECT_TRUE(drawing.ShowsText(tree, "圣兽每单位喂养金额", 2016, 546, 37 + 124, 200));
  EXPECT_TRUE(drawing.ShowsText(tree, "120", 2016, 688 - 24, 37 + 140, 200));
  EXPECT_TRUE(drawing.ShowsText(tree, "两", 2016, 694, 37 + 140, 50));
  EXPECT_TRUE(drawing.ShowsText(tree, "Ann", kRankWhite, kClientX + 194 + 56, kClientY + 200, 140));
  // The figures end at x 615: 12 from 599, 5000 from 583, 345 from 591.
  EXPECT_TRUE(drawing.ShowsText(tree, "12", kRankDark, kClientX + 599, kClientY + 65, 144));
  EXPECT_TRUE(drawing.ShowsText(tree, "5000", kRankDark, kClientX + 583, kClientY + 82, 144));
  EXPECT_TRUE(drawing.ShowsText(tree, "345", kRankDark, kClientX + 591, kClientY + 99, 144));
  int flags = 0;
  for (const std::string& message : Received(36)) flags += message == std::string{36, 5, 1};
  EXPECT_EQ(flags, 2) << "the arrival's [36][5][1] and the close's";
  EXPECT_FALSE(drawing.Shows(closed, "org004s", 65, 37, Rect{0, 0, 692, 30}));
}

// Message 89 with rules 2, 3 and 7 opens the rules window: each rule of the first page at screen
// (200, 165 + 50 k), the ones not received as their number and point; its close button leaves.
// The own role founded the organisation (message 79), so it may edit.
TEST_F(ClientOrgRankTreeTest, MessageEightyNineOpensTheRulesAndItsCloseButtonLeaves) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "expect 36 = 05 01\n" +  // the arrival's
                                reinterpret_cast<const char*>(
                                    u8"send 79 l:10001 w:3 t:青龙会\n"
                                    u8"send 89 b:2 s1:不得偷盗 b:7 s1:同门互助 "
                                    u8"b:3 s1:帮众须同心协力共御外敌不得私斗违者逐出本帮永不录用\n") +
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
  EXPECT_TRUE(drawing.ShowsText(rules, "1.", kRankDark, 200, 165, 600));
  EXPECT_TRUE(drawing.ShowsText(rules, "2.不得偷盗", kRankDark, 200, 215, 600));
  // Rule 3's 52 bytes: 50 on the first line, the last character under the text after "3.".
  EXPECT_TRUE(drawing.ShowsText(rules, "3.帮众须同心协力共御外敌不得私斗违者逐出本帮永不录", kRankDark,
                                200, 265, 600));
  EXPECT_TRUE(drawing.ShowsText(rules, "  用", kRankDark, 200, 290, 600));
  EXPECT_TRUE(drawing.ShowsText(rules, "5.", kRankDark, 200, 365, 600));
  EXPECT_FALSE(drawing.ShowsText(rules, "7.同门互助", kRankDark, 200, 265, 600)) << "on page 2";
  // The leader sees the edit buttons: "org015" beside an empty rule, "org014" beside a written
  // one; the title is the own organisation's name, centred.
  EXPECT_TRUE(drawing.Shows(rules, "org015", kClientX + 60, kClientY + 117, Rect{0, 0, 48, 20}));
  EXPECT_TRUE(drawing.Shows(rules, "org014", kClientX + 60, kClientY + 167, Rect{0, 0, 48, 20}));
  EXPECT_TRUE(drawing.ShowsText(rules, "青龙会", kRankWhite, kClientX + 314, kClientY + 42, 144));
  EXPECT_FALSE(drawing.Shows(closed, "org001s", 65, 37, Rect{0, 0, 692, 30}));
}

}  // namespace
