// The barbecue window: opened modal on the server's grill list for the campfire last asked for,
// the food of bag 4 dragged onto a grill place or into the fire, a grilled piece taken off, and
// its closing by the button or with its campfire.
#include "features/housing/mapobjects/barbecue_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/queued_requests.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/tests/choice_fixture.h"
#include "world/role/own_role.h"
#include "world/scene/services/placed_objects.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kGrillOwner = 7;
constexpr uint8_t kFoodKind = 34, kBag3Kind = 20;
constexpr uint16_t kMeat = 44260, kFish = 44261, kBread = 44262, kStone = 44100;
// Grill place 1 on the screen with the window at (110, 50).
constexpr int32_t kPlace1X = 110 + 132, kPlace1Y = 50 + 92;

class BarbecueWindowTest : public ChoiceTest {
 protected:
  void SetUp() override {
    ChoiceTest::SetUp();
    role_->roleId = kGrillOwner;
    for (uint16_t food : {kMeat, kFish, kBread}) Define(food, "food", kFoodKind, 1);
    Define(kStone, "stone", kFoodKind, 1);
    campfire_ =
        ItemNpcManager.Create().AddItemNpc(kGrillOwner, PlacedKind::kCampfire, 400, 300, 3, 0);
  }

  TVorn_Barbecue& Open(const std::vector<uint16_t>& grill = {}) {
    Panel().rememberedObject = kGrillOwner;
    ShowBarbecue(grill);
    return *Barbecue;
  }
  // The cell of the grid at its column and row.
  TVorn_BarbeImage& Cell(int32_t column, int32_t row) {
    for (int32_t i = 0; i < Barbecue->Children.Count(); ++i) {
      auto* cell = dynamic_cast<TVorn_BarbeImage*>(Barbecue->Children.Get(i));
      if (cell && cell->Column == column && cell->Row == row) return *cell;
    }
    throw std::logic_error("no such cell");
  }
  static Strings Requests() { return TakeQueuedRequests(); }

  int32_t campfire_ = -1;
};

TEST_F(BarbecueWindowTest, TheServersListOpensItModalForTheCampfireAskedFor) {
  role_->AddItem(kMeat, 0, 0, 0);
  TVorn_Barbecue& window = Open({kFish, kBread});
  EXPECT_EQ(Handler().Modal, &window);
  EXPECT_TRUE(Handler().IsRegistered(&window));
  EXPECT_EQ(window.CampfireId, kGrillOwner);
  EXPECT_EQ(window.CampfireSlot, campfire_);
  EXPECT_EQ(Panel().rememberedObject, 0);
  EXPECT_EQ(window.GrillIds, (std::vector<uint16_t>{kFish, kBread}));
  EXPECT_EQ(window.GrillNames, (Strings{"food", "food"}));
  EXPECT_EQ(window.FoodCount, 1);

  // A second list while it is open changes the grill, not the food.
  role_->AddItem(kFish, 0, 0, 0);
  ShowBarbecue({kMeat});
  EXPECT_EQ(Barbecue.get(), &window);
  EXPECT_EQ(window.GrillIds, std::vector<uint16_t>{kMeat});
  EXPECT_EQ(window.FoodCount, 1);
  window.AddToGrill(kBread);
  EXPECT_EQ(window.FoodCount, 2) << "a confirmed piece reads the bag again";
  window.RemoveFromGrill(kMeat);
  window.RemoveFromGrill(kStone);
  EXPECT_EQ(window.GrillIds, std::vector<uint16_t>{kBread});
  EXPECT_EQ(window.GrillNames, Strings{"food"});
}

TEST_F(BarbecueWindowTest, TheFoodListTakesGrillablePiecesFreeOrStored) {
  const struct {
    uint16_t item;
    uint8_t state;
    uint8_t mode;  // 0: not listed
  } cases[] = {{kMeat, 0, 1}, {kFish, 128, 1}, {kBread, 1, 3}, {kStone, 0, 0}};
  for (const auto& c : cases) role_->AddItem(c.item, 0, 5, c.state);
  TVorn_Barbecue& window = Open();
  ASSERT_EQ(window.FoodCount, 3);
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(window.Food[size_t(k)].Item, cases[k].item);
    EXPECT_EQ(window.Food[size_t(k)].Mode, cases[k].mode) << cases[k].item;
    EXPECT_EQ(window.Food[size_t(k)].Extra, 5);
  }
  EXPECT_TRUE(window.IsFoodFree(4, 1));
  EXPECT_FALSE(window.IsFoodFree(4, 2));
  EXPECT_FALSE(window.IsFoodShown(3, 0)) << "only bag 4";
  EXPECT_FALSE(window.IsFoodShown(4, 3)) << "an empty entry";
  EXPECT_FALSE(window.IsFoodShown(4, 310));
  EXPECT_EQ(window.HighestFirstRow, 0);
}

TEST_F(BarbecueWindowTest, AGrillPlaceTakesItsSquareWithoutItsRightAndBottomEdges) {
  const TVorn_Barbecue& window = Open();
  EXPECT_EQ(window.GrillSlotAt(kPlace1X, kPlace1Y), 1);
  EXPECT_EQ(window.GrillSlotAt(kPlace1X + 43, kPlace1Y + 43), 1);
  EXPECT_EQ(window.GrillSlotAt(kPlace1X + 44, kPlace1Y), -1);
  EXPECT_EQ(window.GrillSlotAt(kPlace1X, kPlace1Y + 44), -1);
  EXPECT_EQ(window.GrillSlotAt(110 + 87, 50 + 136), 10);
}

// A cell dragged onto a grill place or into the fire sends the piece to the campfire's grill
// and shows nothing from then on; elsewhere the piece stays in the list.
TEST_F(BarbecueWindowTest, FoodDroppedOnAPlaceOrIntoTheFireGoesOnTheGrill) {
  role_->AddItem(kMeat, 0x0102, 9, 0);
  role_->AddItem(kFish, 0, 0, 0);
  TVorn_Barbecue& window = Open();
  TVorn_BarbeImage& first = Cell(0, 0);
  first.Paint();
  ASSERT_FALSE(first.Locked);
  first.MouseDown(0, 305, 135);
  first.MouseUp(0, kPlace1X + 44, kPlace1Y + 10);
  EXPECT_TRUE(Requests().empty()) << "beside the place";
  EXPECT_EQ(window.Food[0].Mode, 1);

  first.Paint();
  first.MouseDown(0, 305, 135);
  first.MouseUp(0, kPlace1X + 43, kPlace1Y + 10);
  EXPECT_EQ(Requests(), Strings{"98 14 07 00 00 00 E4 AC 02 01 09"});
  EXPECT_EQ(window.Food[0].Mode, 2);
  first.Paint();
  EXPECT_TRUE(first.Locked) << "the sent piece's cell is empty";

  window.FoodDropped(1, 300, 250);
  EXPECT_EQ(Requests().size(), 1u) << "into the fire";
}

TEST_F(BarbecueWindowTest, AFullGrillRefusesMoreFood) {
  role_->AddItem(kMeat, 0, 0, 0);
  TVorn_Barbecue& window = Open(std::vector<uint16_t>(11, kFish));
  EXPECT_EQ(window.GrillIds.size(), 10u) << "the grill keeps ten";
  window.PutOnGrill(0);
  EXPECT_TRUE(Requests().empty());
  EXPECT_EQ(window.Food[0].Mode, 1);
}

// Only a piece of bag 3 comes off the grill, and only when the role can carry it.
TEST_F(BarbecueWindowTest, APressOnAGrilledPieceTakesItOff) {
  Define(45100, "roast", kBag3Kind, 10);
  TVorn_Barbecue& window = Open({kFish, 45100});
  const int32_t place2X = 110 + 192, place2Y = 50 + 92;
  window.MouseDown(0, kPlace1X + 5, kPlace1Y + 5);
  EXPECT_TRUE(Requests().empty()) << "a piece of bag 4 stays on";
  EXPECT_EQ(window.ClickedPlace, 0);
  window.MouseDown(0, place2X + 5, place2Y + 5);
  EXPECT_EQ(Requests(), Strings{"98 15 07 00 00 00 2C B0"});
  window.MouseDown(0, 110 + 237 + 5, 50 + 136 + 5);
  EXPECT_EQ(window.ClickedPlace, -1) << "an empty place";

  role_->strength = 0;
  role_->constitution = 0;
  window.MouseDown(0, place2X + 5, place2Y + 5);
  EXPECT_EQ(Notices(), Strings{"负重不足"});
  EXPECT_TRUE(Requests().empty());
}

// The close button ends the modality and leaves the window manager, which frees the window at
// its next tick.
TEST_F(BarbecueWindowTest, ClosingSendsItsEndAndFreesIt) {
  TVorn_Barbecue& window = Open();
  Twb_CloseButton* close = nullptr;
  for (int32_t i = 0; i < window.Children.Count(); ++i)
    if (auto* button = dynamic_cast<Twb_CloseButton*>(window.Children.Get(i))) close = button;
  ASSERT_NE(close, nullptr);
  Panel().lastItem = kMeat;
  close->OnClick();
  EXPECT_EQ(Requests(), Strings{"98 13"});
  EXPECT_FALSE(Barbecue);
  EXPECT_EQ(Handler().Modal, nullptr);
  EXPECT_FALSE(Handler().IsRegistered(&window));
  EXPECT_EQ(Panel().lastItem, 0);
  Handler().Tick();
}

// The registry's tick closes the window once its campfire is gone, and at once when it opened
// without one.
TEST_F(BarbecueWindowTest, TheWindowClosesWithItsCampfire) {
  Open();
  CloseBarbecueWithoutCampfire();
  EXPECT_TRUE(Barbecue);
  ItemNpcManager->RemoveItemNpc(kGrillOwner, PlacedKind::kCampfire);
  CloseBarbecueWithoutCampfire();
  EXPECT_FALSE(Barbecue);
  EXPECT_EQ(Requests(), Strings{"98 13"});

  // A slot that passed to another campfire serves this window no more.
  const int32_t slot =
      ItemNpcManager->AddItemNpc(kGrillOwner, PlacedKind::kCampfire, 400, 300, 3, 0);
  Open();
  ASSERT_EQ(Barbecue->CampfireSlot, slot);
  ItemNpcManager->RemoveItemNpc(kGrillOwner, PlacedKind::kCampfire);
  ASSERT_EQ(ItemNpcManager->AddItemNpc(kGrillOwner + 1, PlacedKind::kCampfire, 400, 300, 3, 0),
            slot);
  CloseBarbecueWithoutCampfire();
  EXPECT_FALSE(Barbecue);
  EXPECT_EQ(Requests(), Strings{"98 13"});

  Panel().rememberedObject = 99;
  ShowBarbecue({});
  ASSERT_TRUE(Barbecue);
  EXPECT_EQ(Barbecue->CampfireSlot, -1);
  Barbecue->PutOnGrill(0);
  CloseBarbecueWithoutCampfire();
  EXPECT_FALSE(Barbecue);
  EXPECT_EQ(Requests(), Strings{"98 13"});
}

}  // namespace
