// End to end, the own child's windows: a click on the own child beside the own man opens its
// command menu, the skill-list command asks the server, and the skill table it sends back opens
// the child window on its skills page.
#include <string>

#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/own_child_record.h"

namespace client_child_windows {
namespace {

class ClientChildWindowsTest : public ClientTest {};

constexpr uint16_t kMenuLabel = 2047, kMenuTitle = 0xFFE0, kSkillHeader = 0xFFE0;

// The child stands beside the own man at screen (442, 279) (the view's corner at map (700, 600)).
// The menu (317 x 449 at (280, 65)) lays its commands in two columns of six; "技能列表", the
// seventh, is the first of the right column: its button at (455, 145), its label at (471, 158).
// The skill table (191/73) opens the child window (kind 2 at (240, 30)) on its skills page,
// whose header stands at (455, 166).
TEST_F(ClientChildWindowsTest, AClickOnTheOwnChildOpensItsMenuAndTheSkillListItsCard) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(reinterpret_cast<const char*>(u8"expect 1\n"
                                                          u8"login normal 10001\n"
                                                          u8"expect 25\n"
                                                          u8"enter-world 51 9001 1100 900\n"
                                                          u8"arrive\n"
                                                          u8"on-walk\n") +
                                kOwnChildRecord +
                                "expect 164 13\n"
                                "send 191 b:73 z:24\n",
                            {{290, "move 442 279"},
                             {300, "click 442 279"},
                             {320, "shot child_menu.bmp"},
                             {330, "move 500 166"},
                             {335, "click 500 166"},
                             {400, "shot child_card.bmp"},
                             {410, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const ClientDrawing drawing = Drawing();
  const Image menu = Shot("child_menu.bmp"), card = Shot("child_card.bmp");
  EXPECT_EQ(drawing.FindText(menu, "小孩功能表", kMenuTitle, Rect{360, 90, 520, 130}),
            (std::pair<int, int>{392, 102}));
  EXPECT_EQ(drawing.FindText(menu, "小孩状况", kMenuLabel, Rect{320, 150, 440, 190}),
            (std::pair<int, int>{341, 158}));
  EXPECT_EQ(drawing.FindText(menu, "技能列表", kMenuLabel, Rect{450, 150, 570, 190}),
            (std::pair<int, int>{471, 158}));
  EXPECT_EQ(drawing.FindText(menu, "更换保姆", kMenuLabel, Rect{450, 400, 570, 440}),
            (std::pair<int, int>{471, 408}));
  EXPECT_EQ(drawing.FindText(card, "一般技能", kSkillHeader, Rect{440, 150, 560, 190}),
            (std::pair<int, int>{455, 166}));
  EXPECT_EQ(drawing.FindText(card, "技能列表", kMenuLabel, Rect{450, 150, 570, 190}),
            (std::pair<int, int>{-1, -1}))
      << "the menu closed with its command";
}

}  // namespace
}  // namespace client_child_windows
