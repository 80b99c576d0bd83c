// The battle screen's pointer on the field: the command under the pointer, the aim that follows
// it, the dragged button, and what a press records and starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "base/file_log.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

using Place = std::pair<int32_t, int32_t>;

class FieldPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleScreen.Create().SetDataFolder(dir.Path());
    wb_Role1.Create().SetRoleId(10001);
    ManManager.Create(777).AddOwnMan();
    fight = &BattleState.Create();
    fight->FieldWidth = fight->FieldHeight = 1000;
    fight->BattleKind = 1;
    // Moves the buttons far off the screen, so that just the ones placed below can be hit.
    for (TableStructure& c : fight->Commands) c.ButtonX = c.ButtonY = -1000;
    // Command 1 at (200, 500), on the drag's floor; command 5 above it.
    Button(1, 200, 500);
    Button(5, 400, 200);
    // The menu is open at its first stage, where a pointer move may change the requested command.
    fight->CommandArmed = fight->CommandStage = 1;
  }
  void TearDown() override { FreeAllGlobals(); }
  void Button(size_t n, int32_t x, int32_t y) {
    fight->Commands[n].Enabled = 1;
    fight->Commands[n].ButtonX = x, fight->Commands[n].ButtonY = y;
  }
  Place At(size_t n) const { return {fight->Commands[n].ButtonX, fight->Commands[n].ButtonY}; }

  TempDir dir;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(FieldPointerTest, TheCommandUnderThePointerIsRequestedInTheMenusFirstStageOnly) {
  struct Case {
    uint8_t stage;
    int32_t x, y;
    uint8_t requested;  // before the move: 9
  };
  // Buttons are 48 pixels wide: 224 is the middle of the one at 200, and 248 is the first column
  // past it. In the first stage a miss gives 0; in stages 0 and 2 the old 9 stays.
  const Case cases[] = {
      {1, 224, 524, 1}, {1, 424, 224, 5}, {1, 600, 100, 0},
      {1, 248, 524, 0}, {2, 224, 524, 9}, {0, 424, 224, 9},
  };
  for (const Case& c : cases) {
    fight->CommandStage = c.stage;
    fight->RequestedCommand = 9;
    fight->PointerMoved(c.x, c.y);
    EXPECT_EQ(fight->RequestedCommand, c.requested) << int(c.stage) << " " << c.x << "," << c.y;
    EXPECT_EQ(fight->MouseX, c.x);
    EXPECT_EQ(fight->MouseY, c.y);
  }
  fight->CommandStage = 1;
  fight->RequestedCommand = 9;
  fight->PointerMoved(fight->MouseX, fight->MouseY);
  EXPECT_EQ(fight->RequestedCommand, 9) << "a move to the same place changes nothing";
}

TEST_F(FieldPointerTest, TheAimFollowsThePointerOnlyOnceItLeavesTheMarker) {
  fight->ViewX = -30, fight->ViewY = -40;
  fight->AimX = fight->AimY = 250;  // a cell far from the pointer's
  // Far from any pointer position used here, so the next move is certain to pick a new aim.
  fight->AimMarkX = fight->AimMarkY = -500;
  fight->PointerMoved(300, 200);
  ASSERT_NE(fight->AimY, 250);
  const CellRecord& aimed = fight->CellRecordAt(fight->AimY, fight->AimX);
  // The marker sits at the cell's base, shifted by the view offset and by 48 across and 16 down.
  EXPECT_EQ(fight->AimMarkX, aimed.BaseX - 30 + 48);
  EXPECT_EQ(fight->AimMarkY, aimed.BaseY - 40 + 16);

  // A new aim highlights the fighter standing on the aimed cell.
  Human& own = fight->Players[0];
  own.InUse = own.Arrived = 1;
  fight->PlayerCount = 1;
  own.CellY = uint8_t(fight->AimY), own.CellX = uint8_t(fight->AimX);
  // The aim is thrown off again and the pointer moves by one pixel, since a move to the same place
  // does nothing. It finds the same cell, now with a fighter on it.
  fight->AimX = fight->AimY = 250;
  fight->AimMarkX = fight->AimMarkY = -500;
  fight->PointerMoved(301, 200);
  EXPECT_EQ(own.MarkA, 1);

  // Within 15 pixels of the marker in both directions the aim stays; 16 off in one, it moves.
  fight->AimMarkX = 400, fight->AimMarkY = 300;
  fight->AimX = fight->AimY = 250;
  // Exactly 15 off both ways, 415 - 400 and 300 - 285, which still counts as on the marker.
  fight->PointerMoved(415, 285);
  EXPECT_EQ(fight->AimX, 250);
  EXPECT_EQ(fight->AimY, 250);
  fight->PointerMoved(400, 316);
  EXPECT_NE(fight->AimY, 250);
}

TEST_F(FieldPointerTest, ADraggedButtonFollowsEveryMoveAbove500) {
  fight->RequestedCommand = 1;
  fight->MouseX = 224, fight->MouseY = 524;
  // Button 1 is the right one and starts the drag. The press at y 524 is below the limit of 500,
  // so the command button does not jump to the pointer.
  fight->ClickField(224, 524, 1);
  ASSERT_EQ(fight->ButtonDragMode, 1);
  EXPECT_EQ(At(1), Place(200, 500)) << "pressed below 500: the button stays";
  fight->PointerMoved(200, 300);
  // The button is centred on the pointer, 24 pixels back each way: 200 - 24 = 176 and 300 - 24 =
  // 276.
  EXPECT_EQ(At(1), Place(176, 276));
  // The hit test uses the button's place before this move, still (200, 500), so the pointer is
  // over nothing.
  EXPECT_EQ(fight->RequestedCommand, 0) << "asked before the button moved";
  fight->PointerMoved(205, 305);
  EXPECT_EQ(At(1), Place(181, 281));
  EXPECT_EQ(fight->RequestedCommand, 1) << "from then on the button is under the pointer";
  // Displaced by hand, so that a move to the same place has something to put right.
  fight->Commands[1].ButtonX = 0;
  fight->PointerMoved(205, 305);
  EXPECT_EQ(At(1), Place(181, 281)) << "the same place still moves the button";
  fight->PointerMoved(210, 500);
  EXPECT_EQ(At(1), Place(181, 281)) << "from y 500 down it stays";
}

TEST_F(FieldPointerTest, ARightPressRecordsTheButtonAndEndsWhatRunsOnTheField) {
  struct Case {
    const char* what;
    int32_t x, y;
    uint8_t dragged;
  };
  const Case cases[] = {{"on command 5", 424, 224, 5}, {"on no button", 600, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight->ButtonDragMode = 0;
    // Stays 5 in the second row too, where the drag must record 0: the dragged command is found by
    // position, not taken from the request.
    fight->RequestedCommand = 5;
    fight->MouseX = c.x, fight->MouseY = c.y;
    // All three are set before each press, so each zero below is the work of the press.
    fight->RepeatPending = fight->ItemAimMode = fight->ContinuePending = 1;
    fight->Players[0].PosX = 700, fight->Players[0].PosY = 300;
    fight->ClickField(c.x, c.y, 1);
    EXPECT_EQ(fight->MouseDown, 1);
    EXPECT_EQ(fight->MouseButton, 1);
    EXPECT_EQ(fight->ButtonDragMode, c.dragged != 0);
    EXPECT_EQ(fight->DraggedCommand, c.dragged);
    EXPECT_EQ(fight->RepeatPending, 0);
    EXPECT_EQ(fight->ItemAimMode, 0);
    EXPECT_EQ(fight->ContinuePending, 0) << "the continuous action stops";
    EXPECT_EQ(fight->CentreDX, 700 + 81 - 400) << "the view is centred on the own fighter";
  }
}

TEST_F(FieldPointerTest, ALeftPressOnAButtonOfTheOpenMenuCarriesOutItsCommandAndStartsNoDrag) {
  fight->RequestedCommand = 5;
  fight->MouseX = 424, fight->MouseY = 224;
  fight->Players[0].Gauge = 43;
  // The log must be open before the press, because one check reads what the press wrote.
  TempDir logs;
  OpenClientLogs(logs.Path());
  fight->ClickField(424, 224, 0);
  // The name is taken while the log is open, and the log is closed before the file is read, so
  // that its text is complete.
  const std::string logFile = ClientLogFile->FileName();
  CloseClientLogs();
  EXPECT_EQ(fight->MouseDown, 1);
  EXPECT_EQ(fight->MouseButton, 0);
  EXPECT_EQ(fight->ButtonDragMode, 0);
  std::string log;
  ASSERT_TRUE(platform::ReadWholeFile(logFile, log));
  EXPECT_EQ(fight->CommandInProgress, 1) << "the command under the pointer is carried out";
  EXPECT_EQ(log.find("not built: ContinueAction"), std::string::npos) << "the menu is open";
}

// In the sub-menu's stage a press on one of its entries carries that entry out (here a
// mercenary order past the list, which cancels the command); off the entries nothing runs.
TEST_F(FieldPointerTest, ALeftPressOnASubMenuEntryCarriesItOut) {
  struct Case {
    const char* what;
    int32_t x, y;
    uint8_t requestedItem, stageAfter;
  };
  // The entries belong to the button at (400, 200). The press at x 420 takes the second entry,
  // while 410 is left of them and leaves the sub-menu at stage 2.
  const Case cases[] = {{"on the second entry", 420, 245, 2, 0}, {"left of the entries", 410, 245, 0, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Button(21, 400, 200);
    fight->Commands[21].SkillCount = 2;
    // The sub-menu state is rebuilt for each row, since the first row cancels the command and
    // leaves stage 0.
    fight->PendingCommand = 21;
    fight->CommandArmed = 1;
    fight->CommandStage = 2;
    fight->RequestedItem = 0;
    fight->Players[0].Gauge = 43;
    fight->MouseX = c.x, fight->MouseY = c.y;
    fight->ClickField(c.x, c.y, 0);
    EXPECT_EQ(fight->RequestedItem, c.requestedItem);
    EXPECT_EQ(fight->CommandStage, c.stageAfter);
  }
}

}  // namespace
