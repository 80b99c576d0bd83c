// The safe and buffer zones of the headquarters battles, the move and attack refusals they cause
// with their one-shot notices, the fixed closed cells, the goal cells of the objective items and
// the objective item under an aimed area.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "tests/support/port_layers.h"
#include "ui/ports/chat_port.h"

namespace {

// Puts a battle on an open field and checks how row bands turn into withheld marks, one-shot
// notices, closed cells and goal coordinates. Most tests set the battle kind, map and fighter, let
// MarkRange lay marks and raise a refusal flag, then call a Note function that tells the player
// and clears that flag. Notices land in a recording port installed by SetUp, so tests compare
// whole lines. Case loops share one battle and must reset whatever flag, mark or line the next
// case depends on.
struct ZoneNotices final : ChatPort {
  void AddNotice(const std::string& text, int32_t colour) override {
    // Text and colour are joined into one string, so a single comparison checks both; the "/0"
    // ending the expected lines below is colour 0.
    lines.push_back(text + "/" + std::to_string(colour));
  }
  std::vector<std::string> lines;
};

const std::string kLeftSafe = "你已离开安全区域,将不再受到保护/0";
const std::string kNoSafe = "无法进入安全区域/0";
const std::string kNoBuffer = "持有虎符者无法进入缓冲区域/0";
const std::string kNoAreaAttack = "安全区域范围攻击无效/0";

class BattleZonesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixture keeps only addresses of the battle and the port, so neither pointer may be used
    // after TearDown.
    fight = &BattleState.Create();
    OpenField(*fight, 150);
    notices = &LayerAnswer<ChatPort>(std::make_unique<ZoneNotices>());
  }
  void TearDown() override { FreeAllGlobals(); }
  // The own fighter ready on a row of column 50, in the battle of the kind on an ordinary map.
  Human& Own(uint8_t kind, uint8_t camp, uint8_t row, uint8_t tally = 0) {
    fight->BattleKind = kind;
    fight->MapId = 1001;
    Human& own = fight->Players[0];
    own.InUse = own.Arrived = 1;
    own.Camp = camp;
    own.HoldsTally = tally;
    own.CellY = row;
    own.CellX = 50;
    // With 12 steps a walk from row 80 spans rows 68 to 92, far enough to cross both the buffer
    // edge at 88 and the safe edge at 90 on map 1001.
    own.MoveRange = 12;
    return own;
  }
  // Looks at column 50 alone, the fighter's own column, and includes row GridSize itself because
  // the grid's last index is GridSize.
  std::set<int32_t> MoveMarkedRows() const {
    std::set<int32_t> rows;
    for (int32_t row = 0; row <= fight->GridSize; ++row)
      if (fight->CellRecordAt(row, 50).MoveMark) rows.insert(row);
    return rows;
  }
  // Both ends are included: Rows(68, 89) holds 22 rows.
  static std::set<int32_t> Rows(int32_t first, int32_t last) {
    std::set<int32_t> rows;
    for (int32_t row = first; row <= last; ++row) rows.insert(row);
    return rows;
  }
  using Cell = std::pair<int32_t, int32_t>;
  Cell Goal() const { return {fight->GoalCellY, fight->GoalCellX}; }
  // Marking also raises ZoneMoveRefused when a zone withholds a cell, so a walk prepares the state
  // NoteZoneMove reads.
  void Walk() {
    fight->PendingCommand = 1;
    fight->MarkRange(1, 0);
  }

  TLUMEK_Fight* fight = nullptr;
  ZoneNotices* notices = nullptr;
};

TEST_F(BattleZonesTest, TheZonesAreRowBandsByKindAndMap) {
  // In these cases a safe row also counts as buffer. In kind 5 the map moves the band: on 9606 the
  // buffer starts at row 147 and the safe zone at 149, while on 1001 row 88 is buffer and row 90
  // safe. Kinds 13 and 15 get no band from maps 9606 and 9607, even at rows 250 and 200, yet have
  // one on 1001.
  struct Case {
    uint8_t kind;
    int32_t map, row;
    bool safe, buffer;
  } cases[] = {
      {5, 9606, 146, false, false},  {5, 9606, 147, false, true},   {5, 9606, 148, false, true},
      {5, 9606, 149, true, true},    {5, 9607, 152, false, true},   {5, 9607, 153, true, true},
      {5, 9608, 151, true, true},    {5, 9612, 150, false, true},   {5, 9609, 152, true, true},
      {5, 9613, 151, false, true},   {5, 9610, 147, true, true},    {5, 9611, 146, false, true},
      {15, 9607, 200, false, false}, {13, 9606, 250, false, false}, {15, 1001, 90, true, true},
      {15, 1001, 89, false, true},   {11, 1001, 88, false, true},   {13, 1001, 87, false, false},
      {5, 1001, 90, true, true},     {3, 1001, 250, false, false},  {12, 9601, 255, false, false},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    // The kind is cast to int because a uint8_t would be streamed as a character.
    EXPECT_EQ(fight->IsSafeZoneCell(c.row), c.safe) << int(c.kind) << " " << c.map << " " << c.row;
    EXPECT_EQ(fight->IsBufferZoneCell(c.row), c.buffer)
        << int(c.kind) << " " << c.map << " " << c.row;
  }
}

TEST_F(BattleZonesTest, WalkMarksStopAtTheZoneTheFighterMayNotEnter) {
  struct Case {
    uint8_t kind, camp, tally, row;
    int32_t firstRefusedRow;  // 0: nothing refused
  } cases[] = {
      {11, 1, 0, 100, 0},  // inside the safe zone he moves freely
      {11, 1, 0, 80, 88},  // the attacking camp stays out of the buffer
      {11, 2, 1, 80, 88},  // so does a tally holder
      {11, 2, 0, 80, 90},  // the other camps stay out of the safe zone only
      {5, 2, 0, 89, 90},   // standing in the buffer changes nothing for them
      {13, 1, 0, 89, 0},   // inside the buffer the attacking camp moves freely
      {15, 1, 0, 80, 0},   // battle kind 15 refuses no move
      {3, 1, 0, 80, 0},    // a battle without zones
  };
  for (const Case& c : cases) {
    OpenField(*fight, 150);
    // Starts each case without marks in the column, so the rows compared come from this walk
    // alone.
    for (int32_t row = 0; row <= 150; ++row) fight->CellRecordAt(row, 50).MoveMark = 0;
    fight->ZoneMoveRefused = 0;
    Own(c.kind, c.camp, c.row, c.tally);
    Walk();
    // A refused row ends the marks one row earlier: from row 80 with refusal at 88 the expected
    // rows are 68 to 87. With nothing refused the full range holds, 80 + 12 = 92. The fighter's
    // own row is marked too.
    const int32_t last = c.firstRefusedRow ? c.firstRefusedRow - 1 : c.row + 12;
    EXPECT_EQ(MoveMarkedRows(), Rows(c.row - 12, last)) << int(c.kind) << " row " << int(c.row);
    EXPECT_EQ(fight->ZoneMoveRefused, c.firstRefusedRow ? 1 : 0) << int(c.kind);
  }
}

TEST_F(BattleZonesTest, JumpMarksFollowTheSameZoneRule) {
  Human& own = Own(11, 2, 80);
  // Equal to the walking range, so without the zone rule the marks would run to row 92; they stop
  // at 89 because camp 2 without a tally is kept out from row 90.
  own.JumpRange = 12;
  fight->PendingCommand = 18;
  fight->MarkRange(8, 0);
  EXPECT_EQ(MoveMarkedRows(), Rows(68, 89));
  EXPECT_EQ(fight->ZoneMoveRefused, 1);
}

// ZoneMoveRefused is a flag, not a counter: two walks leave it at 1, the first NoteZoneMove spends
// it on a notice and the second finds 0 and stays silent.
TEST_F(BattleZonesTest, TwoRefusedMovesGiveOneNotice) {
  Own(5, 2, 80);
  Walk();
  Walk();
  fight->NoteZoneMove(92, 50);
  fight->NoteZoneMove(92, 50);
  EXPECT_EQ(notices->lines, std::vector<std::string>{kNoSafe});
  EXPECT_EQ(fight->ZoneMoveRefused, 0);
}

TEST_F(BattleZonesTest, TheMoveNoticesByCampTallyAndTarget) {
  // Leaving is told when the own row is safe and the marked target is not, as from 95 to 85. For a
  // refused target the text depends on who asks: a tally holder reads the buffer text at row 88
  // but the safe-zone text at 92, while camp 1 without a tally reads the safe-zone text even at
  // 88. Command 18 can announce leaving but not a refusal.
  struct Case {
    uint8_t kind, camp, tally, ownRow, command;
    int32_t targetRow;
    bool targetMarked, refused;
    std::vector<std::string> notices;
  } cases[] = {
      {15, 1, 0, 95, 1, 85, true, false, {kLeftSafe}},
      {5, 2, 0, 95, 18, 85, true, false, {kLeftSafe}},
      {15, 1, 0, 95, 1, 85, false, false, {}},  // the target was not offered
      {11, 1, 0, 95, 1, 85, true, false, {}},   // no notices outside kinds 5 and 15
      {5, 2, 1, 80, 1, 88, false, true, {kNoBuffer}},
      {5, 2, 1, 80, 1, 92, false, true, {kNoSafe}},
      {5, 1, 0, 80, 1, 88, false, true, {kNoSafe}},
      {5, 2, 0, 80, 1, 92, false, true, {kNoSafe}},
      {5, 2, 0, 80, 18, 92, false, true, {}},  // a jump is refused silently
      {5, 2, 0, 80, 1, 92, false, false, {}},  // nothing was refused
  };
  for (const Case& c : cases) {
    notices->lines.clear();
    Own(c.kind, c.camp, c.ownRow, c.tally);
    fight->PendingCommand = c.command;
    // The mark and the flag are set by hand instead of through MarkRange, so a case can combine
    // them freely, such as an unmarked target with nothing refused.
    fight->CellRecordAt(c.targetRow, 50).MoveMark = c.targetMarked;
    fight->ZoneMoveRefused = c.refused;
    fight->NoteZoneMove(c.targetRow, 50);
    EXPECT_EQ(notices->lines, c.notices)
        << int(c.kind) << " camp " << int(c.camp) << " to " << c.targetRow;
  }
}

TEST_F(BattleZonesTest, AnAttackMarkIntoTheSafeZoneIsRemovedAndToldOnce) {
  // Reach 3 from row 88 would extend to row 91. The mark survives at 89, which is only buffer, and
  // is missing at 90, where the safe zone begins.
  Own(11, 1, 88).Reach = 3;
  fight->PendingCommand = 4;
  fight->MarkRange(2, 0);
  EXPECT_TRUE(fight->CellRecordAt(89, 50).RangeMark);
  EXPECT_FALSE(fight->CellRecordAt(90, 50).RangeMark);
  EXPECT_EQ(fight->SafeZoneRefused, 1);
  fight->NoteZoneAreaAttack(90);
  fight->NoteZoneAreaAttack(90);
  EXPECT_EQ(notices->lines, std::vector<std::string>{kNoAreaAttack});
}

TEST_F(BattleZonesTest, TheAreaAttackNoticeNeedsAnAreaCommandAimedIntoTheZone) {
  // The notice needs three things at once: a battle kind with zones, a suitable command and a safe
  // target row. Command 2 at row 89 fails since that row is only buffer, and kind 3 fails since it
  // has no zones.
  struct Case {
    uint8_t kind, command;
    int32_t row;
    bool told;
  } cases[] = {
      {13, 3, 95, true},  {5, 27, 90, true},  {15, 6, 90, true},  {11, 7, 95, false},
      {11, 1, 95, false}, {11, 2, 89, false}, {3, 2, 200, false},
  };
  for (const Case& c : cases) {
    notices->lines.clear();
    Own(c.kind, 1, 80);
    fight->PendingCommand = c.command;
    fight->SafeZoneRefused = 1;
    fight->NoteZoneAreaAttack(c.row);
    EXPECT_EQ(notices->lines.size(), c.told ? 1u : 0u) << int(c.kind) << " " << int(c.command);
    // The flag is spent only when the notice is given; a call that says nothing leaves it at 1 for
    // a later one.
    EXPECT_EQ(fight->SafeZoneRefused, c.told ? 0 : 1);
  }
}

TEST_F(BattleZonesTest, FixedCellsCloseOnlyInTheirBattlesAndInsideTheGrid) {
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t gridSize;
    int32_t closed;
  } cases[] = {
      {13, 9601, 150, 39}, {13, 9605, 150, 39},    {13, 9606, 150, 0},    {20, 1001, 150, 36},
      {20, 5, 150, 36},    {14, 1713400, 150, 23}, {14, 1713500, 150, 0}, {3, 9601, 150, 0},
  };
  for (const Case& c : cases) {
    // Reopening the field undoes the cells closed by the previous case; otherwise the 39 cells of
    // map 9605 would still be counted for map 9606, where 0 are expected.
    OpenField(*fight, c.gridSize);
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->BlockFixedCells();
    int32_t closed = 0;
    // Scans the whole storage rather than stopping at GridSize, so a cell closed outside the field
    // would raise the count as well.
    for (int32_t row = 0; row < TLUMEK_Fight::kGridSide; ++row)
      for (int32_t column = 0; column < TLUMEK_Fight::kGridSide; ++column)
        closed += fight->CellFlagsAt(row, column).MoveCost == 99;
    EXPECT_EQ(closed, c.closed) << int(c.kind) << " " << c.map;
  }
  // On a grid of size 80 row 32 is inside and gets closed, while rows 82 and 90 lie beyond the
  // last row and must keep their cost.
  OpenField(*fight, 80);
  fight->BattleKind = 20;
  fight->BlockFixedCells();
  EXPECT_EQ(fight->CellFlagsAt(32, 70).MoveCost, 99);
  EXPECT_NE(fight->CellFlagsAt(90, 73).MoveCost, 99) << "past GridSize";
  EXPECT_NE(fight->CellFlagsAt(82, 53).MoveCost, 99) << "past GridSize";
}

TEST_F(BattleZonesTest, TheGoalCellsFollowTheObjectiveItems) {
  // The item is written first because NoteGroundItemPlaced receives only the position and has to
  // find the item in the cell.
  const auto put = [&](int32_t row, int32_t column, uint16_t item) {
    fight->CellRecordAt(row, column).ItemId = item;
    fight->NoteGroundItemPlaced(row, column);
  };
  // In kind 5 item 33732 sets the goal and 40426 does not. Removal clears both the item and the
  // goal, whose empty value is (0, 0).
  fight->BattleKind = 5;
  put(40, 50, 40426);
  EXPECT_EQ(Goal(), Cell(0, 0));
  put(40, 50, 33732);
  EXPECT_EQ(Goal(), Cell(40, 50));
  fight->NoteGroundItemRemoved(40, 50);
  EXPECT_EQ(Goal(), Cell(0, 0));
  EXPECT_EQ(fight->CellRecordAt(40, 50).ItemId, 0);

  // In kind 7 removal behaves the other way round: the goal stays at (12, 13) and the cell keeps
  // its item.
  fight->BattleKind = 7;
  put(10, 11, 24025);
  put(12, 13, 24025);
  fight->NoteGroundItemRemoved(12, 13);
  EXPECT_EQ(Goal(), Cell(12, 13));
  EXPECT_EQ(fight->CellRecordAt(12, 13).ItemId, 24025) << "the goods' cell keeps its item";

  // Kind 13 tracks two items in separate slots, 40421 in A and 40422 in B. Removing the first
  // empties its cell, but slot A still holds (5, 6).
  fight->BattleKind = 13;
  put(5, 6, 40421);
  put(7, 8, 40422);
  fight->NoteGroundItemRemoved(5, 6);
  EXPECT_EQ(fight->CellRecordAt(5, 6).ItemId, 0);
  EXPECT_EQ(fight->GoalItemACellY, 5);
  EXPECT_EQ(fight->GoalItemACellX, 6);
  EXPECT_EQ(fight->GoalItemBCellY, 7);
  EXPECT_EQ(fight->GoalItemBCellX, 8);
}

TEST_F(BattleZonesTest, CellsOffTheFieldAreSkipped) {
  // Kind, camp, command and flag would all allow a refusal notice, so only the row outside the
  // field can explain the silence. The flag must also stay at 1, since no notice was given.
  Own(5, 2, 80);
  fight->NoteGroundItemPlaced(251, 3);
  fight->NoteGroundItemRemoved(-2, 3);
  EXPECT_EQ(fight->GoalCellY, 0);
  fight->PendingCommand = 1;
  fight->ZoneMoveRefused = 1;
  fight->NoteZoneMove(300, 5);
  fight->ClearZoneMoveMark(-5, 3);
  EXPECT_TRUE(notices->lines.empty());
  EXPECT_EQ(fight->ZoneMoveRefused, 1);
}

TEST_F(BattleZonesTest, AnAreaAimedOverTheObjectiveItemSetsTheZoneHit) {
  Human& own = Own(13, 1, 40);
  own.Reach = 3;
  // Radius 1 around the aimed column 52 covers columns 51 to 53 and so touches the item at 53;
  // aimed at column 50 it ends at 51.
  own.Reach2 = 1;
  fight->PendingCommand = 4;
  fight->CellRecordAt(40, 53).ItemId = 40941;
  fight->MarkRange(2, 0);
  fight->AimY = 40;
  fight->AimX = 52;
  fight->MarkRange(5, 0);
  ASSERT_TRUE(fight->CellRecordAt(40, 53).EffectMark);
  EXPECT_EQ(fight->ZoneHit, 1);
  // Cleared by hand so that the final 0 shows the second marking did not raise it again.
  fight->ZoneHit = 0;
  fight->AimX = 50;  // the area no longer covers the item
  fight->MarkRange(5, 0);
  EXPECT_EQ(fight->ZoneHit, 0);
}

TEST_F(BattleZonesTest, TheObjectiveItemCountsUnderAnAreaInTheObjectiveBattles) {
  // Both the effect mark and item 40941 are required. Kinds 11, 13 and 15 count it on map 1,
  // whereas kind 12 depends on the map: 9602 counts and 9604 does not.
  struct Case {
    uint8_t kind;
    int32_t map;
    uint8_t effect;
    uint16_t item;
    bool hit;
  } cases[] = {
      {11, 1, 1, 40941, true},    {13, 1, 1, 40941, true},     {15, 1, 1, 40941, true},
      {12, 9602, 1, 40941, true}, {12, 9604, 1, 40941, false}, {5, 1, 1, 40941, false},
      {11, 1, 0, 40941, false},   {11, 1, 1, 40940, false},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    fight->MapId = c.map;
    fight->CellRecordAt(20, 21).EffectMark = c.effect;
    fight->CellRecordAt(20, 21).ItemId = c.item;
    EXPECT_EQ(fight->IsSpecialItemInEffect(20, 21), c.hit) << int(c.kind) << " " << c.map;
  }
  // Row 255 is off the field, and the answer there is a plain false.
  EXPECT_FALSE(fight->IsSpecialItemInEffect(255, 0));
}

}  // namespace
