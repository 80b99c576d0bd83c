// End to end, the river crossing started from the game board of the own house: the board's list
// scrolled to its end, its line "31. 过河" starts game 31, whose instructions wait for the first
// press; then the raft's button with nobody aboard calls for a rower.
#include <string>

#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/home_furniture_entry.h"

namespace {

class ClientRiverCrossingTest : public ClientTest {};

TEST_F(ClientRiverCrossingTest, TheBoardStartsTheRiverCrossing) {
  boxClicksUntil_ = 0;
  EventSteps steps = {{300, "move " + kOnGameBoard}, {304, "click " + kOnGameBoard}};
  // Eighteen lines down: the last twelve games show, the river crossing on the eleventh line.
  steps.push_back({322, "move " + kGameBoardDown});
  // The button takes a press again once its pressed look has shown (250 ms).
  for (int i = 0; i < 18; ++i) steps.push_back({324 + 16 * i, "click " + kGameBoardDown});
  steps.insert(steps.end(), {{606, "move " + GameBoardLine(11)},
                             {610, "click " + GameBoardLine(11)},
                             {611, "move 760 560"},
                             {640, "shot river_intro.bmp"},
                             {650, "click 640 200"},
                             {660, "click 440 440"},
                             {670, "shot river_field.bmp"},
                             {680, "quit"}});
  const int exitCode = Play(kHomeFurnitureEntry, steps);
  EXPECT_EQ(exitCode, 0) << ClientLogs();
  ASSERT_FALSE(Received(138).empty()) << ClientLogs();
  EXPECT_EQ(Received(138)[0], std::string("\x8A\x0F", 2)) << "the game's start message";
  const ClientDrawing drawing = Drawing();
  const Image intro = Shot("river_intro.bmp"), field = Shot("river_field.bmp");
  EXPECT_TRUE(drawing.ShowsOutlinedText(intro, "游戏说明", 0x07FF, 0, 340, 120, 520));
  EXPECT_TRUE(drawing.ShowsOutlinedText(intro, "请点选滑鼠开始游戏……", 0xF81F, 0, 280, 330, 520));
  EXPECT_FALSE(drawing.ShowsOutlinedText(field, "游戏说明", 0x07FF, 0, 340, 120, 520));
  EXPECT_TRUE(drawing.ShowsOutlinedText(field, "船上没有人会开船", 0xFFE0, 0, 450, 10, 300))
      << "nobody aboard rows";
}

}  // namespace
