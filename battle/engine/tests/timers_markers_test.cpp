// The sparring countdown notice shows for one second; the map markers keep their used entries
// at the front of each list.
#include <gtest/gtest.h>

#include <memory>

#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_state.h"
#include "tests/support/fake_clock.h"
#include "ui/ports/battle_port.h"

namespace {

class TimersMarkersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fight = &BattleState.Create();
    // The answers must be in place before a test reaches the battle through its port.
    InstallBattleAnswers();
  }
  void TearDown() override { FreeAllGlobals(); }

  FakeClock clock;
  TLUMEK_Fight* fight = nullptr;
};

// The limit is inclusive: at 1000 ms the notice still shows, and at 1001 ms it is gone with its
// kind and text cleared. The 90 seconds passed in appear as 1 minute 30.
TEST_F(TimersMarkersTest, TheSparringCountdownShowsForASecond) {
  Reach<BattlePort>().StartCountdown(1, 90);
  TJumpTimeText& text = fight->JumpTexts;
  EXPECT_EQ(text.Text(), "模拟比武再过 1分30秒 即将结束");
  clock.Advance(1000);
  EXPECT_TRUE(text.IsShowing());
  clock.Advance(1);
  EXPECT_FALSE(text.IsShowing());
  EXPECT_EQ(text.Kind, 0);
  EXPECT_EQ(text.Text(), "");
  text.Start(1, 0);
  EXPECT_FALSE(text.IsShowing()) << "no seconds left: never shown";
}

// Lists are numbered from 1, so list 1 is Markers[0]. Removing A moves C, the last, into entry 0
// while B stays in entry 1; entry 2 becomes free and takes the next marker added.
TEST_F(TimersMarkersTest, ARemovedMarkerTakesTheLastInItsPlace) {
  fight->EditMapMarker(1, 1, false, 11, 1);  // A
  fight->EditMapMarker(2, 2, false, 22, 1);  // B
  fight->EditMapMarker(3, 3, false, 33, 1);  // C
  fight->EditMapMarker(9, 9, true, 0, 1);    // not there: nothing
  fight->EditMapMarker(1, 1, true, 0, 1);
  const MarkerList& list = fight->Markers[0];
  ASSERT_EQ(list.Count, 2);
  EXPECT_EQ(list.Entries[0].Value, 33);
  EXPECT_EQ(list.Entries[1].Value, 22);
  EXPECT_EQ(list.Entries[2].Used, 0);
  fight->EditMapMarker(4, 4, false, 44, 1);
  EXPECT_EQ(fight->FindMapMarker(1, 4, 4), 2);
  EXPECT_EQ(fight->FindMapMarker(2, 4, 4), -1) << "another list";
  EXPECT_EQ(fight->FindMapMarker(4, 4, 4), -1) << "no list 4";
  // Without the check for use, a cleared entry could pass for a marker on cell (0, 0).
  EXPECT_EQ(fight->FindMapMarker(1, 0, 0), -1) << "an unused entry marks no cell";
}

// Every marker has its own cell, so the one for i = 100 is refused for lack of room, and entry 99
// keeps its value.
TEST_F(TimersMarkersTest, AFullListRefusesTheHundredAndFirst) {
  for (int32_t i = 0; i < 101; ++i) fight->EditMapMarker(uint8_t(i), 7, false, uint16_t(i), 3);
  EXPECT_EQ(fight->Markers[2].Count, 100);
  EXPECT_EQ(fight->Markers[2].Entries[99].Value, 99);
  EXPECT_EQ(fight->FindMapMarker(3, 100, 7), -1);
}

}  // namespace
