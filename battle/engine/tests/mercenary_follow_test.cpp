// A player's mercenary walks to its master's cell when the master moves; nothing else follows.
#include <gtest/gtest.h>

#include <string>

#include "battle/engine/tests/battle_field_fixture.h"

namespace {

constexpr int32_t kNpcSlots = BattleFighters::kSlots;

TEST(MercenaryFollowTest, OnlyTheLinkedMercenaryWalksToItsMaster) {
  struct Case {
    int32_t linked, kind;
    uint8_t masterRow;
    bool follows;
  };
  const Case cases[] = {
      {5, Human::kMercenaryKind, 7, true},
      {0, Human::kMercenaryKind, 7, true},  // the first and the last NPC slots
      {kNpcSlots - 1, Human::kMercenaryKind, 7, true},
      {-1, Human::kMercenaryKind, 7, false},         // no mercenary linked
      {5, 38100, 7, false},                          // a linked NPC of another kind stays
      {kNpcSlots, Human::kMercenaryKind, 7, false},  // a link past the slots is ignored
      {5, Human::kMercenaryKind, 251, false},        // a master off the field is not followed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.linked) + " " + std::to_string(c.kind) + " row " +
                 std::to_string(c.masterRow));
    auto fight = MakeOpenField();
    Human& master = fight->Players[1];
    master.CellY = c.masterRow;
    master.CellX = 9;
    master.Direction = 5;
    master.LinkedNpc = c.linked;
    Human& n = fight->Npcs[c.linked >= 0 && c.linked < kNpcSlots ? size_t(c.linked) : 5];
    n.NpcKind = c.kind;
    n.CellY = 2;
    n.CellX = 3;
    n.Arrived = 1;
    fight->PlaceMercenaryAtMaster(1);
    const CellRecord& r = fight->CellRecordAt(7, 9);
    if (c.follows) {
      EXPECT_EQ(n.CellY, 7);
      EXPECT_EQ(n.CellX, 9);
      EXPECT_EQ(n.Direction, 5);
      EXPECT_EQ(n.DestX, r.PixelX - 81 - fight->ViewX);
      EXPECT_EQ(n.DestY, r.PixelY - 91 - fight->ViewY);
      EXPECT_EQ(n.CurrentAction, 1);
      EXPECT_EQ(n.Arrived, 0);
    } else {
      EXPECT_EQ(n.CellY, 2);
      EXPECT_EQ(n.Arrived, 1);
    }
  }
}

}  // namespace
