// A battle's field loaded once its entry and first data are in: the scene and area by battle
// kind and map, the field's size and anchors, each kind's start and exit cells, the fixed
// blocks, the opening reports and the fields that cannot be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/battle_stage_answers.h"
#include "battle/stage/tests/field_loading_fixture.h"
#include "gfx/wb_file.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "tests/support/port_layers.h"
#include "tests/support/queued_requests.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "ui/ports/battle_stage_port.h"
#include "ui/ports/housing_port.h"
#include "world/role/own_role.h"
#include "world/scene/scene_handle.h"

namespace {

using Cells = std::vector<std::array<uint8_t, 4>>;

// A square area of `side` cells, each (exists, side, exit, cost) from the function of
// (row, column).
template <typename Fill>
ScenePlaceSpec Place(int16_t left, int16_t top, int16_t right, int16_t bottom, uint8_t side,
                     Fill fill) {
  ScenePlaceSpec place{left, top, right, bottom, side, {}};
  place.cells.resize(size_t(side) * side);
  for (int32_t column = 0; column < side; ++column)
    for (int32_t row = 0; row < side; ++row)
      place.cells[size_t(column) * side + size_t(row)] = fill(row, column);
  return place;
}

// A field of 100 cells a side (rows 0..99 drawn: 1,600 pixels high) with the start cells of
// the fill.
template <typename Fill>
ScenePlaceSpec BigPlace(Fill fill) {
  return Place(0, 0, 3000, 1500, 100, fill);
}

class FieldLoadingTest : public FieldLoadingFixture {
 protected:
  // The scene archive with one scene of the places, then a fresh loader over it.
  void WriteScene(const std::string& name, std::initializer_list<ScenePlaceSpec> places) {
    SceneEntryWriter scene(40, 40);
    scene.groundName = name;
    for (const ScenePlaceSpec& place : places) scene.AddPlace(place);
    dir.Write("dat/WSG.dat", MrgWriter().Add(name, scene.Build()).Build());
    SceneHandle.Free();
    SceneHandle.Create();
  }
  void Battle(uint8_t kind, int32_t map) {
    state->BattleKind = kind;
    state->MapId = map;
  }
  // The codes of the battle messages the loading queued.
  static std::vector<int32_t> Sent() {
    std::vector<int32_t> codes;
    for (const std::string& request : TakeRawQueuedRequests())
      if (!request.empty()) codes.push_back(uint8_t(request[0]));
    return codes;
  }
};

TEST_F(FieldLoadingTest, TheKindAndMapNameTheSceneTheAreaAndTheMapHeader) {
  struct Case {
    uint8_t kind;
    int32_t map;
    std::string scene;
    uint8_t area;
    int32_t layout, units, type, sceneMap;
  };
  const Case cases[] = {
      {4, 2305, "g2305", 0, 2, 5, 3, 0},    {4, 10305, "g11305", 0, 0, 5, 3, 0},
      {9, 13207, "g13007", 0, 3, 7, 2, 0},  {1, 100103, "g1001", 3, 0, 0, 0, 0},
      {27, 100100, "g1001", 0, 0, 0, 0, 0}, {12, 9602, "g9602", 0, 0, 0, 0, 96},
      {12, 960207, "g9602", 7, 0, 0, 0, 0}, {13, 9601, "g9601", 0, 0, 0, 0, 96},
      {13, 500307, "g5003", 0, 0, 0, 0, 0}, {5, 9608, "g9608", 0, 0, 0, 0, 96},
      {28, 100100, "", 4, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    BattleState.Free();
    state = &BattleState.Create();
    screen->AreaIndex = 4;
    Battle(c.kind, c.map);
    EXPECT_EQ(screen->FieldSceneName(c.map), c.scene) << int(c.kind) << " " << c.map;
    EXPECT_EQ(screen->AreaIndex, c.area) << c.map;
    EXPECT_EQ(state->FieldLayout, c.layout) << c.map;
    EXPECT_EQ(state->MapUnits, c.units) << c.map;
    EXPECT_EQ(state->FieldType, c.type) << c.map;
    EXPECT_EQ(state->SceneMapNumber, c.sceneMap) << c.map;
  }
}

TEST_F(FieldLoadingTest, TheAreaGivesTheFieldItsSizeGridAndAnchors) {
  const ScenePlaceSpec place = Place(200, 100, 1800, 1000, 31, [](int32_t r, int32_t c) {
    return std::array<uint8_t, 4>{1, 0, 0, uint8_t(r == 7 && c == 3 ? 30 : 1)};
  });
  struct Case {
    uint8_t kind;
    int32_t map;
    const char* scene;
    int32_t width, height, grid;
  };
  for (const Case c :
       {Case{14, 819100, "g8191", 1730, 1030, 64}, Case{1, 100100, "g1001", 1700, 1000, 62}}) {
    WriteScene(c.scene, {place});
    Battle(c.kind, c.map);
    Load();
    EXPECT_EQ(state->FieldWidth, c.width);
    EXPECT_EQ(state->FieldHeight, c.height);
    EXPECT_EQ(state->AreaShiftX, -200);
    EXPECT_EQ(state->AreaShiftY, -100);
    EXPECT_EQ(state->GridSize, c.grid);
    EXPECT_EQ(state->FieldOriginX, c.width / 2 - 96);
    EXPECT_EQ(state->FieldOriginY, -c.height / 2);
    const CellRecord& anchor = state->CellRecordAt(2, 3);
    EXPECT_EQ(anchor.PixelX, c.width / 2 - 96 + 48);
    EXPECT_EQ(anchor.PixelY, -c.height / 2 + 80);
  }
  EXPECT_EQ(state->CellFlagsAt(7, 3).MoveCost, 30) << "the grid's first index is the column";
  EXPECT_EQ(state->CellFlagsAt(30, 30).Exists, 1);
  EXPECT_EQ(state->CellFlagsAt(31, 31).Exists, 0) << "past the area's cells";
}

TEST_F(FieldLoadingTest, AFieldThatCannotBeBuiltHasNoCells) {
  const auto open = [](int32_t, int32_t) { return std::array<uint8_t, 4>{1, 1, 1, 1}; };
  struct Case {
    const char* what;
    uint8_t kind;
    int32_t map;
    const char* scene;  // null: no scene written
    ScenePlaceSpec place;
  };
  const Case cases[] = {
      {"an area of 252 cells", 1, 100100, "g1001", Place(0, 0, 100, 100, 252, open)},
      {"4096 pixels high", 1, 100100, "g1001", Place(0, 0, 100, 3996, 10, open)},
      {"no scene", 1, 100100, nullptr, Place(0, 0, 100, 100, 10, open)},
      {"area 12", 1, 100112, "g1001", Place(0, 0, 100, 100, 10, open)},
      {"area 1 of a scene with one", 1, 100101, "g1001", Place(0, 0, 100, 100, 10, open)},
      {"4096 pixels high with map 819100's 30", 14, 819100, "g8191",
       Place(0, 0, 100, 3966, 10, open)},
  };
  for (const Case& c : cases) {
    BattleState.Free();
    state = &BattleState.Create();
    dir.Write("dat/WSG.dat", MrgWriter().Build());
    if (c.scene) WriteScene(c.scene, {c.place});
    if (!c.scene) {
      SceneHandle.Free();
      SceneHandle.Create();
    }
    state->CellFlagsAt(0, 0).Exists = 1;
    Battle(c.kind, c.map);
    Load();
    EXPECT_EQ(state->CellFlagsAt(0, 0).Exists, 0) << c.what;
    EXPECT_EQ(state->GridSize, 0) << c.what << ": the set-up keeps the grid one cell";
  }
}

TEST_F(FieldLoadingTest, TheHeadquartersBattlesKeepOnlyTheGatesOfRows20And93) {
  // Every cell of rows 20, 50 and 93 is a side-1 start cell.
  WriteScene("g9602", {BigPlace([](int32_t r, int32_t) {
               return std::array<uint8_t, 4>{1, uint8_t(r == 20 || r == 50 || r == 93), 0, 1};
             })});
  Battle(12, 9602);
  screen->LoadFieldScene(9602);
  struct Case {
    int32_t row, column;
    uint8_t side, exit;
  };
  for (const Case c : {Case{20, 53, 0, 0}, Case{20, 54, 2, 1}, Case{20, 60, 0, 1},
                       Case{20, 67, 2, 1}, Case{20, 68, 0, 0}, Case{93, 53, 0, 0},
                       Case{93, 74, 2, 1}, Case{93, 75, 0, 0}, Case{50, 60, 2, 0}}) {
    const CellFlags& cell = state->CellFlagsAt(c.row, c.column);
    EXPECT_EQ(cell.StartSide, c.side) << c.row << "," << c.column;
    EXPECT_EQ(cell.ExitCell, c.exit) << c.row << "," << c.column;
  }
}

TEST_F(FieldLoadingTest, TheKindsChangeTheirStartCells) {
  struct Case {
    uint8_t kind;
    int32_t map;
    const char* scene;
    int32_t row, column;
    uint8_t exists, side, exit;
  };
  // Every cell of the area exists and is a side-1 start cell, no exit cell; roster mode 0.
  const Case cases[] = {
      {7, 100100, "g1001", 5, 5, 1, 2, 0},    // the sides swap
      {8, 990300, "g9903", 26, 50, 0, 1, 0},  // the ship's cut edge
      {8, 990300, "g9903", 45, 10, 0, 1, 0},  // its cut stern
      {8, 990300, "g9903", 27, 34, 1, 2, 0},  // the deck's side-2 cell
      {8, 990300, "g9903", 10, 10, 1, 1, 0},
      {4, 2305, "g2305", 5, 5, 1, 1, 1},      // a start cell is an exit cell
      {9, 10207, "g10007", 19, 31, 0, 1, 1},  // field type 2 closes one cell
      {9, 10207, "g10007", 5, 17, 1, 1, 1},
      {9, 10207, "g10007", 5, 16, 1, 1, 0},  // not a start column of layout 0
  };
  for (const Case& c : cases) {
    BattleState.Free();
    state = &BattleState.Create();
    WriteScene(c.scene, {BigPlace([](int32_t, int32_t) {
                 return std::array<uint8_t, 4>{1, 1, 0, 1};
               })});
    Battle(c.kind, c.map);
    screen->LoadFieldScene(c.map);
    const CellFlags& cell = state->CellFlagsAt(c.row, c.column);
    const std::string name = std::to_string(c.kind) + " (" + std::to_string(c.row) + ", " +
                             std::to_string(c.column) + ")";
    EXPECT_EQ(cell.Exists, c.exists) << name;
    EXPECT_EQ(cell.StartSide, c.side) << name;
    EXPECT_EQ(cell.ExitCell, c.exit) << name;
  }
}

TEST_F(FieldLoadingTest, Kind20StartsOnlyOnRow90Columns74To81) {
  WriteScene("g1001", {BigPlace([](int32_t, int32_t) {
               return std::array<uint8_t, 4>{1, 1, 1, 1};
             })});
  Battle(20, 100100);
  screen->LoadFieldScene(100100);
  std::vector<std::pair<int32_t, int32_t>> exits;
  for (int32_t r = 0; r <= state->GridSize; ++r)
    for (int32_t c = 0; c <= state->GridSize; ++c)
      if (state->CellFlagsAt(r, c).ExitCell == 1) exits.emplace_back(r, c);
  ASSERT_EQ(exits.size(), 8u);
  EXPECT_EQ(exits.front(), std::make_pair(90, 74));
  EXPECT_EQ(exits.back(), std::make_pair(90, 81));
}

TEST_F(FieldLoadingTest, ThinningThatLeavesAtMostFourStartCellsRestoresThemAll) {
  // Row 5 holds ten side-1 start cells, row 6 ten side-2 cells that are no exit cells.
  WriteScene(
      "g1001", {Place(0, 0, 600, 400, 31, [](int32_t r, int32_t c) {
        const bool start = (r == 5 || r == 6) && c < 10;
        return std::array<uint8_t, 4>{1, uint8_t(start ? r - 4 : 0), uint8_t(r == 5 && c < 10), 1};
      })});
  struct Case {
    uint8_t draw;      // every entry of the random table
    uint8_t exitRow5;  // what a start cell of row 5 ends with
    uint8_t exitRow6;
  };
  // All drawn 0: no start cell is left and the area's start cells all become exit cells; all
  // drawn 1: ten are left and the thinning stands.
  for (const Case c : {Case{0, 1, 1}, Case{1, 1, 0}}) {
    for (auto& row : screen->RandomTable) row.fill(c.draw);
    Battle(1, 100100);
    state->RosterMode = 2;
    screen->LoadFieldScene(100100);
    EXPECT_EQ(state->CellFlagsAt(5, 3).ExitCell, c.exitRow5) << int(c.draw);
    EXPECT_EQ(state->CellFlagsAt(6, 3).ExitCell, c.exitRow6) << int(c.draw);
  }
}

// Kind 4 thins its start cells by a draw of three; a draw of 2 is no start cell either.
TEST_F(FieldLoadingTest, Kind4KeepsTheStartCellsDrawn1) {
  // Row 5 holds ten side-1 start cells; column c draws the table's entry 5 + 2c.
  WriteScene("g2305", {Place(0, 0, 600, 400, 31, [](int32_t r, int32_t c) {
               return std::array<uint8_t, 4>{1, uint8_t(r == 5 && c < 10), 0, 1};
             })});
  for (auto& row : screen->RandomTable) row.fill(0);
  const uint8_t draws[10] = {1, 1, 1, 1, 1, 0, 2, 2, 4, 5};
  for (int32_t c = 0; c < 10; ++c) screen->RandomTable[5 + 2 * c][5 + 2 * c] = draws[c];
  Battle(4, 2305);
  state->RosterMode = 2;
  screen->LoadFieldScene(2305);
  for (int32_t c = 0; c < 10; ++c)
    EXPECT_EQ(state->CellFlagsAt(5, c).ExitCell, draws[c] % 3 == 1) << "column " << c;
}

TEST_F(FieldLoadingTest, TheFieldLoadsOnceWhenBothItsFlagsAreSet) {
  WriteScene("g1001", {Place(0, 0, 600, 400, 31, [](int32_t, int32_t) {
               return std::array<uint8_t, 4>{1, 0, 0, 1};
             })});
  Battle(1, 100100);
  screen->EnterDone = 1;
  screen->LoadBattleField();
  EXPECT_EQ(state->GridSize, 0) << "the first data has not come";
  EXPECT_EQ(screen->EnterDone, 1);
  screen->FieldDataArrived = 1;
  screen->LoadBattleField();
  EXPECT_EQ(state->GridSize, 31);
  EXPECT_EQ(screen->EnterDone + screen->FieldDataArrived, 0);
}

TEST_F(FieldLoadingTest, TheOpeningReportsFollowTheThinkerTheJoinModeAndTheKind) {
  struct Case {
    uint8_t thinker, join, kind;
    std::vector<int32_t> reports;  // 217, 210, 218, 219 and 238 in order
    bool placementLast;            // the own placement (227) is reported last
  };
  const Case cases[] = {
      {1, 0, 1, {217, 210, 218, 219}, false},
      {1, 6, 1, {238}, false},
      {1, 5, 1, {238}, false},
      {1, 8, 1, {238}, false},
      {0, 0, 1, {}, false},
      {1, 14, 1, {}, false},
      {1, 20, 1, {}, false},
      {1, 0, 11, {217, 210, 218, 219}, true},
      {0, 5, 13, {238}, true},
      {0, 0, 29, {}, true},
      {0, 0, 15, {}, true},
  };
  for (const Case& c : cases) {
    BattleState.Free();
    state = &BattleState.Create();
    TakeRawQueuedRequests();
    Battle(c.kind, 100100);
    state->NpcThinker = c.thinker;
    state->JoinMode = c.join;
    Load();
    const std::vector<int32_t> sent = Sent();
    std::vector<int32_t> reports = sent;
    std::erase_if(reports, [](int32_t code) { return code < 210 || code == 227; });
    const std::string name =
        std::to_string(c.thinker) + " " + std::to_string(c.join) + " " + std::to_string(c.kind);
    EXPECT_EQ(reports, c.reports) << name;
    EXPECT_EQ(!sent.empty() && sent.back() == 227, c.placementLast) << name;
  }
}

TEST_F(FieldLoadingTest, TwoHeadquartersMapsCloseTwoGateCells) {
  for (const int32_t map : {9608, 9612, 9609}) {
    Battle(5, map);
    Load();
    const uint8_t cost = map == 9609 ? 0 : kUnreachable;
    EXPECT_EQ(state->CellFlagsAt(88, 93).MoveCost, cost) << map;
    EXPECT_EQ(state->CellFlagsAt(119, 93).MoveCost, cost) << map;
  }
}

// The headquarters battles take the layout's buildings as battle objects with the field.
TEST_F(FieldLoadingTest, TheHeadquartersBattlesSetUpTheLayoutsBuildings) {
  struct LayoutOfOne final : HousingPort {
    std::vector<ZoneObject> ZoneObjects() const override { return {{45001, 3, 0, 20, 20, 1, 1}}; }
  };
  LayerAnswer<HousingPort>(std::make_unique<LayoutOfOne>());
  const std::pair<uint8_t, int32_t> cases[] = {{5, 1001},  {11, 1001}, {13, 1001}, {15, 1001},
                                               {12, 9601}, {12, 9604}, {3, 1001}};
  for (const auto& [kind, map] : cases) {
    BattleState.Free();
    state = &BattleState.Create();
    Battle(kind, map);
    Load();
    const bool zone = kind != 3 && map != 9604;
    EXPECT_EQ(state->ObjectCount, zone ? 1 : 0) << int(kind) << " " << map;
    EXPECT_EQ(state->BattleObjects[0].Id, zone ? 200000003 : 0) << int(kind) << " " << map;
  }
}

TEST_F(FieldLoadingTest, AScriptedBattleReadsItsMapTables) {
  std::string placement = {10, 12, char(0x41), char(0x9C), 2, 0, 0, 0};
  dir.Write("rol/Rol.mrg", MrgWriter().Add("19001", placement).Build());
  Battle(3, 19001);
  Load();
  EXPECT_EQ(state->Placements[0].NpcKind, 40001);
  EXPECT_EQ(state->CellRecordAt(10, 12).PlacedKind, 40001);
}

TEST_F(FieldLoadingTest, TheKind9BattleOpensWithItsTwoLines) {
  Battle(9, 10001);
  screen->PrepareOpeningTalk();
  EXPECT_EQ(state->TalkLines[0].Speaker, 0xFFFF);
  EXPECT_EQ(state->TalkLines[0].TextId, 50475u);
  EXPECT_EQ(state->TalkLines[1].Speaker, 38520);
  EXPECT_EQ(state->TalkLines[1].TextId, 50476u);
}

// The duel's opponent: the first fighter in use of another kind and another camp than the own.
TEST_F(FieldLoadingTest, TheDuelFindsTheOpponentInTheOtherCamp) {
  wb_Role1.Create().SetRoleId(51);
  Battle(6, 100100);
  state->SlotCount = 50;
  state->PlayerCount = 2;
  state->NpcCount = 2;
  Human& own = state->Players[0];
  own.InUse = own.Camp = 1;
  own.NpcKind = own.ManId = 51;
  Human& friendly = state->Players[1];
  friendly.InUse = friendly.Camp = 1;
  friendly.NpcKind = friendly.ManId = 52;
  state->Npcs[0].InUse = 1;
  state->Npcs[0].Camp = 1;
  state->Npcs[0].NpcKind = 40001;
  state->Npcs[1].InUse = 1;
  state->Npcs[1].Camp = 2;
  state->Npcs[1].NpcKind = 40002;
  screen->PrepareOpeningTalk();
  EXPECT_EQ(state->DuelOpponent, 3) << "merged: two players, then the NPCs";
}

}  // namespace

namespace {

// The tick's order: the field loads, the battle steps, then the start set-up runs. A kind that
// opens on the own fighter asks for the view at the cell the loading placed it on, and the
// tick's own step has not spent the request yet.
TEST_F(FieldLoadingTest, TheFirstTickCentresOnThePlaceTheLoadingGaveTheOwnFighter) {
  InstallBattleStageAnswers();
  WriteScene("g1001", {Place(0, 0, 600, 400, 31, [](int32_t, int32_t) {
               return std::array<uint8_t, 4>{1, 1, 0, 1};
             })});
  Battle(27, 100100);
  wb_Role1.Create().SetRoleId(51);
  Human& own = state->Players[0];
  own.InUse = own.Camp = 1;
  own.NpcKind = own.ManId = 51;
  state->PlayerCount = 1;
  screen->StartPending = 1;
  screen->EnterDone = screen->FieldDataArrived = 1;
  EXPECT_EQ(Reach<BattleStagePort>().BattleTick(), 0);
  EXPECT_EQ(state->GridSize, 31) << "loaded";
  EXPECT_EQ(screen->StartPending, 0);
  TLUMEK_Fight reference;
  reference.BattleKind = 27;
  reference.ViewX = state->ViewX;
  reference.ViewY = state->ViewY;
  reference.CenterView(own.PosX, own.PosY);
  EXPECT_NE(own.PosX, 0);
  EXPECT_EQ(state->CentreDX, reference.CentreDX);
  EXPECT_EQ(state->CentreDY, reference.CentreDY);
}

}  // namespace
