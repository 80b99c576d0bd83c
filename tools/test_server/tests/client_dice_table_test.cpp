// End to end, the banker dice table: message 154 opens it over the whole screen; after the cup's
// shake a bet typed for an area and the throw send the bets; the server's dice and money lift the
// cup and show the loss with the question; cancelling leaves the table.
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientDiceTableTest : public ClientTest {};

// Area 3 of the table, the throw button and the OK/cancel box's cancel button.
constexpr int kDiceArea3X = 492, kDiceArea3Y = 180;
constexpr int kDiceThrowX = 189, kDiceThrowY = 421;
constexpr int kDiceCancelX = 444, kDiceCancelY = 307;
constexpr uint16_t kDiceTextYellow = 0xFFE0;

TEST_F(ClientDiceTableTest, ABetIsThrownTheResultShownAndTheTableLeft) {
  boxClicksUntil_ = 0;
  const EventSteps events = {{300, "move 760 580"},
                             {302, "shot table.bmp"},
                             {420, "move " + At(kDiceArea3X, kDiceArea3Y)},
                             {422, "click " + At(kDiceArea3X, kDiceArea3Y)},
                             {426, "type 500"},
                             {430, "key 13"},
                             {434, "move " + At(kDiceThrowX, kDiceThrowY)},
                             {436, "click " + At(kDiceThrowX, kDiceThrowY)},
                             {440, "move 760 580"},
                             {536, "shot lifted.bmp"},
                             {600, "shot result.bmp"},
                             {604, "move " + At(kDiceCancelX, kDiceCancelY)},
                             {606, "click " + At(kDiceCancelX, kDiceCancelY)},
                             {700, "quit"}};
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 attr:60:10000\narrive\n"
                                "send 154 b:1\n"
                                "expect 126 = 03 F4 01\n"
                                "send 155 b:1 b:2 b:3 l:9500\n"
                                "expect 125 = 00\n",
                            events);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image table = Shot("table.bmp"), lifted = Shot("lifted.bmp"), result = Shot("result.bmp");
  EXPECT_TRUE(drawing.Shows(table, "Leavea", 510, 400, Rect{0, 0, 138, 43}) ||
              drawing.Shows(table, "Leaveas", 510, 400, Rect{0, 0, 138, 43}))
      << "the table's leave button";
  EXPECT_TRUE(drawing.ShowsText(table, "10000", kDiceTextYellow, 660, 255, 100)) << "the own money";
  EXPECT_TRUE(drawing.Shows(lifted, "Dice1", 588, 95, Rect{0, 0, 24, 24})) << "the first die";
  EXPECT_TRUE(drawing.Shows(lifted, "Dice3", 615, 120, Rect{0, 0, 24, 24})) << "the third die";
  EXPECT_TRUE(drawing.ShowsText(lifted, "9500", kDiceTextYellow, 660, 255, 100)) << "the new money";
  EXPECT_TRUE(drawing.ShowsLargeText(result, "你输了500元", kDiceTextYellow, 330, 90, 300));
  EXPECT_EQ(Received(126).size(), 1u);
}

}  // namespace
