// End to end, the own child in the world: its detail record puts it beside the own man, it
// follows him when he walks, and a busy state shows its icon over its head.
#include <string>

#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/own_child_record.h"

namespace client_children {
namespace {

class ClientChildrenTest : public ClientTest {};

constexpr uint16_t kChildNameYellow = 0xFFE0;

// The own man enters map 9001 at (1100, 900), the view's corner at (700, 600). The child comes
// beside him at the first free spot 60 pixels round him (facing down: the point up and right,
// map (1142, 879)); the mouse on it shows its name 40 left and 90 over its feet. A ground click
// at (600, 300) walks him right to (1300, 900); the child follows to the spot 60 pixels behind
// him (map (1240, 900), on the screen (340, 300) as the view follows him). Made busy (191/76,
// state 1), it shows the state icon 16 left and 120 over its feet, 32 x 32.
TEST_F(ClientChildrenTest, TheOwnChildStandsBesideTheOwnManFollowsHimAndShowsItsBusyIcon) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(reinterpret_cast<const char*>(u8"expect 1\n"
                                                          u8"login normal 10001\n"
                                                          u8"expect 25\n"
                                                          u8"enter-world 51 9001 1100 900\n"
                                                          u8"arrive\n"
                                                          u8"on-walk\n") +
                                kOwnChildRecord +
                                "expect 122\n"
                                "send 191 b:76 l:30010001 b:1\n",
                            {{300, "move 442 279"},
                             {310, "shot child_beside.bmp"},
                             // A press takes the object the mouse rests on: off the child first.
                             {312, "move 600 300"},
                             {320, "click 600 300"},
                             {480, "move 340 290"},
                             {490, "shot child_walked.bmp"},
                             {500, "ctrl-key 77"},  // the world map asks the server (122)
                             {505, "key 65"},
                             {530, "shot child_busy.bmp"},
                             {540, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image beside = Shot("child_beside.bmp"), walked = Shot("child_walked.bmp"),
              busy = Shot("child_busy.bmp");
  EXPECT_EQ(drawing.FindText(beside, "小宝", kChildNameYellow, Rect{340, 150, 480, 230}),
            (std::pair<int, int>{442 - 40, 279 - 90}));
  EXPECT_EQ(drawing.FindText(walked, "小宝", kChildNameYellow, Rect{240, 150, 480, 260}),
            (std::pair<int, int>{340 - 40, 300 - 90}));
  // The icon's square over the child: drawn only once the child is busy.
  int changed = 0;
  for (int y = 300 - 120; y < 300 - 120 + 28; ++y)
    for (int x = 340 - 16; x < 340 + 16; ++x) changed += busy.At(x, y) != walked.At(x, y);
  EXPECT_GT(changed, 200) << "the busy icon over the child";
}

}  // namespace
}  // namespace client_children
