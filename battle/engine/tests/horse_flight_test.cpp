// A horse that escaped its capture: it runs to its exit cell, and there a wild one leaves the
// battle, freeing the cells it held and taking no further turn; a horse with a master stays.
#include <gtest/gtest.h>

#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace {

constexpr int32_t kFleeingHorse = 40120;
constexpr uint8_t kHorseCamp = 2, kExitRow = 10, kExitColumn = 12;

class HorseFlightTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 30);
    Commute->connected = true;
    fight->NpcThinker = 1;
    fight->CellFlagsAt(kExitRow, kExitColumn).ExitCell = 1;
  }
  // A horse of slot 0 standing on (row, column) and holding it, fleeing to the exit cell.
  Human& Horse(uint8_t row, uint8_t column, int32_t master) {
    Human& h = Npc(0, kFleeingHorse, kHorseCamp);
    h.Name = "Horse";
    h.Life = h.MaxLife = 100;
    h.CellY = row;
    h.CellX = column;
    h.Arrived = 1;
    h.MoveRange = 3;
    h.TargetIndex = -1;
    h.LinkId = master;
    h.HorseFleeing = 1;
    h.FleeCellY = kExitRow;
    h.FleeCellX = kExitColumn;
    h.AiProfileCopy[kAiRoams] = 1;
    fight->AddOccupancy(1, row, column, kHorseCamp, 0);
    return h;
  }
  uint16_t HorseCount(int32_t row, int32_t column) {
    return fight->CellRecordAt(row, column).CampOccupancy[kHorseCamp];
  }
};

TEST_F(HorseFlightTest, AFleeingHorseStepsOntoItsExitCellAndOnlyAWildOneLeavesThere) {
  struct Case {
    const char* name;
    int32_t master;
    bool leaves;
  };
  const Case cases[] = {{"wild horse", 0, true}, {"a horse with a master", kOwnId, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Human& h = Horse(kExitRow, 5, c.master);
    fight->NpcPerformAction(0, 20, 3);
    EXPECT_EQ(h.CellY, kExitRow);
    EXPECT_EQ(h.CellX, kExitColumn);
    EXPECT_EQ(h.AiBehaviour, 7) << "the flight's stance";
    EXPECT_EQ(h.TargetIndex, -1);
    EXPECT_EQ(HorseCount(kExitRow, 5), 0);
    EXPECT_EQ(HorseCount(kExitRow, kExitColumn), 99);
    fight->CheckHorseFled(0);
    EXPECT_EQ(h.InUse, c.leaves ? 0 : 1);
    EXPECT_EQ(h.HorseFled, c.leaves ? 1 : 0);
    EXPECT_EQ(fight->RosterChanged, c.leaves ? 1 : 0);
    // A horse gone from the field holds no cell: the exit stays open to every camp.
    EXPECT_EQ(HorseCount(kExitRow, kExitColumn), c.leaves ? 0 : 99);
    EXPECT_EQ(HorseCount(kExitRow, kExitColumn - 1), c.leaves ? 0 : 1);
  }
}

TEST_F(HorseFlightTest, AHorseThatLeftTakesNoTurnInTheSameStep) {
  // Its turn, when offered, would be a wander (no target in sight): it must not come.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    SeedSharedRandom(seed);
    Human& h = Horse(kExitRow, kExitColumn, 0);
    h.Gauge = 200;
    fight->RunNpcAi();
    EXPECT_EQ(h.InUse, 0);
    EXPECT_EQ(h.CellY, kExitRow);
    EXPECT_EQ(h.CellX, kExitColumn);
    EXPECT_EQ(h.Gauge, 200);
    EXPECT_TRUE(Sent().empty());
    for (int32_t row = kExitRow - 4; row <= kExitRow + 4; ++row)
      for (int32_t column = kExitColumn - 4; column <= kExitColumn + 4; ++column)
        EXPECT_EQ(HorseCount(row, column), 0) << row << "," << column;
  }
}

}  // namespace
