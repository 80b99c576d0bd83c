// A player's mercenary tied to its master: which of the pair stands on the field, what the own
// mercenary takes over, and that the own fighter's cell counters follow it back onto the field
// instead of being raised twice.
#include <gtest/gtest.h>

#include <memory>

#include "battle/engine/tests/battle_field_fixture.h"

namespace {

constexpr int32_t kMercOwnId = 4000, kMercOtherId = 5000, kMercSlot = 6;
constexpr uint16_t kMercCovered = 99;  // the counter of the cell a fighter stands on

// Players 0 (the own fighter) and 1 and the mercenary in NPC slot 6 are all in camp 1. The own
// fighter and the mercenary differ in GaugeStepMs (30 against 80) and MoveRange (4 against 2), so
// a value taken over from the master can be told from one left alone.
class MercenaryLinkTest : public ::testing::Test {
 protected:
  // The looping tests call this again for each case. It replaces the whole fight, so links, hidden
  // flags and cell counters of one case cannot leak into the next, and references into the old
  // fight must not be kept.
  void SetUp() override {
    fight = MakeOpenField();
    fight->PlayerCount = 2;
    Human& own = fight->Players[0];
    own.InUse = 1;
    own.ManId = own.NpcKind = kMercOwnId;
    own.Camp = 1;
    own.CellY = 5;
    own.CellX = 5;
    own.GaugeStepMs = 30;
    own.MoveRange = 4;
    Human& other = fight->Players[1];
    other.InUse = 1;
    other.ManId = other.NpcKind = kMercOtherId;
    other.Camp = 1;
    other.CellY = 9;
    other.CellX = 2;
    Human& merc = fight->Npcs[kMercSlot];
    merc.InUse = 1;
    merc.NpcKind = Human::kMercenaryKind;
    merc.Camp = 1;
    merc.GaugeStepMs = 80;
    merc.MoveRange = 2;
    // The count is one past the slot in use, so slot 6 falls inside it although slots 0 to 5 stay
    // unused.
    fight->NpcCount = kMercSlot + 1;
  }
  Human& Own() { return fight->Players[0]; }
  Human& Merc() { return fight->Npcs[kMercSlot]; }
  // All three fighters share camp 1, so this counter adds up whoever holds the cell and does not
  // tell which of them it is.
  uint16_t OwnCampCount(int32_t row, int32_t column) {
    return fight->CellRecordAt(row, column).CampOccupancy[1];
  }

  std::unique_ptr<TLUMEK_Fight> fight;
};

// The link is found by comparing the mercenary's LinkId with the players' ManId: 4000 gives index
// 0, 5000 gives index 1 and 7777 gives -1. Only index 0 swaps the pair, hiding the own fighter and
// handing its 30 and 4 to the mercenary.
TEST_F(MercenaryLinkTest, OneOfThePairStandsOnTheField) {
  struct Case {
    const char* name;
    int32_t kind, master;
    int32_t linkIndex;       // expected
    uint8_t ownHidden, mercHidden;
    int32_t gaugeStep, moveRange;  // the mercenary's afterwards
  };
  const Case cases[] = {
      {"own mercenary fights in the own fighter's place", Human::kMercenaryKind, kMercOwnId, 0,
       1, 0, 30, 4},
      {"another player's mercenary stays off the field", Human::kMercenaryKind, kMercOtherId, 1,
       0, 1, 80, 2},
      {"a master not in the battle links nothing, still hidden", Human::kMercenaryKind, 7777, -1,
       0, 1, 80, 2},
      {"not a mercenary", 38100, kMercOwnId, -1, 0, 0, 80, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Merc().NpcKind = c.kind;
    Merc().LinkId = c.master;
    fight->LinkMercenary(kMercSlot);
    EXPECT_EQ(Merc().LinkIndex, c.linkIndex);
    // An unlinked mercenary has index -1, which must not be used to pick a player.
    if (c.linkIndex >= 0) {
      const Human& master = fight->Players[size_t(c.linkIndex)];
      EXPECT_EQ(master.LinkedNpc, kMercSlot);
      EXPECT_EQ(Merc().CellY, master.CellY);
      EXPECT_EQ(Merc().CellX, master.CellX);
    }
    EXPECT_EQ(Own().Hidden, c.ownHidden);
    EXPECT_EQ(Merc().Hidden, c.mercHidden);
    EXPECT_EQ(Merc().GaugeStepMs, c.gaugeStep);
    EXPECT_EQ(Merc().MoveRange, c.moveRange);
  }
}

TEST_F(MercenaryLinkTest, AnotherPlayersMercenaryLeavingOnlyUnlinks) {
  Merc().LinkId = kMercOtherId;
  fight->LinkMercenary(kMercSlot);
  // The mercenary is moved off its master's cell and given another gauge, so a wrong hand-over to
  // the own fighter would show as cell (12, 13) or gauge 90 instead of (5, 5) and 10.
  Merc().CellY = 12;
  Merc().CellX = 13;
  Merc().Gauge = 90;
  Own().Gauge = 10;
  fight->ControlOwnMercenary(kMercSlot);
  EXPECT_EQ(fight->Players[1].LinkedNpc, -1);
  EXPECT_EQ(Merc().LinkIndex, -1);
  EXPECT_EQ(Merc().LinkId, 0);
  EXPECT_EQ(Merc().Hidden, 1);
  EXPECT_EQ(Own().Hidden, 0);
  EXPECT_EQ(Own().CellY, 5);
  EXPECT_EQ(Own().CellX, 5);
  EXPECT_EQ(Own().Gauge, 10);
  EXPECT_EQ(OwnCampCount(12, 13), 0);
}

TEST_F(MercenaryLinkTest, TheOwnFighterComesBackHoldingItsCellOnce) {
  struct Case {
    const char* name;
    bool carried;     // the mercenary walked with the own fighter carried along
    bool ownDead;
    uint8_t row, column;  // the mercenary's cell when it leaves
    uint8_t backRow, backColumn;  // where the own fighter stands afterwards
  };
  const Case cases[] = {
      {"the mercenary never moved", false, false, 5, 5, 5, 5},
      {"the mercenary walked, the own fighter carried", true, false, 8, 11, 8, 11},
      {"the mercenary walked, the own fighter left behind", false, false, 8, 11, 8, 11},
      {"a dead own fighter holds no cell", true, true, 8, 11, 8, 11},
      {"a mercenary off the field leaves the own fighter on its cell", false, false, 251, 3, 5,
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.ownDead) {
      Own().Dead = 1;
    } else {
      // The living own fighter holds (5, 5) before the link is made, and its counters have to be
      // moved from there later. A dead one starts without any.
      fight->AddOccupancy(1, 5, 5, 1, 0);
    }
    Merc().LinkId = kMercOwnId;
    fight->LinkMercenary(kMercSlot);
    Merc().CellY = c.row;
    Merc().CellX = c.column;
    Merc().PosX = 321;
    Merc().PosY = 123;
    Merc().Gauge = 66;
    // PlaceOwnFighterAtNpc already moves the own fighter and its counters to the mercenary's cell,
    // so ControlOwnMercenary must not add them again. Without this call ControlOwnMercenary has to
    // move them from (5, 5) itself.
    if (c.carried) fight->PlaceOwnFighterAtNpc(kMercSlot);
    fight->ControlOwnMercenary(kMercSlot);

    EXPECT_EQ(Own().Hidden, 0);
    EXPECT_EQ(Merc().Hidden, 1);
    EXPECT_EQ(Own().Gauge, 66);
    EXPECT_EQ(Own().LinkedNpc, -1);
    EXPECT_EQ(Own().CellY, c.backRow);
    EXPECT_EQ(Own().CellX, c.backColumn);
    // False when the mercenary never moved and when it stands on row 251, off the field. The gauge
    // of 66 is handed over even then, but the own fighter keeps its cell.
    const bool moved = c.backRow != 5 || c.backColumn != 5;
    if (moved) {
      const CellRecord& cell = fight->CellRecordAt(c.backRow, c.backColumn);
      EXPECT_EQ(Own().PosX, 321);
      EXPECT_EQ(Own().PosY, 123);
      EXPECT_EQ(Own().DestX, cell.PixelX - 81 - fight->ViewX);
      EXPECT_EQ(Own().DestY, cell.PixelY - 91 - fight->ViewY);
      EXPECT_EQ(OwnCampCount(5, 5), 0) << "the cell left behind is free";
    }
    // One holder gives 99 on its cell and 1 on the cell above. Raising the counters twice would
    // give 198 and 2.
    EXPECT_EQ(OwnCampCount(c.backRow, c.backColumn), c.ownDead ? 0 : kMercCovered);
    EXPECT_EQ(OwnCampCount(c.backRow - 1, c.backColumn), c.ownDead ? 0 : 1);
  }
}

}  // namespace
