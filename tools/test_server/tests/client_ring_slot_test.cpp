// End to end, the ring slot machine: the server opens it, its start knob asks for a spin, a draw
// of no prize is refused on the notice strip, and the close button leaves the machine.
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientRingSlotTest : public ClientTest {};

// The window at (230, 14) with a border of 8: its start knob at (232, 174) and close button at
// (490, 5) inside; the rest of its drawing is placed on the screen.
constexpr int kRingStartX = 238 + 232 + 20, kRingStartY = 22 + 174 + 20;
constexpr int kRingCloseX = 238 + 490 + 8, kRingCloseY = 22 + 5 + 8;

TEST_F(ClientRingSlotTest, TheServerOpensTheRingAndTheKnobAsksForASpin) {
  boxClicksUntil_ = 0;
  std::vector<std::string> shots;
  EventSteps events = {
      {200, "move 600 560"},
      {220, "shot ring.bmp"},
      {230, "move " + std::to_string(kRingStartX) + " " + std::to_string(kRingStartY)},
      {232, "click " + std::to_string(kRingStartX) + " " + std::to_string(kRingStartY)}};
  for (auto& step : ShotsAt("notice", {250, 280, 310, 340}, shots)) events.push_back(step);
  events.push_back(
      {350, "move " + std::to_string(kRingCloseX) + " " + std::to_string(kRingCloseY)});
  events.push_back(
      {352, "click " + std::to_string(kRingCloseX) + " " + std::to_string(kRingCloseY)});
  events.push_back({354, "move 600 560"});
  events.push_back({370, "shot closed.bmp"});
  events.push_back({380, "quit"});
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 50 b:96 b:1\n"
                                "expect 49 = 40\n"
                                "send 50 b:97 w:0\n"
                                "expect 49 = 42\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(49), (std::vector<std::string>{"\x31\x40", "\x31\x42"}))
      << "the spin asked once, then leaving";
  EXPECT_TRUE(StripShows(shots, "点数不足")) << "a draw of no prize";

  const ClientDrawing drawing = Drawing();
  const Image ring = Shot("ring.bmp");
  EXPECT_TRUE(drawing.Shows(ring, "LabaForm", 230 + 100, 14 + 230, Rect{100, 230, 200, 270}))
      << "the machine's window";
  EXPECT_TRUE(drawing.Shows(ring, "LabaB5", 252, 30, Rect{0, 0, 64, 4})) << "the light on cell 1";
  EXPECT_TRUE(drawing.Shows(ring, "LabaB3", 366, 132, Rect{0, 0, 92, 41}))
      << "the left choice in its first frame";
  EXPECT_TRUE(drawing.ShowsLargeText(ring, "←币笆", 0xF800, 515, 205, 200))
      << "the hint to the knob while ready";
  EXPECT_FALSE(
      drawing.Shows(Shot("closed.bmp"), "LabaForm", 230 + 100, 14 + 230, Rect{100, 230, 200, 270}))
      << "closed";
}

}  // namespace
