// End to end, the items that ask for a text: the wish used from the bag asks for the wish, which
// then hangs on the wish tree the press under the wish cursor picks ([152][162] and the wish);
// the writing firework's text goes out with its firework request ([142][2]).
#include <string>

#include "tools/make_content/prompt_items_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientItemPromptsTest : public ClientTest {};

// The text box stands at (300, 200): its prompt in dark ink over its top, its editor at
// (20, 107) writing in yellow.
constexpr int kBoxX = 300, kBoxY = 200;
constexpr uint16_t kPromptInk = 0x0841, kTypedYellow = 0xFFE0;

// The own man on map 9001 at (300, 400), the item in the third bag; the wish tree stands on map
// point (500, 500), its picture of 220 by 320 from 110 left of and 290 above it.
std::string World(uint16_t item) {
  return kLoginSteps + "enter-world 51 9001 300 400 item:" + std::to_string(item) +
         "/0/1\n"
         "arrive\n"
         "send 184 b:162 w:1 w:500 w:500 w:0\n";
}

// The inventory, its third bag, a right press on the item's cell, the text typed and confirmed.
EventSteps ItemTyped(const std::string& text, const std::string& shot) {
  return {{300, "move 778 150"}, {302, "click 778 150"}, {306, "move 356 179"},
          {308, "click 356 179"}, {312, "move 249 211"},  {314, "rclick 249 211"},
          {320, "move 600 580"},  {326, "type " + text},  {330, "shot " + shot},
          {332, "key 13"}};
}

TEST_F(ClientItemPromptsTest, AWishTypedIntoThePromptHangsOnTheWishTree) {
  boxClicksUntil_ = 0;
  // The tree's middle: its picture point (110, 220) below the view's corner (5, 101).
  const std::string tree = At(500 - 110 + 110 - 5, 500 - 290 + 220 - 101);
  EventSteps steps = ItemTyped("peace", "wish_prompt.bmp");
  steps.insert(steps.end(), {{340, "move " + tree}, {344, "click " + tree}, {370, "quit"}});
  const int exitCode =
      Play(World(kSampleWish) + "expect 152 = A2 70 65 61 63 65\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(152).size(), 1u) << ClientLogs();
  EXPECT_EQ(Received(152)[0], std::string("\x98\xA2peace")) << "the wish hung on the tree";

  const ClientDrawing drawing = Drawing();
  const Image prompt = Shot("wish_prompt.bmp");
  EXPECT_TRUE(drawing.Shows(prompt, "add001", kBoxX, kBoxY, Rect{0, 0, 60, 20}))
      << "the text box";
  EXPECT_NE(drawing.FindText(prompt, "请输入你的许愿语", kPromptInk,
                             Rect{kBoxX, kBoxY, kBoxX + 194, kBoxY + 100}),
            std::make_pair(-1, -1))
      << "its prompt";
  EXPECT_NE(drawing.FindText(prompt, "peace", kTypedYellow,
                             Rect{kBoxX + 20, kBoxY + 100, kBoxX + 180, kBoxY + 145}),
            std::make_pair(-1, -1))
      << "the wish typed";
}

TEST_F(ClientItemPromptsTest, TheWritingFireworkSendsItsText) {
  boxClicksUntil_ = 0;
  EventSteps steps = ItemTyped("abc", "firework_prompt.bmp");
  steps.push_back({360, "quit"});
  const int exitCode = Play(World(kSampleWritingFirework) + "expect 142 2\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(142).size(), 1u) << ClientLogs();
  const std::string firework = Received(142)[0];
  EXPECT_EQ(firework.substr(0, 7), std::string("\x8E\x02\x94\x90\x00\x00\xC8", 7))
      << "the writing firework, value 0, target 200";
  EXPECT_EQ(firework.substr(firework.size() - 3), "abc") << "with the text typed";
  const ClientDrawing drawing = Drawing();
  const Image prompt = Shot("firework_prompt.bmp");
  EXPECT_NE(drawing.FindText(prompt, "请输入烟火要产生的字", kPromptInk,
                             Rect{kBoxX, kBoxY, kBoxX + 194, kBoxY + 100}),
            std::make_pair(-1, -1))
      << "the prompt's first line";
  EXPECT_NE(drawing.FindText(prompt, "abc", kTypedYellow,
                             Rect{kBoxX + 20, kBoxY + 100, kBoxX + 180, kBoxY + 145}),
            std::make_pair(-1, -1))
      << "the text typed";
}

}  // namespace
