// End to end, the storage window's tabs: they overlap by 6 pixels, and the current tab is drawn
// whole over its neighbours; of two other tabs the lower-numbered one lies over the higher.
#include <string>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientStorageTest : public ClientTest {};

// Tab t's left edge on the screen (the window at 150, 30; the tabs 50 apart, 56 wide).
constexpr int TabLeft(int t) {
  return 150 + 26 + 50 * t;
}
constexpr int kTabTop = 30 + 139;

TEST_F(ClientStorageTest, TheCurrentTabIsDrawnOverTheOthers) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400 item:28001/0/5\n"
                                "send 49\n"
                                "expect 4\n"
                                "send 185 b:40\n",
                            {{302, "move 300 590"},
                             {304, "click 300 590"},
                             {306, "type go"},
                             {308, "key 13"},
                             {400, "move 700 500"},
                             {402, "shot tab1.bmp"},
                             // Tab 3 pressed twice: the first press puts the mouse over it.
                             {404, "click 354 179"},
                             {406, "click 354 179"},
                             {408, "move 700 500"},
                             {412, "shot tab3.bmp"},
                             {420, "quit"}});
  EXPECT_EQ(exitCode, 0);
  const ClientDrawing drawing = Drawing();
  const Image tab1 = Shot("tab1.bmp"), tab3 = Shot("tab3.bmp");
  // The pressed frame is the second of each tab's strip, the resting one the first.
  const Rect pressed{56, 0, 112, 20};
  EXPECT_TRUE(drawing.Shows(tab1, "tab001s", TabLeft(1), kTabTop, pressed));
  EXPECT_TRUE(drawing.Shows(tab1, "tab002s", TabLeft(2) + 6, kTabTop, Rect{6, 0, 56, 20}));
  EXPECT_TRUE(drawing.Shows(tab3, "tab003s", TabLeft(3), kTabTop, pressed));
  // Tab 1 lies over tab 2's left edge, tab 3 over tab 4's.
  EXPECT_TRUE(drawing.Shows(tab3, "tab001s", TabLeft(1), kTabTop, Rect{0, 0, 56, 20}));
  EXPECT_TRUE(drawing.Shows(tab3, "tab002s", TabLeft(2) + 6, kTabTop, Rect{6, 0, 50, 20}));
  EXPECT_TRUE(drawing.Shows(tab3, "tab004s", TabLeft(4) + 6, kTabTop, Rect{6, 0, 56, 20}));
}

}  // namespace
