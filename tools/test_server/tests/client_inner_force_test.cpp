// End to end, the command panel's two inner-force windows: 施展内功 (3003) opens the menu of
// uses of inner force with the rows of the arts the role has, and a row's press sends its use
// ([98]); 设定内力成数 (3002) opens the share of inner power, and OK sends the chosen share ([83])
// and hides the window a quarter second after its press.
#include <string>
#include <vector>

#include "platform/rect.h"
#include "tests/support/bmp_image.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientInnerForceTest : public ClientTest {};

// A role with 200 inner force of 600, 易筋经 (1002) at 60 in use as its inner force, 九阴真经
// (3803) and 一阳指 (2708) at 10.
const std::string kForceRole =
    "enter-world 51 9001 300 400 attr:27:200 attr:28:600 slot:5:1002 skill:0:1002:60 "
    "skill:1:3803:10 skill:2:2708:10\n"
    "arrive\n";

// The command panel (指令 at the control bar's right edge), its inner-power page, then the icon
// of the command: 3002 is the page's third icon, 3003 its fourth.
EventSteps PanelCommand(int tick, const char* icon) {
  return {{tick, "move 778 213"},
          {tick + 2, "click 778 213"},
          {tick + 6, "move 361 193"},
          {tick + 8, "click 361 193"},
          {tick + 12, std::string("move ") + icon},
          {tick + 14, std::string("click ") + icon}};
}

void Append(EventSteps& steps, const EventSteps& more) {
  steps.insert(steps.end(), more.begin(), more.end());
}

// The window at (300, 95): its title, the eight rows and 易筋经 and 点穴疗伤 under them, the row
// under the mouse in red; a press on 恢复精 sends use kind 2 and closes the window.
TEST_F(ClientInnerForceTest, UseForceShowsTheRowsOfTheRolesArtsAndARowSendsItsUse) {
  boxClicksUntil_ = 0;
  EventSteps steps = PanelCommand(300, "373 225");
  Append(steps, {{330, "move 430 203"},  // over 恢复气 (row 1)
                 {336, "shot use_force.bmp"},
                 {338, "move 430 183"},
                 {340, "click 430 183"},  // 恢复精 (row 0)
                 {356, "shot used.bmp"},
                 {360, "quit"}});
  const int exitCode = Play(kLoginSteps + kForceRole + "expect 98 = 02 .. .. .. .. ..\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("use_force.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr int left = 300, top = 95;
  EXPECT_TRUE(drawing.Shows(shot, "cwugon2", left + 12, top + 50, Rect{12, 50, 90, 75}))
      << "the picture";
  EXPECT_TRUE(
      drawing.ShowsOutlinedText(shot, "施展内功", 0, 0x0540, left + 100, top + 35, 120, true));
  struct Row {
    const char* text;
    int x, row;
  };
  for (const Row& r : {Row{"恢复精", 124, 0},
                       {"治内伤", 124, 3},
                       {"施展轻功", 116, 4},
                       {"施展医术", 116, 7},
                       {"易筋经", 124, 8},
                       {"点穴疗伤", 116, 9}}) {
    EXPECT_TRUE(
        drawing.ShowsOutlinedText(shot, r.text, 0, 0x001F, left + r.x, top + 80 + 20 * r.row, 100))
        << r.text;
  }
  EXPECT_TRUE(drawing.ShowsOutlinedText(shot, "恢复气", 0xF800, 0x07E0, left + 124, top + 100, 100))
      << "under the mouse";
  EXPECT_EQ(Received(98).size(), 1u);
  EXPECT_FALSE(
      drawing.Shows(Shot("used.bmp"), "cwugon2", left + 12, top + 50, Rect{12, 50, 90, 75}))
      << "closed after the use";
}

// The window at (290, 220) shows the role's share (none yet), the share under the mouse in green;
// 三成功力 chosen and OK pressed sends [83][30] and tells it; the window is still there just after
// the press and gone a quarter second later.
TEST_F(ClientInnerForceTest, TheShareOfInnerPowerIsChosenAndSentWithOk) {
  boxClicksUntil_ = 0;
  EventSteps steps = PanelCommand(300, "333 225");
  std::vector<std::string> strip;
  Append(steps, {{330, "move 320 293"},
                 {332, "click 320 293"},  // 三成功力
                 {334, "move 430 313"},   // over 六成功力
                 {340, "shot share.bmp"},
                 {342, "move 374 385"},
                 {344, "click 374 385"},  // OK
                 {346, "shot pressed.bmp"}});
  Append(steps, ShotsAt("strip", {400, 420, 440, 460, 480, 500}, strip));
  steps.push_back({505, "quit"});
  const int exitCode = Play(kLoginSteps + kForceRole + "expect 83 = 1E\n", steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image shot = Shot("share.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr int left = 290, top = 220;
  EXPECT_TRUE(drawing.Shows(shot, "add003", left, top, Rect{0, 0, 238, 20})) << "the picture";
  EXPECT_TRUE(drawing.ShowsOutlinedText(shot, "设定内力成数", 0xFFE0, 0, left + 20, top + 25, 120));
  struct Share {
    const char* text;
    int x, y;
    uint16_t font, back;
  };
  for (const Share& s : {Share{"一成功力", 20, 45, 0, 0x0841},
                         {"三成功力", 20, 65, 0, 0xF800},
                         {"六成功力", 130, 85, 0x07E0, 0x001F},
                         {"十成功力", 130, 125, 0, 0x0841}}) {
    EXPECT_TRUE(drawing.ShowsOutlinedText(shot, s.text, s.font, s.back, left + s.x, top + s.y, 96))
        << s.text;
  }
  EXPECT_TRUE(drawing.Shows(Shot("pressed.bmp"), "add003", left, top, Rect{0, 0, 238, 20}))
      << "shown while the press shows";
  EXPECT_FALSE(drawing.Shows(Shot(strip.back()), "add003", left, top, Rect{0, 0, 238, 20}))
      << "hidden after it";
  EXPECT_TRUE(StripShows(strip, "设定内力为三成功力"));
  EXPECT_EQ(Received(83).size(), 1u);
}

}  // namespace
