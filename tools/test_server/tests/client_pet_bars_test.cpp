// End to end, the pet bank's scroll bar: its arrow scrolls the pet's load and its thumb follows.
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientPetBarsTest : public ClientTest {};

// A pet bought (message 183 sub-code 10) and described (sub-code 24) follows the own man; the
// command panel's "Q宝状态" opens its status window at (135, 58), whose "钱庄" button opens the
// pet bank at (100, 30). The pet bar (at 480, 66 in the bank, 262 high, rows 0 to 19) steps
// one row down at a press on its down arrow, and its thumb stands 28 + 1 x (222 - 20) / 19 = 38
// pixels below the bar's top.
TEST_F(ClientPetBarsTest, TheBanksDownArrowMovesThePetBarsThumb) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(reinterpret_cast<const char*>(
                                u8"expect 1\n"
                                u8"login normal 10001\n"
                                u8"expect 25\n"
                                u8"enter-world 51 1001 800 600\n"
                                u8"arrive\n"
                                u8"send 183 b:10 b:0 b:1 l:5000\n"
                                u8"send 183 b:24 b:80 l:1200 b:60 b:10 b:30 b:40 b:50 b:20 b:60 "
                                u8"b:0 b:3 w:52003 l:0 l:0 l:0 l:0 l:0 l:0 l:0 t:小白\n"
                                u8"expect 151 = 19\n"),
                            {{296, "move 778 213"},
                             {298, "click 778 213"},  // the command panel
                             {302, "move 311 193"},
                             {304, "click 311 193"},  // its action page
                             {308, "move 293 305"},
                             {310, "click 293 305"},  // "Q宝状态"
                             {316, "move 331 458"},
                             {318, "click 331 458"},  // "钱庄"
                             {324, "move 585 353"},
                             {326, "click 585 353"},  // the pet bar's down arrow
                             {330, "move 700 560"},
                             {336, "shot pet_bank_bar.bmp"},
                             {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("pet_bank_bar.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_TRUE(drawing.Shows(shot, "ivt001", 100, 30, Rect{0, 0, 549, 20})) << "the bank";
  EXPECT_TRUE(drawing.Shows(shot, "seaf04", 100 + 480, 30 + 66 + 38, Rect{0, 0, 24, 20}))
      << "the thumb a row down";
}

}  // namespace
