// The battlefield's objects drawn in depth order with the fighters: cell stages and flat cell
// objects of kinds 4 and 9, scene elements (kind 8's ship by its parts' states), the layout's
// pieces with their rubble and life bars, kind 14's arena markers, and the scenery a game
// master hides with Ctrl. What is drawn is written down as text lines.
#include "battle/stage/field_objects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/depth_order.h"
#include "battle/stage/tests/recording_canvas.h"
#include "battle/stage/tests/screen_cells.h"
#include "ui/kit_clock.h"
#include "ui/ports/housing_port.h"

namespace {

// The recording canvas with the field's own strokes as "element", "piece" and "bar" lines.
class RecordingField : public FieldCanvas {
 public:
  explicit RecordingField(const TLUMEK& stage) : canvas(stage) {}
  void Cell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    canvas.Cell(set, c, x, y);
  }
  void Text(int32_t x, int32_t y, std::string_view text, uint16_t colour) override {
    canvas.Text(x, y, text, colour);
  }
  void ItemPicture(uint16_t item, int32_t x, int32_t y) override { canvas.ItemPicture(item, x, y); }
  void Picture(const Twb_MemSur& picture, const Rect& p, int32_t x, int32_t y) override {
    canvas.Picture(picture, p, x, y);
  }
  void Figure(int32_t model, int32_t x, int32_t y) override { canvas.Figure(model, x, y); }
  void LargeText(int32_t x, int32_t y, std::string_view text, uint16_t colour,
                 uint8_t mode) override {
    canvas.LargeText(x, y, text, colour, mode);
  }
  void Sprite(int32_t sprite, int32_t x, int32_t y) override { canvas.Sprite(sprite, x, y); }
  void AdditiveCell(TMyImage& set, const CellCut& c, int32_t x, int32_t y) override {
    canvas.AdditiveCell(set, c, x, y);
  }
  void AdditivePicture(const Twb_MemSur& picture, const Rect& p, int32_t x, int32_t y) override {
    canvas.AdditivePicture(picture, p, x, y);
  }
  void SceneElement(int32_t element, int32_t dx, int32_t dy, uint8_t frame,
                    uint8_t blend) override {
    Add("element", element, dx, dy, frame, blend);
  }
  void LayoutPiece(int32_t entry, int32_t dx, int32_t dy, int32_t frame, uint8_t blend) override {
    Add("piece", entry, dx, dy, frame, blend);
  }
  void LifeBar(int32_t x, int32_t y, int32_t value) override {
    canvas.drawn.push_back("bar " + std::to_string(value) + " @" + std::to_string(x) + "," +
                           std::to_string(y));
  }
  Lines Take() { return canvas.Take(); }

  RecordingCanvas canvas;

 private:
  void Add(const char* what, int32_t n, int32_t dx, int32_t dy, int32_t frame, int32_t blend) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %d @%d,%d frame %d blend %d", what, n, dx, dy, frame, blend);
    canvas.drawn.push_back(buf);
  }
};

class FieldObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stage = &BattleScreen.Create();
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage->FightPictures[i] =
          std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    fight = &BattleState.Create();
    fight->ViewX = -100;
    fight->ViewY = -40;
    fight->AreaShiftX = -3;
    fight->AreaShiftY = -5;
    fight->GridSize = 100;
    fight->Players[0].ManId = 10001;
    canvas = std::make_unique<RecordingField>(*stage);
  }
  void TearDown() override {
    MainLoopClock = 0;
    FreeAllGlobals();
  }

  // One player and the frame's list drawn: fighters as "fighter i" lines among the strokes.
  Lines DrawFrame(std::vector<HeadquartersListEntry> layout = {}) {
    BuildDrawList(*fight, layout);
    DrawFieldObjects(*stage, *fight, *canvas, [&](int32_t i) {
      canvas->canvas.drawn.push_back("fighter " + std::to_string(i));
    });
    return canvas->Take();
  }
  void AddPlayer(int32_t posY) {
    Human& h = fight->Players[fight->PlayerCount++];
    h.InUse = 1;
    h.PosY = posY;
    fight->RebuildFighterList();
  }
  // Battle object m on the cell (row, column) named by the layout's entry.
  BattleObject& Building(int32_t m, uint16_t kind, int32_t row, int32_t column) {
    BattleObject& o = fight->BattleObjects[size_t(m)];
    o.InUse = 1;
    o.Kind = kind;
    o.Row = uint16_t(row);
    o.Col = uint16_t(column);
    return o;
  }

  TLUMEK* stage = nullptr;
  TLUMEK_Fight* fight = nullptr;
  std::unique_ptr<RecordingField> canvas;
};

TEST_F(FieldObjectsTest, NothingStandsNothingIsDrawn) {
  fight->BattleKind = 1;
  EXPECT_TRUE(DrawFrame().empty());
}

// Kind 8's ship: the gate and the parts by their states, the cannons whole, the scenery below
// 100 by the gate and, on the two sea maps, by the ferry's state.
TEST_F(FieldObjectsTest, SeaElementFramesFollowTheShipsStates) {
  struct Case {
    int32_t type;
    uint8_t state;
    bool gateOpen;
    uint8_t boat;
    int32_t map;
    std::optional<uint8_t> frame;
  };
  const Case cases[] = {
      {107, 2, false, 0, 990000, 7},
      {107, 1, false, 0, 990000, 6},
      {107, 0, false, 0, 990000, 6},
      {150, 1, false, 0, 990000, 2},
      {101, 2, false, 0, 990000, 3},
      {101, 0, false, 0, 990000, 1},
      {250, 0, false, 0, 990000, 0},
      {250, 2, false, 0, 990000, std::nullopt},
      {350, 0, false, 0, 990000, std::nullopt},
      {40, 2, false, 0, 990000, std::nullopt},
      {8, 0, true, 0, 990000, std::nullopt},
      {9, 0, false, 0, 990000, 0},
      {6, 0, false, 3, 990200, 0},
      {6, 0, false, 4, 990200, std::nullopt},
      {6, 0, false, 0, 990100, 0},
      {7, 0, false, 4, 990200, 0},
      {18, 0, false, 5, 990200, 0},
      {19, 0, false, 5, 990200, std::nullopt},
      {25, 0, false, 5, 990200, 0},
      {25, 0, false, 6, 990200, 0},
      {25, 0, false, 4, 990200, std::nullopt},
      {1, 0, false, 2, 990300, 0},
      {2, 0, false, 0, 990300, std::nullopt},
      {1, 0, false, 0, 990200, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SeaElementFrame(c.type, c.state, c.gateOpen, c.boat, c.map), c.frame)
        << c.type << " state " << int(c.state) << " boat " << int(c.boat) << " on " << c.map;
}

// Scene elements are drawn by the scene at the view and the area's shift; a fighter lower on
// the screen covers an element above it.
TEST_F(FieldObjectsTest, SceneElementsInterleaveWithTheFighters) {
  fight->BattleKind = 1;
  AddPlayer(100);  // foot line 100 - 40 + 143 = 203
  fight->FieldElements = {{4, 300}, {9, 100}};
  EXPECT_EQ(DrawFrame(), (Lines{"element 9 @103,45 frame 0 blend 0", "fighter 0",
                                "element 4 @103,45 frame 0 blend 0"}));
}

// Kind 8 takes the frame from the part's state and the blend from its marks.
TEST_F(FieldObjectsTest, ShipElementsTakeTheirMarksBlend) {
  fight->BattleKind = 8;
  fight->FieldElements = {{2, 10}, {3, 20}, {4, 30}};
  fight->LargeObjects[2].InEffectMark = 1;
  fight->LargeObjects[2].InAttackRange = 1;
  fight->LargeObjects[3].InAttackRange = 1;
  fight->LargeObjects[4].State = 2;  // gone: without a scene its type is 0, not a part
  EXPECT_EQ(DrawFrame(),
            (Lines{"element 2 @103,45 frame 0 blend 8", "element 3 @103,45 frame 0 blend 6"}));
}

TEST_F(FieldObjectsTest, RubbleOfADestroyedBuildingByItsKind) {
  struct Case {
    uint16_t kind;
    const char* drawn;
  };
  fight->BattleKind = 5;
  ScreenCell(*fight, 10, 12, 400, 300);
  for (const Case c :
       {Case{45001, "t00920 0,3 0,0 96x48 @300,240"}, Case{45027, "t00921 0,3 0,0 190x97 @300,240"},
        Case{45029, "t00923 0,3 0,0 190x96 @300,240"},
        Case{45100, "Break3 0,3 0,0 108x57 @300,240"}}) {
    BattleObject& o = Building(6, c.kind, 10, 12);
    o.State = 2;
    o.Variant = 3;
    o.UnderAim = 1;  // no bar over rubble
    EXPECT_EQ(DrawFrame({{6, 0, 0, 0}}), Lines{c.drawn}) << c.kind;
  }
}

TEST_F(FieldObjectsTest, AStandingPiecesBlendAndLifeBar) {
  fight->BattleKind = 5;
  ScreenCell(*fight, 10, 12, 400, 300);
  struct Case {
    const char* name;
    uint8_t marked, selectable, dim, command, acting, showLife, ctrl;
    uint16_t kind;
    Lines drawn;
  };
  const Case cases[] = {
      {"plain", 0, 0, 0, 0, 0, 0, 0, 45100, {"piece 0 @100,40 frame 1 blend 0"}},
      {"marked", 1, 1, 1, 3, 0, 0, 0, 45100, {"piece 0 @100,40 frame 1 blend 8"}},
      {"in reach of an aimed command",
       0,
       1,
       1,
       27,
       0,
       0,
       0,
       45100,
       {"piece 0 @100,40 frame 1 blend 6"}},
      {"in reach while acting", 0, 1, 1, 3, 1, 0, 0, 45100, {"piece 0 @100,40 frame 1 blend 10"}},
      {"in reach of a move", 0, 1, 0, 1, 0, 0, 0, 45100, {"piece 0 @100,40 frame 1 blend 0"}},
      {"under the aim",
       0,
       0,
       0,
       0,
       0,
       1,
       0,
       45100,
       {"piece 0 @100,40 frame 1 blend 0", "bar 20 @348,232"}},
      {"ctrl held",
       0,
       0,
       0,
       0,
       0,
       0,
       1,
       45002,
       {"piece 0 @100,40 frame 1 blend 0", "bar 20 @348,262"}},
      {"a wide gate",
       0,
       0,
       0,
       0,
       0,
       1,
       0,
       45019,
       {"piece 0 @100,40 frame 1 blend 0", "bar 20 @268,232"}},
      {"drawn by the layout", 0, 0, 0, 0, 0, 1, 0, 44005, {}},
  };
  for (const Case& c : cases) {
    BattleObject& o = Building(9, c.kind, 10, 12);
    o.InEffectMark = c.marked;
    o.InAttackRange = c.selectable;
    o.NearHall = c.dim;
    o.UnderAim = c.showLife;
    o.SeeThrough = 1;
    o.Health = 20;
    o.CoverDepth = 3;
    fight->PendingCommand = c.command;
    fight->Players[0].CurrentAction = c.acting;
    fight->CtrlHeld = c.ctrl;
    EXPECT_EQ(DrawFrame({{9, 0, 0, 0}}), c.drawn) << c.name;
  }
}

// No life bar on the safe rows (kind 5: row 90 on), nor over the closed maps' gates and walls.
TEST_F(FieldObjectsTest, NoLifeBarOnASafeRowOrAClosedMapsWall) {
  fight->BattleKind = 5;
  ScreenCell(*fight, 90, 12, 400, 300);
  ScreenCell(*fight, 89, 12, 400, 300);
  struct Case {
    int32_t map, row;
    uint16_t number;
    bool bar;
  };
  for (const Case c :
       {Case{0, 90, 1, false}, Case{0, 89, 1, true}, Case{9606, 89, 42, false},
        Case{9606, 89, 120, false}, Case{9606, 89, 155, true}, Case{9605, 89, 42, true},
        Case{9613, 89, 105, false}, Case{9614, 89, 105, true}}) {
    fight->MapId = c.map;
    BattleObject& o = Building(0, 45100, c.row, 12);
    o.UnderAim = 1;
    o.Number = c.number;
    EXPECT_EQ(DrawFrame({{0, 0, 0, 0}}).size(), c.bar ? 2u : 1u)
        << c.map << " row " << c.row << " number " << c.number;
  }
}

// A piece naming no battle object, or one off the grid, draws nothing.
TEST_F(FieldObjectsTest, APieceNamingNoBuildingIsSkipped) {
  fight->BattleKind = 15;
  Building(1, 45100, 300, 12);
  EXPECT_TRUE(DrawFrame({{-1, 0, 0, 0}, {kBattleObjects, 0, 0, 0}, {1, 0, 0, 0}}).empty());
}

// A game master (ids 90..400) holding Ctrl sees no scenery; the fighters stay.
TEST_F(FieldObjectsTest, AGameMasterHoldingCtrlSeesOnlyTheFighters) {
  struct Case {
    int32_t viewer;
    uint8_t ctrl;
    size_t drawn;
  };
  fight->BattleKind = 4;
  AddPlayer(300);  // below the stage
  ScreenCell(*fight, 3, 3, 300, 200).Terrain = 2;
  ScreenCell(*fight, 3, 4, 340, 220).Terrain = 1;
  for (const Case c : {Case{200, 1, 1}, Case{90, 1, 1}, Case{400, 1, 1}, Case{200, 0, 2},
                       Case{401, 1, 2}, Case{89, 1, 2}}) {
    fight->Players[0].ManId = c.viewer;
    fight->RebuildFighterList();
    fight->CtrlHeld = c.ctrl;
    DrawCellObjects(*stage, *fight, *canvas);
    EXPECT_EQ(canvas->Take().size(), c.drawn - 1) << c.viewer;
    const Lines drawn = DrawFrame();
    EXPECT_EQ(drawn.size(), c.drawn) << c.viewer;
    EXPECT_EQ(drawn.back(), "fighter 0") << c.viewer;
  }
}

// Kinds 4 and 9: the flat objects' "Obj0" pictures by kind and variant, and the stage among the
// fighters by variant.
TEST_F(FieldObjectsTest, CellObjectsByKindAndVariant) {
  fight->BattleKind = 9;
  CellRecord& flat = ScreenCell(*fight, 0, 0, 300, 200);  // the field's first cell
  flat.TerrainVariant = 5;
  struct Flat {
    uint8_t kind;
    int32_t variant;
    Lines drawn;
  };
  for (const Flat& c : {Flat{1, 0, {"Obj0 0,5 0,0 100x50 @200,134"}},
                        Flat{3, 2, {"Obj0 0,5 0,250 100x100 @197,117"}},
                        Flat{3, 3, {"Obj0 0,5 0,450 100x100 @197,117"}},
                        Flat{3, 4, {"Obj0 0,5 0,250 100x100 @197,117"}}, Flat{3, 5, {}},
                        Flat{9, 5, {"Obj0 0,5 0,150 150x100 @175,122"}}, Flat{2, 0, {}}}) {
    flat.Terrain = c.kind;
    fight->StageVariant = c.variant;
    DrawCellObjects(*stage, *fight, *canvas);
    EXPECT_EQ(canvas->Take(), c.drawn) << int(c.kind) << " variant " << c.variant;
  }

  flat.Terrain = 2;
  struct Stage {
    int32_t variant;
    Lines drawn;
  };
  const int32_t ornament = fight->BattleRandom(5 + 2, 2) != 0 ? 3 : 0;
  const std::string third = "Obj0 0," + std::to_string(ornament) + " 0,350 150x100 @175,122";
  for (const Stage& c : {Stage{0, {"T010 0,0 0,0 366x353 @67,-171"}},
                         Stage{3, {"T010 0,0 0,0 366x353 @67,-171", third}},
                         Stage{4, {"Obj0 0,5 0,650 100x200 @198,-15"}}, Stage{5, {}}}) {
    fight->StageVariant = c.variant;
    EXPECT_EQ(DrawFrame(), c.drawn) << c.variant;
  }
}

TEST_F(FieldObjectsTest, KindFoursBackdropByItsVariant) {
  struct Case {
    uint8_t kind;
    int32_t mode;
    uint8_t variant;
    Lines drawn;
  };
  for (const Case& c : {Case{4, 2, 0, {"B10200 0,0 0,0 728x407 @427,58"}},
                        Case{4, 2, 1, {"B11200 0,0 0,0 728x407 @-103,59"}}, Case{4, 2, 2, {}},
                        Case{4, 1, 0, {}}, Case{9, 2, 0, {}}}) {
    fight->BattleKind = c.kind;
    fight->BackdropMode = c.mode;
    fight->BackdropVariant = c.variant;
    DrawFieldBackdrop(*stage, *fight, *canvas);
    EXPECT_EQ(canvas->Take(), c.drawn) << int(c.kind) << " " << c.mode << " " << int(c.variant);
  }
}

// Kind 14's arenas draw their list-1 markers, not their scene elements: on 1739900 the hero
// animation's frame by the marker's value, stepped when the clock is a multiple of 3 (41 wraps
// to 0); on 1739700 the figure of the value.
TEST_F(FieldObjectsTest, ArenaMarkersAnimateOrStandAsFigures) {
  fight->BattleKind = 14;
  fight->FieldElements = {{3, 10}};
  ScreenCell(*fight, 6, 9, 300, 200);
  fight->EditMapMarker(9, 6, false, 41, 1);
  for (auto& picture : stage->HeroPictures) picture = std::make_unique<Twb_Mem8bit>();
  const auto picture = [&](size_t n, int32_t left) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "picture %p %d,0..%d,410 @150,-220",
                  static_cast<const void*>(stage->HeroPictures[n].get()), left, left + 194);
    return std::string(buf);
  };
  fight->MapId = 1739900;
  MainLoopClock = 1001;
  EXPECT_EQ(DrawFrame(), Lines{picture(2, 19 * 194)});
  fight->Markers[0].Entries[0].Value = 40;
  MainLoopClock = 1002;
  EXPECT_EQ(DrawFrame(), Lines{picture(2, 19 * 194)});
  EXPECT_EQ(fight->Markers[0].Entries[0].Value, 41);
  MainLoopClock = 1002;
  EXPECT_EQ(DrawFrame(), Lines{picture(0, 0)});
  EXPECT_EQ(fight->Markers[0].Entries[0].Value, 0);
  fight->Markers[0].Entries[0].Value = 13;
  MainLoopClock = 1004;
  EXPECT_EQ(DrawFrame(), Lines{picture(1, 1 * 194)});

  fight->MapId = 1739700;
  EXPECT_EQ(DrawFrame(), Lines{"figure 13 @248,172"});

  // Scene element 0 is no marker cell, though a marker stands on the cell (0, 0).
  fight->FieldElements = {{0, 10}};
  ScreenCell(*fight, 0, 0, 100, 100);
  fight->EditMapMarker(0, 0, false, 7, 1);
  EXPECT_EQ(DrawFrame(), (Lines{"figure 7 @48,72", "figure 13 @248,172"}));
}

}  // namespace
