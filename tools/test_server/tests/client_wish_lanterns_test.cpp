// End to end, the wish lanterns of map 2808: the server makes the set and hangs two wishes on it;
// the lanterns stand on the map, the mouse resting on a lit one shows its wisher's label, a press
// on an empty lantern asks the server for it, and the granted lantern's wish is written and sent.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientWishLanternsTest : public ClientTest {};

// The own man stands at (300, 700) of the 1400 x 1000 field: the view's corner is (0, 400), so
// lantern n at map (x, y) stands at screen (x, y - 400). Lantern 2 (213, 683) holds a wish,
// lantern 3 (323, 637) stays empty.
constexpr int kLit2X = 213, kLit2Y = 683 - 400, kEmpty3X = 323, kEmpty3Y = 637 - 400;
constexpr uint16_t kLabelWhite = 0xFFFF, kLabelBlue = 31;

TEST_F(ClientWishLanternsTest, ALitLanternNamesItsWisherAndAnEmptyOneIsAskedFor) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 2808 300 700\n"
               "arrive\n"
               "send 188 b:77 b:1\n"
               "send 188 b:75 l:4242 b:2 s1:愿天下太平 l:4243 b:21 s1:平安\n"
               "expect 158 = 3F 03\n"
               "send 188 b:76 b:3\n"
               "expect 158 = 3E 03 70 65 61 63 65\n",
           {{300, "move " + std::to_string(kLit2X + 47) + " " + std::to_string(kLit2Y + 100)},
            {304, "move " + std::to_string(kLit2X + 48) + " " + std::to_string(kLit2Y + 100)},
            {308, "shot wish_lanterns.bmp"},
            {310, "move " + std::to_string(kEmpty3X + 47) + " " + std::to_string(kEmpty3Y + 100)},
            {314, "click " + std::to_string(kEmpty3X + 47) + " " + std::to_string(kEmpty3Y + 100)},
            {330, "type peace"},
            {334, "shot wish_write.bmp"},
            {336, "move 392 388"},
            {338, "click 392 388"},  // the write window's OK
            {350, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(158).size(), 2u);
  const ClientDrawing drawing = Drawing();
  const Image shot = Shot("wish_lanterns.bmp");
  EXPECT_TRUE(drawing.ShowsOutlinedText(shot, "许愿者：不在线上", kLabelWhite, kLabelBlue, kLit2X,
                                        kLit2Y + 60, 240, false, 0));
  EXPECT_FALSE(drawing.ShowsOutlinedText(shot, "许愿者：不在线上", kLabelWhite, kLabelBlue,
                                         kEmpty3X, kEmpty3Y + 60, 240, false, 0));
  // The write window at (214, 209) in the simplified set: its body's rows below OK.
  EXPECT_TRUE(
      drawing.Shows(Shot("wish_write.bmp"), "org016s", 214, 209 + 192, Rect{0, 192, 353, 217}));
}

}  // namespace
