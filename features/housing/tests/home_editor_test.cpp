// Rearranging a house: what may be placed where, what is refused with which notice, what the
// pieces available count, undo, the tool held over the floor, and the layout sent at the end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/layout/home_arrangement_window.h"
#include "features/housing/layout/home_editor.h"
#include "features/housing/tests/home_editor_fixture.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

using Strings = std::vector<std::string>;
using Models = std::vector<uint16_t>;

// Catalogue kinds by index, and the stored-count kinds (index + 1) the server names.
constexpr int32_t kCabinet = 0, kBuyUpStall = 4, kSalesStall = 5, kBed = 6, kTable = 12,
                  kBearRug = 17, kPorcelain = 19;

class HomeEditorToolsTest : public HomeEditorTest {
 protected:
  // The pointer on a point of the cell's diamond, searched near its screen point.
  void PointAt(int32_t x, int32_t y) {
    const MapPoint at = Layout().CellToPixel(LayoutCell{x, y});
    for (int32_t dy = -16; dy <= 32; dy += 4) {
      for (int32_t dx = -48; dx <= 96; dx += 8) {
        Layout().SetPointer(at.x - Layout().viewX + dx, at.y - Layout().viewY + dy);
        if (Layout().ScreenToCell(Layout().pointerX, Layout().pointerY) == LayoutCell{x, y}) return;
      }
    }
    FAIL() << "no point of cell " << x << ", " << y;
  }
};

TEST_F(HomeEditorToolsTest, TheGroundFloorTakesOneStallOfEachKindAndTheUpperFloorNone) {
  Grant({{kBuyUpStall + 1, 2}, {kSalesStall + 1, 1}});
  Place(kBuyUpStall, 18, 19);
  EXPECT_EQ(EditingModels(), Models{17});
  EXPECT_EQ(Available(kBuyUpStall), 1);
  Place(kBuyUpStall, 20, 20);
  EXPECT_EQ(Notices(), Strings{"一楼收购摊只能布置一个"});
  EXPECT_EQ(EditingModels(), Models{17});
  EXPECT_EQ(Available(kBuyUpStall), 1) << "a refusal takes no piece";

  Layout().RemoveAt(18, 19);
  EXPECT_EQ(Available(kBuyUpStall), 2);
  Place(kBuyUpStall, 20, 20);
  EXPECT_EQ(EditingModels(), Models{17}) << "after deleting the first a new one may stand";
  Place(kSalesStall, 21, 21);
  EXPECT_EQ(EditingModels(), (Models{17, 21}));
  EXPECT_TRUE(Notices().empty());

  Layout().RemoveAt(21, 21);
  StandOn(kUpperFloor);
  Place(kSalesStall, 22, 22);
  Place(kBuyUpStall, 18, 22);
  EXPECT_EQ(Notices(), (Strings{"二楼不能布置贩卖摊", "二楼不能布置收购摊"}));
  EXPECT_EQ(Available(kSalesStall), 1);
  EXPECT_EQ(EditingModels(), Models{17});
}

TEST_F(HomeEditorToolsTest, The121stPieceIsRefusedAndKeepsItsCount) {
  Grant({{kPorcelain + 1, 5}});
  TTAL_KBuildingNPC& records = *Layout().building;
  for (int32_t i = 0; i < TTAL_KBuildingNPC::kRecords; ++i) {
    records.editing[size_t(i)] = {75, uint16_t(100 + i), 100, 1, 0, 1, 1};
  }
  records.editingCount = TTAL_KBuildingNPC::kRecords;
  Place(kPorcelain, 18, 19);
  EXPECT_EQ(Notices(), Strings{"布置物不能超过120件物品"});
  EXPECT_EQ(Available(kPorcelain), 5);
  EXPECT_EQ(records.editingCount, 120);
}

// Furniture still holding items is neither deleted nor moved; the next piece on the cell is.
TEST_F(HomeEditorToolsTest, ALockedCabinetStaysAndTheRugBelowGoes) {
  Grant({{kCabinet + 1, 2}, {kBearRug + 1, 1}});
  Place(kCabinet, 20, 20);
  Place(kBearRug, 20, 20);
  Place(kCabinet, 22, 22);
  ASSERT_EQ(EditingModels(), (Models{1, 69, 1}));
  HomeWorkForm->AddLockedItem(1, 20, 20);

  Layout().RemoveAt(20, 20);
  EXPECT_EQ(Notices(), Strings{"此家俱内尚有物品,不能删除"});
  EXPECT_EQ(EditingModels(), (Models{1, 1}));
  EXPECT_EQ(Available(kBearRug), 1);
  Layout().PickUpAt(20, 20);
  EXPECT_EQ(Notices(), Strings{"此家俱内尚有物品,不能编辑"});
  EXPECT_EQ(HomeWorkForm->tool, TTAL_HomeWorkForm::kPlace);
  Layout().RemoveAt(22, 22);
  EXPECT_EQ(EditingModels(), Models{1}) << "the same model at another cell is free";
  EXPECT_TRUE(Notices().empty());
}

// The footprint must lie in the placement rectangle, clear of the ground floor's fixed area of
// the house kind; rugs lie under furniture but not on rugs, furniture not on furniture.
TEST_F(HomeEditorToolsTest, WhereAPieceMayStand) {
  HomeHandle->HouseKind = 12;
  Grant({{kBed + 1, 1}, {kTable + 1, 2}, {kBearRug + 1, 2}});
  struct Case {
    uint16_t map;
    int32_t kind, x, y;
    bool fits;
    const char* why;
  };
  const Case cases[] = {
      {24001, kBed, 20, 28, false, "the bed reaches (19, 27) of kind 12's fixed area"},
      {24001, kBed, 23, 28, true, "beside the fixed area"},
      {24002, kBed, 20, 28, true, "the upper floor has no fixed area"},
      {24001, kBed, 27, 30, false, "past the rectangle's bottom"},
      {24001, kBed, 18, 20, false, "its left column outside the rectangle"},
  };
  for (const Case& c : cases) {
    StandOn(c.map);
    Layout().placement = {18, 19, 27, 29};
    Select(c.kind);
    EXPECT_EQ(Layout().PlacementTest(c.x, c.y), c.fits) << c.why;
  }

  StandOn(kGroundFloor);
  Place(kTable, 20, 20);
  Place(kBearRug, 21, 21);
  Place(kBearRug, 22, 22);
  Place(kTable, 21, 21);
  EXPECT_EQ(EditingModels(), (Models{49, 69})) << "a rug under the table, no rug on the rug";
  EXPECT_EQ(Available(kTable), 1);
  EXPECT_EQ(Available(kBearRug), 1);
}

TEST_F(HomeEditorToolsTest, UndoTakesBackThePressAndPutsItBackAgain) {
  Grant({{kCabinet + 1, 2}});
  Select(kCabinet);
  Layout().PressScene();  // the copy before the press
  Layout().PlaceAt(18, 19);
  ASSERT_EQ(EditingModels(), Models{1});
  Layout().UndoLastEdit();
  EXPECT_TRUE(EditingModels().empty());
  Layout().UndoLastEdit();
  EXPECT_EQ(EditingModels(), Models{1});
}

TEST_F(HomeEditorToolsTest, AStallBroughtBackByUndoStillCountsAsTheOne) {
  Grant({{kBuyUpStall + 1, 2}});
  Place(kBuyUpStall, 18, 19);
  Layout().PressScene();  // the copy before the delete
  Layout().RemoveAt(18, 19);
  Layout().UndoLastEdit();
  ASSERT_EQ(EditingModels(), Models{17});
  Place(kBuyUpStall, 20, 20);
  EXPECT_EQ(Notices(), Strings{"一楼收购摊只能布置一个"});
  EXPECT_EQ(EditingModels(), Models{17});
}

// Held over the floor the place tool lays a piece on every cell reached while pieces last; a
// piece picked up with the move tool is put down once per press.
TEST_F(HomeEditorToolsTest, TheHeldButtonRunsTheToolEachTick) {
  Grant({{kCabinet + 1, 2}});
  Select(kCabinet);
  Layout().PressScene();
  for (const auto& [x, y] : {std::pair{18, 19}, {19, 20}, {20, 21}}) {
    PointAt(x, y);
    Layout().RunTool();
  }
  Layout().ReleaseScene();
  EXPECT_EQ(EditingModels(), (Models{1, 1}));
  EXPECT_EQ(Available(kCabinet), 0);
  EXPECT_EQ(Layout().currentModelNumber, 0) << "no piece left to follow the pointer";

  HomeWorkForm->tool = TTAL_HomeWorkForm::kMove;
  PointAt(18, 19);
  Layout().PressScene();
  Layout().RunTool();
  EXPECT_EQ(HomeWorkForm->tool, TTAL_HomeWorkForm::kMoving);
  EXPECT_EQ(Layout().currentModelNumber, 1);
  PointAt(22, 22);
  Layout().RunTool();
  EXPECT_EQ(EditingModels(), Models{1}) << "the press that picked it up does not put it down";
  Layout().ReleaseScene();
  Layout().PressScene();
  Layout().RunTool();
  Layout().RunTool();
  EXPECT_EQ(EditingModels(), (Models{1, 1}));
  EXPECT_EQ(Layout().building->editing[0].x, 22) << "the moved piece took the free record";
  EXPECT_EQ(Layout().currentModelNumber, 0);
}

TEST_F(HomeEditorToolsTest, FinishingSendsTheLayoutAndCancellingAsksForNone) {
  Layout().building->slots[size_t(Layout().building->shownSlot)][0] = {5, 19, 20, 1, 0, 1, 1};
  Grant({{kCabinet + 1, 1}});
  EXPECT_EQ(EditingModels(), Models{5}) << "the placed piece is placed again";
  EXPECT_EQ(Available(1), 0) << "counted from the slot, then taken by the placing";
  Place(kCabinet, 18, 19);
  HomeWorkForm->FinishArrangement();
  EXPECT_EQ(Requests(), Strings{"9D 02 05 13 14 01 12 13"});
  EXPECT_FALSE(HomeWorkForm);
  EXPECT_EQ(SceneCtrl->sceneMode, kHouseSceneMode);
  EXPECT_EQ(Layout().editing, 0);

  SceneCtrl->sceneMode = kHouseEditingSceneMode;
  Grant({});
  Place(kBuyUpStall, 18, 19);
  Layout().buyUpStalls = 1;
  HomeWorkForm->CancelArrangement();
  EXPECT_EQ(Requests(), Strings{"9D 03"});
  EXPECT_FALSE(HomeWorkForm);
  EXPECT_EQ(SceneCtrl->sceneMode, kHouseSceneMode);
  EXPECT_EQ(Layout().buyUpStalls, 0);
}

TEST_F(HomeEditorToolsTest, AskingToArrangeNeedsAHouseMap) {
  Layout().RequestArrange(22);
  Layout().RequestArrange(23);
  EXPECT_EQ(Requests(), Strings{"9D 01"});
  GetOwnMan()->map = 21000;
  Layout().RequestArrange(1);
  EXPECT_EQ(Notices(), Strings{"需在家中才能布置"});
  EXPECT_TRUE(Requests().empty());
}

// The shell's input: the pointer in modes 8 and 9, presses and arrows only in mode 9, the right
// press to the window for the next variant while editing.
TEST_F(HomeEditorToolsTest, TheWindowManagersInputReachesTheEditor) {
  Grant({{kBed + 1, 1}});
  Layout().gridW = 1920;
  Layout().gridH = 1024;
  KitInput move{InputKind::kMouseMove, 0, 0, 300, 200};
  EXPECT_TRUE(ForwardHomeEditorInput(InputTarget::kHomeEditor, move));
  EXPECT_EQ(Layout().pointerX, 300);
  KitInput right{InputKind::kMouseDown, 1, 0, 300, 200};
  EXPECT_FALSE(ForwardHomeEditorInput(InputTarget::kHomeWorkWindow, right)) << "not editing";
  Select(kBed);
  EXPECT_TRUE(ForwardHomeEditorInput(InputTarget::kHomeWorkWindow, right));
  EXPECT_EQ(Layout().currentModelNumber, 26);
  KitInput key{InputKind::kKeyDown, 0, 0, 0, 0, 39};  // right arrow
  ForwardHomeEditorInput(InputTarget::kHomeEditor, key);
  ForwardHomeEditorInput(InputTarget::kHomeEditor, key);
  EXPECT_EQ(Layout().viewX, 192);
  key.key = 38;  // up: clamped at 0
  ForwardHomeEditorInput(InputTarget::kHomeEditor, key);
  EXPECT_EQ(Layout().viewY, 0);
  KitInput press{InputKind::kMouseDown, 0, 0, 300, 200};
  ForwardHomeEditorInput(InputTarget::kHomeEditor, press);
  EXPECT_EQ(Layout().buttonHeld, 1);

  SceneCtrl->sceneMode = kHouseSceneMode;
  EXPECT_FALSE(ForwardHomeEditorInput(InputTarget::kHomeEditor, key));
  move.x = 310;
  EXPECT_TRUE(ForwardHomeEditorInput(InputTarget::kHomeEditor, move));
  EXPECT_EQ(Layout().pointerX, 310);
}

}  // namespace
