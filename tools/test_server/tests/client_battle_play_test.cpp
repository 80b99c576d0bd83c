// End to end, a whole battle as a player plays it: the field loads and is reported, the own turn
// shows the command bar, two walks bring the own man next to the NPC onto an exit cell, an
// attack on the NPC, its hurt, the flight from the exit cell, the result, and the map back where
// a ground click walks.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "net/battle_wire.h"
#include "platform/files.h"
#include "platform/rect.h"
#include "tools/test_server/tests/battle_ground_colours.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattlePlayTest : public ClientTest {
 protected:
  // The test role's per-role settings as a new role has them, but with the hit figures in text
  // digits: options 1-4, 7-9, 11-18, 20, 22, 27, 29 and 32 on, 31 (digit pictures) off. Removed
  // again by TearDown.
  static void WriteTextFigures() {
    std::string record = BareRoleSettings();
    for (const int option : {1, 2, 3, 4, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18})
      record[size_t(53 + option - 1)] = 1;
    // Options 20 and 22, the further switch, 24-26 and 19 stored inverted (off), 27, 29, 32.
    for (const size_t at : {72, 74, 75, 71, 77, 78, 79, 86, 82, 85}) record[at] = 1;
    WriteRoleSettings(record);
  }
  void TearDown() override { std::filesystem::remove(RoleSettingsFile()); }
};

// Battle 7 of kind 1 on map 100100 (scene 1001), this client thinking for the NPCs, own camp 1;
// the own man (10001) and NPC 100,040,001 of camp 2. The start draw stands the own man on (21, 19)
// and the NPC on (23, 26), next to the side-2 start cells.
const std::string kTwoFighterBattle =
    "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:0 l:100100 l:0 w:0 w:0\n"
    "send 220 w:2 l:10001 b:1 b:20 b:20 b:0 l:500 w:0 b:0 b:0 l:0"
    " l:100040001 b:2 b:26 b:26 b:4 l:300 w:0 b:0 b:0 l:0\n";

// The server's side (the own role entered with a life of 500 of 500, the own man's), each report
// checked as a server reads it (the battle messages' check bytes and stamps are the scripted
// server's own checks): the own gauge speed and a move range of 9, then a turn (223) before each
// command. The walks report [row][column][check][tick:4]: first (21, 21), then (24, 27), a side-2
// start cell, so an exit cell, next to the NPC. The attack (215) names the own man, the plain
// attack (2) and the NPC's cell (23, 26) in its 28 bytes. The client, thinking for the NPC, reckons
// the hit and reports it (216); the server's own 216 for the NPC follows, with the own man's life
// lowered from 500 to 400 (a hit that shows over him). It grants the flight (249 b:1), takes the
// result (229) and ends the battle for the own man (230).
const std::string kWholeBattleServer =
    kLoginSteps + "enter-world 51 1001 800 600 attr:23:500 attr:24:500\narrive\n" +
    kTwoFighterBattle +
    "expect 219\nwait 1000\n"
    "send 213 w:1 l:10001 b:30 b:9\nsend 223\n"
    "expect 211 = 15 15 .. .. .. .. ..\nsend 223\n"
    "expect 211 = 18 1b .. .. .. .. ..\nsend 223\n"
    "expect 215 = 11 27 00 00 02 .. .. .. .. .. .. 17 1a"
    " .. .. .. .. .. .. .. .. .. .. .. .. .. .. ..\n"
    "expect 216\nsend 216 b:0 l:100040001 l:200 l:10001 l:400\nsend 223\n"
    "expect 249\nsend 249 b:1\nexpect 229\nsend 230 l:10001\nexpect-walk * * * *\n";

// The player: 移动(W) at (224, 299), then the cell. Each command centres the view on the own man
// as far as the field's edges let it, so each cell is clicked where it shows after that. Ctrl is
// held down around A and E as a keyboard sends it (key 17 down, the letter, key 17 up).
const EventSteps kWholeBattlePlayer = {
    {270, "shot bar.bmp"},
    {280, "move 224 299"},   {283, "click 224 299"},   {288, "move 544 188"},
    {294, "click 544 188"},  {400, "move 224 299"},    {403, "click 224 299"},
    {408, "move 592 335"},   {414, "click 592 335"},   {520, "key-down 17"},
    {522, "ctrl-key 65"},    {524, "key-up 17"},       {528, "move 448 284"},
    {532, "click 448 284"},  {610, "shot hit.bmp"},    {650, "key-down 17"},
    {652, "ctrl-key 69"},    {654, "key-up 17"},       {800, "shot back.bmp"},
    {820, "move 600 300"},   {824, "click 600 300"},   {900, "quit"},
};

// The server's 216 comes some 20 ticks after the attack click; the figure stands for some 28
// logic steps after it, rising 3 pixels a step, and a blinking picture over the heads covers it
// at times: shots close enough that one of them shows it clear.
const std::vector<int> kFigureTicks = {556, 560, 564, 568};

TEST_F(ClientBattlePlayTest, AWholeBattleFromTheFieldToTheMapAgain) {
  boxClicksUntil_ = 0;
  WriteTextFigures();
  // The default command layout, 移动(W) first, whatever another run saved.
  platform::DeleteFile(Data() + "prlfile\\Btn10001.prl");
  std::vector<std::string> figureShots;
  EventSteps player = ShotsAt("figure", kFigureTicks, figureShots);
  player.insert(player.end(), kWholeBattlePlayer.begin(), kWholeBattlePlayer.end());
  std::stable_sort(player.begin(), player.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const int exitCode = Play(kWholeBattleServer, player);
  const std::string logs = ClientLogs();
  ASSERT_EQ(exitCode, 0) << logs;
  for (const uint8_t code : {227, 217, 210, 218, 219, 215, 249, 229})
    EXPECT_EQ(Received(code).size(), 1u) << "message " << int(code) << " once\n" << logs;
  EXPECT_EQ(Received(211).size(), 2u);

  // The own turn: the command bar is open with 移动(W) on it, the own man and the NPC named over
  // their heads in their camps' colours.
  const ClientDrawing drawing = Drawing();
  const Image bar = Shot("bar.bmp");
  EXPECT_TRUE(drawing.Shows(bar, "Table2", 200, 275, Rect{0, 48, 50, 96})) << "the bar is open";
  EXPECT_GE(drawing.FindText(bar, "Tester", 0xFFE0, Rect{350, 0, 550, 100}).first, 0);
  EXPECT_GE(drawing.FindText(bar, "张三", 0xFC00, Rect{500, 150, 700, 300}).first, 0);

  // The own man's loss of 100 rises over him in red text digits, 10 pixels apart. (The NPC's
  // own 216 finds it dead already: this client thinking for it reckoned its hit itself.)
  constexpr uint16_t kDamageRed = 0xF800;
  bool figureSeen = false;
  for (const std::string& name : figureShots) {
    const Image shot = Shot(name);
    const auto [x, y] = drawing.FindText(shot, "1", kDamageRed, Rect{400, 150, 500, 250});
    figureSeen = figureSeen || (x >= 0 && drawing.ShowsText(shot, "0", kDamageRed, x + 10, y, 8) &&
                                drawing.ShowsText(shot, "0", kDamageRed, x + 20, y, 8));
  }
  EXPECT_TRUE(figureSeen) << "the figure 100 over the own man";

  // After the hit the NPC still stands named over its cell.
  const Image hit = Shot("hit.bmp");
  EXPECT_GE(drawing.FindText(hit, "张三", 0xFC00, Rect{300, 100, 600, 250}).first, 0);

  // The flight granted ends the fight lost for the lone fighter: [outcome, masked][stamp:4]
  // [check byte]; battle 7's random base is 0.
  const std::string result = Received(229).empty() ? std::string() : Received(229)[0];
  ASSERT_EQ(result.size(), 7u);
  EXPECT_EQ(uint8_t(result[1]) ^ BattleMasksFor(10001, 0).outcome, battle_outcome::kSoloLost);

  // The map is back: its system buttons stand over the column where the field showed.
  const auto ground =
      battle_ground::Shares(Shot("back.bmp"), battle_ground::Colours(Data()), 756, 0, 800, 309);
  EXPECT_LT(ground[0] + ground[1], 0.6) << "the system buttons stand again";
  EXPECT_FALSE(Received(6).empty()) << "the ground click walks";
}

}  // namespace
