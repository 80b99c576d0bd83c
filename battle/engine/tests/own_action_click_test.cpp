// A left click on the field: the prepared action on a cell in range, the own move on a cell
// marked for moving, the cells it never acts on, a firearm's diagonals and the result strip.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/engine/direction_to.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/engine/tests/sender_fixture.h"
#include "platform/clock.h"
#include "ui/wb_cursor.h"
#include "world/men/man_manager.h"

namespace {

class OwnActionClickTest : public SenderTest {
 protected:
  void SetUp() override {
    SenderTest::SetUp();
    OpenField(*fight, 60);
    fight->BattleKind = 1;
    Human& own = fight->Players[0];
    own.Gauge = 43;
    own.Life = own.MaxLife = 100;
  }
  // A left press on the middle of the cell, with the command armed on the field.
  void ClickCell(uint8_t row, uint8_t column) {
    const CellRecord& cell = fight->CellRecordAt(row, column);
    const int32_t x = cell.BaseX + fight->ViewX + 48, y = cell.BaseY + fight->ViewY + 16;
    fight->PointerMoved(x, y);
    fight->ClickField(x, y, 0);
    ASSERT_EQ(fight->AimY, row);
    ASSERT_EQ(fight->AimX, column);
  }
  // The own fighter stands ready with the command prepared on the field.
  void Prepare(uint8_t pending) {
    Human& own = fight->Players[0];
    own.CurrentAction = 0;
    own.Gauge = 43;
    fight->CommandArmed = 0;
    fight->PendingCommand = pending;
  }
  // The codes of the messages queued since the last call.
  std::vector<int> SentCodes() {
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(m.empty() ? -1 : uint8_t(m[0]));
    return codes;
  }
  void Mark(uint8_t row, uint8_t column, uint8_t range, uint8_t move) {
    CellRecord& cell = fight->CellRecordAt(row, column);
    cell.RangeMark = range;
    cell.MoveMark = move;
  }
};

TEST_F(OwnActionClickTest, AClickActsOnACellInRangeMovesToAMarkedOneAndLeavesTheRestAlone) {
  struct Case {
    const char* what;
    uint8_t armed, requested, pending, row, column, range, move;
    int16_t confusion;
    std::vector<int> sent;
    uint8_t action;  // the own CurrentAction after the click
  };
  const Case cases[] = {
      {"menu open, no button under the pointer", 1, 0, 2, 14, 35, 1, 1, 0, {}, 0},
      {"in range and marked for moving: the action", 0, 0, 2, 14, 35, 1, 1, 0, {215}, 2},
      {"marked for moving only: the move", 0, 0, 1, 14, 36, 0, 1, 0, {211}, 1},
      {"the own cell marked for moving: no move", 0, 0, 1, 12, 34, 0, 1, 0, {}, 0},
      {"neither mark", 0, 0, 2, 14, 35, 0, 0, 0, {}, 0},
      {"confused", 0, 0, 2, 14, 35, 1, 1, 1, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Human& own = fight->Players[0];
    own.CurrentAction = 0;
    own.Gauge = 43;
    own.Statuses[10] = c.confusion;
    fight->CommandArmed = c.armed;
    fight->CommandStage = 1;
    fight->RequestedCommand = c.requested;
    fight->PendingCommand = c.pending;
    Mark(c.row, c.column, c.range, c.move);
    ClickCell(c.row, c.column);
    EXPECT_EQ(SentCodes(), c.sent);
    EXPECT_EQ(own.CurrentAction, c.action);
    EXPECT_EQ(own.CellY, 12);
    EXPECT_EQ(own.CellX, 34);
    Mark(c.row, c.column, 0, 0);
  }
}

TEST_F(OwnActionClickTest, TheActionAimsAtTheCellAndEndsTheOwnTurn) {
  struct Case {
    uint8_t pending, subCommand;
    uint8_t action, phase, aimY, aimX;
  };
  // A normal attack is centred on the aimed cell, a skill on the own cell; inner power acts as
  // 170 + its effect.
  const Case cases[] = {
      {2, 0, 2, 2, 15, 36}, {3, 0, 3, 1, 12, 34}, {27, 0, 3, 1, 12, 34}, {17, 4, 174, 1, 15, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.pending));
    Human& own = fight->Players[0];
    Prepare(c.pending);
    fight->PendingSubCommand = c.subCommand;
    Mark(15, 36, 1, 0);
    ClickCell(15, 36);
    EXPECT_EQ(own.CurrentAction, c.action);
    EXPECT_EQ(own.ActionPhase, c.phase);
    EXPECT_EQ(own.AimCellY, c.aimY);
    EXPECT_EQ(own.AimCellX, c.aimX);
    EXPECT_EQ(own.TargetCellY2, 15);
    EXPECT_EQ(own.TargetCellX2, 36);
    EXPECT_EQ(own.Gauge, 0);
    EXPECT_EQ(fight->PendingCommand, 0);
    EXPECT_EQ(own.Direction,
              DirectionTo(fight->CellRecordAt(12, 34).BaseX, fight->CellRecordAt(12, 34).BaseY,
                          fight->CellRecordAt(15, 36).BaseX, fight->CellRecordAt(15, 36).BaseY, 0));
    Sent();
  }
}

TEST_F(OwnActionClickTest, TheMoveIsReportedWithItsCellAndPreparedLocally) {
  platform::SetTickSource([] { return 0x01020304u; });
  Human& own = fight->Players[0];
  fight->PendingCommand = 1;
  Mark(14, 36, 0, 1);
  ClickCell(14, 36);
  EXPECT_EQ(SentOne(), Bytes().U8(211).U8(14).U8(36).U8(Check(211)).U32(0x01020304).str());
  const CellRecord& target = fight->CellRecordAt(14, 36);
  EXPECT_EQ(own.DestX, target.PixelX - 81 - fight->ViewX);
  EXPECT_EQ(own.DestY, target.PixelY - 91 - fight->ViewY);
  EXPECT_EQ(own.JumpKind, 0);
  EXPECT_EQ(own.Waypoints[0].Row, 14);
  EXPECT_EQ(own.Waypoints[0].Column, 36);
  EXPECT_EQ(fight->MoveOrdered, 1);
  EXPECT_EQ(own.Gauge, 0);
  platform::SetTickSource({});
}

TEST_F(OwnActionClickTest, AJumpMeasuresItsStraightLengthAndSetsOut) {
  Human& own = fight->Players[0];
  own.RestX = 0, own.RestY = 0;
  own.Arrived = 1;
  fight->StartOwnMove(14, 36, 1);
  const CellRecord& target = fight->CellRecordAt(14, 36);
  const double dx = target.PixelX - 81 - fight->ViewX, dy = target.PixelY - 91 - fight->ViewY;
  EXPECT_EQ(own.JumpLength, int32_t(std::lround(std::sqrt(dx * dx + dy * dy))));
  EXPECT_EQ(own.CurrentAction, 1);
  EXPECT_EQ(own.Arrived, 0) << "the jump set out";
  EXPECT_EQ(own.CellY, 14);
  EXPECT_EQ(own.CellX, 36);
}

TEST_F(OwnActionClickTest, AFirearmShootsEachDiagonalNeighbourOnlyWhenItsReloadIsReady) {
  Human& own = fight->Players[0];
  own.WeaponItem = 14902;
  own.EffectObjectA = std::make_shared<KTime>();
  struct Case {
    uint8_t ready, row, column;
    uint8_t action;
  };
  const Case cases[] = {
      {1, 11, 33, 3}, {1, 11, 35, 3}, {1, 13, 33, 3}, {1, 13, 35, 3}, {0, 13, 35, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    own.EffectObjectA->Running = c.ready;
    Prepare(3);
    ClickCell(c.row, c.column);
    EXPECT_EQ(own.CurrentAction, c.action);
    EXPECT_EQ(own.FirearmArmed, c.ready);
    EXPECT_EQ(fight->CellRecordAt(c.row, c.column).RangeMark, c.ready);
    Sent();
  }
}

// A thrown item goes to the server as its own request and ends the swing at once; the other
// items go with the action record (215).
TEST_F(OwnActionClickTest, AThrownItemIsSentWithItsCellAndTheOthersWithTheAction) {
  struct Case {
    uint16_t item;
    std::vector<int> sent;
    uint8_t throwPending;
    uint16_t aimedAfter;  // the throwing items let go of the aim
    uint16_t slotAfter;
  };
  const Case cases[] = {
      {58028, {151}, 1, 0, 0}, {58031, {215}, 0, 0, 0}, {28001, {215}, 0, 28001, 28001}};
  Cursor.Create();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Human& own = fight->Players[0];
    Prepare(5);
    own.UseItemId = c.item;
    own.UseItemValue = 0x0102;
    own.UseItemKind = 3;
    fight->ThrowPending = 0;
    fight->AimedItem = c.item;
    role->quickSlots[2] = {c.item, 0, 0, 1};
    Cursor->QuickSlot = 2;
    Mark(14, 35, 1, 0);
    ClickCell(14, 35);
    const std::vector<std::string> sent = Sent();
    std::vector<int> codes;
    for (const std::string& m : sent) codes.push_back(uint8_t(m[0]));
    EXPECT_EQ(codes, c.sent);
    if (c.throwPending && !sent.empty()) {
      EXPECT_EQ(sent[0], Bytes().U8(151).U8(45).U16(c.item).U16(0x0102).U8(3).U8(14).U8(35).str());
    }
    EXPECT_EQ(fight->ThrowPending, c.throwPending);
    EXPECT_EQ(fight->AimedItem, c.aimedAfter);
    EXPECT_EQ(own.UseItemId, 0) << "the item fields are cleared";
    EXPECT_EQ(fight->ItemActed, 1);
    EXPECT_EQ(role->quickSlots[2].id, c.slotAfter) << "the used piece leaves the cursor's slot";
  }
}

// The watcher's leave button forces result 33; a click on the strip of a set result leaves
// early, which the result rules turn into 222.
TEST_F(OwnActionClickTest, TheResultStripAndTheWatchersLeaveButton) {
  struct Case {
    const char* what;
    uint8_t join;
    uint16_t result;
    uint8_t requested, dead;
    int32_t x, y;
    uint16_t resultAfter;
  };
  const Case cases[] = {
      {"a watcher on the leave button", 6, 0, 0, 0, 320, 10, 33},
      {"a watcher on its far corner", 6, 0, 0, 0, 452, 21, 33},
      {"a watcher left of it", 6, 0, 0, 0, 315, 10, 0},
      {"a watcher below it", 6, 0, 0, 0, 320, 22, 0},
      {"a fighter there", 1, 0, 0, 0, 320, 10, 0},
      {"the strip with a result", 1, 22, 0, 0, 400, 10, 222},
      {"the strip's far corner", 1, 22, 0, 0, 499, 21, 222},
      {"the strip while a command is chosen", 1, 22, 5, 0, 400, 10, 22},
      {"the strip, dead with a command chosen", 1, 22, 5, 1, 400, 10, 222},
      {"left of the strip", 1, 22, 0, 0, 300, 10, 22},
      {"right of the strip", 1, 22, 0, 0, 500, 10, 22},
  };
  // An enemy still stands: no end rule decides another result.
  Human& enemy = Npc(0, 40001, 2);
  enemy.Life = enemy.MaxLife = 300;
  fight->Players[0].InUse = 1;
  fight->RebuildFighterList();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight->JoinMode = c.join;
    fight->SetResultCode(c.result);
    fight->LeaveEarly = 0;
    fight->CommandArmed = 1;
    fight->RequestedCommand = c.requested;
    fight->Players[0].Dead = c.dead;
    fight->PointerMoved(c.x, c.y);
    fight->ClickField(c.x, c.y, 0);
    EXPECT_EQ(fight->ResultCode() % 1000, c.resultAfter);
  }
}

// Cells the own action never reaches, by battle kind and map: the click ends there, and the
// siege wall's front row tells the server; the cells beside them still act.
TEST_F(OwnActionClickTest, TheClosedCellsOfEachKindEndTheClick) {
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t mapId;
    uint16_t manMap;
    uint8_t ownRow, row, column;
    uint8_t action;  // CurrentAction after the click: 2 acted, 0 refused
    bool toldServer;
  };
  const Case cases[] = {
      {"far field from row 97", 19, 0, 17339, 97, 98, 41, 0, false},
      {"far field, row 97 itself", 19, 0, 17339, 97, 97, 41, 2, false},
      {"far field from inside it", 19, 0, 17339, 98, 99, 41, 2, false},
      {"far field on another map", 19, 0, 17128, 97, 98, 41, 2, false},
      {"war map 17128 row 27", 19, 0, 17128, 26, 27, 59, 0, false},
      {"war map 17128 past the band", 19, 0, 17128, 26, 27, 64, 2, false},
      {"war map 17129 row 88", 19, 0, 17129, 87, 88, 58, 0, false},
      {"the headquarters' closed area", 5, 9606, 0, 80, 81, 100, 0, false},
      {"beside the closed area", 5, 9606, 0, 80, 80, 100, 2, false},
      {"the closed area's map only", 5, 9614, 0, 80, 81, 100, 2, false},
      {"siege wall 17334 front", 26, 1733400, 0, 82, 81, 40, 0, true},
      {"siege wall 17334 row 80 end", 26, 1733400, 0, 82, 80, 87, 0, false},
      {"siege wall 17334 row 79 start", 26, 1733400, 0, 82, 79, 36, 0, false},
      {"siege wall 17336 front", 26, 1733600, 0, 19, 20, 38, 0, true},
      {"siege wall 17336 row 22", 26, 1733600, 0, 23, 22, 71, 0, false},
      {"siege wall 17336 row 21 edge", 26, 1733600, 0, 22, 21, 36, 2, false},
      {"siege wall 17336 front edge", 26, 1733600, 0, 19, 20, 70, 2, false},
  };
  OpenField(*fight, 120);
  ManManager.Create(kOwnId).AddOwnMan();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight->BattleKind = c.kind;
    fight->MapId = c.mapId;
    GetOwnMan()->map = c.manMap;
    Human& own = fight->Players[0];
    own.CellY = c.ownRow;
    own.CellX = 40;
    Prepare(2);
    Mark(c.row, c.column, 1, 0);
    ClickCell(c.row, c.column);
    EXPECT_EQ(own.CurrentAction, c.action);
    bool told = false;
    for (const std::string& m : Sent()) told = told || m == std::string("\x31\x98");
    EXPECT_EQ(told, c.toldServer);
    Mark(c.row, c.column, 0, 0);
  }
}

// A normal attack on the race battle's gate is aimed at the gate's last cell with the gate
// charge, though the gate lies outside the attack's range.
TEST_F(OwnActionClickTest, AnAttackOnTheRaceGateIsCentredOnItsLastCell) {
  OpenField(*fight, 80);
  fight->BattleKind = 15;
  Human& own = fight->Players[0];
  struct Case {
    uint8_t row, column;
    uint8_t action, aimY, aimX;
  };
  const Case cases[] = {{30, 63, 2, 32, 64}, {32, 64, 2, 32, 64}, {33, 64, 0, 0, 0}, {31, 65, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    Prepare(2);
    own.AimCellY = own.AimCellX = 0;
    own.AttackSkill = 0;
    fight->HitSent = 1;
    ClickCell(c.row, c.column);
    EXPECT_EQ(own.CurrentAction, c.action);
    EXPECT_EQ(own.AimCellY, c.aimY);
    EXPECT_EQ(own.AimCellX, c.aimX);
    EXPECT_EQ(own.AttackSkill, c.action ? 800901 : 0);
    EXPECT_EQ(fight->HitSent, c.action ? 0 : 1) << "the objective battle's hit is reported anew";
    Sent();
  }
}

// A right press drops a firearm whose reload is not ready: every aim mark of the field goes and
// the gun is no longer armed; a ready gun keeps both.
TEST_F(OwnActionClickTest, ARightPressDisarmsAFirearmWhoseReloadIsNotReady) {
  Human& own = fight->Players[0];
  own.WeaponItem = 14902;
  own.EffectObjectA = std::make_shared<KTime>();
  for (const uint8_t ready : {0, 1}) {
    SCOPED_TRACE(int(ready));
    own.EffectObjectA->Running = ready;
    own.FirearmArmed = 1;
    Mark(40, 40, 1, 0);
    fight->CellRecordAt(40, 40).EffectMark = 1;
    fight->ClickField(400, 300, 1);
    EXPECT_EQ(own.FirearmArmed, ready);
    EXPECT_EQ(fight->CellRecordAt(40, 40).RangeMark, ready);
    EXPECT_EQ(fight->CellRecordAt(40, 40).EffectMark, ready);
  }
}

// The continuous action's hot key makes the next click store the command and its aim; the
// stored action then runs without a click, and nothing else does.
TEST_F(OwnActionClickTest, TheContinuousActionStartsOnAClickAndRunsWithoutOne) {
  struct Case {
    const char* what;
    bool click;
    uint8_t requested, running, stage, pending, subCommand;
    uint8_t action, runningAfter;
    std::array<uint8_t, 3> stored;  // ContinueValues[0..2]
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      {"a click after the hot key", true, 1, 0, 1, 2, 0, 2, 1, {0, 2, 0}, {"连续动作开启/0"}},
      {"the sub-menu's stage keeps its choice", true, 1, 0, 2, 17, 4, 174, 1, {0, 17, 4}, {"连续动作开启/0"}},
      {"a click without the hot key", true, 0, 0, 1, 2, 0, 2, 0, {0, 0, 0}, {}},
      {"the replay without a click", false, 0, 1, 1, 2, 0, 2, 1, {0, 0, 0}, {}},
      {"no click, nothing running", false, 0, 0, 1, 2, 0, 0, 0, {0, 0, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Human& own = fight->Players[0];
    Prepare(c.pending);
    fight->ContinueRequested = c.requested;
    fight->ContinuePending = c.running;
    fight->ContinueValues = {};
    fight->ContinueAimY = fight->ContinueAimX = 0;
    fight->CommandStage = c.stage;
    fight->PendingSubCommand = c.subCommand;
    notices->lines.clear();
    Mark(15, 36, 1, 0);
    if (c.click) {
      ClickCell(15, 36);
    } else {
      const CellRecord& cell = fight->CellRecordAt(15, 36);
      fight->PointerMoved(cell.BaseX + fight->ViewX + 48, cell.BaseY + fight->ViewY + 16);
      fight->MouseDown = 0;
      fight->ContinueAction();
    }
    EXPECT_EQ(own.CurrentAction, c.action);
    EXPECT_EQ(fight->ContinuePending, c.runningAfter);
    EXPECT_EQ(fight->ContinueValues[1], c.stored[1]);
    EXPECT_EQ(fight->ContinueValues[2], c.stored[2]);
    EXPECT_EQ(notices->lines, c.notices);
    if (c.requested) {
      EXPECT_EQ(fight->ContinueRequested, 0);
      EXPECT_EQ(fight->ContinueStage, c.stage);
      EXPECT_EQ(fight->ContinueAimY, 15);
      EXPECT_EQ(fight->ContinueAimX, 36);
    }
    Sent();
  }
}

}  // namespace
