// A medicine pressed in the inventory or on the shortcut bar during a battle reaches the battle
// itself: the ready own fighter is armed with it, and the inventory's close button drops it.
#include <gtest/gtest.h>

#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_stage_answers.h"
#include "ui/wb_dialog_buttons.h"
#include "windows/items/item_form.h"
#include "windows/items/shortcut_use.h"
#include "world/men/man_manager.h"
#include "windows/tests/item_use_fixture.h"

namespace {

constexpr uint16_t kMedicine = 30020;
constexpr uint8_t kMedicineCommand = 6;

class BattleItemUseTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    // The real battle answers take the place of the fixture's recording battle.
    InstallBattleAnswers();
    InstallBattleStageAnswers();
    fight_ = &BattleState.Create();
    fight_->BattleKind = 1;
    fight_->GridSize = 30;
    Human& own = fight_->Players[0];
    own.InUse = own.Arrived = 1;
    own.ManId = kOwnId;
    own.Camp = 1;
    own.CellY = own.CellX = 10;
    Define(kMedicine, 18);
  }

  TLUMEK_Fight* fight_ = nullptr;
};

TEST_F(BattleItemUseTest, AReadyFighterIsArmedWithTheMedicineAndTheCloseButtonDropsIt) {
  Human& own = fight_->Players[0];
  own.Gauge = 42;
  GiveAndUse(kMedicine, 7, 2);
  EXPECT_EQ(fight_->PendingCommand, 0) << "not ready: nothing armed";
  EXPECT_EQ(own.UseItemId, 0);

  own.Gauge = 43;
  GiveAndUse(kMedicine, 7, 2);
  EXPECT_EQ(fight_->PendingCommand, kMedicineCommand);
  EXPECT_EQ(own.UseItemId, kMedicine);
  EXPECT_EQ(own.UseItemValue, 7);
  EXPECT_EQ(own.UseItemKind, 2);
  EXPECT_EQ(fight_->ItemAimMode, 1);

  form_->CloseButton->OnClick();
  EXPECT_EQ(fight_->PendingCommand, 0);
  EXPECT_EQ(fight_->ReadyPrompt, 1) << "the menu is asked for again";
}

// The bar offers the medicine only while the command menu waits for the own turn's choice.
TEST_F(BattleItemUseTest, TheShortcutBarArmsTheMedicineOnTheOwnTurn) {
  GetOwnMan()->map = 100;
  Human& own = fight_->Players[0];
  own.Gauge = 43;
  for (const uint8_t menuOpen : {0, 1}) {
    const int32_t slot = Give(kMedicine, 7, 2, kShownState);
    role_->quickSlots[0] = {kMedicine, 7, 2, 1, uint16_t(slot), 0, 1};
    fight_->CommandArmed = menuOpen;
    UseQuickSlot(0);
    EXPECT_EQ(fight_->PendingCommand, menuOpen ? kMedicineCommand : 0) << int(menuOpen);
    EXPECT_EQ(own.UseItemId, menuOpen ? kMedicine : 0) << int(menuOpen);
  }
}

}  // namespace
