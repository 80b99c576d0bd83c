// A large sea monster's AI turn goes for the enemy large objects first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/shared_random.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"

namespace {

class SeaMonsterTurnTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 60);
    fight->BattleKind = 8;
    fight->NpcThinker = 1;
  }
  void Object(int32_t i, uint8_t camp, int32_t row, int32_t column) {
    LargeObject& e = fight->LargeObjects[size_t(i)];
    e.InUse = 1;
    e.Camp = camp;
    e.Row = row;
    e.Col = column;
    e.Rows = e.Cols = 1;
    fight->LargeObjectCount = std::max(fight->LargeObjectCount, i + 1);
  }
  // A dinosaur on (40, 40) at full life and gauge, seeing and chasing 22 cells, with the target
  // of its last turn; the shared draws seeded.
  Human& Dinosaur(uint32_t seed, int32_t target, uint8_t targetKind) {
    Human& n = Npc(0, 50001, 2);
    n.CellY = n.CellX = 40;
    n.Gauge = 43;
    n.Life = n.MaxLife = 100;
    n.TargetIndex = target;
    n.TargetKind = targetKind;
    n.AiProfileCopy[kAiSightRange] = 22;
    n.AiProfileCopy[kAiTargets] = 1;
    n.AiProfileCopy[kAiPursuitRange] = 22;
    SeedSharedRandom(seed);
    return n;
  }
};

TEST_F(SeaMonsterTurnTest, AMonsterTurnTakesTheEnemyLargeObjectBeforeANearerPlayer) {
  // The own side's ship part 10 cells away; one of the monster's own camp and the own fighter
  // nearer still.
  Object(0, 1, 40, 30);
  Object(1, 2, 40, 38);
  fight->Players[0].CellY = 40;
  fight->Players[0].CellX = 44;
  int32_t decided = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    Human& n = Dinosaur(seed, -1, 0);
    fight->AiDecide(0);
    if (n.TargetIndex == -1) continue;
    ++decided;
    EXPECT_EQ(n.TargetIndex, 0) << seed;
    EXPECT_EQ(n.TargetKind, 4) << seed;
  }
  EXPECT_GT(decided, 0);
}

TEST_F(SeaMonsterTurnTest, AMonsterClosesInAlongItsRowToEightColumnsPastTheObjectItChoseNow) {
  // The target stored by its last turn: none, this object, or a fighter's index, which read as
  // an object index names the monster's own ship at column 10 (1) or an unused record (3).
  // Every turn's step takes the column of the object chosen now, + 8.
  struct Case {
    int32_t stored;
    uint8_t storedKind;
  };
  const Case cases[] = {{-1, 0}, {0, 4}, {1, 2}, {3, 1}};
  Object(0, 1, 40, 22);
  Object(1, 2, 40, 10);
  for (const Case& c : cases) {
    int32_t moved = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      const std::string at = "stored " + std::to_string(c.stored) + " seed " + std::to_string(seed);
      Human& n = Dinosaur(seed, c.stored, c.storedKind);
      n.Arrived = 1;
      n.MoveRange = 12;
      fight->AiDecide(0);
      const std::vector<std::string> sent = Sent();
      if (n.CellX == 40) continue;
      ++moved;
      EXPECT_EQ(n.TargetIndex, 0) << at;
      EXPECT_EQ(n.CellY, 40) << at;
      EXPECT_EQ(n.CellX, 30) << at;
      ASSERT_EQ(sent.size(), 1u) << at;
      EXPECT_EQ(uint8_t(sent[0][0]), 212) << at;
      fight->RemoveOccupancy(1, n.CellY, n.CellX, n.Camp, n.SizeKind);
    }
    EXPECT_GT(moved, 0) << "stored " << c.stored;
  }
}

}  // namespace
