// The control bar's event cells as the battle field asks for them: each event map shows one of
// the four lists, the verse map its third only for a while after its countdown starts.
#include <gtest/gtest.h>

#include "battle/stage/battle_screen.h"
#include "tests/support/fake_clock.h"
#include "world/scene/events/event_display.h"

namespace {

class ControlBarCellsTest : public ::testing::Test {
 protected:
  void SetUp() override { BattleState.Create(); }
  void TearDown() override {
    BattleState.Free();
    ControlBarEventsHolder.Free();
  }
  FakeClock clock;
  TLUMEK stage;
};

TEST_F(ControlBarCellsTest, EachEventMapShowsItsListWhileTheEntryIsShown) {
  struct Case {
    int32_t map;
    size_t list;
    uint8_t scoreShown, stopped;
    int64_t sinceCountdownMs;
    bool want;
  };
  const Case cases[] = {
      {211200, 0, 0, 0, 0, true},      {211200, 1, 0, 0, 0, false},
      {1713300, 3, 0, 0, 0, true},     {1713300, 0, 0, 0, 0, false},
      {211400, 1, 0, 0, 0, true},      {211400, 2, 0, 0, 0, false},
      {211400, 2, 1, 1, 60000, true},  {211400, 2, 1, 0, 11999, true},
      {211400, 2, 1, 0, 12000, false}, {211400, 1, 1, 0, 0, false},
      {211400, 2, 2, 1, 0, false},     {211300, 0, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    ControlBarEventsHolder.Free();
    ControlBarEvents& bar = BarEvents();
    BattleState->MapId = c.map;
    bar.scoreShown = c.scoreShown;
    bar.stopped = c.stopped;
    bar.countdownStart = platform::GetTickCount();
    clock.Advance(c.sinceCountdownMs);
    // Column 40, row 12; a second entry of the same list hidden.
    bar.flagTables[c.list][4] = {40, 12, 1};
    bar.flagTables[c.list][5] = {41, 12, 0};
    EXPECT_EQ(stage.IsControlBarCell(12, 40), c.want) << c.map << " list " << c.list;
    EXPECT_FALSE(stage.IsControlBarCell(40, 12)) << "row and column are not swapped";
    EXPECT_FALSE(stage.IsControlBarCell(12, 41)) << "a hidden entry";
  }
  BattleState.Free();
  EXPECT_FALSE(stage.IsControlBarCell(12, 40)) << "no battle";
}

}  // namespace
