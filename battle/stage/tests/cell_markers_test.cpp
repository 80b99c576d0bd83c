// The battle field's marker layer and cursor cell, as the cells and texts they ask of the frame.
#include "battle/stage/cell_markers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/stage/tests/recording_canvas.h"
#include "platform/files.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tests/support/port_layers.h"
#include "ui/ports/war_port.h"
#include "world/men/man_manager.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/events/event_display.h"
#include "world/tests/role_fixture.h"

namespace {

// Reports the war display as aiming at all times, so a difference between battle kinds comes from
// the drawing code and not from the port.
struct AimingWar final : WarPort {
  bool WarHudAiming() const override { return true; }
};

// The one cell that most tests use, and the pixel where its marks are expected once the view
// offset is added.
constexpr int32_t kRow = 1, kColumn = 2, kX = 110, kY = 55;

class CellMarkersTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    // Each picture is entered under its name with an empty search. This must come before the
    // lookup of Chip2 below.
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage.FightPictures[i] =
          std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    // -1 is the empty value here: 0 is a valid tracked number and would hide the teleport label.
    stage.TrackedNpcs.fill(-1);
    chip2 = stage.FightPicture("Chip2");
    fight = &BattleState.Create();
    fight->BattleKind = 1;
    fight->GridSize = 3;
    fight->ViewX = 10;
    fight->ViewY = 5;
    // Puts the own fighter away from the tested cell, whose cursor would otherwise use the picture
    // for the fighter's own cell.
    fight->Players[0].CellY = 3;
    fight->Players[0].CellX = 3;
    // Takes the view offset (10, 5) off again, so that the marks land exactly on kX and kY.
    Place(kRow, kColumn, kX - 10, kY - 5);
  }
  void TearDown() override {
    BattleState.Free();
    ControlBarEventsHolder.Free();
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
  // Drawing the markers also works out each cell's pixel position and whether it is on screen,
  // which the cursor relies on.
  Lines Markers() {
    DrawCellMarkers(stage, *fight, *chip2, canvas);
    return canvas.Take();
  }
  // Uses the position left by the last marker draw, so Markers has to run before the first call.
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
// The target mark stands one pixel left of the range mark, at 109 instead of 110.
const std::string kTargetShifted = "Chip2 0,7 0,0 96x33 @109,55";

TEST_F(CellMarkersTest, AnchorsFollowTheViewAndOffScreenCellsGetNoMark) {
  struct Case {
    int32_t baseX, baseY;
    uint8_t onScreen;
  };
  // With the view added, x from -96 to 899 and y from -32 to 699 count as on screen. A cell of 96
  // by 33 at -96 or -32 still has room to show, and one pixel further it is dropped.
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

// Holding Ctrl outlines every cell and marks the exits the own fighter can reach.
TEST_F(CellMarkersTest, CtrlShowsTheGridAndTheReachableExits) {
  const std::string grid = "Chip2 0,4 0,49 96x33 @110,55", exit = "Chip2 0,9 0,0 96x33 @110,55";
  fight->CellFlagsAt(kRow, kColumn).ExitCell = 1;
  // The exit is marked only when this total is below the move range: 2 is within a range of 3 but
  // not of 2. Battle kinds 11 and 28 show the grid without the exit.
  fight->FloodCellAt(kRow, kColumn).OccupancyTotal = 2;
  struct Case {
    uint8_t ctrl, kind;
    int32_t moveRange;
    Lines want;
  };
  const Case cases[] = {{0, 1, 3, {}},      {1, 1, 3, {grid, exit}}, {1, 1, 2, {grid}},
                        {1, 11, 3, {grid}}, {1, 28, 3, {grid}}};
  for (const Case& c : cases) {
    fight->CtrlHeld = c.ctrl;
    fight->BattleKind = c.kind;
    fight->Players[0].MoveRange = c.moveRange;
    EXPECT_EQ(Markers(), c.want) << int(c.ctrl) << " kind " << int(c.kind) << " " << c.moveRange;
  }
}

TEST_F(CellMarkersTest, TargetMarkReplacesTheRangeMarkOnlyForTargetCommandsOfAnIdleLivingFighter) {
  Cell().EffectMark = 1;
  struct Case {
    uint8_t command, action, dead, continuing;
    Lines want;
  };
  // Commands 2 and 27 choose a target and get the shifted mark, while 1 and 7 keep the range mark.
  // A pending continuation hides the range mark, and any action under way or a dead fighter hides
  // both.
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
  // The item is drawn only if the fighter in slot 0 is the own man, recognised by his id. It
  // stands 29 pixels right of the cell, 110 + 29 = 139.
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
  // 14911 does not count as a firearm, so drawing brings the mark back and also clears
  // FirearmArmed. The draw thus changes the fighter's state, and taking up a firearm again does
  // not by itself restore the hiding.
  own.WeaponItem = 14911;
  EXPECT_EQ(Markers(), Lines{kRange});
  EXPECT_EQ(own.FirearmArmed, 0);
}

TEST_F(CellMarkersTest, FormationMarkCyclesWithTheChipFrameAndMoveMarkSitsOnePixelLower) {
  Cell().FormationMark = 1;
  EXPECT_EQ(Markers(), Lines{"Chip2 0,1 0,0 96x33 @110,55"});
  chip2->Frame = 5;
  EXPECT_EQ(Markers(), Lines{"Chip2 0,3 0,0 96x33 @110,55"});
  // The formation mark is taken away first, so the expected single line can only be the move mark.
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
  // The port already says aiming here, but battle kind 1 ignores it.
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
  // The marks are read from index 4 downwards. A 1 draws the picture of its own index, so indices
  // 4 and 2 give nBArt4 and nBArt2. A 2 draws nBArt5 and ends the reading, which leaves the 1 at
  // index 2 undrawn; the 3 at index 3 has the same effect.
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
  // The grid has to be widened from 3, or cell (33, 55) would lie outside it.
  fight->GridSize = 60;
  GetOwnMan()->map = 17340;
  Place(33, 55, 100, 50);
  const Lines label = {"Chip2 0,4 0,0 96x33 @109,55", "text @140,65 FFFF: 传送"};
  EXPECT_EQ(Markers(), label);
  stage.TrackedNpcs[5] = 3;  // kind 60333
  EXPECT_EQ(Markers(), Lines{});
  stage.TrackedNpcs[5] = -1;
  // Number 0 is a guard like any other, so the label must go for it too.
  stage.TrackedNpcs[6] = 0;
  EXPECT_EQ(Markers(), Lines{});
}

TEST_F(CellMarkersTest, RaidSceneArenaGatesAndTheServersListedCells) {
  fight->BattleKind = 26;
  fight->GridSize = 70;
  GetOwnMan()->map = 17335;
  stage.ArtFrame = 4;
  Place(36, 56, 100, 50);
  // Listed cells hold row, then column. This one is also an arena gate cell, which is why several
  // pictures are stacked on it in a fixed order.
  fight->MarkedCellsA[2] = {36, 56};
  fight->MarkedCellsB[0] = {36, 0};  // an empty entry
  EXPECT_EQ(Markers(), (Lines{"nBArt6 0,3 0,0 96x33 @110,55", "nBArt5 0,4 0,0 96x33 @110,55",
                             "nBArt4 0,4 0,0 96x33 @110,55"}));
  // The listed cells are unchanged, so the empty result shows that they too depend on the own
  // man's map.
  GetOwnMan()->map = 17337;
  EXPECT_EQ(Markers(), Lines{});
}

TEST_F(CellMarkersTest, Kind14MarkerPicturesOnlyForValuesOneToSix) {
  fight->BattleKind = 14;
  fight->MapId = 1739700;
  for (int32_t value : {3, 0, 7}) {
    // Empties the table, as the marker of the round before would otherwise still be drawn.
    fight->Markers[1] = {};
    // The column comes before the row here, the reverse of Place and CellRecordAt.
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
  // The same centring as on the cell layers: 4 pixels to the left of the cell's middle for each
  // byte of the name, 15 pixels above the anchor.
  std::snprintf(itemLine, sizeof itemLine, "text @%d,40 FFE0: ", kX + 48 - 4 * int(name.size()));
  EXPECT_EQ(Cursor(), (Lines{"Chip2 0,5 0,0 96x38 @110,55", itemLine + name}));
  for (uint8_t blink = 1; blink <= 3; ++blink) {
    fight->CursorBlink = blink;
    EXPECT_EQ(Cursor(), Lines{}) << int(blink);
  }
  fight->Players[0].CellY = kRow;
  fight->Players[0].CellX = kColumn;
  // On the fighter's own cell the cursor is another picture, and blink 2 leaves it visible
  // although it hides the ordinary one.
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
  // The cell record itself holds no item, so the name can come only from this marker.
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

TEST_F(CellMarkersTest, ControlBarEventCellsShowTheCountdownPictureOnlyWhileItRuns) {
  fight->BattleKind = 14;
  fight->MapId = 1713300;
  stage.BattleArt(1)->Frame = 3;
  BarEvents().flagTables[3][0] = {kColumn, kRow, 1};
  struct Case {
    uint8_t kind, mode;
    Lines want;
  };
  // Modes 0 and 1 share a picture, mode 2 has its own, and mode 3 shows none. The last case has a
  // mode that would draw, but the battle kind rules it out.
  const Case cases[] = {
      {14, 0, {"nBArt1 0,3 0,0 96x33 @110,55"}},
      {14, 1, {"nBArt1 0,3 0,0 96x33 @110,55"}},
      {14, 2, {"nBArt5 0,3 0,0 96x33 @110,55"}},
      {14, 3, {}},
      {1, 0, {}},
  };
  for (const Case& c : cases) {
    fight->BattleKind = c.kind;
    BarEvents().countdownMode = c.mode;
    EXPECT_EQ(Markers(), c.want) << int(c.kind) << " mode " << int(c.mode);
  }
}

TEST_F(CellMarkersTest, TheTorchMarkerLoadsTheWarPicturesOnceAndOnlyOnItsMap) {
  TempDir dir;
  // Points the stage at an empty folder, so that the first attempt to load the pictures fails in a
  // controlled way.
  stage.SetDataFolder(dir.Path());
  fight->BattleKind = 14;
  fight->MapId = 1736604;
  fight->EditMapMarker(kColumn, kRow, false, 1, 1);
  EXPECT_EQ(Markers(), Lines{});
  EXPECT_FALSE(stage.HeroPictures[0]);
  fight->MapId = 1736603;
  // No archive: the pictures stay empty, and are not asked for again in the next frames.
  EXPECT_EQ(Markers(), Lines{"nBArt5 0,1 0,0 96x33 @110,55"});
  // The picture objects exist even though loading failed. Their presence marks the attempt as
  // made, which keeps the archive from being opened again in each frame.
  ASSERT_TRUE(stage.HeroPictures[0]);
  EXPECT_EQ(stage.HeroPictures[0]->Pixels, nullptr);
  const std::vector<uint16_t> palette = {0x0000, 0xF800};
  MrgWriter archive;
  for (const char* name : {"twelve_5", "twelve_6", "twelve_7"})
    archive.Add(name, EightBitEntry(388, 2, palette, std::vector<uint8_t>(388 * 2, 1)));
  dir.Write("pic/twelve2.mrg", archive.Build());
  // The archive is there by now, but the objects are still in place, so no second attempt is made.
  Markers();
  EXPECT_EQ(stage.HeroPictures[0]->Pixels, nullptr);
  // A new battle's first torch loads them.
  for (auto& picture : stage.HeroPictures) picture.reset();
  Markers();
  for (const auto& picture : stage.HeroPictures) {
    ASSERT_TRUE(picture && picture->Pixels);
    EXPECT_EQ(picture->Width, 388);
    EXPECT_EQ(picture->KeyFlag, 1) << "drawn colour-keyed";
  }
}

class HeroEffectsTest : public CellMarkersTest {
 protected:
  void SetUp() override {
    CellMarkersTest::SetUp();
    fight->BattleKind = 19;
    // Empty pictures in each slot stop the drawing from trying to load them, and their addresses
    // tell the three apart in the recorded lines.
    for (auto& picture : stage.HeroPictures) picture = std::make_unique<Twb_Mem8bit>();
  }
  // Frames lie side by side, 194 pixels wide and 410 high: frame 3 covers x 582 to 776. The
  // picture is placed 50 left of and 380 above the cell's anchor.
  std::string Frame(size_t picture, int32_t frame) const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "picture %p %d,0..%d,410 @60,-325",
                  static_cast<const void*>(stage.HeroPictures[picture].get()), frame * 194,
                  frame * 194 + 194);
    return buf;
  }
};

TEST_F(HeroEffectsTest, AreaEffectsCoverTheCellsWithinTheRadiusFrameByFrame) {
  TLUMEK::HeroEffect& slot0 = stage.HeroEffects[0];
  // The centre is two columns and two rows away, and radius 2 still covers the cell, so the
  // distance is taken along each axis on its own and not as a sum.
  slot0 = {60267, {}, kColumn + 2, kRow + 2, 2};
  struct Case {
    int32_t frame;
    Lines want;
  };
  // The frame count runs through three pictures of 12, 10 and 20 frames: 0 to 11, 12 to 21 and 22
  // to 41. Frame 21 is therefore frame 21 - 12 = 9 of the second, and 42 and -1 lie just outside.
  const Case cases[] = {{0, {Frame(0, 0)}},  {11, {Frame(0, 11)}}, {12, {Frame(1, 0)}},
                        {21, {Frame(1, 9)}}, {22, {Frame(2, 0)}},  {41, {Frame(2, 19)}},
                        {42, {}},            {-1, {}}};
  for (const Case& c : cases) {
    stage.HeroEffectFrames[0] = c.frame;
    EXPECT_EQ(Markers(), c.want) << c.frame;
  }
  stage.HeroEffectFrames[0] = 3;
  slot0.Radius = 1;
  EXPECT_EQ(Markers(), Lines{}) << "outside the radius";
  slot0 = {60267, {}, kColumn, kRow, 0};
  EXPECT_EQ(Markers(), (Lines{Frame(0, 3), "figure 41132 @156,65"})) << "the centre cell";
  slot0.CentreColumn = 0;
  EXPECT_EQ(Markers(), Lines{}) << "a centre on column 0 is no effect";
  // Empties slot 0, so that slot 2 alone accounts for the lines that follow. Its frame 13 is frame
  // 1 of the second picture.
  slot0 = {};
  stage.HeroEffects[2] = {60270, {}, kColumn, kRow, 4};
  stage.HeroEffectFrames[2] = 13;
  EXPECT_EQ(Markers(), (Lines{Frame(1, 1), "figure 41182 @156,65"}));
  fight->BattleKind = 26;
  EXPECT_EQ(Markers(), Lines{}) << "war kind 19 only";
}

TEST_F(HeroEffectsTest, OtherHeroSkillsStandAFigureOnTheirCentreCell) {
  struct Case {
    size_t slot;
    int32_t kind;
    Lines want;
  };
  // A figure needs the right skill in the right slot: 60269 in slots 1 and 4, and 60271 in slot 3.
  // The other pairs are valid numbers in the wrong place and draw nothing.
  const Case cases[] = {
      {1, 60269, {"figure 41057 @156,65"}}, {4, 60269, {"figure 41057 @156,65"}},
      {3, 60271, {"figure 44070 @166,65"}}, {3, 60269, {}},
      {1, 60267, {}},                       {0, 60269, {}},
  };
  for (const Case& c : cases) {
    stage.HeroEffects = {};
    stage.HeroEffects[c.slot] = {c.kind, {}, kColumn, kRow, 5};
    EXPECT_EQ(Markers(), c.want) << c.slot << " " << c.kind;
    // The radius of 5 still covers the cell after this shift, so the empty result shows that the
    // figure goes by the centre alone.
    stage.HeroEffects[c.slot].CentreRow = kRow + 1;
    EXPECT_EQ(Markers(), Lines{}) << "not the centre cell";
  }
}

}  // namespace
