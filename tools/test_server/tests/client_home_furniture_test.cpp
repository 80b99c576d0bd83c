// End to end, the furniture of the own house (interior 23001 of plot 1, kind 1): hovering the
// sales stall shows its kind's name above it, a press on it opens the stall ([158][20]), and a
// press on the game board opens the board's list of games, which its cancel button closes.
#include <string>
#include <utility>

#include "tools/make_content/home_layout_content.h"
#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/home_furniture_entry.h"

namespace {

constexpr uint16_t kLabelYellow = 0xFFE0, kBoardBlue = 31;

// The own man at map pixel (816, 304): the view stands at (352, 4).
constexpr int kFurnViewX = kHomeSceneWidth - 800, kFurnViewY = 4;

// The map pixel of a layout cell's point.
int FurnCellPixelX(int x, int y) {
  return kHomeSceneWidth / 2 - 48 + 48 * (y - x);
}
int FurnCellPixelY(int x, int y) {
  return 16 * (x + y) + 16 - kHomeSceneHeight / 2;
}

// A sales stall (model 21) on cell (20, 22) and the game board (model 77) on (18, 22), both two
// cells wide and drawn centred on their cell's point.
constexpr int kStallX = 20, kStallY = 22, kBoardX = 18, kBoardY = 22;
const int kStallScreenX = FurnCellPixelX(kStallX, kStallY) - kFurnViewX;
const int kStallScreenY = FurnCellPixelY(kStallX, kStallY) - kFurnViewY;
// A point on the middle of each picture (the stall 124 pixels high, the board 94).
const std::string kOnStall = At(kStallScreenX, kStallScreenY - 50);
const std::string kOnBoard = At(FurnCellPixelX(kBoardX, kBoardY) - kFurnViewX,
                                FurnCellPixelY(kBoardX, kBoardY) - kFurnViewY - 30);

const std::string& kFurnitureEntry = kHomeFurnitureEntry;

// The board window at (100, 50) with its cancel button at (220, 350) inside its 8-pixel border.
constexpr int kBoardLeft = 100, kBoardTop = 50;
const std::string kBoardCancel = At(kBoardLeft + 8 + 220 + 24, kBoardTop + 8 + 350 + 10);

class ClientHomeFurnitureTest : public ClientTest {};

TEST_F(ClientHomeFurnitureTest, TheKeeperOpensTheStallAndTheGameBoard) {
  boxClicksUntil_ = 0;
  const EventSteps steps = {
      {300, "move " + kOnStall},      {304, "move " + kOnStall}, {308, "shot hover.bmp"},
      {310, "click " + kOnStall},     {320, "move " + kOnBoard}, {322, "click " + kOnBoard},
      {326, "move 700 580"},          {330, "shot board.bmp"},   {332, "move " + kBoardCancel},
      {334, "click " + kBoardCancel}, {340, "shot closed.bmp"},  {350, "quit"}};
  const int exitCode = Play(kFurnitureEntry + "expect 158 20\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_EQ(Received(158).size(), 1u) << ClientLogs();
  EXPECT_EQ(Received(158)[0], std::string("\x9E\x14", 2)) << "the stall asked for";

  const ClientDrawing drawing = Drawing();
  const Image hover = Shot("hover.bmp");
  const std::pair<int, int> label =
      drawing.FindText(hover, "贩卖摊", kLabelYellow, Rect{150, 120, 400, 260});
  EXPECT_EQ(label, std::make_pair(kStallScreenX - 20, kStallScreenY - 110))
      << "the stall's name 20 left of and 110 above its cell's point";
  const Image board = Shot("board.bmp");
  EXPECT_TRUE(drawing.ShowsText(board, "请 点 选 想 要 玩 的 游 戏", kBoardBlue, kBoardLeft + 50,
                                kBoardTop + 30, 312));
  EXPECT_TRUE(drawing.ShowsText(board, " 1. 喝酒", kBoardBlue, kBoardLeft + 30, kBoardTop + 88, 96))
      << "the first game on the first line";
  EXPECT_TRUE(drawing.ShowsText(board, "11. 气功打鱼", kBoardBlue, kBoardLeft + 30,
                                kBoardTop + 88 + 20 * 9, 144))
      << "game 10 is not on the board";
  EXPECT_TRUE(drawing.Shows(board, "flw003s", kBoardLeft + 8 + 220, kBoardTop + 8 + 350,
                            Rect{0, 0, 48, 20}))
      << "the cancel button inside the window's border";
  const Image closed = Shot("closed.bmp");
  EXPECT_FALSE(
      drawing.ShowsText(closed, " 1. 喝酒", kBoardBlue, kBoardLeft + 30, kBoardTop + 88, 96))
      << "the cancel button closed the board";
}

// The keeper's window the stall's answer opens: one good listed, its close button leaves the
// stall ([158][28]).
TEST_F(ClientHomeFurnitureTest, TheStallsAnswerOpensTheKeepersWindowAndItsCloseLeaves) {
  boxClicksUntil_ = 0;
  const EventSteps steps = {{300, "move " + kOnStall},
                            {302, "click " + kOnStall},
                            {330, "move 700 580"},
                            {334, "shot keeper.bmp"},
                            {336, "move 731 81"},
                            {338, "click 731 81"},
                            {370, "quit"}};
  const int exitCode = Play(kFurnitureEntry +
                                "expect 158 20\n"
                                "send 188 b:24 w:28001 w:1 b:0 l:100\n"
                                "expect 158 28\n",
                            steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image keeper = Shot("keeper.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(keeper, "贩卖摊", kBoardBlue, 150 + 256, 30 + 20, 72))
      << "the keeper's window";
  ASSERT_EQ(Received(158).size(), 2u) << ClientLogs();
  EXPECT_EQ(Received(158)[1], std::string("\x9E\x1C", 2));
}

}  // namespace
