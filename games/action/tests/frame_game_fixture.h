// The host running a game that lives in its draw: the shared clock and the stopwatches' local
// clock move together, one host frame per step; the requests sent go to Sent().
#pragma once

#include <string>
#include <vector>

#include "games/action/game_end.h"
#include "games/action/tests/action_game_fixture.h"
#include "tests/support/fake_clock.h"

class FrameGameTest : public ActionGameTest {
 protected:
  template <typename Game>
  Game& StartGame(int32_t n) {
    Game* game = Start<Game>(n);
    EXPECT_NE(game, nullptr);
    Sent();
    return *game;
  }
  // Game n past its instructions: a frame, then the start press away from everything.
  template <typename Game>
  Game& StartedGame(int32_t n) {
    Game& game = StartGame<Game>(n);
    Step(20);
    Press(5, 5);
    return game;
  }
  // The game, decided at `since`, still runs `delay` ms later and has left by the table-leave
  // pair a millisecond after.
  void ExpectLeavesAfter(uint32_t since, uint32_t delay) {
    while (wb_NowTime - since + 20 <= delay) Step(20);
    Step(since + delay - wb_NowTime);
    EXPECT_TRUE(Running()) << "not before " << delay << " ms";
    Step(1);
    EXPECT_FALSE(Running());
    EXPECT_EQ(GameRequests(), LeavePair());
  }
  // ms later, one frame.
  void Step(uint32_t ms) {
    wb_NowTime += ms;
    clock.Advance(ms);
    scene->DrawMiniGame();
  }
  // Frames of 20 ms until ms have passed.
  void Frames(uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 20) Step(20);
  }
  void Press(int32_t x, int32_t y) { scene->MiniGameMouseDown(0, 0, x, y); }
  // The requests of the leave pair for table 0.
  static std::vector<std::string> LeavePair() { return {"98 BE 00 03", "98 16 05 00"}; }
  // The sent requests without the host's end messages ([138], [36]).
  std::vector<std::string> GameRequests() {
    std::vector<std::string> kept;
    for (const std::string& m : Sent()) {
      if (m.rfind("8A ", 0) != 0 && m.rfind("24 ", 0) != 0) kept.push_back(m);
    }
    return kept;
  }

  FakeClock clock;
};
