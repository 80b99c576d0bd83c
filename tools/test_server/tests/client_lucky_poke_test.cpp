// End to end, the lucky-poke board: the server's board opens it with its two counters; a cell
// pressed and the question confirmed send the poke, and the server's result names the prize and
// marks the cell.
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientLuckyPokeTest : public ClientTest {};

// The board at (120, 10); cell (x, y) at (75 + 65x, 56 + 40y), 54 by 38; the OK/cancel box's OK
// button at (338, 297).
constexpr int kBoardLeft = 120, kBoardTop = 10;
constexpr int kCellX = 75 + 65 * 3, kCellY = 56 + 40 * 4;
constexpr uint16_t kCounterWhite = 0xFFFF, kCounterRed = 0xF800;

// A strip of the body under the cells (the part is drawn from its own corner).
bool ShowsBody(const ClientDrawing& drawing, const Image& shot) {
  return drawing.Shows(shot, "HaPoke1", kBoardLeft + 30, kBoardTop + 498, Rect{30, 498, 400, 512});
}

bool ShowsMark(const ClientDrawing& drawing, const Image& shot) {
  const Rect whole{0, 0, 54, 38};
  return drawing.Shows(shot, "HaPoke6s", kCellX, kCellY, whole) ||
         drawing.Shows(shot, "HaPoke6", kCellX, kCellY, whole);
}

TEST_F(ClientLuckyPokeTest, APokedCellIsSentAndItsResultMarksIt) {
  boxClicksUntil_ = 0;
  std::vector<std::string> results;
  EventSteps events = ShotsAt("result", {336, 350, 364, 378, 392, 406}, results);
  events.insert(events.end(), {{300, "move 760 580"},
                               {304, "shot board.bmp"},
                               {306, "move " + At(kCellX + 27, kCellY + 19)},
                               {308, "click " + At(kCellX + 27, kCellY + 19)},
                               {312, "shot asked.bmp"},
                               {314, "move 362 307"},
                               {316, "click 362 307"},  // OK
                               {318, "move 760 580"},
                               {420, "quit"}});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\narrive\n"
                                "send 50 b:101 w:1 l:77 z:100\n"
                                "expect 49 = 46 01 00 4D 00 00 00 03 04\n"
                                "send 50 b:103 w:0 l:77 b:3 b:4 b:4 w:0 b:0\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  // Each drawing checker frees the pictures when it goes: the strip's first.
  EXPECT_TRUE(StripShows(results, "头奖..")) << "the result's text";
  const ClientDrawing drawing = Drawing();
  const Image board = Shot("board.bmp"), asked = Shot("asked.bmp");
  EXPECT_TRUE(ShowsBody(drawing, board)) << "the board's body";
  EXPECT_TRUE(
      drawing.ShowsLargeText(board, "55", kCounterWhite, kBoardLeft + 200, kBoardTop + 39, 40));
  EXPECT_TRUE(
      drawing.ShowsLargeText(board, "5", kCounterRed, kBoardLeft + 510, kBoardTop + 39, 20));
  EXPECT_FALSE(ShowsMark(drawing, board)) << "no cell poked yet";
  EXPECT_FALSE(ShowsBody(drawing, asked)) << "the board hides while the question is asked";
  EXPECT_EQ(Received(49).size(), 1u);
  EXPECT_TRUE(ShowsMark(drawing, Shot(results.back()))) << "the cell is marked";
}

}  // namespace
