// End to end, entering and leaving a battle: message 209 makes the battle state and hides the
// system buttons; entering a map leaves the battle and shows them again.
#include <string>

#include "platform/files.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleEntryTest : public ClientTest {};

// A walk starts the server's part at a known tick: the battle comes at once, the map two
// seconds later; the shots fall in each.
TEST_F(ClientBattleEntryTest, TheBattleHidesTheSystemButtonsUntilAMapIsEntered) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kLoginSteps +
               "enter-world 51 9001 300 400\n"
               "arrive\n"
               "expect-walk * * * *\n"
               "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
               "wait 2000\n"
               "enter-map 9001 300 400 4\n"
               "arrive\n",
           {{296, "move 440 340"},
            {298, "click 440 340"},
            {330, "shot battle.bmp"},
            {460, "shot left.bmp"},
            {470, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  EXPECT_NE(logs.find("battle entered: kind 1, map 0, 50 slots"), std::string::npos) << logs;
  EXPECT_EQ(logs.find("not built: TLUMEK_Fight_SetUp"), std::string::npos) << logs;
  const ClientDrawing drawing = Drawing();
  const Rect button{0, 0, 44, 61};
  const auto buttonsShown = [&](const char* shot) {
    return drawing.Shows(Shot(shot), "yu036", 756, 0, button) &&
           drawing.Shows(Shot(shot), "yu040", 756, 244, Rect{0, 0, 44, 65});
  };
  EXPECT_FALSE(buttonsShown("battle.bmp")) << "hidden while the battle shows";
  EXPECT_TRUE(buttonsShown("left.bmp")) << "back on the map";
}

}  // namespace
