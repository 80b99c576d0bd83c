// Items put on and picked up from cells, and the scene elements' states and life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/item_table.h"
#include "battle/protocol/tests/message_fixture.h"
#include "battle/protocol/tests/npc_table_fixture.h"
#include "world/tests/map_fixture.h"

namespace cell_items_test {

using message_fixture::kOwnId;

// Feeds messages 228, 232, 250 and 251 to the battle's message handler and compares the cells,
// large objects and notices they leave with the expected values. Messages are built byte by byte,
// as one or more records without a count, so several cases show where reading stops. The first
// fixture fills the item table, which supplies the cells' tags and the names in the notices. The
// second builds on it with an NPC table and places elements by hand, so that the life messages
// find something to act on.
constexpr int32_t kOther = 20002;
constexpr uint16_t kDrug = 1201, kGuardianShard = 40423, kBanner = 40421;

class CellItemsTest : public message_fixture::MessageTest {
 protected:
  void SetUp() override {
    MessageTest::SetUp();
    TItemTable& items = ItemTable.Create();
    // The three MaxCount values differ (9, 1, 3) because a cell's tag is expected to equal its
    // item's count, and a wrong table entry would then show.
    items.Add(ItemDef().SetId(kDrug).SetName("金疮药").SetMaxCount(9));
    items.Add(ItemDef().SetId(kGuardianShard).SetName("守护神碎片").SetMaxCount(1));
    items.Add(ItemDef().SetId(kBanner).SetName("军旗").SetMaxCount(3));
    // The names matter where a notice starts with the picker, as in "自己 捡到 守护神".
    fight->Players[0].Name = "自己";
    Player(1, kOther).Name = "对手";
  }
  // Builds the id the element messages carry: element 3 of kind 9001 is 200000000 + 300000 + 9001
  // = 200309001.
  static int32_t ElementId(int32_t n, int32_t kind) { return 200000000 + n * 100000 + kind; }
  CellRecord& CellAt(int32_t row, int32_t column) { return fight->CellRecordAt(row, column); }
};

TEST_F(CellItemsTest, ItemsLieOnTheirCellsWithTheTableTag) {
  fight->BattleKind = 11;
  // A stale tag is planted so that the item 0 record has something to overwrite.
  CellAt(4, 5).ItemTag = 77;
  // Each record is row, column and a two-byte item, four bytes in all: the drug at (2, 3), the
  // banner at (9, 10) and item 0 at (4, 5).
  HandleBattleMessage(228,
                      Bytes().U8(2).U8(3).U16(kDrug).U8(9).U8(10).U16(kBanner).U8(4).U8(5).U16(0));
  EXPECT_EQ(CellAt(2, 3).ItemId, kDrug);
  EXPECT_EQ(CellAt(2, 3).ItemTag, 9);
  EXPECT_EQ(CellAt(9, 10).ItemTag, 3);
  EXPECT_EQ(CellAt(4, 5).ItemId, 0);
  EXPECT_EQ(CellAt(4, 5).ItemTag, 0) << "item 0 takes the empty entry's tag";
  EXPECT_EQ(fight->ShowCellItems, 1);
  EXPECT_EQ(fight->GoalItemACellY, 9) << "the battle's goal follows the banner put down";
  EXPECT_EQ(fight->GoalItemACellX, 10);
}

TEST_F(CellItemsTest, ACutOrOffFieldRecordKeepsTheEarlierOnes) {
  // Row 251 stands in the middle record. The third one is well formed, so its cell staying empty
  // shows that reading ended rather than skipped.
  HandleBattleMessage(
      228, Bytes().U8(2).U8(3).U16(kDrug).U8(251).U8(3).U16(kDrug).U8(6).U8(6).U16(kDrug));
  EXPECT_EQ(CellAt(2, 3).ItemId, kDrug);
  EXPECT_EQ(CellAt(6, 6).ItemId, 0) << "the message ended at the row off the field";
  // The last record has its row and column but no item bytes.
  HandleBattleMessage(228, Bytes().U8(7).U8(7).U16(kDrug).U8(8).U8(8));
  EXPECT_EQ(CellAt(7, 7).ItemId, kDrug);
  EXPECT_EQ(CellAt(8, 8).ItemId, 0) << "a partial record is ignored";
}

TEST_F(CellItemsTest, APickUpClearsTheCellAndTellsWhoSeesIt) {
  struct Case {
    uint8_t battleKind;
    int32_t picker;
    uint16_t item;
    const char* notice;  // nullptr: none
  };
  // Another player's pick-up is silent in kinds 1 to 3 as tried here, but announced in 11 and 13.
  // In those two kinds the shard and item 33731 give the picker's name and a fixed wording; 33731
  // is not in the item table, so that text cannot come from there. Elsewhere the notice is built
  // from the table's item name.
  const Case cases[] = {
      {1, kOwnId, kDrug, "捡到金疮药"},
      {3, kOther, kDrug, nullptr},
      {3, kOther, kGuardianShard, nullptr},
      {13, kOther, kGuardianShard, "对手 捡到 守护神"},
      {11, kOwnId, 33731, "自己 捡到 守护神"},
      {11, kOther, kDrug, "捡到金疮药"},
      {1, kOwnId, kGuardianShard, "捡到守护神碎片"},
  };
  for (const Case& c : cases) {
    notices->lines.clear();
    fight->BattleKind = c.battleKind;
    // Item and camp are both set again for each case, since the pick-up before it cleared them.
    CellAt(4, 6).ItemId = c.item;
    CellAt(4, 6).ItemCamp = 2;
    HandleBattleMessage(232, Bytes().I32(c.picker).U8(4).U8(6));
    const std::string at = std::to_string(c.item) + " in kind " + std::to_string(c.battleKind);
    EXPECT_EQ(CellAt(4, 6).ItemId, 0) << at;
    EXPECT_EQ(CellAt(4, 6).ItemCamp, 0) << at;
    EXPECT_EQ(notices->lines,
              c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{})
        << at;
  }
}

TEST_F(CellItemsTest, APickUpByNoListedPlayerChangesNothing) {
  Npc(3, 3001);
  CellAt(4, 6).ItemId = kDrug;
  // One id belongs to a listed NPC and the other to nobody; neither counts as a picker, so the
  // item stays.
  for (int32_t id : {NpcId(3, 3001), 55555}) {
    HandleBattleMessage(232, Bytes().I32(id).U8(4).U8(6));
    EXPECT_EQ(CellAt(4, 6).ItemId, kDrug) << id;
  }
  EXPECT_TRUE(notices->lines.empty());
}

class ElementsTest : public CellItemsTest {
 protected:
  void SetUp() override {
    CellItemsTest::SetUp();
    // The table must be loaded before Element() runs, which looks up the row of kind 9001.
    LoadNpcTableOf(data_.Dir(), {{9001, 100, 0, "Gate"}});
  }
  // Element n standing on the 2 x 3 cells up and left of (10, 12).
  LargeObject& Element(int32_t n, int32_t type) {
    LargeObject& e = fight->LargeObjects[size_t(n)];
    e.InUse = 1;
    e.Id = ElementId(n, 9001);
    e.NpcRow = NpcTable->FindNpcRecord(9001);
    e.TypeCode = type;
    e.Row = 10;
    e.Col = 12;
    e.Rows = 2;
    e.Cols = 3;
    e.State = 0;
    e.Health = 100;
    // The anchor is the lower right cell, so rows 10 - 2 + 1 = 9 to 10 and columns 12 - 3 + 1 = 10
    // to 12 are blocked, six cells.
    for (int32_t r = 9; r <= 10; ++r)
      for (int32_t c = 10; c <= 12; ++c) fight->CellFlagsAt(r, c).MoveCost = 99;
    return e;
  }
  // Counts the footprint's cells whose cost is back to exactly 1: 0 while the element blocks, 6
  // once it is gone.
  int32_t OpenCells() const {
    int32_t open = 0;
    for (int32_t r = 9; r <= 10; ++r)
      for (int32_t c = 10; c <= 12; ++c) open += fight->CellFlagsAt(r, c).MoveCost == 1;
    return open;
  }
  map_fixtures::MapDataRoot data_;
};

TEST_F(ElementsTest, StatesArriveWholeOrGone) {
  // A record is the id, the camp and the life, and it fills an element that no one has placed
  // before.
  HandleBattleMessage(
      250, Bytes().I32(ElementId(3, 9001)).U8(7).U8(40).I32(ElementId(4, 9001)).U8(1).U8(0));
  const LargeObject& a = fight->LargeObjects[3];
  EXPECT_EQ(a.InUse, 1);
  EXPECT_EQ(a.Camp, 7);
  EXPECT_EQ(a.Health, 40);
  EXPECT_EQ(a.State, 0);
  EXPECT_EQ(fight->LargeObjects[4].State, 2) << "life 0 arrives already gone";
  EXPECT_EQ(fight->RosterChanged, 1);
  HandleBattleMessage(
      250, Bytes().I32(ElementId(5, 9001)).U8(1).U8(9).I32(ElementId(256, 9001)).U8(1).U8(9));
  EXPECT_EQ(fight->LargeObjects[5].Health, 9) << "the record before element 256 kept";
}

TEST_F(ElementsTest, LifeDamagesAtHalfAndDestroysAtZero) {
  struct Case {
    int32_t type;
    uint8_t life;
    uint8_t state;
    int32_t openCells;
    uint8_t gateDown;
  };
  // With 100 as full life, 51 is still whole and 50 is damaged but blocking. Life 0 opens the six
  // cells for types 150 and 30, while type 107 keeps them blocked and raises its own flag instead.
  const Case cases[] = {
      {150, 51, 0, 0, 0}, {150, 50, 1, 0, 0}, {150, 0, 2, 6, 0},
      {107, 0, 2, 0, 1},  {30, 0, 2, 6, 0},
  };
  for (const Case& c : cases) {
    // Cleared for each case, or the flag raised by type 107 would still stand when type 30 is
    // checked.
    fight->Type107Destroyed = 0;
    Element(2, c.type);
    HandleBattleMessage(251, Bytes().I32(ElementId(2, 9001)).U8(c.life));
    const LargeObject& e = fight->LargeObjects[2];
    const std::string at = "type " + std::to_string(c.type) + " life " + std::to_string(c.life);
    EXPECT_EQ(e.State, c.state) << at;
    EXPECT_EQ(e.Health, c.life) << at;
    EXPECT_EQ(OpenCells(), c.openCells) << at;
    EXPECT_EQ(fight->Type107Destroyed, c.gateDown) << at;
  }
}

TEST_F(ElementsTest, LifeForAnotherIdOrAnUnusedElementIsSkipped) {
  Element(2, 150);
  Element(3, 150).InUse = 0;
  // The first id names slot 2 but kind 9002 where 9001 stands; the second is right in full, but
  // its element is out of use. Life 0 would show in either.
  HandleBattleMessage(251, Bytes().I32(ElementId(2, 9002)).U8(0).I32(ElementId(3, 9001)).U8(0));
  EXPECT_EQ(fight->LargeObjects[2].Health, 100);
  EXPECT_EQ(fight->LargeObjects[3].Health, 100);
}

}  // namespace cell_items_test
