// End to end, a home cabinet: in its own house the player is granted the sundries cabinet
// (furniture 1, model 3), whose window asks for the stored items ([157][6][1]) and shows the
// server's list; an item dragged out of the cabinet is taken out ([157][8]), one dragged from
// the bag is stored ([157][7]), and the close button frees the cabinet ([157][14][1]).
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

// The window stands at (100, 30); its points are given relative to it.
constexpr int kBoxLeft = 100, kBoxTop = 30;
constexpr uint16_t kBoxTitleBlue = 0x001F, kBoxHintYellow = 0xFFE0;

std::string OnBox(int x, int y) {
  return At(kBoxLeft + x, kBoxTop + y);
}

// The own role in its house with the remedy (28001, 0x6D61) in bag 3; the house list makes role
// 10001 the owner of plot 1, the door answer loads the house and the layout places the cabinet
// on cell (20, 22). The grant opens the cabinet, which asks for its items; the list holds one
// remedy of value 4.
const std::string kCabinetEntry = kLoginSteps +
                                  "enter-world 51 23001 816 304 item:28001/0/1\n"
                                  "arrive\n"
                                  "send 188 b:16 w:21000 l:10001 l:0 b:1 b:1 b:1 b:1 b:0 b:0 z:16\n"
                                  "send 188 b:10 w:0 b:1\n"
                                  "send 187 b:3 b:1 b:6 b:3 b:20 b:22\n"
                                  "send 187 b:5 b:1 b:1\n"
                                  "expect 157 = 06 01\n"
                                  "send 187 b:6 b:1 w:28001 w:4 b:0\n";

class ClientHomeCabinetTest : public ClientTest {};

TEST_F(ClientHomeCabinetTest, TheGrantedCabinetShowsItsItemsAndMovesThemByDrag) {
  boxClicksUntil_ = 0;
  const std::string stored = OnBox(335 + 18, 124 + 18);  // the cabinet's first cell
  const std::string bag = OnBox(79 + 18, 126 + 18);      // the bag's first cell
  const std::string thirdTab = OnBox(173 + 28, 100 + 10);
  const std::string aside = OnBox(300, 380);
  const std::string close = OnBox(570 + 8, 30 + 8);
  const EventSteps steps = {{318, "move 700 580"},
                            {322, "shot cabinet.bmp"},
                            {326, "move " + stored},
                            {328, "press " + stored},
                            {332, "move " + aside},
                            {334, "release " + aside},
                            {338, "move 700 580"},
                            {342, "shot taken.bmp"},
                            {346, "move " + thirdTab},
                            {348, "click " + thirdTab},
                            {352, "move " + bag},
                            {354, "press " + bag},
                            {358, "move " + bag},
                            {360, "release " + bag},
                            {364, "move " + close},
                            {366, "click " + close},
                            {372, "move 700 580"},
                            {376, "shot closed.bmp"},
                            {420, "quit"}};
  const int exitCode = Play(kCabinetEntry +
                                "expect 157 = 08 01 61 6D 04 00 00\n"
                                "send 187 b:8 b:1 w:28001 w:4 b:0\n"
                                "expect 157 = 07 01 61 6D .. .. ..\n"
                                "expect 157 = 0E 01\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const std::vector<std::string> sent = Received(157);
  ASSERT_EQ(sent.size(), 4u) << ClientLogs();
  EXPECT_EQ(sent[0], std::string("\x9D\x06\x01", 3)) << "the cabinet asks for its items";
  EXPECT_EQ(sent[1], std::string("\x9D\x08\x01\x61\x6D\x04\x00\x00", 8)) << "the remedy taken";
  EXPECT_EQ(sent[2].substr(0, 5), std::string("\x9D\x07\x01\x61\x6D", 5))
      << "the bag's remedy stored, even released over the bag";
  EXPECT_EQ(sent[3], std::string("\x9D\x0E\x01", 3)) << "the cabinet freed";

  const ClientDrawing drawing = Drawing();
  const Image cabinet = Shot("cabinet.bmp"), taken = Shot("taken.bmp"),
              closed = Shot("closed.bmp");
  EXPECT_TRUE(drawing.Shows(cabinet, "home15", kBoxLeft, kBoxTop, Rect{0, 0, 60, 60}));
  EXPECT_TRUE(drawing.ShowsLargeText(cabinet, "杂 物 柜", kBoxTitleBlue, kBoxLeft + 270,
                                     kBoxTop + 50, 120));
  EXPECT_TRUE(drawing.ShowsText(cabinet, "请点选欲存放或提领的物品", kBoxHintYellow, kBoxLeft + 58,
                                kBoxTop + 366, 200));
  // The remedy's icon stands in the first cabinet cell until it is taken out.
  int changed = 0;
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 36; ++x) {
      const int px = kBoxLeft + 335 + x, py = kBoxTop + 124 + y;
      if (cabinet.At(px, py) != taken.At(px, py)) ++changed;
    }
  }
  EXPECT_GT(changed, 100) << "the taken cell is emptied";
  EXPECT_TRUE(drawing.Shows(taken, "home15", kBoxLeft + 335, kBoxTop + 124, Rect{335, 124, 371, 160}))
      << "the emptied cell shows the window's well";
  EXPECT_FALSE(drawing.Shows(closed, "home15", kBoxLeft, kBoxTop, Rect{0, 0, 60, 60}))
      << "the window closed";
}

}  // namespace
