/*
 * Checks how an item id becomes a weapon kind and a weapon slot, and how the weapon in hand
 * decides which hot-key skills and clay figures fit and which basic attack is used. The fixture
 * fills the global item table and creates the own role. Both must exist before a rule is asked,
 * because the fitting rules get only a skill or figure id and look up the held item themselves.
 */
#include "battle/engine/weapon_kinds.h"

#include <gtest/gtest.h>

#include "base/item_table.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kSword = 20001, kStaff = 20002, kGun = 20005, kRobe = 20009, kBareHand = 103;

class WeaponKindsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_Role1.Create();
    TItemTable& items = ItemTable.Create();
    items.Add(ItemDef().SetName("s").SetId(kSword).SetKind(1));
    items.Add(ItemDef().SetName("t").SetId(kStaff).SetKind(2));
    items.Add(ItemDef().SetName("g").SetId(kGun).SetKind(5));
    items.Add(ItemDef().SetName("r").SetId(kRobe).SetKind(9));
    items.Add(ItemDef().SetName("h").SetId(kBareHand).SetKind(2));
  }
  void TearDown() override {
    ItemTable.Free();
    wb_Role1.Free();
  }
  void Hold(uint16_t item) { wb_Role1->equip[size_t(Twb_Role::kWeaponSlot)].id = item; }
};

TEST_F(WeaponKindsTest, KindsAndSlotsOfItems) {
  struct Case {
    uint16_t item;
    // A weapon's kind is its table kind plus 10, so the sword's 1 gives 11. Kind 0 and slot 11
    // stand for no weapon. Item 103 gets them although its table kind is the staff's, and 15904
    // has a slot without being in the table.
    int32_t kind, slot;
  } cases[] = {{kSword, 11, 0}, {kStaff, 12, 2}, {kGun, 15, 3}, {kRobe, 0, 11}, {kBareHand, 0, 11},
               {0, 0, 11},      {29999, 0, 11},  {15904, 0, 2}, {15901, 0, 11}, {15906, 0, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponKindOf(c.item), c.kind) << c.item;
    EXPECT_EQ(WeaponSlotOf(c.item), c.slot) << c.item;
  }
}

TEST_F(WeaponKindsTest, HotkeySkillsAndFiguresNeedTheWeaponInHand) {
  struct Case {
    uint16_t held, id;
    bool hotkey;  // the id as a hot-key skill, else as a clay figure
    // Skill 5501 fits both items of slot 2, the staff and 15904. Skill 5500 and figure 58603 want
    // an empty hand, held id 0, while skill 4000 is not tied to a weapon here.
    bool fits;
  } cases[] = {
      {kStaff, 5501, true, true}, {kSword, 5501, true, false},   {15904, 5501, true, true},
      {0, 5500, true, true},      {kSword, 5500, true, false},   {kSword, 5506, true, false},
      {0, 5506, true, false},     {kSword, 4000, true, true},    {15903, 5522, true, true},
      {0, 58603, false, true},    {kSword, 58603, false, false}, {kSword, 58621, false, true},
      {kGun, 58633, false, true}, {kGun, 58636, false, false},
  };
  for (const Case& c : cases) {
    Hold(c.held);
    EXPECT_EQ(c.hotkey ? HotkeySkillFits(c.id) : FigureFitsWeapon(c.id), c.fits)
        << c.held << " " << c.id;
  }
}

TEST_F(WeaponKindsTest, BasicAttackByWeaponKind) {
  // With false the second argument is an item, and the code holds its slot plus one: the gun's
  // slot 3 gives 800401. With true it is a number of its own, not an item id.
  EXPECT_EQ(BasicAttackCode(false, kSword), 800101);
  EXPECT_EQ(BasicAttackCode(false, kGun), 800401);
  EXPECT_EQ(BasicAttackCode(false, kRobe), 801201);
  EXPECT_EQ(BasicAttackCode(true, 6), 800701);
  EXPECT_EQ(BasicAttackCode(true, 4), 800201);
  EXPECT_EQ(BasicAttackCode(true, 0), 801201);
}

}  // namespace
