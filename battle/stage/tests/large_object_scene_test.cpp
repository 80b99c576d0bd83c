// A sea battle's field loading turns the battle map's scene elements of type codes 100..299 into
// large objects on the cells under their ground points, blocking the cells of their rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/stage/diamond_grid.h"
#include "battle/stage/large_object_scene.h"
#include "battle/stage/tests/field_loading_fixture.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr uint16_t kMapLeft = 200, kMapTop = 100;
constexpr int32_t kSide = 100;

// One element: its name, picture width and frame height, the cell its ground point should fall
// on, and what the set-up should make of it.
struct SeaElement {
  const char* name;
  uint16_t width, frameHeight;
  int32_t ownRow, ownCol;
  bool object;
  uint16_t npcKind;
  int32_t offsetX, offsetY;
  int32_t row, col, rows, cols;
};

// Map 990200: 103 has its table rectangle; 107 and the 200s take the own cell; 150 has none.
const SeaElement kElements[] = {
    {"41103", 112, 80, 60, 50, true, 50024, 50, 65, 45, 54, 2, 3},
    {"tree", 40, 40, 60, 60, false, 0, 0, 0, 0, 0, 0, 0},
    {"41107", 100, 90, 60, 52, true, 50021, 40, 47, 60, 52, 3, 2},
    {"201", 60, 50, 62, 58, true, 50023, 30, 27, 62, 58, 1, 1},
    {"300", 40, 40, 62, 62, false, 0, 0, 0, 0, 0, 0, 0},
    {"99", 40, 40, 62, 64, false, 0, 0, 0, 0, 0, 0, 0},
    {"150", 40, 40, 64, 60, true, 0, 14, 25, 64, 60, 0, 0},
    {"205", 52, 70, 66, 60, true, 50022, 20, 35, 66, 60, 1, 1},
};

class LargeObjectSceneTest : public FieldLoadingFixture {
 protected:
  // Scene "g9902": a passable area of 100 cells a side whose left top is (200, 100), and the
  // elements placed so that their ground points are the centres of their own cells.
  void WriteSeaScene() {
    SceneEntryWriter scene(40, 40);
    scene.groundName = "g9902";
    ScenePlaceSpec place{kMapLeft, kMapTop, 3200, 1600, kSide, {}};
    place.cells.assign(size_t(kSide) * kSide, {1, 0, 0, 1});
    scene.AddPlace(place);
    // The field is 3,100 x 1,600 pixels; its cells as the battle screen shows them at view 0.
    const DiamondFrame field{1600, 3100, 0, 0};
    for (const SeaElement& e : kElements) {
      const MapPoint centre = CellToScreen(field, e.ownRow, e.ownCol);
      const int32_t x = centre.x - e.offsetX + kMapLeft, y = centre.y - e.offsetY + kMapTop;
      scene.AddElement(
          3, SceneElementSpec{0, e.name, e.width, e.frameHeight, uint16_t(x), uint16_t(y), 0});
    }
    dir.Write("dat/WSG.dat", MrgWriter().Add("g9902", scene.Build()).Build());
    SceneHandle.Free();
    SceneHandle.Create();
  }
  void LoadSeaBattle() {
    WriteSeaScene();
    state->BattleKind = 8;
    state->MapId = 990200;
    Load();
  }
};

TEST_F(LargeObjectSceneTest, ElementsOfTheObjectCodesBecomeObjectsBlockingTheirRectangles) {
  LoadSeaBattle();
  ASSERT_EQ(state->GridSize, 100);
  EXPECT_EQ(state->LargeObjectCount, int32_t(std::size(kElements)));
  for (int32_t i = 0; i < int32_t(std::size(kElements)); ++i) {
    const SeaElement& e = kElements[i];
    const LargeObject& o = state->LargeObjects[size_t(i)];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(o.InUse, e.object ? 1 : 0);
    if (!e.object) {
      EXPECT_NE(state->CellFlagsAt(e.ownRow, e.ownCol).MoveCost, 99);
      continue;
    }
    EXPECT_EQ(o.TypeCode, std::stoi(e.name) % 1000);
    EXPECT_EQ(o.NpcKind, e.npcKind);
    EXPECT_EQ(o.Id, e.npcKind + i * 100'000 + 200'000'000);
    EXPECT_EQ(o.OffsetX, e.offsetX);
    EXPECT_EQ(o.OffsetY, e.offsetY);
    EXPECT_EQ(o.Row, e.row);
    EXPECT_EQ(o.Col, e.col);
    EXPECT_EQ(o.Rows, e.rows);
    EXPECT_EQ(o.Cols, e.cols);
    for (int32_t r = e.row - e.rows + 1; r <= e.row; ++r)
      for (int32_t c = e.col - e.cols + 1; c <= e.col; ++c)
        EXPECT_EQ(state->CellFlagsAt(r, c).MoveCost, 99) << r << "," << c;
    // The cell below the rectangle (the own cell itself when there is no rectangle) stays open.
    EXPECT_EQ(state->CellFlagsAt(e.row + (e.rows > 0 ? 1 : 0), e.col).MoveCost, 1);
  }
}

TEST_F(LargeObjectSceneTest, AViewMovedBeforeTheSetUpLeavesTheObjectsOnTheirCells) {
  LoadSeaBattle();
  state->ViewX = -300;
  state->ViewY = -40;
  state->LargeObjects = {};
  SetupLargeObjects(*state);
  for (int32_t i = 0; i < int32_t(std::size(kElements)); ++i) {
    const SeaElement& e = kElements[i];
    if (!e.object) continue;
    EXPECT_EQ(state->LargeObjects[size_t(i)].Row, e.row) << e.name;
    EXPECT_EQ(state->LargeObjects[size_t(i)].Col, e.col) << e.name;
  }
}

TEST_F(LargeObjectSceneTest, TheFieldOfASeaBattleLoadsTheMissingMonsterSets) {
  dir.Write("FightPic/FightM.mrg",
            MrgWriter().Add("Dinosaur", EightBitEntry(3, 1, {0, 0x1234}, {1, 1, 1})).Build());
  state->BattleKind = 1;
  Load();
  EXPECT_EQ(screen->MonsterPicture("Dinosaur"), nullptr) << "only sea battles need them";
  LoadSeaBattle();
  const TMyImage* dinosaur = screen->MonsterPicture("Dinosaur");
  ASSERT_NE(dinosaur, nullptr);
  ASSERT_NE(dinosaur->Picture, nullptr);
  EXPECT_EQ(dinosaur->Picture->Width, 3);
}

}  // namespace
