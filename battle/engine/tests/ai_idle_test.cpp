// An NPC with nothing to go after: whether its profile lets it wander, and which way the wander
// may lead (the large sea monster keeps its row, kinds 60725..60734 only go up the rows).
#include <gtest/gtest.h>

#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace {

constexpr uint8_t kIdleRow = 50, kIdleColumn = 50;
constexpr int32_t kIdleTrials = 200;

class AiIdleTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 120);
    SeedSharedRandom(17);
  }
};

TEST_F(AiIdleTest, TheProfileDecidesWhetherAndTheKindWhereAnNpcWanders) {
  struct Case {
    const char* name;
    int32_t kind;
    size_t profileByte;  // set to its value below; kAiRoams is always 1 unless this clears it
    uint8_t value;
    uint8_t moveRange;
    bool walks;              // the walk is asked for at all
    bool up, down, sideways;  // seen at least once over the trials
  };
  const Case cases[] = {
      {"plain NPC", 38100, kAiSpare, 0, 4, true, true, true, true},
      {"stationary", 38100, kAiStationary, 1, 4, false, false, false, false},
      {"anchored", 38100, kAiAnchored, 1, 4, false, false, false, false},
      {"never roams", 38100, kAiRoams, 0, 4, false, false, false, false},
      {"move range 0 walks onto its own cell", 38100, kAiSpare, 0, 0, true, false, false, false},
      {"the large sea monster keeps its row", 50001, kAiSpare, 0, 4, true, false, false, true},
      {"kinds 60725..60734 only go up the rows", 60725, kAiSpare, 0, 4, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Human& n = Npc(3, c.kind, 2);
    n.Life = 100;
    n.MoveRange = c.moveRange;
    n.TargetIndex = -1;
    n.AiProfileCopy = {};
    n.AiProfileCopy[kAiRoams] = 1;
    n.AiProfileCopy[c.profileByte] = c.value;
    bool walked = false, up = false, down = false, sideways = false;
    for (int32_t t = 0; t < kIdleTrials; ++t) {
      // Back on the start cell, holding it alone.
      fight->RemoveOccupancy(1, n.CellY, n.CellX, n.Camp, 0);
      n.CellY = kIdleRow;
      n.CellX = kIdleColumn;
      fight->AddOccupancy(1, kIdleRow, kIdleColumn, n.Camp, 0);
      n.Arrived = 1;
      n.Gauge = 100;
      fight->AiIdle(3);
      walked = walked || n.Arrived == 0;
      up = up || n.CellY < kIdleRow;
      down = down || n.CellY > kIdleRow;
      sideways = sideways || n.CellX != kIdleColumn;
      if (!c.walks) {
        EXPECT_EQ(n.Gauge, 100) << "a turn without a walk keeps the gauge";
      }
    }
    fight->RemoveOccupancy(1, n.CellY, n.CellX, n.Camp, 0);
    Sent();
    EXPECT_EQ(walked, c.walks);
    EXPECT_EQ(up, c.up);
    EXPECT_EQ(down, c.down);
    EXPECT_EQ(sideways, c.sideways);
  }
}

}  // namespace
