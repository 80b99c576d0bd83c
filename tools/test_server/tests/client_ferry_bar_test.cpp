// End to end, the ferry bar: the own role (10001) on the sea map 9804 is seated on a ferry of
// line 5; the ferry bar takes the control bar's place with its fixed gauges, and the mouse
// resting on the bar's position mark opens the crew-post pop-up with the sea zone's name. The
// bar's buttons send nothing.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

constexpr uint16_t kGaugeYellow = 0xFFE0;

// The vehicle list puts run 1 of line 5 (a ferry) at its first station; the boarding report
// seats the own role in it.
const std::string kFerryBoarding = kLoginSteps +
                                   "enter-world 51 9804 3000 2000\n"
                                   "arrive\n"
                                   "send 185 b:1 w:501 b:1 b:0\n"
                                   "send 185 b:4 w:501 b:0 l:10001 b:1\n";

// The bar stands at (0, 442); the position mark is (502, 477)-(520, 495) on the screen.
const std::string kPositionMark = At(510, 485);
// Picture button 1 (melee) at (137, 78) on the bar.
const std::string kMeleeButton = At(137 + 18, 442 + 78 + 18);

class ClientFerryBarTest : public ClientTest {};

TEST_F(ClientFerryBarTest, TheFerryBarTakesTheControlBarsPlaceAndNamesTheSeaZone) {
  boxClicksUntil_ = 0;
  const EventSteps steps = {{300, "move 400 200"},     {304, "shot ferry.bmp"},
                            {306, "move " + kMeleeButton}, {308, "click " + kMeleeButton},
                            {312, "move " + kPositionMark}, {350, "shot ferry_zone.bmp"},
                            {360, "quit"}};
  EXPECT_EQ(Play(kFerryBoarding, steps), 0) << ClientLogs();
  EXPECT_TRUE(Received(156).empty()) << "the bar's buttons send nothing";
  const ClientDrawing drawing = Drawing();
  const Image ferry = Shot("ferry.bmp");
  // The fixed gauges, yellow, at the bar's right.
  EXPECT_TRUE(drawing.ShowsText(ferry, "100000", kGaugeYellow, 723, 442 + 45, 48));
  EXPECT_TRUE(drawing.ShowsText(ferry, "1000", kGaugeYellow, 727, 442 + 68, 32));
  EXPECT_TRUE(drawing.ShowsText(ferry, "5000", kGaugeYellow, 736, 442 + 91, 32));
  EXPECT_TRUE(drawing.ShowsText(ferry, "0", kGaugeYellow, 740, 442 + 113, 8));
  const Image zone = Shot("ferry_zone.bmp");
  // The pop-up at (181, 340) writes the zone's name at (25, 15) in it.
  EXPECT_NE(drawing.FindText(zone, "第四海域", 0xFFFF, Rect{181, 340, 616, 470}).first, -1)
      << ClientLogs();
}

}  // namespace
