// End to end, action games started from the game board of the own house: the board's second
// line starts the acupoint game (2), whose figure fills the play area with the call to get
// ready; its third line the arrow dodging (3), whose field fills the play area.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tools/test_server/tests/client_fixture.h"
#include "tools/test_server/tests/home_furniture_entry.h"

namespace {

constexpr uint16_t kHitTextBlue = 0x001F;

// Pixels of the lower right of the field (where only the figure and flying arrows come), above
// the control bar, near a colour.
int DodgePixelsNear(const Image& shot, int r, int g, int b) {
  int count = 0;
  for (int y = 260; y < 420; ++y) {
    for (int x = 400; x < 703; ++x) {
      const uint32_t p = shot.At(x, y);
      if (std::abs(int(p >> 16) - r) < 16 && std::abs(int((p >> 8) & 0xFF) - g) < 16 &&
          std::abs(int(p & 0xFF) - b) < 16) {
        ++count;
      }
    }
  }
  return count;
}

class ClientLightHitTest : public ClientTest {
 protected:
  // Opens the board, starts the game of the line and takes the shots (tick, name); then checks
  // the run and the game's start message ([138][15]).
  void PlayBoardGame(int line, const std::vector<std::pair<int, std::string>>& shots) {
    boxClicksUntil_ = 0;
    EventSteps steps = {{300, "move " + kOnGameBoard},
                        {304, "click " + kOnGameBoard},
                        {320, "move " + GameBoardLine(line)},
                        {324, "click " + GameBoardLine(line)},
                        {325, "move 760 560"}};
    for (const auto& [tick, name] : shots) steps.push_back({tick, "shot " + name});
    steps.push_back({shots.back().first + 10, "quit"});
    const int exitCode = Play(kHomeFurnitureEntry, steps);
    EXPECT_EQ(exitCode, 0) << ClientLogs();
    ASSERT_FALSE(Received(138).empty()) << ClientLogs();
    EXPECT_EQ(Received(138)[0], std::string("\x8A\x0F", 2)) << "the game's start message";
  }
};

TEST_F(ClientLightHitTest, TheBoardStartsTheAcupointGame) {
  PlayBoardGame(2, {{327, "ready.bmp"}, {400, "lit.bmp"}});
  const ClientDrawing drawing = Drawing();
  const Image ready = Shot("ready.bmp");
  EXPECT_TRUE(drawing.ShowsText(ready, "即将开穴，预备...!", kHitTextBlue, 329, 204, 300))
      << "the first stage of three points gets ready";
  const Image lit = Shot("lit.bmp");
  EXPECT_FALSE(drawing.ShowsText(lit, "即将开穴，预备...!", kHitTextBlue, 329, 204, 300))
      << "a second later the first point lights and the call is gone";
}

TEST_F(ClientLightHitTest, TheBoardStartsTheArrowDodging) {
  PlayBoardGame(3, {{327, "field.bmp"}, {470, "volley.bmp"}});
  for (const char* name : {"field.bmp", "volley.bmp"}) {
    SCOPED_TRACE(name);
    const Image shot = Shot(name);
    // The field's dark brown border, 11 pixels wide, inside the play area's left edge.
    const uint32_t border = shot.At(74 + 4, 240);
    EXPECT_NEAR(int(border >> 16), 92, 24);
    EXPECT_NEAR(int((border >> 8) & 0xFF), 64, 24);
    EXPECT_NEAR(int(border & 0xFF), 40, 24);
  }
  // The arrowheads' grey: the arrows wait at the archers before the first volley and fly down
  // to the right 3 s in; by then the figure's red coat has followed the mouse into the corner.
  const Image volley = Shot("volley.bmp");
  EXPECT_EQ(DodgePixelsNear(Shot("field.bmp"), 200, 200, 210), 0);
  EXPECT_GT(DodgePixelsNear(volley, 200, 200, 210), 20);
  EXPECT_GT(DodgePixelsNear(volley, 170, 40, 40), 50);
}

}  // namespace
