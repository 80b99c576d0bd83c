// End to end, the gear sums: the sea headquarters' levels the server grants show in the item
// window's panel as the moon defence and the ice defence once the item button opens it.
#include <string>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientGearPanelTest : public ClientTest {};

TEST_F(ClientGearPanelTest, TheSeaLevelsShowInTheItemWindowsPanel) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "arrive\n"
                                "send 194 b:6 b:2 b:3 b:4 b:2\n",
                            {{300, "click 778 150"},
                             {302, "click 778 150"},
                             {310, "shot gear_panel.bmp"},
                             {320, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const Image shot = Shot("gear_panel.bmp");
  const ClientDrawing drawing = Drawing();
  const Rect screen{0, 0, 800, 600};
  EXPECT_NE(drawing.FindText(shot, "月防 300", 0xFFFF, screen).first, -1);
  EXPECT_NE(drawing.FindText(shot, "冰防100", 0x07FF, screen).first, -1);
  EXPECT_NE(drawing.FindText(shot, "日防   0", 0x001F, screen).first, -1);
}

}  // namespace
