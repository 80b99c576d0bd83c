// The headquarters objects that fall in battle kinds 5 and 15, seen through the layout drawing's
// calls: what it draws where, the frames it is handed and the buildings it is told are gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/port_layers.h"
#include "ui/ports/housing_port.h"

namespace {

// Writes the frame, draw and state calls as text into one list, so a comparison covers their order
// as well as their arguments. The last argument of SetObjectState is left out and goes unchecked.
class LayoutDrawing : public HousingPort {
 public:
  std::vector<HeadquartersListEntry> HeadquartersObjectList() const override { return list; }
  void SetHeadquartersObjectFrame(int32_t entry, int32_t frame) override {
    calls.push_back("frame " + std::to_string(entry) + " " + std::to_string(frame));
  }
  void DrawHeadquartersObject(int32_t object, int32_t x, int32_t y) override {
    calls.push_back("draw " + std::to_string(object) + " " + std::to_string(x) + " " +
                    std::to_string(y));
  }
  void SetObjectState(int32_t building, uint8_t state, int32_t) override {
    calls.push_back("state " + std::to_string(building) + " " + std::to_string(state));
  }
  // Empties the record as it returns it, so a check sees just the calls made since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<HeadquartersListEntry> list;
  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

class FallingObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    layout = &LayerAnswer<HousingPort>(std::make_unique<LayoutDrawing>());
    stage = &BattleScreen.Create();
    fight = &BattleState.Create();
    fight->BattleKind = 5;
    fight->GridSize = 20;
    // This view position comes back in the expected calls: a falling object is first drawn at -40
    // 15.
    fight->ViewX = -40;
    fight->ViewY = 15;
  }
  void TearDown() override { FreeAllGlobals(); }
  // Object o anchored on a passable cell with its screen point.
  BattleObject& Place(int32_t o, uint16_t row, uint16_t column) {
    BattleObject& b = fight->BattleObjects[size_t(o)];
    b.InUse = 1;
    b.Row = row;
    b.Col = column;
    b.Health = 10;
    fight->CellFlagsAt(row, column) = {.Exists = 1, .MoveCost = 30};
    // Column goes into x and row into y on different bases, so row 4, column 5 gives 105 204 and a
    // swap would show.
    fight->CellRecordAt(row, column).PixelX = 100 + column;
    fight->CellRecordAt(row, column).PixelY = 200 + row;
    return b;
  }

  LayoutDrawing* layout = nullptr;
  TLUMEK* stage = nullptr;
  TLUMEK_Fight* fight = nullptr;
};

TEST_F(FallingObjectsTest, TheAnchorCellAloneShowsTheObjectWhenItIsPassable) {
  Place(7, 4, 5);
  // Cells of the square that are not the anchor hold nothing, even when they exist.
  fight->CellFlagsAt(5, 5) = {.Exists = 1, .MoveCost = 1};
  stage->DrawObjectCells(7);
  EXPECT_EQ(layout->Take(), (Calls{"draw 7 105 204"}));
  fight->CellFlagsAt(4, 5).MoveCost = 98;
  stage->DrawObjectCells(7);
  EXPECT_EQ(layout->Take(), (Calls{"draw 7 105 204"}));
  // 99 is the first move cost that hides the object; 98 still drew it. No call from here on may
  // draw, and the single Take at the end checks them together.
  fight->CellFlagsAt(4, 5).MoveCost = 99;
  stage->DrawObjectCells(7);
  fight->CellFlagsAt(4, 5) = {.Exists = 0, .MoveCost = 1};
  stage->DrawObjectCells(7);
  // An anchor beyond the grid's last cell is outside the square's clip.
  Place(8, 21, 3);
  stage->DrawObjectCells(8);
  stage->DrawObjectCells(-1);
  stage->DrawObjectCells(kBattleObjects);
  EXPECT_TRUE(layout->Take().empty());
}

TEST_F(FallingObjectsTest, AFallLastsTwentyFramesAndDestroysABuildingWithoutHealth) {
  Place(3, 2, 2).FireState = 2;
  BattleObject& spent = Place(9, 6, 6);
  spent.FireState = 2;
  spent.Health = 0;
  Place(4, 8, 8).FireState = 0;                                     // not falling
  BattleObject& gone = Place(5, 9, 9);
  gone.FireState = 2;
  gone.State = 2;                                                    // already destroyed
  layout->list = {{3, 0}, {4, 0}, {5, 0}, {-1, 0}, {kBattleObjects, 0}, {9, 0}};
  // A falling object is drawn at the view position, then at its cell, then given its frame. The
  // frame call carries the index in the list, not the object number: object 9 is entry 5. Entries
  // 1 to 4 give no calls, as object 4 is not falling, object 5 is already destroyed and the other
  // two numbers are outside the object range.
  for (int frame = 1; frame <= 20; ++frame) {
    stage->DrawFallingObjects();
    ASSERT_EQ(layout->Take(), (Calls{"draw 3 -40 15", "draw 3 102 202",
                                     "frame 0 " + std::to_string(frame), "draw 9 -40 15",
                                     "draw 9 106 206", "frame 5 " + std::to_string(frame)}));
  }
  // Call 21 still draws and hands over frame 21, then ends the fall. Object 9 has health 0, so it
  // goes to state 2 and the layout is told; object 3 with health 10 keeps state 0.
  stage->DrawFallingObjects();
  EXPECT_EQ(layout->Take(), (Calls{"draw 3 -40 15", "draw 3 102 202", "frame 0 21",
                                   "draw 9 -40 15", "draw 9 106 206", "frame 5 21", "state 9 2"}));
  EXPECT_EQ(fight->BattleObjects[3].FireState, 0);
  EXPECT_EQ(fight->BattleObjects[3].State, 0);
  EXPECT_EQ(spent.FireState, 0);
  EXPECT_EQ(spent.State, 2);
  stage->DrawFallingObjects();
  EXPECT_TRUE(layout->Take().empty());
}

TEST_F(FallingObjectsTest, OnlyHeadquartersKindsLetObjectsFall) {
  Place(3, 2, 2).FireState = 2;
  layout->list = {{3, 0}};
  for (const uint8_t kind : {1, 11, 13, 14}) {
    fight->BattleKind = kind;
    stage->DrawFallingObjects();
    EXPECT_TRUE(layout->Take().empty()) << int(kind);
  }
  // The same object still falls here, so the refused kinds left its fall untouched. The three
  // calls are two draws and a frame.
  fight->BattleKind = 15;
  stage->DrawFallingObjects();
  EXPECT_EQ(layout->Take().size(), 3u);
}

// The battle frame moves a falling object one frame on.
TEST_F(FallingObjectsTest, EachBattleFrameMovesTheFallOn) {
  Place(3, 2, 2).FireState = 2;
  layout->list = {{3, 0}};
  stage->DrawBattle();
  stage->DrawBattle();
  // Two battle frames give 2, so DrawBattle moves the fall on once per call.
  EXPECT_EQ(fight->BattleObjects[3].AnimFrame, 2);
}

}  // namespace
