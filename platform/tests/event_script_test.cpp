/*
 * Checks the parser that turns a text script into a list of timed input steps. Each line gives a
 * tick, an action word and that action's arguments, which land in the fields of one step: numbers
 * in a and b, a file name or typed text in strings, modifiers in flags. The first test reads one
 * long script and checks the steps by index; the others cover refused lines and the double click.
 */
#include "platform/event_script.h"

#include <gtest/gtest.h>

namespace {

using Action = platform::ScriptStep::Action;

TEST(EventScriptTest, StepsAreReadInFileOrder) {
  std::vector<platform::ScriptStep> steps;
  std::string error;
  // Blank lines and text after '#' make no step, so step indices are not line numbers. The script
  // also mixes in a line ending with CR LF, typed text holding Chinese and a space, and lines
  // after quit, which are still read.
  ASSERT_TRUE(platform::ParseEventScript(
      "# the intro, then the login\n3 shot intro.bmp\n\n4 key 13  # Enter\n"
      "6 click 400 300\r\n8 type 李逍遥 lee\r\n9 move 259 585\n10 quit\n11 ctrl-click 5 6\n"
      "12 ctrl-key 77\n13 rclick 778 150\n14 press 10 20\n15 release 30 40\n16 alt-key 49\n"
      "17 leap 1000001\n18 key-down 17\n19 key-up 17\n20 rpress 176 276\n21 rrelease 200 300\n",
      steps, error))
      << error;
  ASSERT_EQ(steps.size(), 17u);
  EXPECT_EQ(steps[0].tick, 3u);
  EXPECT_EQ(steps[0].action, Action::kShot);
  EXPECT_EQ(steps[0].file, "intro.bmp");
  EXPECT_EQ(steps[1].action, Action::kKey);
  EXPECT_EQ(steps[1].a, 13);
  EXPECT_EQ(steps[2].action, Action::kClick);
  EXPECT_EQ(steps[2].a, 400);
  EXPECT_EQ(steps[2].b, 300);
  EXPECT_FALSE(steps[2].ctrl);
  EXPECT_EQ(steps[3].action, Action::kType);
  // The argument of type is the rest of the line, not one word, so the space survives.
  EXPECT_EQ(steps[3].text, "李逍遥 lee");
  EXPECT_EQ(steps[4].action, Action::kMove);
  EXPECT_EQ(steps[4].a, 259);
  EXPECT_EQ(steps[4].b, 585);
  EXPECT_EQ(steps[5].action, Action::kQuit);
  EXPECT_EQ(steps[5].tick, 10u);
  EXPECT_EQ(steps[6].action, Action::kClick);
  // ctrl-click is an ordinary click with a flag set, not an action of its own; ctrl-key, alt-key,
  // rclick, rpress and rrelease work the same way.
  EXPECT_TRUE(steps[6].ctrl);
  EXPECT_FALSE(steps[6].right);
  EXPECT_EQ(steps[6].b, 6);
  EXPECT_EQ(steps[7].action, Action::kKey);
  EXPECT_TRUE(steps[7].ctrl);
  EXPECT_EQ(steps[7].a, 77);
  // The plain key is checked too, so a flag that was set on every step would be noticed.
  EXPECT_FALSE(steps[1].ctrl);
  EXPECT_EQ(steps[8].action, Action::kClick);
  EXPECT_TRUE(steps[8].right);
  EXPECT_FALSE(steps[8].ctrl);
  EXPECT_EQ(steps[8].a, 778);
  EXPECT_EQ(steps[8].b, 150);
  EXPECT_EQ(steps[9].action, Action::kPress);
  EXPECT_EQ(steps[9].b, 20);
  EXPECT_EQ(steps[10].action, Action::kRelease);
  EXPECT_EQ(steps[10].a, 30);
  EXPECT_EQ(steps[11].action, Action::kKey);
  EXPECT_TRUE(steps[11].alt);
  EXPECT_FALSE(steps[11].ctrl);
  EXPECT_EQ(steps[11].a, 49);
  EXPECT_FALSE(steps[7].alt);
  EXPECT_FALSE(steps[1].alt);
  // A leap keeps its single number in a, as a key does.
  EXPECT_EQ(steps[12].action, Action::kLeap);
  EXPECT_EQ(steps[12].a, 1000001);
  EXPECT_EQ(steps[13].action, Action::kKeyDown);
  EXPECT_EQ(steps[13].a, 17);
  EXPECT_EQ(steps[14].action, Action::kKeyUp);
  EXPECT_EQ(steps[14].a, 17);
  EXPECT_FALSE(steps[9].right);
  EXPECT_FALSE(steps[10].right);
  EXPECT_EQ(steps[15].action, Action::kPress);
  EXPECT_TRUE(steps[15].right);
  EXPECT_EQ(steps[15].a, 176);
  EXPECT_EQ(steps[16].action, Action::kRelease);
  EXPECT_TRUE(steps[16].right);
  EXPECT_EQ(steps[16].b, 300);
}

// The error is the line's number and its text unchanged, including the trailing space in "2 type
// ". Blank lines count: that line is the third although it is only the second with content. Words
// too many are refused just as words too few, and so are a tick that is not a number, an unknown
// action and a leap of 0.
TEST(EventScriptTest, ABadLineIsNamed) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"1 quit\nx quit\n", "line 2: x quit"},
      {"1 jump\n", "line 1: 1 jump"},
      {"1 key\n", "line 1: 1 key"},
      {"1 click 5\n", "line 1: 1 click 5"},
      {"1 quit now\n", "line 1: 1 quit now"},
      {"7\n", "line 1: 7"},
      {"1 quit\n\n2 type \n", "line 3: 2 type "},
      {"1 move 5\n", "line 1: 1 move 5"},
      {"1 ctrl-click 5\n", "line 1: 1 ctrl-click 5"},
      {"1 ctrl-key\n", "line 1: 1 ctrl-key"},
      {"1 alt-key\n", "line 1: 1 alt-key"},
      {"1 key-down\n", "line 1: 1 key-down"},
      {"1 key-up 17 18\n", "line 1: 1 key-up 17 18"},
      {"1 rclick 5\n", "line 1: 1 rclick 5"},
      {"1 press 5\n", "line 1: 1 press 5"},
      {"1 release 5 6 7\n", "line 1: 1 release 5 6 7"},
      {"1 rrelease 5\n", "line 1: 1 rrelease 5"},
      {"1 leap\n", "line 1: 1 leap"},
      {"1 leap 0\n", "line 1: 1 leap 0"},
  };
  for (const auto& c : cases) {
    // Steps read before the bad line do not save the script: the first case starts with a valid
    // quit and still fails.
    std::vector<platform::ScriptStep> steps;
    std::string error;
    EXPECT_FALSE(platform::ParseEventScript(c.text, steps, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace

namespace {

// Unlike rclick or ctrl-click, dclick gives an action of its own, and it needs both coordinates.
TEST(EventScriptTest, ADoubleClickTakesItsPoint) {
  std::vector<platform::ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(platform::ParseEventScript("5 dclick 249 211\n", steps, error)) << error;
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].action, Action::kDblClick);
  EXPECT_EQ(steps[0].a, 249);
  EXPECT_EQ(steps[0].b, 211);
  EXPECT_FALSE(platform::ParseEventScript("5 dclick 249\n", steps, error));
}

}  // namespace
