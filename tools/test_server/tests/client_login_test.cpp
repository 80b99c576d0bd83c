// End to end, the login roads: the gateway, the game server, role creation, refusals and bad
// input, up to the entry into the world.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "handlers/core/login_state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/support/bytes.h"
#include "tools/make_content/map_content.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientLoginTest : public ClientTest {};

const std::string kLogin =
    Bytes{1, 0}.U16(6).Raw("player").U16(7).Raw("secret1").U16(7).Raw("1.0.0.1").str();

TEST_F(ClientLoginTest, NormalEntryMovesToTheGameServerAndEntersTheGame) {
  const int exitCode = Play(
      "expect 1\n"
      "login normal 10001\n"
      "expect 116 2\n"
      "expect 116 1\n"
      "expect 24\n"
      "expect 25\n"
      "transfer 4242\n"
      "expect 1\n"
      "login normal 10001\n"
      "expect 25\n"
      "enter-world\n"
      "send 49\n"
      "send 5 l:10001 b:10\n");  // the account is used elsewhere: the client ends
  EXPECT_EQ(exitCode, 1);        // the server ended it, not the player
  const std::vector<std::string> logins = Received(1);
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0], kLogin);
  EXPECT_TRUE(received_.front().message == kLogin && !received_.front().onGameServer);
  // On the game server: the own role id behind the launcher's prefix, the transfer password.
  const std::string relogin = Bytes{1, 0}
                                  .U16(14)
                                  .Raw("player00010001")
                                  .U16(6)
                                  .Raw(kTransferPassword)
                                  .U16(7)
                                  .Raw("1.0.0.1")
                                  .str();
  EXPECT_EQ(logins[1], relogin);
  const std::vector<std::string> reports = Received(24);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[1].substr(reports[1].size() - 4), Bytes{}.I32(4242).str());
}

TEST_F(ClientLoginTest, AnAccountWithoutARoleReachesRoleCreation) {
  // The first press leaves the birthplace map, the second asks for new base values.
  const int exitCode = Play(
      "expect 1\n"
      "login norole 10001\n"
      "expect 118 3\n"
      "send 5 l:10001 b:10\n",
      {{60, "click 400 300"}, {70, "click 226 492"}, {72, "click 226 492"}});
  EXPECT_EQ(exitCode, 1);
  EXPECT_TRUE(Received(116).empty());
}

TEST_F(ClientLoginTest, OnAnEnglishDesktopATypedChineseNameCreatesTheRole) {
  lang_ = "C.UTF-8";
  // The birthplace, then the name and the nickname typed into their editors (UTF-8 in the
  // script), the five free points given to the first attribute, and 创建.
  std::vector<std::pair<int, std::string>> events = {
      {60, "click 400 300"},
      {64, "click 290 104"},
      {66, "click 290 104"},
      {68, "type \xE6\x9D\x8E\xE9\x80\x8D\xE9\x81\xA5"},  // 李逍遥
      {70, "click 290 138"},
      {72, "click 290 138"},
      {74, "type \xE5\xA4\xA7\xE4\xBE\xA0"},  // 大侠
  };
  for (int i = 0; i < 12; ++i) events.emplace_back(80 + 2 * i, "click 287 208");
  events.emplace_back(110, "click 608 481");
  events.emplace_back(112, "click 608 481");
  const int exitCode = Play(
      "expect 1\n"
      "login norole 10001\n"
      "expect 32\n"
      "send 5 l:10001 b:10\n",
      events);
  EXPECT_EQ(exitCode, 1);
  const std::vector<std::string> creations = Received(32);
  ASSERT_EQ(creations.size(), 1u);
  EXPECT_NE(creations[0].find("李逍遥"), std::string::npos) << "the name in GBK";
}

TEST_F(ClientLoginTest, AFirstLoginTypesBothSecretsTwiceWithTabAndSendsThemWithEnter) {
  // The window takes the keys at once: Tab goes on editor by editor, Enter in the last sends.
  boxClicksUntil_ = 0;  // no press may take the focus from the editors
  const EventSteps steps = {{90, "shot secrets.bmp"}, {92, "type abcdef"},  {94, "key 9"},
                            {96, "type ABCDEF"},      {98, "key 9"},        {100, "type 123456"},
                            {102, "key 9"},           {104, "type 123456"}, {106, "key 13"}};
  const int exitCode = Play(
      "expect 1\n"
      "login firstpassword 10001\n"
      "expect 88\n"
      "send 5 l:10001 b:10\n",
      steps);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(Received(88),
            std::vector<std::string>{Bytes{88}.U16(6).Raw("abcdef").U16(6).Raw("123456").str()});
  // The window of the secrets (in the simplified-text pictures), not the login window, was in
  // front.
  EXPECT_TRUE(Drawing().Shows(Shot("secrets.bmp"), "xchgpss", 110, 15, Rect{10, 10, 581, 80}));
}

TEST_F(ClientLoginTest, AWrongPasswordKeepsTheClientAndAVersionMismatchEndsIt) {
  // The first box closes by the event script's presses and the login window takes input again:
  // the password typed anew logs in a second time, which the server waits for.
  const int exitCode = Play(
      "expect 1\n"
      "refuse 8\n"
      "expect 1\n"
      "refuse 20\n",
      {{401, "click 440 335"}, {403, "click 440 335"}, {405, "type secret1"}, {406, "key 13"}});
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(Received(1), (std::vector<std::string>{kLogin, kLogin}));
}

TEST_F(ClientLoginTest, ARefusedGatewayIsToldAtOnceAndEndsWithStatusOne) {
  // Port 1 on loopback refuses; the box is pressed away from tick 100 (two seconds) on.
  const uint32_t start = platform::GetTickCount();
  EXPECT_EQ(RunClient(1, EventScript({})), 1);
  EXPECT_LT(platform::GetTickCount() - start, 20000u) << "not the 50 s connect time-out";
}

TEST_F(ClientLoginTest, MissingLauncherOptionsPrintTheUsageAndEndWithStatusOne) {
  EXPECT_EQ(RunClient(0, "", {"--help"}), 1);
  std::string errors;
  platform::ReadWholeFile(Program() + "stderr.txt", errors);
  EXPECT_NE(errors.find("usage: "), std::string::npos) << errors;
}

TEST_F(ClientLoginTest, AMalformedEventScriptLineEndsWithStatusTwo) {
  EXPECT_EQ(RunClient(0, "1 key 13\n2 dance\n"), 2);
  std::string errors;
  platform::ReadWholeFile(Program() + "stderr.txt", errors);
  EXPECT_NE(errors.find("line 2: 2 dance"), std::string::npos) << errors;
}

// The full role record with pieces, worn equipment and values, then the server's time steps,
// one without its kind; or a record cut in the item list, the attribute block or the trailer.
// Each bad message is dropped alone: the game runs on to the player's quit.
TEST_F(ClientLoginTest, TheRoleRecordAndTheTimeStepsRunAndBadOnesAreDroppedAlone) {
  const std::string entries[] = {
      "enter-world 51 9001 300 400 item:58137 item:58137 item:3001/5/1 item:1001/2 "
      "worn:1:3001/5/1 attr:56:7 attr:69:-150 attr:21:300 attr:22:200 attr:25:100\n",
      // The game time and two listed pieces of which one is there.
      "send 30 l:51 w:2 w:58137 w:0 b:0\n",
      // Cut in the attribute block (50 of 879 bytes) and in the trailer (10 of 22 bytes).
      "send 30 l:51 w:0 z:45 z:50 z:50\n",
      "send 30 l:51 w:0 z:45 z:50 z:879 z:10\n",
  };
  for (const std::string& entry : entries) {
    SCOPED_TRACE(entry);
    const int exitCode = Play(kLoginSteps + entry +
                                  "send 49\n"
                                  "send 138 b:1\n"
                                  "send 138 b:2\n"
                                  "send 138\n"
                                  "send 138 b:2\n",
                              {{150, "quit"}});
    EXPECT_EQ(exitCode, 0) << "the client ran to the player's quit\n" << ClientLogs();
  }
}

// Every map entry waits for its arrival: the first after entering the world, the next after the
// server moves the own role to scene map 1001, each answered with [36][5][1] and [114]. Men of
// message 2 come and go on the way; the server then ends the client.
TEST_F(ClientLoginTest, EachMapEntryIsAnsweredAtItsArrival) {
  const int exitCode = Play(kLoginSteps +
                            "enter-world 51 9001 300 400\n"
                            "arrive\n"
                            "expect 36 5\n"
                            "expect 114\n"
                            "send 2 l:20002 w:9001 w:320 w:400 b:4 x:" +
                            std::string(85 * 2, '0') +
                            "\n"
                            "send 98 l:20002\n"
                            "enter-map 1001 800 600 4\n"
                            "arrive\n"
                            "expect 36 5\n"
                            "expect 114\n"
                            "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  EXPECT_EQ(Received(114).size(), 2u);
  const std::vector<std::string> arrivals = Received(36);
  EXPECT_EQ(std::count(arrivals.begin(), arrivals.end(), Bytes({36, 5, 1}).str()), 2);
}

// Entering map 1000 on its walled-off patch: the client moves the own man to the top-left
// region's safe cell (25, 21) and tells the server.
TEST_F(ClientLoginTest, AnEntryOnABlockedCellMovesTheOwnManToTheSafeCell) {
  const int blocked = (kMap1000PatchFirst + 7) * 16;
  const int exitCode = Play(kLoginSteps + "enter-world 51 1000 " + std::to_string(blocked) + " " +
                            std::to_string(blocked) +
                            "\n"
                            "expect 18\n"
                            "expect 7\n"
                            "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  EXPECT_EQ(Received(18), (std::vector<std::string>{Bytes{18, 3}.str()}));
  const std::vector<std::string> positions = Received(7);
  ASSERT_EQ(positions.size(), 1u);
  ASSERT_EQ(positions[0].size(), 8u);  // ... and the check byte
  EXPECT_EQ(positions[0].substr(0, 7), (Bytes{7, 1, 0xB0, 0x04, 0xF0, 0x03, 0x04}.str()));
}

// Entering map 9001 loads its generated event objects and pack, and message 185 sub-code 41
// reaches the event pack: a payload cut after the NPC's facing is refused with a log line, the
// whole one adds NPC 40001 "李四" without one. Nothing of the load is at fault. The world map's
// request for its marks (Ctrl+M, hidden again by the next key) tells the server that the map
// has been entered for a while.
TEST_F(ClientLoginTest, EnteringAMapLoadsItsEventObjectsAndTheServerAddsAnNpc) {
  std::filesystem::remove_all(Program() + "log");
  const int exitCode = Play(kLoginSteps +
                                "enter-world 51 9001 300 400\n"
                                "send 49\n"
                                "expect 122\n"
                                "send 185 b:41 x:0000419C0C00090004\n"
                                "send 185 b:41 x:0000419C0C00090004000004C0EECBC4010500\n",
                            {{200, "ctrl-key 77"}, {205, "key 65"}, {300, "quit"}});
  EXPECT_EQ(exitCode, 0);
  std::string errors;
  for (const std::string& name : platform::ListDirectory(Program() + "log")) {
    std::string bytes;
    if (name.starts_with("ErrorLog") && platform::ReadWholeFile(Program() + "log/" + name, bytes))
      errors += bytes;
  }
  size_t refused = 0;
  for (size_t at = errors.find("server NPC object refused"); at != std::string::npos;
       at = errors.find("server NPC object refused", at + 1))
    ++refused;
  EXPECT_EQ(refused, 1u) << errors;
  EXPECT_EQ(errors.find("event objects"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("event pack"), std::string::npos) << errors;
  std::string stderrText;
  platform::ReadWholeFile(Program() + "stderr.txt", stderrText);
  EXPECT_EQ(stderrText.find("express error"), std::string::npos) << stderrText;
}

// A ship battle the server starts (message 209 of battle kind 8) asks for the ship's return
// before the battle is entered: [156][40][2].
TEST_F(ClientLoginTest, AShipBattleAsksForTheShipsReturn) {
  const int exitCode = Play(kLoginSteps +
                            "enter-world 51 9001 300 400\n"
                            "send 49\n"
                            "send 209 w:7 l:1234 b:0 b:1 b:0 b:8 b:0 b:0 l:1000 l:99 w:0 w:0\n"
                            "expect 156 40\n"
                            "send 5 l:10001 b:10\n");
  EXPECT_EQ(exitCode, 1);  // the server ended it
  EXPECT_EQ(Received(156), std::vector<std::string>{Bytes({156, 40, 2}).str()});
}

}  // namespace
