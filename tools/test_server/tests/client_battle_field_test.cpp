// End to end, a battle's field loading: once the entry (209) and the fighters placed (220) are
// in, the client builds the field of scene 1001's battle area and reports it once: the own
// placement (227), the field's cells (217), the battle and its grid (210), the NPC roster (218)
// and the set-up value (219), and shows the ground of the battle map with the fighters on their
// start cells; a watching client reports only that it watches (238).
#include <cstdint>
#include <string>

#include "tools/test_server/tests/battle_ground_colours.h"
#include "tools/test_server/tests/client_fixture.h"

namespace {

class ClientBattleFieldTest : public ClientTest {};

// The pixels of the box [x0, x1) x [y0, y1) that pass the colour test.
template <class Test>
int CountPixels(const Image& shot, int x0, int y0, int x1, int y1, Test test) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const uint32_t c = shot.At(x, y);
      count += test(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)) ? 1 : 0;
    }
  return count;
}

// The own man's red coat and the NPC's dark blue one; neither the ground's checks, the blue mark
// under the own fighter nor the pond are near either.
bool RedCoat(int r, int g, int b) {
  return r > g + 80 && r > b + 80;
}
bool DarkBlueCoat(int r, int g, int b) {
  return r < 100 && b > r + 60 && b > g + 40;
}

// Battle 7 of kind 1 on map 100100 (scene 1001, battle area 0), this client thinking for the
// NPCs, own camp 1, the join mode given.
std::string FieldEntry(int joinMode) {
  return "send 209 w:7 l:0 b:1 b:1 b:0 b:1 b:0 b:" + std::to_string(joinMode) +
         " l:100100 l:0 w:0 w:0\n";
}

// The own fighter (the own role, id 10001) on a side-1 start cell and NPC 100,040,001 (slot 0,
// kind 40001) on a side-2 one: [count:2] then per fighter [id:4][camp][row][column][facing][life:4]
// [map object:2][statuses][hidden][owner:4].
const std::string kPlacedFighters =
    "send 220 w:2 l:10001 b:1 b:20 b:20 b:0 l:500 w:0 b:0 b:0 l:0"
    " l:100040001 b:2 b:26 b:26 b:4 l:300 w:0 b:0 b:0 l:0\n";

const std::string kFieldWorld = kLoginSteps + "enter-world 51 1001 800 600\narrive\n";

TEST_F(ClientBattleFieldTest, TheFieldLoadsOnceAndTheThinkingClientReportsIt) {
  boxClicksUntil_ = 0;
  const int exitCode =
      Play(kFieldWorld + FieldEntry(0) + kPlacedFighters + "expect 219\nwait 500\n",
           {{300, "shot field.bmp"}, {320, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  for (const uint8_t code : {227, 217, 210, 218, 219})
    EXPECT_EQ(Received(code).size(), 1u) << "message " << int(code) << " once\n" << logs;
  EXPECT_TRUE(Received(238).empty());
  // The roster names the one NPC: [218][sum:4][count] ...
  const auto roster = Received(218);
  ASSERT_EQ(roster.size(), 1u);
  ASSERT_GT(roster[0].size(), 5u);
  EXPECT_EQ(uint8_t(roster[0][5]), 1);
  // The battle's number and its grid: [210][battle:4][cells a side]; the area's field is 1,000
  // pixels high, a cell row every 16 pixels.
  const auto grid = Received(210);
  ASSERT_EQ(grid.size(), 1u);
  EXPECT_EQ(grid[0], std::string("\xD2\x07\x00\x00\x00\x3F", 6));
  EXPECT_EQ(logs.find("The battle field"), std::string::npos) << "the field has its cells";
  // The battle shows its map's ground over the whole field above the control bar, the checks
  // of scene 1001 in both their colours, even where the map's buttons stood (756..799, 0..308).
  const Image shot = Shot("field.bmp");
  const auto colours = battle_ground::Colours(Data());
  const auto field = battle_ground::Shares(shot, colours, 100, 100, 700, 400);
  EXPECT_GT(field[0], 0.3);
  EXPECT_GT(field[1], 0.3);
  EXPECT_GT(field[0] + field[1], 0.8);  // the rest: the checks' blurred edges
  const auto buttons = battle_ground::Shares(shot, colours, 756, 0, 800, 309);
  EXPECT_GT(buttons[0] + buttons[1], 0.6);
  // The view centres the own cell (the side-1 cells stand 124..156 pixels down the field, the
  // view at its top): the own man stands on it, 449 across, his figure rising 90 pixels over
  // it. The NPC's side-2 cell lies further down, still above the control bar.
  EXPECT_GT(CountPixels(shot, 419, 40, 480, 170, RedCoat), 500) << "the own man";
  // (The NPC's name floats over its head, 200..230 down: below it only figures.)
  EXPECT_EQ(CountPixels(shot, 0, 230, 800, 420, RedCoat), 0);
  EXPECT_GT(CountPixels(shot, 0, 170, 800, 420, DarkBlueCoat), 500) << "the NPC";
}

// The own fighter's leave (230) ends the battle on the next tick: the map is back with its
// system buttons over the field's ground, and a ground click walks.
TEST_F(ClientBattleFieldTest, TheOwnFightersLeaveReturnsTheMapWhereAClickWalks) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(kFieldWorld + FieldEntry(0) + kPlacedFighters +
                                "expect 219\nsend 230 l:10001\nexpect-walk * * * *\n",
                            {{310, "shot back.bmp"}, {320, "click 600 300"}, {400, "quit"}});
  const std::string logs = ClientLogs();
  EXPECT_EQ(exitCode, 0) << logs;
  EXPECT_FALSE(Received(6).empty()) << "the click on the map walks\n" << logs;
  const Image shot = Shot("back.bmp");
  const auto buttons =
      battle_ground::Shares(shot, battle_ground::Colours(Data()), 756, 0, 800, 309);
  EXPECT_LT(buttons[0] + buttons[1], 0.6) << "the system buttons stand again";
}

TEST_F(ClientBattleFieldTest, AWatchingClientReportsOnlyThatItWatches) {
  boxClicksUntil_ = 0;
  const int exitCode = Play(
      kFieldWorld + FieldEntry(6) + kPlacedFighters + "expect 238\nwait 500\n", {{320, "quit"}});
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  EXPECT_EQ(Received(238).size(), 1u);
  for (const uint8_t code : {227, 217, 210, 218, 219})
    EXPECT_TRUE(Received(code).empty()) << "message " << int(code);
}

}  // namespace
