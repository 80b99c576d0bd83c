// What the own role shows on the own man: the look of its conditions (his two condition bytes,
// the timed effects that end with their conditions, and the inventory that confusion takes
// away), and its horse.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "tests/support/role_record_bytes.h"
#include "world/tests/role_fixture.h"

namespace {

// The inventory, shown or hidden, in one of its two layouts.
struct ShownInventory final : public ItemsPort {
  bool InventoryShownInLayout(int32_t layout) const override {
    return shown && layout == this->layout;
  }
  void HideItemWindow() override {
    shown = false;
    ++hides;
  }
  bool shown = false;
  int32_t layout = 1;
  int hides = 0;
};

class RoleOwnManTest : public RoleTest {
 protected:
  void SetUp() override {
    RoleTest::SetUp();
    inventory = &LayerAnswer<ItemsPort>(std::make_unique<ShownInventory>());
  }
  ShownInventory* inventory = nullptr;
};

// Code 62 sets one condition; the own man's first byte then holds the bit of exactly the
// conditions set, and the second byte's bits 0x40 and 0x80 follow conditions 2 and 10 beside
// the status kind in its low six bits.
TEST_F(RoleOwnManTest, EachConditionLightsItsBitOfTheOwnMansConditionBytes) {
  struct Case {
    uint8_t condition;
    uint8_t flags;
    uint8_t statusBits;
  };
  const Case cases[] = {
      {5, 0x01, 0},  {9, 0x02, 0},  {3, 0x02, 0},  {6, 0x02, 0},  {7, 0x04, 0},  {4, 0x08, 0},
      {1, 0x10, 0},  {8, 0x20, 0},  {11, 0x80, 0}, {12, 0x80, 0}, {13, 0x80, 0}, {14, 0x80, 0},
      {16, 0x80, 0}, {18, 0x80, 0}, {20, 0x80, 0}, {2, 0, 0x40},  {10, 0, 0x80}, {15, 0, 0},
      {17, 0, 0},    {19, 0, 0},    {21, 0, 0},    {27, 0, 0},    {0, 0, 0},
  };
  for (const Case& c : cases) {
    for (const int16_t value : {int16_t(40), int16_t(-1)}) {
      role->conditions.fill(0);
      Own().status = 0x05;
      Own().statusFlags = 0xFF;
      role->SetIndexedAttribute(62, c.condition, value);
      EXPECT_EQ(Own().statusFlags, c.flags) << int(c.condition) << " " << value;
      EXPECT_EQ(Own().status, 0x05 | c.statusBits) << int(c.condition) << " " << value;
    }
  }
  // A condition that goes takes its bit along; the effect mark is bit 0x40 of the first byte.
  role->SetIndexedAttribute(62, 10, 0);
  EXPECT_EQ(Own().status, 0x05);
  role->effectMark = 1;
  role->conditions[13] = 40;
  role->UpdateConditionLook();
  EXPECT_EQ(Own().statusFlags, 0xC0);
  role->effectMark = 0;
  role->UpdateConditionLook();
  EXPECT_EQ(Own().statusFlags, 0x80);
}

// The timed effects of conditions 21 .. 27, 15 and 19 end when their conditions are 0; a set
// condition keeps its effect as it is, and starts none.
TEST_F(RoleOwnManTest, TimedEffectsEndWithTheirConditions) {
  Own().extraStatuses = {1, 1, 1, 1, 1, 1, 0};
  Own().forcedStatuses = {1, 1};
  role->conditions[21] = 5;
  role->conditions[23] = -5;
  role->conditions[27] = 5;
  role->conditions[15] = 5;
  role->UpdateConditionLook();
  EXPECT_EQ(Own().extraStatuses, (std::array<uint8_t, 7>{1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Own().forcedStatuses, (std::array<uint8_t, 2>{1, 0}));
  // While its byte is set a forced status is the one shown; the first wins.
  EXPECT_EQ(Own().ShownStatusKind(), 21);
  Own().forcedStatuses = {0, 1};
  EXPECT_EQ(Own().ShownStatusKind(), 22);
  role->conditions.fill(0);
  role->UpdateConditionLook();
  EXPECT_EQ(Own().extraStatuses, (std::array<uint8_t, 7>{}));
  EXPECT_EQ(Own().forcedStatuses, (std::array<uint8_t, 2>{}));
  EXPECT_EQ(Own().ShownStatusKind(), Own().shownStatus.status);
}

// Confusion hides the inventory shown in the pouch layout, and in a battle drops the pending
// command; the other layout, a hidden inventory or another condition leave them.
TEST_F(RoleOwnManTest, ConfusionTakesTheInventoryOfThePouchLayoutAway) {
  struct Case {
    bool shown;
    int32_t layout;
    uint8_t condition;
    bool battle;
    int hides, cancels;
  };
  const Case cases[] = {
      {true, 1, 10, false, 1, 0}, {true, 1, 10, true, 1, 1}, {true, 2, 10, true, 0, 0},
      {false, 1, 10, true, 0, 0}, {true, 1, 9, true, 0, 0},
  };
  for (const Case& c : cases) {
    role->conditions.fill(0);
    *inventory = ShownInventory{};
    inventory->shown = c.shown;
    inventory->layout = c.layout;
    battle->running = c.battle;
    battle->commandsCancelled = 0;
    role->SetIndexedAttribute(62, c.condition, 3);
    EXPECT_EQ(inventory->hides, c.hides) << int(c.condition) << " " << c.layout;
    EXPECT_EQ(battle->commandsCancelled, c.cancels) << int(c.condition) << " " << c.layout;
  }
}

// The records refresh the own man's look of the conditions, and messages 30 and 159 his qi;
// the death record leaves his qi.
TEST_F(RoleOwnManTest, TheRecordsRefreshTheOwnMansQiAndConditions) {
  RoleRecordBytes entry;
  entry.Attribute(24, 345);
  entry.Condition(10, 7).Condition(22, 1);
  Own().extraStatuses = {1, 1, 0, 0, 0, 0, 0};
  role->ReadRoleRecord(entry.RoleRecord());
  EXPECT_EQ(Own().recordValue, 345u);
  EXPECT_EQ(Own().status & 0x80, 0x80);
  EXPECT_EQ(Own().extraStatuses, (std::array<uint8_t, 7>{0, 1, 0, 0, 0, 0, 0}));

  RoleRecordBytes attributes;
  attributes.Attribute(24, 77);
  attributes.Condition(5, 2);
  role->ReadAttributeRecord(attributes.AttributeRecord());
  EXPECT_EQ(Own().recordValue, 77u);
  EXPECT_EQ(Own().status & 0x80, 0);
  EXPECT_EQ(Own().statusFlags, 0x01);

  RoleRecordBytes death;
  death.Attribute(24, 5);
  death.Condition(1, 1);
  role->ClearItems();
  role->ReadDeathRecord(death.DeathRecord());
  EXPECT_EQ(role->qi, 5);
  EXPECT_EQ(Own().recordValue, 77u);
  EXPECT_EQ(Own().statusFlags, 0x10);
}

// The recovery step wears unconsciousness down by 20 and shows what is left on the own man.
TEST_F(RoleOwnManTest, TheRecoveryStepShowsTheConditionsItWearsDown) {
  role->conditions[9] = 45;
  role->RecoveryTick();
  EXPECT_EQ(role->conditions[9], 25);
  EXPECT_EQ(Own().statusFlags, 0x02);
  role->RecoveryTick();
  role->RecoveryTick();
  EXPECT_EQ(role->conditions[9], 0);
  EXPECT_EQ(Own().statusFlags, 0);
}

// The role's horse: its figure less one, name, food, food limit and number on the own man's
// horse; no horse dismounts him.
TEST_F(RoleOwnManTest, TheOwnManRidesTheRolesHorse) {
  role->horseShape = 3;
  role->horseName = "黑风";
  role->horseWord1 = 40;
  role->horseWord2 = 80;
  role->horseValue = 1234;
  role->ApplyHorse();
  ASSERT_NE(Own().horse, nullptr);
  EXPECT_EQ(Own().horse->kind, 2);
  EXPECT_EQ(Own().horse->name, "黑风");
  EXPECT_EQ(Own().horse->food, 40);
  EXPECT_EQ(Own().horse->foodMax, 80);
  EXPECT_EQ(Own().horse->value, 1234u);
  role->horseShape = 0;
  role->ApplyHorse();
  EXPECT_EQ(Own().horse, nullptr);
}

}  // namespace
