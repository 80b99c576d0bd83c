// End to end, a click on a townsman of the demonstration's world map: the press is his, not
// the ground's, and he takes at most one click in 800 ms, the refused ones going to the error
// log with the times they were refused by.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "tools/make_content/event_content.h"
#include "tools/make_content/map_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The own man enters at (1100, 620) and the view centres him: its corner is at (700, 320).
constexpr int kOwnX = 1100, kOwnY = 620, kViewLeft = kOwnX - 400, kViewTop = kOwnY - 300;
// 张三's feet on the screen, at his cell less the view, and a point on his figure above them.
// His one event on this map is his closed chatter: a click on him opens no window that would
// take the clicks after it.
constexpr int kFeetX = kDemoNpcCells[0][0] * 48 - kViewLeft;
constexpr int kFeetY = kDemoNpcCells[0][1] * 48 - kViewTop;
constexpr int kClickX = kFeetX, kClickY = kFeetY - 40;

struct GapRefusal {
  int now = 0, selected = 0, gap = 0;
};

// The error log's lines of clicks refused within the gap, in order.
std::vector<GapRefusal> GapRefusals(const std::string& logs) {
  static constexpr char kLine[] = "Twb_NPC.DoSelect(wb_NowTime=";
  std::vector<GapRefusal> found;
  for (size_t at = logs.find(kLine); at != std::string::npos; at = logs.find(kLine, at + 1)) {
    GapRefusal r;
    if (std::sscanf(logs.c_str() + at,
                    "Twb_NPC.DoSelect(wb_NowTime=%d, FSelectTime=%d, wb_NPCGap=%d)", &r.now,
                    &r.selected, &r.gap) == 3) {
      found.push_back(r);
    }
  }
  return found;
}

class ClientNpcClickTest : public ClientTest {};

// The pointer rests on 张三, then clicks at ticks 300, 310, 340 and 345 (20 ms a tick): the second
// comes 200 ms after the first and is refused; the third, 800 ms after the first, is taken; the
// fourth, 100 ms after it, is refused. No click walks the own man.
TEST_F(ClientNpcClickTest, AClickOnATownsmanIsHisAndHeTakesOneIn800Ms) {
  boxClicksUntil_ = 0;
  const std::string at = std::to_string(kClickX) + " " + std::to_string(kClickY);
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 " + std::to_string(kDemoWorldMap) + " " +
                     std::to_string(kOwnX) + " " + std::to_string(kOwnY) + "\narrive\n",
                 {{290, "move " + at},
                  {295, "shot npc_hover.bmp"},
                  {300, "click " + at},
                  {310, "click " + at},
                  {340, "click " + at},
                  {345, "click " + at},
                  {360, "quit"}}),
            0);
  // The pointer rests on him: his name shows, 82 pixels over his feet and 40 to the left.
  EXPECT_EQ(Drawing().FindText(Shot("npc_hover.bmp"), "张三", 0xFFE0, Rect{0, 0, 800, 600}),
            (std::pair<int, int>{kFeetX - 40, kFeetY - 82}));
  EXPECT_TRUE(Received(6).empty()) << "a click on him walked the own man";
  const std::vector<GapRefusal> refusals = GapRefusals(ClientLogs());
  ASSERT_EQ(refusals.size(), 2u) << ClientLogs();
  EXPECT_EQ(refusals[0].now - refusals[0].selected, 200);
  EXPECT_EQ(refusals[1].now - refusals[1].selected, 100);
  EXPECT_EQ(refusals[1].selected - refusals[0].selected, 800);
  EXPECT_EQ(refusals[0].gap, 800);
}

}  // namespace
