// The battle field's cell layers: items on cells, map sprites, bomb blasts, the kill tally line
// and the snake pass, as the pictures, sprites and texts they ask of the frame.
#include "battle/stage/cell_layers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/stage/tests/recording_canvas.h"
#include "tests/support/port_layers.h"
#include "ui/kit_clock.h"
#include "ui/ports/role_port.h"
#include "world/role/rules/item_rules.h"
#include "world/tests/role_fixture.h"

namespace {

// Adds 100 to the number of the tally asked for, so the printed value tells which one a line used:
// 102 stands for tally 2.
struct TalliesKnown final : RolePort {
  std::optional<int32_t> KillTally(int32_t which) override { return 100 + which; }
};

// Every cell exists; cell (r, c) is anchored at (c * 10, r * 5): the whole field is on screen.
class CellLayersTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    fight = &BattleState.Create();
    // The size is the last valid index, not a count: rows and columns run from 0 to 150, 151 of
    // each, hence the inclusive loops.
    fight->GridSize = 150;
    fight->ViewX = 3;
    fight->ViewY = 2;
    for (int32_t r = 0; r <= 150; ++r)
      for (int32_t c = 0; c <= 150; ++c) {
        fight->CellFlagsAt(r, c).Exists = 1;
        // Cells are only 4 pixels apart, so that even cell (150, 150) is drawn at (603, 602) and
        // no test loses a cell to the screen's edge.
        fight->CellRecordAt(r, c).BaseX = c * 4;
        fight->CellRecordAt(r, c).BaseY = r * 4;
      }
  }
  void TearDown() override {
    BattleState.Free();
    RoleTest::TearDown();
  }
  // Repeats the sum of the cell's base and the view offset that the drawing makes: column 20 gives
  // 20 * 4 + 3 = 83.
  static int32_t X(int32_t column) { return column * 4 + 3; }
  static int32_t Y(int32_t row) { return row * 4 + 2; }
  static std::string At(const char* what, int32_t value, int32_t x, int32_t y) {
    return std::string(what) + " " + std::to_string(value) + " @" + std::to_string(x) + "," +
           std::to_string(y);
  }
  // Names are centred 48 pixels right of the cell's anchor with 4 pixels for each byte, half of an
  // 8 pixel glyph. A name of 8 bytes starts at x + 16.
  static std::string Name(const std::string& name, int32_t x, int32_t y) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "text @%d,%d FFE0: ", x + 48 - 4 * int32_t(name.size()), y);
    return buf + name;
  }
  // The map holds two bytes a cell, the bomb mark first and the item kind second, in rows of 151
  // cells. Cell (10, 20) starts at byte (10 * 151 + 20) * 2 = 3060.
  uint8_t* FieldMarks(int32_t row, int32_t column) {
    return &wb_Role1->battleGrid[size_t(row * 151 + column) * 2];
  }
  // Take empties the canvas, so each call returns just the lines of its own draw and calls can
  // follow one another within a test.
  Lines Items(bool ctrl) {
    DrawFieldItems(*fight, canvas, ctrl);
    return canvas.Take();
  }

  // The stage has to be declared before the canvas, which is constructed from it.
  TLUMEK stage;
  TLUMEK_Fight* fight = nullptr;
  RecordingCanvas canvas{stage};
};

TEST_F(CellLayersTest, BombMapShowsMarksAndItemsWithNamesWhileCtrlIsHeld) {
  fight->BattleKind = 15;
  FieldMarks(10, 20)[0] = 5;  // a special bomb
  FieldMarks(11, 21)[0] = 4;  // mark 4: a picture without a name
  FieldMarks(12, 22)[1] = 9;  // item kind 9: the plain bomb
  FieldMarks(13, 23)[1] = 1;
  FieldMarks(14, 24)[0] = 8;  // not a bomb mark
  const Lines plain = Items(false);
  EXPECT_EQ(
      plain,
      (Lines{At("item", 58029, X(20) + 29, Y(10) - 5), At("item", 58028, X(21) + 29, Y(11) - 5),
             At("item", 58027, X(22) + 29, Y(12) - 5), At("item", 28055, X(23) + 29, Y(13) - 5)}));
  // A name comes straight after its own item and before the next cell's, so a later item can cover
  // an earlier name. Ctrl adds lines but leaves the order of the items as it was.
  const Lines named = Items(true);
  EXPECT_EQ(named,
            (Lines{plain[0], Name("特制炸弹", X(20), Y(10)), plain[1], plain[2],
                   Name("普通炸弹", X(22), Y(12)), plain[3], Name(ItemName(28055), X(23), Y(13))}));
}

// Every bomb and item kind, on the field map's corners, with its name while Ctrl is held.
TEST_F(CellLayersTest, BombMapCoversEveryKindToItsCorners) {
  fight->BattleKind = 15;
  struct Case {
    int32_t row, column;
    uint8_t mark, item;
    uint16_t picture;  // 0: nothing drawn
    std::string name;
  };
  // The two cases without a picture check the kinds next to the drawn ones: mark 3 lies just below
  // the lowest mark, and 10 lies just above 9 in both bytes.
  const Case cases[] = {
      {0, 0, 6, 0, 58030, "疯狂炸弹"},
      {150, 150, 7, 0, 58031, "遥控炸弹"},
      {0, 150, 9, 0, 58027, "普通炸弹"},
      {150, 0, 0, 8, 26022, ItemName(26022)},
      {75, 75, 0, 9, 58027, "普通炸弹"},
      {75, 75, 3, 0, 0, ""},
      {75, 75, 10, 10, 0, ""},
  };
  for (const Case& c : cases) {
    FieldMarks(c.row, c.column)[0] = c.mark;
    FieldMarks(c.row, c.column)[1] = c.item;
    const Lines expected =
        c.picture ? Lines{At("item", c.picture, X(c.column) + 29, Y(c.row) - 5),
                          Name(c.name, X(c.column), Y(c.row))}
                  : Lines{};
    EXPECT_EQ(Items(true), expected) << c.row << ", " << c.column;
    // Clears both bytes, since a mark left behind would add its lines to every later case, and
    // cell (75, 75) is used three times.
    FieldMarks(c.row, c.column)[0] = FieldMarks(c.row, c.column)[1] = 0;
  }
}

TEST_F(CellLayersTest, ShownCellItemsHideTheOtherCampsSpecialItems) {
  fight->ShowCellItems = 1;
  fight->BattleKind = 1;
  fight->Players[0].Camp = 2;
  struct Case {
    uint16_t item, camp;
    std::optional<int32_t> dy;  // none: hidden
  };
  // The own camp is 2. Items 58027 and 58030 vanish when they belong to camp 1 or 3, while 58028
  // of camp 2 is drawn, 6 pixels lower than ordinary items. 24025 and 58031 lie outside the
  // special range and are shown whatever their camp.
  const Case cases[] = {{24025, 1, -6},
                        {58027, 1, std::nullopt},
                        {58030, 3, std::nullopt},
                        {58028, 2, 0},
                        {58031, 1, -6}};
  for (const Case& c : cases) {
    fight->CellRecordAt(40, 50).ItemId = c.item;
    fight->CellRecordAt(40, 50).ItemCamp = c.camp;
    const Lines expected = c.dy ? Lines{At("item", c.item, X(50) + 29, Y(40) + *c.dy)} : Lines{};
    EXPECT_EQ(Items(false), expected) << c.item << " of camp " << c.camp;
  }
  // The cell used by the cases is emptied first, so that only the two corners are left to draw.
  fight->CellRecordAt(40, 50).ItemId = 0;
  fight->CellRecordAt(0, 0).ItemId = 24025;
  fight->CellRecordAt(150, 150).ItemId = 24026;
  EXPECT_EQ(Items(false), (Lines{At("item", 24025, X(0) + 29, Y(0) - 6),
                                 At("item", 24026, X(150) + 29, Y(150) - 6)}))
      << "the field's corners";
  fight->ShowCellItems = 0;
  EXPECT_TRUE(Items(false).empty());
}

TEST_F(CellLayersTest, ObjectiveAndKindItemsAndTorchMarkers) {
  fight->BattleKind = 5;
  // The goal is kept as Y then X, that is row 30 and column 31, while ItemCells below puts the
  // column first. Swapping either pair would look up another cell.
  fight->GoalCellY = 30, fight->GoalCellX = 31;
  fight->CellRecordAt(30, 31).ItemId = 40421;
  fight->ItemCells = {{41, 42, {}}, {44, 43, {}}};  // (column, row); the second holds nothing
  fight->CellRecordAt(42, 41).ItemId = 24025;
  EXPECT_EQ(Items(false), (Lines{At("item", 40421, X(31) + 29, Y(30) - 6),
                                 At("item", 24025, X(41) + 29, Y(42) - 6)}));

  fight->BattleKind = 13;
  // These entries hold row, column and item: the item is expected at column 61, row 60. The goal
  // and listed items set above are still in their cells but are not drawn in this battle kind.
  fight->KindItems[3] = {60, 61, 40422};
  EXPECT_EQ(Items(true),
            (Lines{At("item", 40422, X(61) + 29, Y(60) - 5), Name(ItemName(40422), X(61), Y(60))}));

  // Empties the cells because ShowCellItems, switched on below, would otherwise draw them beside
  // the marker's item.
  fight->CellRecordAt(30, 31).ItemId = fight->CellRecordAt(42, 41).ItemId = 0;
  fight->BattleKind = 14;
  fight->MapId = 1736603;
  fight->ShowCellItems = 1;
  fight->Markers[1].Entries[0] = {1, 33002, 70, 71};  // used, item, column, row
  EXPECT_EQ(Items(false), (Lines{At("item", 33002, X(70) + 29, Y(71) - 6)}));
}

TEST_F(CellLayersTest, EffectsAgeAndTheFirstOneEndingClosesItsRowForTheFrame) {
  auto& first = fight->CellEffectAt(20, 5);
  auto& second = fight->CellEffectAt(20, 9);
  // An effect holds its kind, whether it is running, and its age. The first one ends at age 101,
  // which stops the scan of row 20 before column 9, but row 21 must still be served.
  auto& nextRow = fight->CellEffectAt(21, 9);
  auto& edge = fight->CellEffectAt(30, 0);
  first = {5, 1, 101};
  second = {5, 1, 101};
  nextRow = {7, 1, 3};
  edge = {9, 1, 100};  // its last frame: it still draws
  auto& top = fight->CellEffectAt(0, 150);
  auto& bottom = fight->CellEffectAt(150, 0);
  top = bottom = {4, 1, 0};  // not a bomb: ages without a blast
  DrawCellEffects(*fight, canvas);
  EXPECT_EQ(first, (std::array<uint8_t, 3>{5, 0, 0}));
  EXPECT_EQ(second, (std::array<uint8_t, 3>{5, 1, 101}));  // not reached this frame
  EXPECT_EQ(nextRow[2], 4);
  EXPECT_EQ(edge, (std::array<uint8_t, 3>{9, 1, 101}));
  EXPECT_EQ(top[2], 1) << "the first row's last cell";
  EXPECT_EQ(bottom[2], 1) << "the last row";
  // Kind 7's cross of reach 4, the centre twice; kind 9's on the field's left edge: 9 + 5.
  EXPECT_EQ(canvas.Take().size(), 18u + 14u);
  // The first effect no longer runs, so the scan now gets as far as the second, which ends at age
  // 101. The edge effect reached 101 by its last draw and ends here too.
  DrawCellEffects(*fight, canvas);
  EXPECT_EQ(second[1], 0);
  EXPECT_EQ(edge[1], 0);
}

TEST_F(CellLayersTest, BlastShapesStayOnTheFieldAboveRow90) {
  struct Case {
    const char* name;
    uint8_t kind;
    int32_t row, column;
    size_t sprites;
    int32_t firstRow;  // the first sprite is the top of the cross's column
    uint8_t gridSize = 150;
  };
  // A cross of reach n draws 2n + 1 cells down and as many across, counting the centre twice:
  // reach 7 gives 15 + 15 = 30, starting at row 40 - 7 = 33. At row 88 the column covers only 84
  // to 89, six cells, while the row keeps nine. Grid size 42 is itself still valid, so rows and
  // columns 33 to 42 give 10 each.
  const Case cases[] = {
      {"kind 5 cross", 5, 40, 40, 30, 33},
      {"kind 9 cross", 9, 40, 40, 18, 36},
      {"kind 6 cross and triangles", 6, 40, 40, 34 + 28 + 21 + 28 + 28, 32},
      {"corner: only existing cells", 7, 0, 0, 10, 0},
      {"rows from 90 left out", 7, 88, 40, 6 + 9, 84},
      {"not a bomb", 4, 40, 40, 0, 0},
      {"cells past the grid size left out", 5, 40, 40, 10 + 10, 33, 42},
  };
  for (const Case& c : cases) {
    fight->GridSize = c.gridSize;
    DrawCellEffect(*fight, canvas, c.kind, c.row, c.column);
    const Lines drawn = canvas.Take();
    // The count is checked first because a kind without a blast draws nothing, and there would be
    // no front line to compare.
    EXPECT_EQ(drawn.size(), c.sprites) << c.name;
    if (!drawn.empty())
      EXPECT_EQ(drawn.front(), At("sprite", 42007, X(c.column) + 50, Y(c.firstRow) + 50)) << c.name;
  }
}

TEST_F(CellLayersTest, CellSpriteTable) {
  struct Case {
    uint8_t kind;
    int32_t column, map, row, sprite;
  };
  // Most sprites depend on the map as well as the cell: the same cell of kind 13 has one on 9602
  // and none on 9604. The last two cases swap row and column, which must find nothing.
  const Case cases[] = {
      {20, 73, 5, 90, 41131},     {13, 45, 9602, 83, 41133},    {13, 45, 9604, 83, 0},
      {13, 82, 9601, 75, 41130},  {14, 64, 1713400, 38, 41145}, {14, 64, 1713401, 38, 0},
      {19, 76, 17128, 39, 10763}, {19, 76, 17129, 39, 0},       {19, 73, 17129, 74, 10763},
      {20, 90, 5, 73, 0},         {15, 73, 0, 90, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellSprite(c.kind, c.column, c.map, c.row), c.sprite)
        << int(c.kind) << " (" << c.column << ", " << c.row << ") on " << c.map;
}

TEST_F(CellLayersTest, CellSpritesKillLineAndShopMarkers) {
  LayerAnswer<RolePort>(std::make_unique<TalliesKnown>());
  fight->BattleKind = 15;
  DrawCellSprites(stage, *fight, canvas, 0);
  Lines drawn = canvas.Take();
  // Seven map sprites come first and the tally line last. The size must hold before the fixed
  // indices below are used.
  ASSERT_EQ(drawn.size(), 8u);
  EXPECT_EQ(drawn[0], At("sprite", 41131, X(46) + 40, Y(89) + 15));
  EXPECT_EQ(drawn[6], At("sprite", 41131, X(82) + 40, Y(89) + 15));
  EXPECT_EQ(drawn[7], "text @60,40 FFE0: " + std::string("『 累计人斩值 』:102"));

  fight->BattleKind = 26;
  DrawCellSprites(stage, *fight, canvas, 0);
  EXPECT_EQ(canvas.Take(), (Lines{"text @60,50 FFE0: " + std::string("『 累计人斩值 』:103")}));

  // Battle kind 13 counts kills on the city maps only (their sprites come first).
  fight->BattleKind = 13;
  for (const auto& [map, shown] : {std::pair{9600, false}, {9601, true}, {9603, true}, {9604, false}}) {
    fight->MapId = map;
    DrawCellSprites(stage, *fight, canvas, 0);
    drawn = canvas.Take();
    // The tally is looked for at the end, because the number of sprites before it differs by map.
    const bool tally = !drawn.empty() && drawn.back() == "text @60,40 FFE0: " +
                                                             std::string("『 累计人斩值 』:101");
    EXPECT_EQ(tally, shown) << map;
  }

  // Battle kind 19 finds its sprites by the own man's map, not the battle's.
  fight->BattleKind = 19;
  fight->MapId = 17129;
  // The last argument is the own man's map. With 17128 there and 17129 as the battle's map, the
  // first sprite shows which of the two was used.
  DrawCellSprites(stage, *fight, canvas, 17128);
  drawn = canvas.Take();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0], At("sprite", 10763, X(76) + 40, Y(37) + 24));

  // The snake pass closes the step.
  fight->SnakeShown = 1;
  DrawCellSprites(stage, *fight, canvas, 0);
  drawn = canvas.Take();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back(), At("sprite", 10614, 410, 70));
  fight->SnakeShown = 0;

  fight->BattleKind = 19;
  DrawMapMarkerSprites(*fight, canvas, 17129);
  drawn = canvas.Take();
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0], At("sprite", 10762, X(51) + 40, Y(70) + 24));
  DrawMapMarkerSprites(*fight, canvas, 17130);
  EXPECT_TRUE(canvas.Take().empty());
}

TEST_F(CellLayersTest, SnakePassEndsAtStep41AndFreesItsPicturesEvenWithOneMissing) {
  fight->SnakeShown = 1;
  stage.SnakePictures[0] = std::make_unique<Twb_Mem8bit>();
  // Frames of picture 0 are 144 pixels high and those of picture 2 are 96, and the height tells
  // how many there are. Frame 2 of the four starts at 2 * 144 = 288; in the two-frame picture 2 %
  // 2 = 0 starts at the top.
  stage.SnakePictures[0]->Height = 4 * 144;  // four frames
  stage.SnakePictures[2] = std::make_unique<Twb_Mem8bit>();  // 1 and 3 did not load
  stage.SnakePictures[2]->Height = 2 * 96;                   // two frames: frame 2 is its first
  stage.SnakeStep = 10;
  stage.SnakeFrame = 2;
  DrawSnakePass(stage, *fight, canvas);
  Lines drawn = canvas.Take();
  ASSERT_EQ(drawn.size(), 3u + 3u + 1u);
  EXPECT_NE(drawn[0].find(" 0,288..144,432 @180,70"), std::string::npos) << drawn[0];
  EXPECT_NE(drawn[3].find(" 0,0..144,96 @410,70"), std::string::npos) << drawn[3];
  // The figure moves down 7 pixels a step from 70: at step 10 it stands at 7 * 10 + 70 = 140.
  EXPECT_EQ(drawn[6], At("sprite", 10614, 410, 140));
  EXPECT_EQ(fight->SnakeShown, 1);

  // The ending draw resets the flag and the step and releases the pictures, so that the next pass
  // starts from the top. It has to cope with the two slots that hold nothing.
  stage.SnakeStep = 41;
  DrawSnakePass(stage, *fight, canvas);
  EXPECT_EQ(fight->SnakeShown, 0);
  EXPECT_EQ(stage.SnakeStep, 0);
  EXPECT_FALSE(stage.SnakePictures[0]);
  EXPECT_FALSE(stage.SnakePictures[2]);
  // Drops whatever the ending frame drew, so that the next Take shows only the draw after the
  // pass.
  canvas.Take();
  DrawSnakePass(stage, *fight, canvas);
  EXPECT_TRUE(canvas.Take().empty());
}

// The pass moves on the 80 ms counter clock while it is shown and ends after 41 steps.
TEST_F(CellLayersTest, SnakePassCrossesTheScreenAndEnds) {
  // The clock is shared by the whole program, so the test starts it from a known value.
  MainLoopClock = 0;
  stage.SnakePictures[3] = std::make_unique<Twb_Mem8bit>();
  stage.SnakePictures[3]->Height = 3 * 96;
  // One millisecond more than the 80 ms period, so a counter that is free to move would move once.
  MainLoopClock += 81;
  stage.AdvanceFrameCounters();
  EXPECT_EQ(stage.SnakeStep, 0) << "no pass shown: nothing moves";

  fight->SnakeShown = 1;
  int32_t frames = 0;
  Lines last;
  // The bound of 100 turns a pass that never ends into a failed count instead of an endless loop.
  while (fight->SnakeShown != 0 && frames < 100) {
    MainLoopClock += 81;
    stage.AdvanceFrameCounters();
    DrawSnakePass(stage, *fight, canvas);
    last = canvas.Take();
    ++frames;
  }
  EXPECT_EQ(frames, 41);
  ASSERT_EQ(last.size(), 3u);
  EXPECT_NE(last[0].find(" 0,192..144,288 @520,287"), std::string::npos) << last[0];  // frame 41 % 3
  EXPECT_EQ(last[2], At("sprite", 10614, 410, 7 * 41 + 70));
  EXPECT_FALSE(stage.SnakePictures[3]);

  MainLoopClock += 50;
  stage.AdvanceFrameCounters();
  EXPECT_EQ(stage.SnakeStep, 0);
}

}  // namespace
