// Item use from the shortcut bar: the frame, the piece looked up in the bags (a piece no longer
// held erases the slot), the medicines and their pills, the rods' higher skill rule, and quick
// slots of any content.
#include "windows/items/shortcut_use.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/port_layers.h"
#include "ui/ports/skills_port.h"
#include "ui/wb_cursor.h"
#include "windows/tests/item_use_fixture.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rest_state.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kMedicine = 28001;

class ShortcutUseTest : public ItemUseTest {
 protected:
  void SetUp() override {
    ItemUseTest::SetUp();
    hooks_->openWindows = true;
    Define(kMedicine, 18);
    GetOwnMan()->map = 100;
  }
  // The advanced skills answer whether the work tools may be used.
  void SkilledForTools(bool skilled) {
    struct ToolSkills : SkillsPort {
      bool CanUseWorkTool(uint16_t) const override { return skilled; }
      bool CanUseWorkTool2(uint16_t) const override { return skilled; }
      bool skilled = false;
    };
    LayerAnswer<SkillsPort>(std::make_unique<ToolSkills>()).skilled = skilled;
  }
  // The piece in the bag in the shown state, quick slot k standing for it; its bag slot.
  int32_t Place(int32_t k, uint16_t id, uint16_t value = 0, uint8_t count = 0) {
    const int32_t slot = Give(id, value, count, kShownState);
    role_->quickSlots[size_t(k)] = {id, value, count, 1, uint16_t(slot), 0, 1};
    ClearRecords();
    return slot;
  }
};

TEST_F(ShortcutUseTest, AnEmptySlotDoesNothing) {
  UseQuickSlot(0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ShortcutUseTest, APieceNoLongerHeldErasesTheSlotAndSendsNothing) {
  // A plain-use item keeps the slot's link; a medicine's slot is erased in every field.
  Define(28062, 18);
  role_->quickSlots[1] = {28062, 5, 1, 1, 7, 1, 3};
  role_->quickSlots[2] = {kMedicine, 5, 1, 1, 7, 1, 3};
  UseQuickSlot(1);
  UseQuickSlot(2);
  EXPECT_TRUE(Sent().empty());
  const QuickSlot& plain = role_->quickSlots[1];
  EXPECT_EQ(plain.id, 0);
  EXPECT_EQ(plain.bagSlot, 7);
  EXPECT_EQ(plain.bound, 1);
  EXPECT_EQ(role_->quickSlots[2].bagSlot, 0);
  EXPECT_EQ(role_->quickSlots[2].page, 0);
}

TEST_F(ShortcutUseTest, AMedicineHeldClearsTheSlotAndUsesTheFoundPiece) {
  Give(40001);
  const int32_t slot = Place(3, kMedicine);
  ASSERT_EQ(slot, 1);
  UseQuickSlot(3);
  EXPECT_EQ(SentHeads(3), std::vector<std::string>{"0B 61 6D"});
  EXPECT_EQ(role_->quickSlots[3].id, 0);
  EXPECT_EQ(role_->bags[3][size_t(slot)].state & 0x7F, 0);  // the slot let go of it
  EXPECT_FALSE(Hidden());
}

TEST_F(ShortcutUseTest, TheTrainingPillNeedsTheTrainingCavesFromTheBar) {
  Define(28203, 18);
  Place(0, 28203);
  GetOwnMan()->map = 2000;
  UseQuickSlot(0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此场景不能使用「练功丹」"});
  EXPECT_TRUE(Sent().empty());
  ClearRecords();
  GetOwnMan()->map = 13050;
  UseQuickSlot(0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「练功丹」药效开始", "开始,自动使用「练功丹」"}));
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
  EXPECT_EQ(role_->itemUse.trainingPillFlag, 1);
}

TEST_F(ShortcutUseTest, LearningPointBooksRefuseBelowTheirLimit) {
  Place(0, 63523);
  role_->studyPoints = 24999;
  UseQuickSlot(0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"学点为25000以上才能记忆"});
}

TEST_F(ShortcutUseTest, InABattleAMedicineIsTheFightersCommand) {
  battle_->running = true;
  battle_->kind = 1;
  Place(0, kMedicine);
  battle_->ready = false;
  UseQuickSlot(0);
  EXPECT_TRUE(battle_->calls.empty());
  battle_->ready = true;
  UseQuickSlot(0);
  EXPECT_EQ(battle_->calls, std::vector<std::string>{"item 28001"});
  EXPECT_EQ(role_->quickSlots[0].id, 0);
  // On the arena maps the command goes without the slot letting go.
  SceneCtrl->mapNumber = 1750;
  Place(1, kMedicine);
  UseQuickSlot(1);
  EXPECT_EQ(battle_->calls, std::vector<std::string>{"item 28001"});
  EXPECT_EQ(role_->quickSlots[1].id, kMedicine);
}

TEST_F(ShortcutUseTest, TheSeaRodNeedsLevel31FromTheBar) {
  SkilledForTools(true);
  Define(45405, 34);
  Place(0, 45405);
  role_->lifeSkills[9].level = 1;
  UseQuickSlot(0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"捕鱼技能等级不足"});
  EXPECT_EQ(role_->heldItemId, 0);
  role_->lifeSkills[9].level = 31;
  UseQuickSlot(0);
  EXPECT_EQ(role_->heldItemId, 45405);
  EXPECT_EQ(role_->quickSlots[0].id, 0);
}

// A tool taken up from the bar (the advanced skill's tool and a rod) erases its quick slot and
// blocks tool use (and the composition windows) until the server answers; the same tool from
// the inventory does not block.
TEST_F(ShortcutUseTest, AToolTakenUpFromTheBarBlocksToolUse) {
  role_->lifeSkills[8].level = 1;
  role_->lifeSkills[9].level = 31;
  SkilledForTools(true);
  for (const uint16_t tool : {uint16_t(16121), uint16_t(45405)}) {
    Define(tool, 34);
    RestStates().toolUseBlocked = 0;
    if (tool == 16121) {
      GiveAndUse(tool);
      EXPECT_EQ(role_->heldItemId, tool);
      EXPECT_EQ(RestStates().toolUseBlocked, 0) << tool;
      role_->heldItemId = 0;
    }
    Place(0, tool);
    UseQuickSlot(0);
    EXPECT_EQ(role_->heldItemId, tool);
    EXPECT_EQ(role_->quickSlots[0].id, 0) << tool;
    EXPECT_EQ(RestStates().toolUseBlocked, 1) << tool;
  }
}

// The bar's own tools pass the work tools' checks first: no work in a party, and the advanced
// skill must allow the tool; a refused tool keeps its quick slot.
TEST_F(ShortcutUseTest, TheBarsToolsPassTheWorkToolChecks) {
  role_->lifeSkills[9].level = 31;
  Define(45405, 34);
  const struct {
    bool party, skilled;
    const char* refusal;
  } cases[] = {{true, true, "组队中 不能工作"},
               {false, false, "无此进阶技能 无法使用此工具"},
               {false, true, nullptr}};
  alignas(Twb_Group) std::array<unsigned char, sizeof(Twb_Group)> standIn{};
  for (const auto& c : cases) {
    GetOwnMan()->group = c.party ? reinterpret_cast<Twb_Group*>(standIn.data()) : nullptr;
    SkilledForTools(c.skilled);
    Place(0, 45405);
    UseQuickSlot(0);
    EXPECT_EQ(Notices(),
              c.refusal ? std::vector<std::string>{c.refusal} : std::vector<std::string>{});
    EXPECT_EQ(role_->quickSlots[0].id, c.refusal ? 45405 : 0) << c.party << c.skilled;
  }
  GetOwnMan()->group = nullptr;
}

// A composition tool lets go of its quick slot and leaves the slot's number to the chooser,
// whose cancel fills it again; 58098 binds the slot to the bag piece found.
TEST_F(ShortcutUseTest, ComposeToolsLetGoOfTheirQuickSlot) {
  Cursor.Create();
  for (const uint16_t tool : {uint16_t(45017), uint16_t(58098)}) {
    Define(tool, 18);
    const int32_t slot = Place(3, tool);
    role_->quickSlots[3].bound = 0;
    Cursor->QuickSlot = 255;
    UseQuickSlot(3);
    EXPECT_EQ(role_->quickSlots[3].id, 0) << tool;
    EXPECT_EQ(Cursor->QuickSlot, 3) << tool;
    role_->FillQuickSlot(Cursor->QuickSlot);
    EXPECT_EQ(role_->quickSlots[3].id, tool == 58098 ? tool : 0) << tool;
    EXPECT_EQ(role_->quickSlots[3].bagSlot, tool == 58098 ? slot : 0) << tool;
    role_->quickSlots[3] = {};
  }
}

// A firework lets go of its quick slot and leaves the slot's number to its prompt or cursor; in
// a battle it does nothing and the slot keeps it.
TEST_F(ShortcutUseTest, FireworksLetGoOfTheirQuickSlotOutsideABattle) {
  Cursor.Create();
  for (const uint16_t firework : {uint16_t(37007), uint16_t(37012), uint16_t(37015)}) {
    for (const bool battle : {true, false}) {
      battle_->running = battle;
      Place(1, firework);
      Cursor->QuickSlot = 255;
      UseQuickSlot(1);
      EXPECT_EQ(role_->quickSlots[1].id, battle ? firework : 0) << firework << battle;
      EXPECT_EQ(Cursor->QuickSlot, battle ? 255 : 1) << firework << battle;
      role_->quickSlots[1] = {};
      Cursor->CancelCarry();
    }
  }
  battle_->running = false;
}

// The advanced skills' work tools and seeds let go of their quick slot once the bar used them.
TEST_F(ShortcutUseTest, WorkToolsAndSeedsEraseTheirQuickSlot) {
  for (const uint16_t id : {uint16_t(44201), uint16_t(55030), uint16_t(59601), uint16_t(59696)}) {
    Define(id, 34);
    Place(2, id);
    UseQuickSlot(2);
    EXPECT_EQ(role_->quickSlots[2].id, 0) << id;
  }
}

TEST_F(ShortcutUseTest, TheInventorysBarredMapsDoNotStopTheBar) {
  SceneCtrl->mapNumber = 15910;
  Place(0, kMedicine);
  UseQuickSlot(0);
  EXPECT_EQ(SentHeads(), std::vector<std::string>{"0B"});
  SceneCtrl->mapNumber = 1742;
  Place(1, kMedicine);
  UseQuickSlot(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"特殊场景不能使用此指令"});
}

TEST_F(ShortcutUseTest, AnySlotContentAndNumberIsSafe) {
  std::mt19937 random(59);
  for (int32_t round = 0; round < 400; ++round) {
    const int32_t k = int32_t(random() % 12) - 2;
    if (k >= 0 && k < kQuickSlotCount) {
      role_->quickSlots[size_t(k)] = {uint16_t(random()), uint16_t(random()), uint8_t(random()),
                                      uint8_t(random()),  uint16_t(random()), uint8_t(random() % 2),
                                      uint8_t(random())};
    }
    if (round % 3 == 0) Give(uint16_t(random() % 40000 + 20000), 0, 0, kShownState);
    UseQuickSlot(k);
    ClearRecords();
  }
  SUCCEED();
}

}  // namespace
