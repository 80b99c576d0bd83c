// End to end, the pet trade window on the partner's side: its item cells show the partner's own
// offer alone; what the server files under the first player's offer, or under no list, stays out.
#include <cstdio>
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPetTradeTest : public ClientTest {};

// Player 20002 opens a pet trade with the own role 10001 (message 183 sub-code 27), so the own
// role is the partner. The offer message (sub-code 28) files the costume item under list 1 (the
// first player's offer) and under list 3 (none). The trade window at (150, 50) then shows its
// first item cell empty, as its picture draws it.
TEST_F(ClientPetTradeTest, TheFirstPlayersOfferStaysOutOfThePartnersItemCells) {
  boxClicksUntil_ = 0;
  const unsigned item = kSampleCostume.id;
  char steps[512];
  std::snprintf(steps, sizeof steps,
                "enter-world 51 9001 300 400 item:%u/0/1\n"
                "arrive\n"
                "send 183 b:27 l:20002 l:10001 b:80 l:1200 b:60 b:10 b:30 b:40 b:50 b:20 b:60 "
                "b:0 b:3 w:52003\n"
                "send 183 b:28 l:20002 b:1 w:%u w:0 b:1 b:1\n"
                "send 183 b:28 l:20002 b:3 w:%u w:0 b:1 b:1\n",
                item, item, item);
  const int exitCode =
      Play(kLoginSteps + steps, {{300, "move 700 560"}, {320, "shot trade.bmp"}, {325, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("trade.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "pad012", 150, 50, Rect{0, 0, 536, 40})) << "the window";
  EXPECT_TRUE(drawing.Shows(shot, "pad012", 150 + 358, 50 + 76, Rect{358, 76, 434, 112}))
      << "the first row of item cells is empty";
}

}  // namespace
