// End to end, the own role's conditions: what a condition the server sets shows in the client.
#include <string>

#include "tools/make_content/item_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientConditionsTest : public ClientTest {};

// Points of the inventory window in its pouch layout, which it takes while the role holds the
// waist pouch: the third bag's tab, and the bag's second cell.
constexpr const char* kPouchLayoutThirdTab = "356 166";
constexpr const char* kPouchLayoutSecondCell = "289 198";

// The share of points of the inventory's place that differ between two shots.
int DifferingPercent(const Image& a, const Image& b) {
  int count = 0, all = 0;
  for (int y = 100; y < 420; y += 4) {
    for (int x = 220; x < 600; x += 4, ++all) count += Rgb565Of(a.At(x, y)) != Rgb565Of(b.At(x, y));
  }
  return count * 100 / all;
}

// The role holds the waist pouch, so the inventory opens in its pouch layout. A remedy used from
// it leaves it open; the server then sets the condition confusion (code 62, condition 10), and
// the confused role's inventory goes away. The control bar's state icon names the condition.
TEST_F(ClientConditionsTest, ConfusionTakesThePouchLayoutsInventoryAway) {
  boxClicksUntil_ = 0;  // in the game they would land on the inventory
  static_assert(kSampleWaistPouch.id == 40943 && kSampleRemedy.id == 28001);
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:40943/0/1 item:28001/0/1\n"
                                "send 49\n"
                                "on 11 send 114 b:62 b:10 b:0 l:5\n"
                                "expect 11 = 61 6D 00 00 01 01 .. .. .. .. .. 00 00 00 00\n",
                            {{300, "shot before.bmp"},
                             {302, "click 778 150"},
                             {304, "click 778 150"},
                             {306, std::string("move ") + kPouchLayoutThirdTab},
                             {308, std::string("click ") + kPouchLayoutThirdTab},
                             {314, "shot open.bmp"},
                             {316, std::string("move ") + kPouchLayoutSecondCell},
                             {318, std::string("rclick ") + kPouchLayoutSecondCell},
                             {340, "shot confused.bmp"},
                             {342, "move 80 478"},  // the control bar's state icon
                             {350, "shot state.bmp"},
                             {354, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(11).size(), 1u);
  const Image before = Shot("before.bmp"), open = Shot("open.bmp"), confused = Shot("confused.bmp"),
              state = Shot("state.bmp");
  EXPECT_GT(DifferingPercent(open, before), 80);
  EXPECT_GT(DifferingPercent(confused, open), 80);
  EXPECT_NE(Drawing().FindText(state, "状态 混乱", 0xFFFF, Rect{60, 420, 400, 475}).first, -1);
}

}  // namespace
