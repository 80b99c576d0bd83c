// End to end, what the control bar and the selection list answer for the rest of the client: the
// function keys press the bar's command shortcuts, Alt with a digit its quick-use slots, and the
// extra bag's item opens the bag's store-or-take menu.
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientChatLinksTest : public ClientTest {};

constexpr uint16_t kVkF1 = 112;
// The colour of the selection list's lines and of the bag window's mode.
constexpr uint16_t kLineBlue = 0x001F;

// The input line, pressed to take the focus, a line typed and sent.
EventSteps SayAt(int tick, const char* text) {
  return {{tick, "move 300 590"},
          {tick + 2, "click 300 590"},
          {tick + 4, std::string("type ") + text},
          {tick + 6, "key 13"}};
}

// F1 presses the first command shortcut, which holds the all channel by default: the line typed
// after it goes out on the all channel and echoes with its mark, while the line before it went
// to the people near by.
TEST_F(ClientChatLinksTest, F1PressesTheFirstCommandShortcut) {
  EventSteps steps = SayAt(302, "\xE4\xBD\xA0\xE5\xA5\xBD");  // 你好
  steps.push_back({440, "key " + std::to_string(kVkF1)});
  for (const auto& step : SayAt(450, "\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD"))  // 大家好
    steps.push_back(step);
  steps.push_back({500, "shot f1_channel.bmp"});
  steps.push_back({502, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "expect 4\n"
                                "expect 2\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(4), (std::vector<std::string>{Bytes{4, 0, 0}.Raw("你好").str()}));
  EXPECT_EQ(Received(2), (std::vector<std::string>{Bytes{2, 1, 0}.Raw("大家好").str()}));
  const Image shot = Shot("f1_channel.bmp");
  const ClientDrawing drawing = Drawing();
  const int near = drawing.LogRowShowing(shot, "<轻>Tester: 你好", 0x07E0);
  EXPECT_GE(near, 0);
  EXPECT_EQ(drawing.LogRowShowing(shot, "<全>Tester: 大家好", 0x07FE), near + 1);
}

// The steps, with the inventory opened by the item button's two clicks and its third bag's tab
// chosen, from tick `from` on, two ticks apart.
EventSteps ThirdBagOpenedFrom(int from, EventSteps steps) {
  steps.insert(steps.end(), {{from, "click 778 150"},
                             {from + 2, "click 778 150"},
                             {from + 4, "move 356 179"},
                             {from + 6, "click 356 179"}});
  return steps;
}

// The extra bag used from its cell in the inventory opens the bag's store-or-take menu in the
// selection list; the menu's first line asks the server for the bag's content, and the content
// opens the bag's window for storing.
TEST_F(ClientChatLinksTest, TheExtraBagsCellOpensItsMenuAndTheMenuTheBag) {
  boxClicksUntil_ = 0;  // in the game they would land on the windows
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:58276/0/1\n"
                                "send 49\n"
                                "expect 152 175\n"
                                "send 184 b:177\n",
                            ThirdBagOpenedFrom(302, {{312, "move 249 211"},  // the bag's cell
                                                     {314, "rclick 249 211"},
                                                     {320, "shot pouch_menu.bmp"},
                                                     {322, "move 415 202"},  // the first line
                                                     {324, "click 415 202"},
                                                     {340, "shot pouch_window.bmp"},
                                                     {344, "quit"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image menu = Shot("pouch_menu.bmp"), window = Shot("pouch_window.bmp");
  const ClientDrawing drawing = Drawing();
  const Rect list{290, 115, 564, 299};
  EXPECT_GE(drawing.FindText(menu, "1.存放物品", kLineBlue, list).first, 0);
  EXPECT_GE(drawing.FindText(menu, "2.取出物品", kLineBlue, list).first, 0);
  // The bag's window in its storing mode, the menu gone.
  EXPECT_GE(drawing.FindText(window, "存放物品", kLineBlue, Rect{480, 110, 600, 160}).first, 0);
  EXPECT_LT(drawing.FindText(window, "1.存放物品", kLineBlue, list).first, 0);
}

// The inventory's bag button, shown while the role carries the extra bag, opens the same menu.
TEST_F(ClientChatLinksTest, TheInventorysBagButtonOpensTheExtraBagsMenu) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:58276/0/1\n"
                                "send 49\n",
                            {{302, "click 778 150"},
                             {304, "click 778 150"},
                             {306, "shot pouch_inventory.bmp"},
                             {308, "move 428 393"},  // the bag button
                             {310, "click 428 393"},
                             {316, "shot pouch_button.bmp"},
                             {320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image inventory = Shot("pouch_inventory.bmp"), menu = Shot("pouch_button.bmp");
  const ClientDrawing drawing = Drawing();
  const Rect list{290, 115, 564, 299};
  EXPECT_LT(drawing.FindText(inventory, "1.存放物品", kLineBlue, list).first, 0);
  EXPECT_GE(drawing.FindText(menu, "1.存放物品", kLineBlue, list).first, 0);
  EXPECT_GE(drawing.FindText(menu, "2.取出物品", kLineBlue, list).first, 0);
}

// Alt+1 presses the first quick-use slot with the right button: the tonic put there through the
// inventory's action menu (one piece) is used from the bar.
TEST_F(ClientChatLinksTest, AltOneUsesTheFirstQuickSlot) {
  boxClicksUntil_ = 0;
  static_assert(kSampleTonic.id == 0x93F8);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:37880/0/1\n"
                                "send 49\n"
                                "expect 11 = F8 93 00 00 01 01 .. .. .. .. .. 00 00 00 00\n",
                            ThirdBagOpenedFrom(300, {{308, "move 249 211"},  // the tonic's cell
                                                     {310, "dclick 249 211"},
                                                     {314, "move 340 232"},  // "1.放置快捷列"
                                                     {316, "click 340 232"},
                                                     {318, "type 1"},        // one piece on the bar
                                                     {320, "move 361 367"},  // the prompt's OK
                                                     {322, "click 361 367"},
                                                     {346, "shot alt_before.bmp"},
                                                     {350, "alt-key 49"},
                                                     {360, "shot alt_used.bmp"},
                                                     {364, "quit"}}));
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(11).size(), 1u);
  // The first quick-use slot showed the tonic and is empty once it was used.
  const Image before = Shot("alt_before.bmp"), used = Shot("alt_used.bmp");
  int changed = 0, all = 0;
  for (int y = 540; y < 572; y += 2) {
    for (int x = 192; x < 224; x += 2, ++all) {
      changed += Rgb565Of(before.At(x, y)) != Rgb565Of(used.At(x, y));
    }
  }
  EXPECT_GT(changed * 100 / all, 30);
}

}  // namespace
