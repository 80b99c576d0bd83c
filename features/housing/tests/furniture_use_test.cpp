// Using placed furniture through the housing answers: what a left press on each kind of piece
// sends or opens for the resident and for a visitor, the ids that use nothing, the resident's
// right press, the pieces that count as furniture under the mouse and the name labels' offsets.
#include "features/housing/furniture_use.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/housing/game_board_form.h"
#include "features/housing/house_command_menu.h"
#include "features/housing/house_input_form.h"
#include "features/housing/tests/home_editor_fixture.h"
#include "features/trade/player_trade_handle.h"
#include "ui/wb_dialogs.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

// All three ids lie outside 71 to 400, the own ids that can use no furniture, so only the role in
// the house decides the outcome.
constexpr int32_t kOwner = 10001, kTenant = 10002, kStranger = 10003;

// Places pieces directly in the shown interior and presses them through the housing port. SetUp
// empties the request queue, so a test sees only what its own presses send.
class FurnitureUseTest : public HomeEditorTest {
 protected:
  void SetUp() override {
    HomeEditorTest::SetUp();
    SceneCtrl->sceneMode = 8;
    Requests();
  }
  // Record `record` of the shown interior holds the model.
  void Put(int32_t record, uint16_t model) {
    TTAL_KBuildingNPC& building = *Layout().building;
    building.slots[size_t(building.shownSlot)][size_t(record)] = {model, 20, 20, 1, 0, 1, 1};
    // The modules' visible flags follow the records only after this refresh.
    building.RefreshVisibility();
  }
  // The port receives a module's address and finds the record from it, so the pointer must come
  // from the shown building's own module array.
  void* Module(int32_t record) { return &Layout().building->modules[size_t(record)]; }
  // The house's owner and tenant (0: not let) and the own role's id.
  void Roles(int32_t owner, int32_t tenant, int32_t own) {
    HomeHandle->HouseOwnerId = owner;
    HomeHandle->HouseTenantId = tenant;
    wb_Role1->roleId = own;
  }
  void Press(int32_t record) { Reach<HousingPort>().UsePlacedFurniture(Module(record)); }
};

TEST_F(FurnitureUseTest, EachKindOfPieceSendsOrOpensForTheResidentAndTheVisitor) {
  struct Case {
    const char* what;
    uint16_t model;
    int32_t record, tenant, own;
    Strings sent;
    uint8_t inputMode;
  };
  // Cabinet and bookcase requests carry the record plus one: record 0 sends 01 and record 119
  // sends 78, which is 120. The stalls, bed and board send no record. In a let house the tenant is
  // the resident and the owner counts as a visitor, so the owner's press on a bed sends 9E 22. Own
  // ids 71 and 400 do nothing, while 70 and 401 work.
  const Case cases[] = {
      {"cabinet in record 0", 1, 0, 0, kStranger, {"9D 05 01"}, 2},
      {"bookcase in record 119", 16, 119, 0, kOwner, {"9D 05 78"}, 2},
      {"buy-up stall", 19, 3, 0, kStranger, {"9E 10"}, 2},
      {"keeper's sales stall", 21, 3, 0, kOwner, {"9E 14"}, 5},
      {"tenant's sales stall", 24, 3, kTenant, kTenant, {"9E 14"}, 5},
      {"visitor's sales stall", 22, 3, 0, kStranger, {"9E 14"}, 2},
      {"let house's owner at a bed", 25, 5, kTenant, kOwner, {"9E 22"}, 2},
      {"visitor at the game board", 77, 6, 0, kStranger, {"9E 21"}, 2},
      {"a table", 49, 7, 0, kOwner, {}, 2},
      {"own id 71", 1, 0, 0, 71, {}, 2},
      {"own id 400", 1, 0, 0, 400, {}, 2},
      {"own id 70", 1, 0, 0, 70, {"9D 05 01"}, 2},
      {"own id 401", 1, 0, 0, 401, {"9D 05 01"}, 2},
  };
  for (const Case& c : cases) {
    Put(c.record, c.model);
    Roles(kOwner, c.tenant, c.own);
    // Set again for each case, because the keeper's sales stall changes it to 5 and the other
    // cases must show it untouched.
    HomeHandle->InputMode = 2;
    Press(c.record);
    EXPECT_EQ(Requests(), c.sent) << c.what;
    EXPECT_EQ(HomeHandle->InputMode, c.inputMode) << c.what;
    EXPECT_FALSE(GameBoardForm) << c.what;
  }
}

TEST_F(FurnitureUseTest, TheTenantsBedAsksBeforeTheRest) {
  Put(5, 27);
  Roles(kOwner, kTenant, kTenant);
  Press(5);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(OKCancelForm->Prompt, "是否要休息？");
  Answer(false);
  EXPECT_TRUE(Requests().empty()) << "cancel sends nothing";
  // The cancelled question is over, so a second press has to ask again before OK can send the
  // rest.
  Press(5);
  Answer(true);
  EXPECT_EQ(Requests(), Strings{"9E 23"});
}

TEST_F(FurnitureUseTest, TheKeepersGameBoardOpensTheBoardForFree) {
  Put(6, 77);
  // Tenant 0 means the house is not let, which makes the owner the resident: the board opens
  // locally without a request.
  Roles(kOwner, 0, kOwner);
  Press(6);
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(GameBoardForm);
  EXPECT_EQ(GameBoardForm->Names.size(), 30u);
  EXPECT_TRUE(HomeHandle->BoardOpen);
}

TEST_F(FurnitureUseTest, ARecordPastTheShownSlotIsNoFurniture) {
  TTAL_KBuildingNPC& building = *Layout().building;
  // The shown slot stays empty while record 0 of the next slot holds a cabinet. An index of
  // kRecords that ran on into that slot would send a request, so silence proves the upper bound.
  building.slots[size_t(building.shownSlot + 1)][0] = {1, 20, 20, 1, 0, 1, 1};
  Roles(kOwner, 0, kOwner);
  UsePlacedFurniture(TTAL_KBuildingNPC::kRecords);
  UsePlacedFurniture(-1);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FurnitureUseTest, WhileATradeRunsOnlyIdsUpTo1900UseFurniture) {
  Put(0, 1);
  // The id limit applies only while this handle exists; 1900 is the last id that still passes.
  PlayerTradeHandle.Create();
  Roles(kOwner, 0, 1901);
  Press(0);
  EXPECT_TRUE(Requests().empty());
  Roles(kOwner, 0, 1900);
  Press(0);
  EXPECT_EQ(Requests(), Strings{"9D 05 01"});
}

TEST_F(FurnitureUseTest, TheFeeQuestionsContinuationsSendOnlyOnOk) {
  // Called directly with the answer, without a question on screen. An accepted paid rest sends the
  // same 9E 23 as the tenant's free one.
  ConfirmPaidRest(false);
  ConfirmPaidMiniGame(false);
  EXPECT_TRUE(Requests().empty());
  ConfirmPaidRest(true);
  ConfirmPaidMiniGame(true);
  EXPECT_EQ(Requests(), (Strings{"9E 23", "9E 24"}));
}

TEST_F(FurnitureUseTest, OnlyTheShownPiecesModulesAreFurnitureUnderTheMouse) {
  Put(4, 1);
  Put(8, 70);  // a rug
  HousingPort& port = Reach<HousingPort>();
  EXPECT_TRUE(port.IsHomeObjectModule(Module(4)));
  EXPECT_TRUE(Layout().building->modules[4].visible);
  EXPECT_FALSE(Layout().building->modules[8].visible) << "rugs are never picked";
  int other = 0;
  EXPECT_FALSE(port.IsHomeObjectModule(&other));
  EXPECT_FALSE(port.IsHomeObjectModule(nullptr));
  // An address that belongs to no module is ignored, so a press on something else sends nothing.
  port.UsePlacedFurniture(&other);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FurnitureUseTest, TheResidentsRightPressOpensThePiecesCommands) {
  Put(4, 2);
  Put(9, 26);
  HousingPort& port = Reach<HousingPort>();
  Roles(kOwner, kTenant, kOwner);
  port.RightClickHomeObject(Module(4));
  EXPECT_EQ(HomeHandle->FurnitureSlot, 0) << "the let house's owner is a visitor";
  EXPECT_FALSE(HouseCommandMenu);

  Roles(kOwner, kTenant, kTenant);
  port.RightClickHomeObject(Module(4));
  // FurnitureSlot counts from 1: record 4 gives 5 and record 9 gives 10. The 0 checked above
  // therefore means that no piece is selected.
  EXPECT_EQ(HomeHandle->FurnitureSlot, 5);
  EXPECT_EQ(HomeHandle->FurnitureKind, 1);
  EXPECT_EQ(HomeHandle->MenuKind, 3);
  EXPECT_TRUE(HouseCommandMenu);

  // Unlike the piece in record 4, this one opens the input window and moves InputMode to 6.
  port.RightClickHomeObject(Module(9));
  EXPECT_EQ(HomeHandle->FurnitureSlot, 10);
  EXPECT_EQ(HomeHandle->FurnitureKind, 7);
  EXPECT_EQ(HomeHandle->InputMode, 6);
  EXPECT_TRUE(InPutForm);
}

TEST(FurnitureLabelOffsetTest, ModelsTakeTheirRowsOffset) {
  struct Case {
    uint16_t model;
    int32_t dx, dy;
  };
  // Mostly tries models at the edges of runs that share an offset. Model 2 stands between 1 and 3
  // yet has its own row, and models without a row, such as 0 and 78, get no offset.
  const Case cases[] = {{1, 80, 100},  {3, 80, 100},  {2, 0, 100},   {10, -10, 110}, {16, -30, 130},
                        {23, 20, 110}, {30, 0, 70},   {40, 20, 100}, {50, 15, 65},   {58, 30, 80},
                        {59, 30, 70},  {66, 30, 100}, {68, 0, 100},  {74, 0, 100},   {75, 32, 100},
                        {77, 24, 58},  {0, 0, 0},     {78, 0, 0}};
  for (const Case& c : cases) {
    const FurnitureLabelOffset offset = FurnitureLabelOffsetOf(c.model);
    EXPECT_EQ(offset.dx, c.dx) << "model " << c.model;
    EXPECT_EQ(offset.dy, c.dy) << "model " << c.model;
  }
}

}  // namespace
