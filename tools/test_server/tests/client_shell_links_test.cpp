// End to end, the shell's answers a player sees: the system menu's online time, which the
// server's message 51 keeps, and a game master's jump and headquarters keys.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/bytes.h"
#include "tests/support/role_record_bytes.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientShellLinksTest : public ClientTest {};

// The message box's prompt colour, and the area the box's first line lies in.
constexpr uint16_t kPromptColour = 0x0841;
constexpr Rect kBoxLine{300, 200, 496, 260};

// Ctrl+5 opens the system menu, whose first button shows the online time in a message box. The
// server reports 48 units (one hour); Ctrl+M's map request makes it report 120 (two and a half
// hours), and the next look shows the larger time.
TEST_F(ClientShellLinksTest, TheSystemMenusOnlineTimeCountsUp) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "send 51 l:51 l:48\n"
                                "on 122 send 51 l:51 l:120\n",
                            {{300, "ctrl-key 53"},
                             {310, "shot menu.bmp"},
                             {312, "move 320 148"},
                             {314, "click 320 148"},
                             {330, "shot first.bmp"},
                             {332, "move 396 316"},
                             {334, "click 396 316"},
                             {340, "ctrl-key 77"},
                             {345, "key 65"},
                             {360, "ctrl-key 53"},
                             {362, "move 320 148"},
                             {364, "click 320 148"},
                             {380, "shot second.bmp"},
                             {385, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image first = Shot("first.bmp"), second = Shot("second.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_GE(drawing.FindText(first, "累计上线时间：1小时", kPromptColour, kBoxLine).first, 0);
  EXPECT_LT(drawing.FindText(first, "累计上线时间：2小时", kPromptColour, kBoxLine).first, 0);
  EXPECT_GE(drawing.FindText(second, "累计上线时间：2小时", kPromptColour, kBoxLine).first, 0);
  EXPECT_LT(drawing.FindText(second, "累计上线时间：1小时", kPromptColour, kBoxLine).first, 0);
}

// Message 30's record of role 100 with the record's game-master switch on, its own man on scene
// map 1001 at (800, 600).
std::string GameMasterRecord() {
  RoleRecordBytes record;
  record.Man(RoleRecordBytes::kManMapAt, 1001, 2);
  record.Man(RoleRecordBytes::kManXAt, 800, 2);
  record.Man(RoleRecordBytes::kManYAt, 600, 2);
  const std::string name = "Tester";
  record.manBlock[4] = char(name.size());
  name.copy(record.manBlock.data() + 5, name.size());
  record.Trailer(RoleRecordBytes::kGmSwitchAt, 1, 1);
  std::string hex;
  for (unsigned char byte : record.Message(51)) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02X", byte);
    hex += pair;
  }
  return hex;
}

// A game master's F10 asks for a place; "1002-100-200" typed asks the server to put him there.
// Role 100 is one of the game-master roles: the control bar shows it the scene's lines in red.
TEST_F(ClientShellLinksTest, AGameMastersJumpKeyAsksForThePlaceTyped) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\nlogin normal 100\nexpect 25\n"
      "send 30 x:" +
          GameMasterRecord() +
          "\n"
          "arrive\n"
          "expect 155 = 39 EA 03 64 00 C8 00\n",
      {{300, "key 121"},
       {312, "type 1002-100-200"},
       {320, "shot typed.bmp"},
       {322, "key 13"},
       {360, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(155),
            (std::vector<std::string>{Bytes{155, 57, 0xEA, 3, 100, 0, 200, 0}.str()}));
  const Image typed = Shot("typed.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_GE(drawing.FindText(typed, "场景号码-X-Y", kPromptColour, kBoxLine).first, 0);
  EXPECT_GE(drawing.FindText(typed, "1002-100-200", 0xFFE0, Rect{300, 300, 500, 360}).first, 0)
      << "the answer typed into the prompt";
  // The line's "驹:" in red, partly under the bar's row of shortcuts.
  int red = 0;
  for (int y = 525; y < 550; ++y)
    for (int x = 185; x < 230; ++x) red += Rgb565Of(typed.At(x, y)) == 0xF800;
  EXPECT_GT(red, 30) << "the control bar's game-master line";
}

// A game master of the headquarters set (role 80) types "9605-60" at End's prompt; Home then
// asks for headquarters 9605 for 60 seconds, the scene's last digit and the seconds.
TEST_F(ClientShellLinksTest, AGameMastersHeadquartersKeysSendTheSceneAndSecondsTyped) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\nlogin normal 80\nexpect 25\n"
      "send 30 x:" +
          GameMasterRecord() +
          "\n"
          "arrive\n"
          "expect 149 = 05 3C 00\n",
      {{300, "key 35"},
       {312, "type 9605-60"},
       {320, "shot typed.bmp"},
       {322, "key 13"},
       {340, "key 36"},
       {380, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(149), (std::vector<std::string>{Bytes{149, 5, 60, 0}.str()}));
  const Image typed = Shot("typed.bmp");
  const ClientDrawing drawing = Drawing();
  EXPECT_GE(drawing.FindText(typed, "总坛场景-秒数", kPromptColour, kBoxLine).first, 0);
  EXPECT_GE(drawing.FindText(typed, "9605-60", 0xFFE0, Rect{300, 300, 500, 360}).first, 0)
      << "the answer typed into the prompt";
}

// A game master sees the diagnostic overlay in red over the game: the frame rate, the men,
// players and ground items counted, his own place, and after F9 the name of the command window
// in front.
TEST_F(ClientShellLinksTest, AGameMasterSeesTheDiagnosticOverlay) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      "expect 1\nlogin normal 100\nexpect 25\n"
      "send 30 x:" +
          GameMasterRecord() + "\narrive\n",
      {{300, "shot overlay.bmp"}, {310, "key 120"}, {330, "shot window.bmp"}, {340, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  const Image overlay = Shot("overlay.bmp"), window = Shot("window.bmp");
  const ClientDrawing drawing = Drawing();
  constexpr uint16_t kRed = 0xF800;
  const Rect top{0, 10, 800, 60};
  EXPECT_EQ(drawing.FindText(overlay, "人数:1/1   地上物:0", kRed, top),
            (std::pair<int, int>{36, 20}));
  EXPECT_EQ(drawing.FindText(overlay, "(1001  800,600)", kRed, top), (std::pair<int, int>{20, 40}));
  EXPECT_LT(drawing.FindText(overlay, "NQV_GMForm", kRed, top).first, 0);
  EXPECT_EQ(drawing.FindText(window, "NQV_GMForm", kRed, top), (std::pair<int, int>{360, 20}));
}

}  // namespace
