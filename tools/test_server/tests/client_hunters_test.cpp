// End to end, the server's reports on the roaming monsters (message 161): the wolf of map 9001
// leaves the map when reported gone and stands at home again when reported back there.
#include <string>
#include <utility>

#include "tools/make_content/event_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

// The own man enters at (1100, 900) and the view centres him: its corner is at (700, 600).
constexpr int kWolfViewLeft = 1100 - 400, kWolfViewTop = 900 - 300;
// The wolf's feet on the screen at its cell less the view.
constexpr int kWolfX = kValleyWolfCell[0] * 48 - kWolfViewLeft;
constexpr int kWolfY = kValleyWolfCell[1] * 48 - kWolfViewTop;
constexpr uint16_t kHuntersLabelYellow = 0xFFE0;

class ClientHuntersTest : public ClientTest {};

// The world stands still before the arrival message, the wolf (monster 0 of the map's list) at
// home, and the pointer rests on it: its name shows. Each Ctrl+M asks the server for the map's
// marks, which the server answers with a monster list: first a monster the map does not hold
// (skipped) and the wolf gone, then the wolf back home.
TEST_F(ClientHuntersTest, TheMonsterListTakesTheWolfAwayAndBringsItHome) {
  boxClicksUntil_ = 0;
  const std::string onWolf = std::to_string(kWolfX) + " " + std::to_string(kWolfY - 30);
  EXPECT_EQ(Play(kLoginSteps + "enter-world 51 9001 1100 900\n"
                               "expect 122\n"
                               "send 161 w:7 b:2 w:0 w:0 w:0 b:0 w:0 w:0\n"
                               "expect 122\n"
                               "send 161 w:0 b:4 w:0 w:0\n",
                 {{60, "move " + onWolf},
                  {64, "shot hunter-home.bmp"},
                  {66, "ctrl-key 77"},
                  {70, "key 65"},
                  {72, "move " + onWolf},
                  {120, "shot hunter-gone.bmp"},
                  {122, "ctrl-key 77"},
                  {126, "key 65"},
                  {128, "move " + onWolf},
                  {176, "shot hunter-back.bmp"},
                  {178, "quit"}}),
            0);
  const Rect screen{0, 0, 800, 600};
  const std::pair<int, int> label{kWolfX - 40, kWolfY - 82};
  const std::pair<int, int> none{-1, -1};
  const ClientDrawing drawing = Drawing();
  EXPECT_EQ(drawing.FindText(Shot("hunter-home.bmp"), kValleyWolf.name, kHuntersLabelYellow, screen),
            label);
  EXPECT_EQ(drawing.FindText(Shot("hunter-gone.bmp"), kValleyWolf.name, kHuntersLabelYellow, screen), none)
      << ClientLogs();
  EXPECT_EQ(drawing.FindText(Shot("hunter-back.bmp"), kValleyWolf.name, kHuntersLabelYellow, screen),
            label)
      << ClientLogs();
}

}  // namespace
