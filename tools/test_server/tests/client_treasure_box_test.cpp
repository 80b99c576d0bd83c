// End to end, the treasure boxes: a ring message opens the box window over the screen, a click
// on its open button asks the server, the drawn prize stops the light and is named in red, and
// continue (automatic opening off) collects and closes the window; the box-opening ranking then
// shows its filled entries by rank and leaves an empty one's row blank.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientTreasureBoxTest : public ClientTest {};

// Six sample items with large pictures, three counts each: 18 prizes told apart by their counts.
std::string BoxRingMessage() {
  std::string send = "send 50 b:115";
  for (const char* item : {"11001", "12001", "28001", "37880", "40305", "44151"}) {
    for (int count = 1; count <= 3; ++count)
      send += std::string(" b:1 w:") + item + " b:" + std::to_string(count);
  }
  return send + "\n";
}

// The ordinary mode's open button at (165, 343) and continue at (306, 390), 108 x 34 each.
TEST_F(ClientTreasureBoxTest, ARingOpensAndTheDrawnPrizeIsCollected) {
  boxClicksUntil_ = 0;
  const EventSteps events = {
      {300, "shot box_ring.bmp"},   {305, "move 219 360"},         {310, "click 219 360"},
      {900, "shot box_result.bmp"}, {905, "move 360 407"},         {910, "click 360 407"},
      {920, "shot box_closed.bmp"}, {960, "shot box_ranking.bmp"}, {970, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n" +
                                BoxRingMessage() +
                                "expect 49 163\n"
                                "send 50 b:116 b:1 w:28001 b:2\n"
                                "expect 49 156\n"
                                "send 50 b:120 w:37"
                                " l:1 l:2 l:99 s1:Alice z:11 s1:S1 z:10"
                                " z:42"
                                " l:3 l:4 l:50 s1:Bob z:13 s1:S2 z:10\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image ring = Shot("box_ring.bmp");
  EXPECT_TRUE(drawing.Shows(ring, "m10_009", 165, 343, Rect{0, 0, 108, 34})) << "open, unpressed";
  EXPECT_TRUE(drawing.Shows(ring, "m10_013", 306, 390, Rect{0, 0, 108, 34}));
  const Image result = Shot("box_result.bmp");
  EXPECT_TRUE(drawing.Shows(result, "m10_009", 165, 343, Rect{108, 0, 216, 34})) << "pressed";
  EXPECT_TRUE(drawing.ShowsLargeText(result, "金创药 X 2", 0xF800, 278, 140, 300));
  const Image closed = Shot("box_closed.bmp");
  EXPECT_FALSE(drawing.Shows(closed, "m10_009", 165, 343, Rect{0, 0, 108, 34}));
  EXPECT_FALSE(drawing.Shows(closed, "m10_009", 165, 343, Rect{108, 0, 216, 34}));
  // The ranking window at (280, 40): rows from y 120, 21 apart; rank 2 is empty.
  const Image ranking = Shot("box_ranking.bmp");
  EXPECT_TRUE(drawing.ShowsLargeText(ranking, "宝盒风云榜", 0x07FF, 465, 55, 250));
  EXPECT_TRUE(drawing.ShowsText(ranking, "Alice", 0xFFFF, 538, 120, 192));
  EXPECT_TRUE(drawing.ShowsText(ranking, "99", 0xFFFF, 670, 120, 192));
  EXPECT_FALSE(drawing.ShowsText(ranking, "2", 0xFFFF, 344, 141, 192));
  EXPECT_TRUE(drawing.ShowsText(ranking, "3", 0xFFFF, 344, 162, 192));
  EXPECT_TRUE(drawing.ShowsText(ranking, "Bob", 0xFFFF, 538, 162, 192));
}

}  // namespace
