// The battle field's marker layer and cursor cell, as the cells and texts they ask of the frame.
#include "battle/stage/cell_markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/stage/tests/recording_canvas.h"
#include "tests/support/port_layers.h"
#include "ui/ports/war_port.h"
#include "world/men/man_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/tests/role_fixture.h"

namespace {

struct AimingWar final : WarPort {
  bool WarHudAiming() const override { return true; }
};

constexpr int32_t kRow = 1, kColumn = 2, kX = 110, kY = 55;

class CellMarkersTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage.FightPictures[i] =
          std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    stage.TrackedNpcs.fill(-1);
    chip2 = stage.FightPicture("Chip2");
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    fight->GridSize = 3;
    fight->ViewX = 10;
    fight->ViewY = 5;
    fight->Players[0].CellY = 3;
    fight->Players[0].CellX = 3;
    Place(kRow, kColumn, kX - 10, kY - 5);
  }
  void TearDown() override {
    BattleState.Free();
    RoleTest::TearDown();
  }
  CellRecord& Place(int32_t row, int32_t column, int32_t baseX, int32_t baseY) {
    fight->CellFlagsAt(row, column).Exists = 1;
    CellRecord& record = fight->CellRecordAt(row, column);
    record.BaseX = baseX;
    record.BaseY = baseY;
    return record;
  }
  CellRecord& Cell() { return fight->CellRecordAt(kRow, kColumn); }
  Lines Markers() {
    DrawCellMarkers(stage, *fight, *chip2, canvas);
    return canvas.Take();
  }
  Lines Cursor() {
    DrawCursorCell(*fight, *chip2, canvas);
    return canvas.Take();
  }

  TLUMEK stage;
  TMyImage* chip2 = nullptr;
  TLUMEK_Fight* fight = nullptr;
  RecordingCanvas canvas{stage};
};

const std::string kRange = "Chip2 0,4 0,0 96x33 @110,55";
const std::string kTargetShifted = "Chip2 0,7 0,0 96x33 @109,55";

TEST_F(CellMarkersTest, AnchorsFollowTheViewAndOffScreenCellsGetNoMark) {
  struct Case {
    int32_t baseX, baseY;
    uint8_t onScreen;
  };
  const Case cases[] = {{100, 50, 1}, {890, 50, 0}, {889, 50, 1}, {-106, 50, 1},
                        {-107, 50, 0}, {100, -38, 0}, {100, -37, 1}, {100, 694, 1}, {100, 695, 0}};
  for (const Case& c : cases) {
    CellRecord& record = Place(kRow, kColumn, c.baseX, c.baseY);
    record.RangeMark = 1;
    const Lines drawn = Markers();
    EXPECT_EQ(record.PixelX, c.baseX + 10);
    EXPECT_EQ(record.PixelY, c.baseY + 5);
    EXPECT_EQ(record.OnScreen, c.onScreen) << c.baseX << "," << c.baseY;
    EXPECT_EQ(drawn.size(), c.onScreen ? 1u : 0u) << c.baseX << "," << c.baseY;
  }
}

TEST_F(CellMarkersTest, TargetMarkReplacesTheRangeMarkOnlyForTargetCommandsOfAnIdleLivingFighter) {
  Cell().EffectMark = 1;
  struct Case {
    uint8_t command, action, dead, continuing;
    Lines want;
  };
  const Case cases[] = {
      {2, 0, 0, 0, {kTargetShifted}}, {27, 0, 0, 0, {kTargetShifted}}, {1, 0, 0, 0, {kRange}},
      {7, 0, 0, 0, {kRange}},         {1, 0, 0, 1, {}},                {2, 1, 0, 0, {}},
      {1, 2, 0, 0, {}},               {2, 0, 1, 0, {}},
  };
  for (const Case& c : cases) {
    fight->PendingCommand = c.command;
    fight->Players[0].CurrentAction = c.action;
    fight->Players[0].Dead = c.dead;
    fight->ContinuePending = c.continuing;
    EXPECT_EQ(Markers(), c.want) << int(c.command) << " " << int(c.action) << " " << int(c.dead);
  }
}

TEST_F(CellMarkersTest, TheAimedItemShowsOnTargetCellsOnlyForTheOwnMansFighter) {
  Cell().EffectMark = 1;
  fight->PendingCommand = 4;
  fight->AimedItem = 48007;
  fight->Players[0].NpcKind = GetOwnMan()->Id();
  EXPECT_EQ(Markers(), (Lines{kTargetShifted, "item 48007 @139,55"}));
  fight->Players[0].NpcKind = GetOwnMan()->Id() + 1;
  EXPECT_EQ(Markers(), Lines{kTargetShifted});
}

TEST_F(CellMarkersTest, AnArmedFirearmHidesTheMarksOnlyWhileAFirearmIsInHand) {
  Cell().RangeMark = 1;
  Human& own = fight->Players[0];
  own.FirearmArmed = 1;
  own.WeaponItem = 14905;
  EXPECT_EQ(Markers(), Lines{});
  own.WeaponItem = 14911;
  EXPECT_EQ(Markers(), Lines{kRange});
  EXPECT_EQ(own.FirearmArmed, 0);
}

TEST_F(CellMarkersTest, FormationMarkCyclesWithTheChipFrameAndMoveMarkSitsOnePixelLower) {
  Cell().FormationMark = 1;
  EXPECT_EQ(Markers(), Lines{"Chip2 0,1 0,0 96x33 @110,55"});
  chip2->Frame = 5;
  EXPECT_EQ(Markers(), Lines{"Chip2 0,3 0,0 96x33 @110,55"});
  Cell().FormationMark = 0;
  Cell().MoveMark = 1;
  EXPECT_EQ(Markers(), Lines{"Chip2g 0,0 0,0 96x33 @110,56"});
  fight->Players[0].Dead = 1;
  EXPECT_EQ(Markers(), Lines{});
}

TEST_F(CellMarkersTest, WarHudAimingHidesMoveMarksInKind19Only) {
  Cell().MoveMark = 1;
  LayerAnswer<WarPort>(std::make_unique<AimingWar>());
  const Lines move = {"Chip2g 0,0 0,0 96x33 @110,56"};
  EXPECT_EQ(Markers(), move);
  fight->BattleKind = 19;
  EXPECT_EQ(Markers(), Lines{});
}

TEST_F(CellMarkersTest, SectMarksFromTheFourthDownAndATwoEndsThem) {
  stage.BattleArt(1)->Frame = 2;
  struct Case {
    std::array<int32_t, 5> marks;
    Lines want;
  };
  const Case cases[] = {
      {{0, 0, 1, 0, 2}, {"nBArt5 0,2 0,0 96x33 @110,55"}},
      {{0, 0, 1, 0, 1}, {"nBArt4 0,2 0,0 96x33 @110,55", "nBArt2 0,2 0,0 96x33 @110,55"}},
      {{0, 1, 0, 3, 0}, {"nBArt5 0,2 0,0 96x33 @110,55"}},
  };
  for (const Case& c : cases) {
    Cell().SectMarks = c.marks;
    EXPECT_EQ(Markers(), c.want);
  }
}

TEST_F(CellMarkersTest, WarSceneTeleportLabelGoesOnceATrackedGuardStands) {
  fight->BattleKind = 19;
  fight->GridSize = 60;
  GetOwnMan()->map = 17340;
  Place(33, 55, 100, 50);
  const Lines label = {"Chip2 0,4 0,0 96x33 @109,55", "text @140,65 FFFF: 传送"};
  EXPECT_EQ(Markers(), label);
  stage.TrackedNpcs[5] = 3;  // kind 60333
  EXPECT_EQ(Markers(), Lines{});
  stage.TrackedNpcs[5] = -1;
  stage.TrackedNpcs[6] = 0;
  EXPECT_EQ(Markers(), Lines{});
}

TEST_F(CellMarkersTest, RaidSceneArenaGatesAndTheServersListedCells) {
  fight->BattleKind = 26;
  fight->GridSize = 70;
  GetOwnMan()->map = 17335;
  stage.ArtFrame = 4;
  Place(36, 56, 100, 50);
  fight->MarkedCellsA[2] = {36, 56};
  fight->MarkedCellsB[0] = {36, 0};  // an empty entry
  EXPECT_EQ(Markers(), (Lines{"nBArt6 0,3 0,0 96x33 @110,55", "nBArt5 0,4 0,0 96x33 @110,55",
                             "nBArt4 0,4 0,0 96x33 @110,55"}));
  GetOwnMan()->map = 17337;
  EXPECT_EQ(Markers(), Lines{});
}

TEST_F(CellMarkersTest, Kind14MarkerPicturesOnlyForValuesOneToSix) {
  fight->BattleKind = 14;
  fight->MapId = 1739700;
  for (int32_t value : {3, 0, 7}) {
    fight->Markers[1] = {};
    fight->EditMapMarker(kColumn, kRow, false, uint16_t(value), 2);
    const Lines want = value == 3 ? Lines{"nBArt3 0,1 0,0 96x33 @110,55"} : Lines{};
    EXPECT_EQ(Markers(), want) << value;
  }
}

TEST_F(CellMarkersTest, CursorBlinkHidesTheCursorAndTheItemName) {
  Markers();  // anchors the cell
  fight->AimY = kRow;
  fight->AimX = kColumn;
  Cell().ItemId = 40941;
  const std::string name = ItemName(40941);
  char itemLine[48];
  std::snprintf(itemLine, sizeof itemLine, "text @%d,40 FFE0: ", kX + 48 - 4 * int(name.size()));
  EXPECT_EQ(Cursor(), (Lines{"Chip2 0,5 0,0 96x38 @110,55", itemLine + name}));
  for (uint8_t blink = 1; blink <= 3; ++blink) {
    fight->CursorBlink = blink;
    EXPECT_EQ(Cursor(), Lines{}) << int(blink);
  }
  fight->Players[0].CellY = kRow;
  fight->Players[0].CellX = kColumn;
  fight->CursorBlink = 2;
  EXPECT_EQ(Cursor(), Lines{"Chip2 0,6 0,49 96x33 @110,55"});
  fight->CursorBlink = 0;
  fight->ButtonDragMode = 1;
  EXPECT_EQ(Cursor(), Lines{});
  fight->ButtonDragMode = 0;
  fight->AimY = 255;  // past the grid: nothing, nothing read
  EXPECT_EQ(Cursor(), Lines{});
}

TEST_F(CellMarkersTest, ArenaCursorNamesTheMarkersItemOnlyOnItsMap) {
  fight->BattleKind = 14;
  fight->EditMapMarker(kColumn, kRow, false, 40941, 2);
  Markers();
  fight->AimY = kRow;
  fight->AimX = kColumn;
  const std::string name = ItemName(40941);
  char itemLine[48];
  std::snprintf(itemLine, sizeof itemLine, "text @%d,40 FFE0: ", kX + 48 - 4 * int(name.size()));
  fight->MapId = 1736603;
  EXPECT_EQ(Cursor(), (Lines{"Chip2 0,5 0,0 96x38 @110,55", itemLine + name}));
  fight->MapId = 1736604;
  EXPECT_EQ(Cursor(), Lines{"Chip2 0,5 0,0 96x38 @110,55"});
}

}  // namespace
