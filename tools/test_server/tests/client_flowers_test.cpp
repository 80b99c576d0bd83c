// End to end, giving flowers and sky lanterns: the rose used from the bag opens the flower window
// with its hint; the recipient named either way, a click on his man or his name typed into the
// name input, gets the flower and the love line. The sky lantern from the bag opens its window,
// whose close button lies beyond its right edge; a typed name gets the lantern and the wish line.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/bmp_image.h"
#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientFlowersTest : public ClientTest {};

constexpr int kLoverId = 5002;
// The window at (100, 160): its hint label at (122, 63), its buttons at (184, 184) and
// (358, 184), 90 by 25.
constexpr int kFlowerWindowX = 100, kFlowerWindowY = 160;
constexpr uint16_t kHintRed = 0xF800;
// Lover's body on the screen, right of the own man at the screen's centre.
constexpr int kLoverScreenX = 437, kLoverScreenY = 258;

std::string At(int x, int y) {
  return std::to_string(x) + " " + std::to_string(y);
}

// The own man stands on map 9001 at (408, 560), Lover beside him; the item lies in the third
// bag. The inventory button is pointed at before its click: a click the mouse did not reach
// first goes to the ground, and the own man's walk would move the view under later clicks.
// The server waits for the request of the expected code, none when 0.
std::string World(const SampleItem& item, int expected) {
  char world[128];
  std::snprintf(world, sizeof world, "enter-world 51 9001 408 560 item:%u/0/1\n", unsigned(item.id));
  return kLoginSteps + world + "arrive\n" + "man-appear " + std::to_string(kLoverId) +
         " 9001 440 560 0 Lover 1 20\n" +
         (expected ? "expect " + std::to_string(expected) + "\n" : std::string());
}

EventSteps ItemUsed(const std::string& shot) {
  return {{300, "move 778 150"},
          {302, "click 778 150"},  // the inventory
          {306, "move 356 179"},
          {308, "click 356 179"},  // its third bag
          {312, "move 249 211"},
          {314, "rclick 249 211"},  // the item's cell
          {320, "move 600 580"},
          {324, "shot " + shot}};
}

std::string ButtonCentre(int left) {
  return At(kFlowerWindowX + left + 45, kFlowerWindowY + 184 + 12);
}

// The flower request and the love line on channel 11: no item links, Lover's id, then the
// empty memo's one line, trimmed and followed by its blank.
void ExpectSentToLover(const std::vector<std::string>& flowers,
                       const std::vector<std::string>& talk) {
  ASSERT_EQ(flowers.size(), 1u);
  EXPECT_EQ(flowers[0], Bytes{}.U8(128).U16(kSampleRose.id).U16(0).U8(200).U32(kLoverId).str());
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_EQ(talk[0], Bytes{}.U8(2).U8(11).U8(0).U32(kLoverId).Raw(" ").str());
}

// The name button and Lover's name typed and confirmed with Enter.
TEST_F(ClientFlowersTest, TheRoseGoesToThePlayerNamedWithTheLoveLine) {
  boxClicksUntil_ = 0;
  EventSteps steps = ItemUsed("flower_window.bmp");
  const std::string name = ButtonCentre(358);
  steps.insert(steps.end(), {{326, "move " + name},
                             {328, "click " + name},  // 输入姓名
                             {332, "shot name_input.bmp"},
                             {334, "type Lover"},
                             {336, "key 13"},
                             {344, "shot flower_sent.bmp"},
                             {348, "quit"}});
  const int exitCode = Play(World(kSampleRose, 128), steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ExpectSentToLover(Received(128), Received(2));
  const ClientDrawing drawing = Drawing();
  const Image window = Shot("flower_window.bmp"), input = Shot("name_input.bmp"),
              sent = Shot("flower_sent.bmp");
  EXPECT_TRUE(drawing.ShowsText(window, "点选右边箭头按钮可挑选经典情话", kHintRed,
                                kFlowerWindowX + 122, kFlowerWindowY + 63, 300));
  EXPECT_FALSE(drawing.ShowsText(sent, "点选右边箭头按钮可挑选经典情话", kHintRed,
                                 kFlowerWindowX + 122, kFlowerWindowY + 63, 300))
      << "the window hid for the name";
  // The name input at (300, 200): the prompt's first 20 bytes from (318, 224), near-black on
  // the window's light picture, with no black cells around the glyphs.
  EXPECT_TRUE(drawing.ShowsText(input, "请输入收花的玩家姓名", 0x0841, 318, 224, 160));
  int black = 0;
  for (int y = 224; y < 240; ++y) {
    for (int x = 318; x < 478; ++x) black += Rgb565Of(input.At(x, y)) == 0 ? 1 : 0;
  }
  EXPECT_LT(black, 40) << "the prompt is drawn on black cells";
}

// The pick button, then a click on Lover's man: the own man stands still, so Lover stays
// where the view showed him.
TEST_F(ClientFlowersTest, TheRoseGoesToTheManClickedOnTheMap) {
  boxClicksUntil_ = 0;
  EventSteps steps = ItemUsed("flower_window.bmp");
  const std::string pick = ButtonCentre(184);
  const std::string lover = At(kLoverScreenX, kLoverScreenY);
  steps.insert(steps.end(), {{326, "move " + pick},
                             {328, "click " + pick},  // 点选玩家
                             {334, "move " + lover},
                             {336, "click " + lover},
                             {340, "shot flower_picked.bmp"},
                             {344, "quit"}});
  const int exitCode = Play(World(kSampleRose, 128), steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ExpectSentToLover(Received(128), Received(2));
  const ClientDrawing drawing = Drawing();
  EXPECT_FALSE(drawing.ShowsText(Shot("flower_picked.bmp"), "点选右边箭头按钮可挑选经典情话",
                                 kHintRed, kFlowerWindowX + 122, kFlowerWindowY + 63, 300))
      << "the window stays hidden after the pick";
}

// The sky lantern window at (80, 100): its theme label at (127, 71), its name button at
// (358, 215), its close button at (600, 25), right of the window's 400 pixels.
constexpr int kLanternX = 80, kLanternY = 100;
constexpr uint16_t kLabelGreen = 2016;

bool ShowsLantern(const ClientDrawing& drawing, const Image& shot) {
  return drawing.ShowsText(shot, "主题范例", kLabelGreen, kLanternX + 127, kLanternY + 71, 100);
}

TEST_F(ClientFlowersTest, TheSkyLanternsCloseButtonBeyondTheWindowTakesTheClick) {
  boxClicksUntil_ = 0;
  EventSteps steps = ItemUsed("lantern_window.bmp");
  const std::string close = At(kLanternX + 600 + 8, kLanternY + 25 + 8);
  steps.insert(steps.end(), {{326, "move " + close},
                             {328, "click " + close},
                             // The button hides its window 250 ms after the press.
                             {352, "shot lantern_closed.bmp"},
                             {356, "quit"}});
  const int exitCode = Play(World(kSampleSkyLantern, 0), steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(ShowsLantern(drawing, Shot("lantern_window.bmp")));
  EXPECT_FALSE(ShowsLantern(drawing, Shot("lantern_closed.bmp")));
}

// An empty theme goes out as 8 blanks, an empty wish as the id alone on channel 13.
TEST_F(ClientFlowersTest, TheSkyLanternGoesToThePlayerNamed) {
  boxClicksUntil_ = 0;
  EventSteps steps = ItemUsed("lantern_window.bmp");
  const std::string name = At(kLanternX + 358 + 45, kLanternY + 215 + 12);
  steps.insert(steps.end(), {{326, "move " + name},
                             {328, "click " + name},  // 输入姓名
                             {334, "type Lover"},
                             {336, "key 13"},
                             {344, "shot lantern_sent.bmp"},
                             {348, "quit"}});
  const int exitCode = Play(World(kSampleSkyLantern, 152), steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> lanterns = Received(152), talk = Received(2);
  ASSERT_EQ(lanterns.size(), 1u);
  EXPECT_EQ(lanterns[0],
            Bytes{}.U8(152).U8(1).U32(kLoverId).U16(kSampleSkyLantern.id).Raw("        ").str());
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_EQ(talk[0], Bytes{}.U8(2).U8(13).U8(0).U32(kLoverId).str());
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(ShowsLantern(drawing, Shot("lantern_window.bmp")));
  EXPECT_FALSE(ShowsLantern(drawing, Shot("lantern_sent.bmp")));
}

}  // namespace
