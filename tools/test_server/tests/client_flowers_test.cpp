// End to end, giving flowers: the rose used from the bag opens the flower window with its hint;
// the name button and a player's name typed into the name input send him the flower and the
// love line.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientFlowersTest : public ClientTest {};

constexpr int kLoverId = 5002;
// The window at (100, 160): its hint label at (122, 63), its name button at (358, 184).
constexpr int kFlowerWindowX = 100, kFlowerWindowY = 160;
constexpr uint16_t kHintRed = 0xF800;

// Lover stands beside the own man on map 9001; his name is typed and confirmed with Enter.
TEST_F(ClientFlowersTest, TheRoseGoesToThePlayerNamedWithTheLoveLine) {
  boxClicksUntil_ = 0;
  char world[96];
  std::snprintf(world, sizeof world, "enter-world 51 9001 408 560 item:%u/0/1\n",
                unsigned(kSampleRose.id));
  const std::string name = std::to_string(kFlowerWindowX + 358 + 45) + " " +
                           std::to_string(kFlowerWindowY + 184 + 12);
  const int exitCode = Play(kLoginSteps + world +
                                "arrive\n"
                                "man-appear " + std::to_string(kLoverId) +
                                " 9001 440 560 0 Lover 1 20\n"
                                "expect 128\n",
                            {{302, "click 778 150"},
                             {304, "click 778 150"},  // the inventory
                             {306, "move 356 179"},
                             {308, "click 356 179"},  // its third bag
                             {312, "move 249 211"},
                             {314, "rclick 249 211"},  // the rose's cell
                             {320, "move 600 580"},
                             {324, "shot flower_window.bmp"},
                             {326, "move " + name},
                             {328, "click " + name},  // 输入姓名
                             {334, "type Lover"},
                             {336, "key 13"},
                             {344, "shot flower_sent.bmp"},
                             {348, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> flowers = Received(128);
  ASSERT_EQ(flowers.size(), 1u);
  EXPECT_EQ(flowers[0], Bytes{}.U8(128).U16(kSampleRose.id).U16(0).U8(200).U32(kLoverId).str());
  // The love line on channel 11: no item links, the id, then the empty memo's one blank.
  const std::vector<std::string> talk = Received(2);
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_EQ(talk[0], Bytes{}.U8(2).U8(11).U8(0).U32(kLoverId).Raw(" ").str());
  const ClientDrawing drawing = Drawing();
  const Image window = Shot("flower_window.bmp"), sent = Shot("flower_sent.bmp");
  EXPECT_TRUE(drawing.ShowsText(window, "点选右边箭头按钮可挑选经典情话", kHintRed,
                                kFlowerWindowX + 122, kFlowerWindowY + 63, 300));
  EXPECT_FALSE(drawing.ShowsText(sent, "点选右边箭头按钮可挑选经典情话", kHintRed,
                                 kFlowerWindowX + 122, kFlowerWindowY + 63, 300))
      << "the window hid for the name";
}

}  // namespace
