// End to end, items: the inventory's presses, composition, the action menu, relics on the
// ground and the storage window.
#include <string>
#include <vector>

#include "tools/make_content/compose_content.h"
#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientItemsTest : public ClientTest {};

// The steps, with the inventory opened by the item button's two clicks and its third bag's tab
// chosen, from tick `from` on, two ticks apart.
EventSteps WithThirdBagOpen(int from, EventSteps steps) {
  steps.insert(steps.end(), {{from, "click 778 150"},
                             {from + 2, "click 778 150"},
                             {from + 4, "move 356 179"},
                             {from + 6, "click 356 179"}});
  return steps;
}

// A right press on an inventory cell uses the piece: the remedy is used and the window stays,
// the tonic is used whole-payload as the request names it and the window hides.
TEST_F(ClientItemsTest, ARightPressOnABagCellUsesThePiece) {
  boxClicksUntil_ = 0;  // in the game they would land on the inventory
  static_assert(kSampleRemedy.id == 0x6D61 && kSampleTonic.id == 0x93F8);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:37880/0/1 item:28001/0/1\n"
                                "send 49\n"
                                "expect 11 = 61 6D 00 00 01 01 .. .. .. .. .. 00 00 00 00\n"
                                "expect 11 = F8 93 00 00 01 01 .. .. .. .. .. 00 00 00 00\n",
                            WithThirdBagOpen(302, {{300, "shot use_before.bmp"},
                                                   {310, "move 289 211"},  // the remedy's cell
                                                   {312, "rclick 289 211"},
                                                   {318, "shot use_stays.bmp"},
                                                   {320, "move 249 211"},  // the tonic's cell
                                                   {322, "rclick 249 211"},
                                                   {330, "shot use_hidden.bmp"},
                                                   {334, "quit"}}));
  EXPECT_EQ(exitCode, 0);
  const Image before = Shot("use_before.bmp"), stays = Shot("use_stays.bmp"),
              hidden = Shot("use_hidden.bmp");
  EXPECT_EQ(Received(11).size(), 2u);
  // The window's panel covers its place while it stays: almost every point there differs from
  // the map before; once hidden almost every point differs from the panel again (the lake
  // below ripples, so the map is not compared with itself).
  const auto differingPercent = [](const Image& a, const Image& b) {
    int count = 0, all = 0;
    for (int y = 100; y < 420; y += 4) {
      for (int x = 220; x < 600; x += 4, ++all) {
        count += Rgb565Of(a.At(x, y)) != Rgb565Of(b.At(x, y));
      }
    }
    return count * 100 / all;
  };
  EXPECT_GT(differingPercent(stays, before), 80);
  EXPECT_GT(differingPercent(hidden, stays), 80);
}

// A piece pressed in the inventory and carried over the scene shows its icon at the mouse, its
// corner 18 pixels up and left of the pointer, until it is released on its cell again.
TEST_F(ClientItemsTest, APieceCarriedFromTheInventoryShowsItsIconAtTheMouse) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:28001/0/1\n"
                                "send 49\n",
                            WithThirdBagOpen(302, {{310, "move 249 211"},  // the remedy's cell
                                                   {312, "press 249 211"},
                                                   {314, "move 500 480"},
                                                   {318, "shot carried.bmp"},
                                                   {320, "move 249 211"},
                                                   {322, "release 249 211"},
                                                   {326, "move 500 480"},
                                                   {330, "shot released.bmp"},
                                                   {334, "quit"}}));
  EXPECT_EQ(exitCode, 0);
  constexpr uint16_t kRemedyJar = (232 >> 3) << 11 | (226 >> 2) << 5 | 210 >> 3;
  const auto jarPoints = [](const Image& shot) {
    int count = 0;
    for (int y = 480 - 18; y < 480 + 18; ++y)
      for (int x = 500 - 18; x < 500 + 18; ++x) count += Rgb565Of(shot.At(x, y)) == kRemedyJar;
    return count;
  };
  EXPECT_GT(jarPoints(Shot("carried.bmp")), 20);
  EXPECT_EQ(jarPoints(Shot("released.bmp")), 0);
}

// A right press on the composition tool opens the chooser with its product; choosing the
// product and pressing compose sends the recipe's record and closes the chooser.
TEST_F(ClientItemsTest, TheCompositionToolComposesItsProduct) {
  boxClicksUntil_ = 0;  // in the game they would land on the windows
  const int exitCode = Play(
      kLoginSteps +
          "enter-world 51 9001 300 400 item:45017/0/1 item:44157/0/1 item:44157/0/1 attr:26:40\n"
          "send 49\n"
          "expect 27 = 01 00 .. .. .. .. .. 00 00 00 00 00\n",
      WithThirdBagOpen(302, {{310, "move 249 211"},  // the first cell: the tool
                             {312, "rclick 249 211"},
                             {320, "shot compose_open.bmp"},
                             {322, "move 345 122"},  // the product's line
                             {324, "click 345 122"},
                             {328, "move 410 401"},  // compose
                             {330, "click 410 401"},
                             {340, "shot compose_sent.bmp"},
                             {344, "quit"}}));
  EXPECT_EQ(exitCode, 0);
  const Image open = Shot("compose_open.bmp"), sent = Shot("compose_sent.bmp");
  EXPECT_EQ(Received(27).size(), 1u);
  const ClientDrawing drawing = Drawing();
  const Rect corner{0, 0, 40, 30};
  EXPECT_TRUE(drawing.Shows(open, "Get003", 290, 64, corner));
  EXPECT_TRUE(drawing.ShowsText(open, kSampleProduct.name, 0xF800, 340, 118, 180));
  EXPECT_FALSE(drawing.Shows(sent, "Get003", 290, 64, corner));
}

// The inventory shows the pouch button while the role holds the pouch; its press opens the
// pouch's store-or-take menu on the selection list, and the menu's first line asks the server for
// the pouch's content.
TEST_F(ClientItemsTest, ThePouchButtonOpensThePouchsMenu) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:58276/0/1\n"
                                "send 49\n"
                                "expect 152 = AF\n",
                            {{300, "click 778 150"},
                             {302, "click 778 150"},
                             {304, "shot pouch_button.bmp"},
                             {306, "move 428 393"},  // the pouch button
                             {308, "click 428 393"},
                             {316, "shot pouch_menu.bmp"},
                             {320, "move 415 202"},  // the first line
                             {322, "click 415 202"},
                             {330, "shot pouch_asked.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image button = Shot("pouch_button.bmp"), menu = Shot("pouch_menu.bmp"),
              asked = Shot("pouch_asked.bmp");
  EXPECT_EQ(Received(152).size(), 1u);
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(button, "btn176", 410, 375, Rect{0, 0, 36, 36}));
  EXPECT_TRUE(drawing.Shows(menu, "cwugon1", 290, 115, Rect{0, 0, 40, 30}));
  const Rect area{300, 180, 560, 260};  // below the large title
  EXPECT_NE(drawing.FindText(menu, "1.存放物品", 0x001F, area).first, -1);
  EXPECT_NE(drawing.FindText(menu, "2.取出物品", 0x001F, area).first, -1);
  EXPECT_FALSE(drawing.Shows(asked, "cwugon1", 290, 115, Rect{0, 0, 40, 30}));
}

// A double click on an inventory cell opens the item action menu over twelve remedies; its
// recycle line asks how many, and the confirmed question sends the recycle request.
TEST_F(ClientItemsTest, TheItemActionMenuRecyclesTheCountTyped) {
  boxClicksUntil_ = 0;
  std::string pieces;
  for (int i = 0; i < 12; ++i) pieces += " item:28001/0/1";
  const int exitCode = Play(kLoginSteps + "enter-world 51 9001 300 400" + pieces +
                                "\n"
                                "send 49\n"
                                "expect 153 = 23 61 6D 00 00 01 02 00\n",
                            WithThirdBagOpen(300, {{308, "move 249 211"},  // the first cell
                                                   {310, "dclick 249 211"},
                                                   {312, "shot action_menu.bmp"},
                                                   {314, "move 340 280"},  // the third line
                                                   {316, "click 340 280"},
                                                   {320, "type 2"},
                                                   {322, "key 13"},
                                                   {326, "move 350 297"},  // the question's OK
                                                   {328, "click 350 297"},
                                                   {340, "quit"}}));
  EXPECT_EQ(exitCode, 0);
  const Image shot = Shot("action_menu.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "add004", 300, 200, Rect{0, 0, 160, 20}));
  const char* lines[] = {"1.放置快捷列", "2.丢弃此类物品", "3.系统资源回收", "4.统计此类物品数量"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(drawing.ShowsText(shot, lines[i], 0x001F, 325, 225 + 25 * i, 208)) << i;
  }
  EXPECT_EQ(Received(153).size(), 1u);
}

// Map 9001 with its view at (0, 100), the own man (look 1) at (300, 400): the ground list and
// the relic list put their icons on the ground; the mouse on the relic shows its label; the
// relic dragged onto the own man is asked for (15) and hidden, and the server's refusal (132)
// tells why and lays it down again. The world map's request for its marks (Ctrl+M, hidden again
// by the next key) after the second shot tells the server when to refuse.
TEST_F(ClientItemsTest, ARelicDraggedOntoTheOwnManIsAskedForAndARefusalLaysItDown) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "send 2 l:10001 w:9001 w:300 w:400 b:4 z:41 b:1 z:43\n"  // look 1
                                "send 61 w:37880 w:4 b:3 w:560 w:450 w:28001 w:5 b:3 w:460 w:480\n"
                                "send 66 l:0 w:40937 w:1 w:380 w:420\n"
                                "expect 15 = E9 9F 01 00 00 7C 01 A4 01 ..\n"
                                "expect 122\n"
                                "send 132 w:40937 w:1\n",
                            {{300, "move 376 316"},
                             {306, "shot ground.bmp"},
                             {310, "press 376 316"},
                             {314, "move 300 270"},
                             {320, "release 300 270"},
                             {326, "move 600 200"},
                             {330, "shot asked.bmp"},
                             {335, "ctrl-key 77"},
                             {340, "key 65"},
                             {400, "shot refused.bmp"},
                             {405, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image images[] = {Shot("ground.bmp"), Shot("asked.bmp"), Shot("refused.bmp")};
  // Whether the shot shows a colour of an item's painting round the item's foot point.
  const auto showsColour = [](const Image& shot, int footX, int footY, uint16_t colour) {
    for (int y = footY - 18; y < footY + 9; ++y)
      for (int x = footX - 18; x < footX + 9; ++x)
        if (Rgb565Of(shot.At(x, y)) == colour) return true;
    return false;
  };
  constexpr uint16_t kTonicRed = (176 >> 3) << 11 | (46 >> 2) << 5 | 36 >> 3;
  constexpr uint16_t kRemedyJar = (232 >> 3) << 11 | (226 >> 2) << 5 | 210 >> 3;
  constexpr uint16_t kUrn = (150 >> 3) << 11 | (150 >> 2) << 5 | 156 >> 3;
  EXPECT_TRUE(showsColour(images[0], 560, 350, kTonicRed));
  EXPECT_TRUE(showsColour(images[0], 460, 380, kRemedyJar));
  EXPECT_TRUE(showsColour(images[0], 380, 320, kUrn));
  EXPECT_FALSE(showsColour(images[1], 380, 320, kUrn)) << "asked for: hidden";
  EXPECT_TRUE(showsColour(images[2], 380, 320, kUrn)) << "refused: lying again";
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.ShowsText(images[0], "无名遗物", 0x07E0, 380 - 32, 320 - 8, 180));
  EXPECT_FALSE(drawing.ShowsText(images[1], "无名遗物", 0x07E0, 380 - 32, 320 - 8, 180));
  // The refusal runs along the notice strip.
  EXPECT_EQ(NoticeStripCount(images[1], kNoticeBacking), 0);
  EXPECT_GT(NoticeStripCount(images[2], kNoticeBacking), 100);
}

// The strongbox's storage window opens over the scene; a press on a piece of bag 3 asks the
// server for its fee, and the confirmed fee question stores the one piece. A chat line typed
// after the first shot tells the server to open the window.
TEST_F(ClientItemsTest, TheStorageWindowAsksTheFeeAndStoresThePressedPiece) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:28001/0/5 attr:60:1000\n"
                                "send 49\n"
                                "expect 4\n"
                                "send 185 b:40\n"
                                "expect 153 = 27 61 6D 00 00 05\n"
                                "send 185 b:37 w:28001 l:120\n"
                                "expect 153 = 25 61 6D 00 00 05 01\n",
                            {{300, "shot before.bmp"},
                             {302, "move 300 590"},
                             {304, "click 300 590"},
                             {306, "type go"},
                             {308, "key 13"},
                             {400, "shot store.bmp"},
                             // Tab 3, then the first picture; each pressed twice, the first press
                             // puts the mouse over it.
                             {402, "click 354 179"},
                             {404, "click 354 179"},
                             {406, "click 247 210"},
                             {408, "click 247 210"},
                             // The OK/cancel box's OK button.
                             {470, "click 354 299"},
                             {472, "click 354 299"},
                             {520, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image before = Shot("before.bmp"), store = Shot("store.bmp");
  // The window's picture at (150, 30) covers the still map.
  EXPECT_NE(Rgb565Of(store.At(300, 250)), Rgb565Of(before.At(300, 250)));
}

}  // namespace
