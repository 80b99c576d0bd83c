// The gear sums: the attribute codes of worn items, the inlays of an advanced item's value word
// by its bag, the subtraction's floor, full sets, charms, the arts in use, the buff slots and
// the sea-base levels; the ice sums and the items that end them; the battle bonus of an art.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "base/item_table.h"
#include "windows/skills/high_level_skill_ops.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kInlaidSword = 30101, kInlaidRobe = 30201, kPlainGearRing = 30301,
                   kCodedGear = 30401;
constexpr uint8_t kGearWeaponKind = 1, kGearArmourKind = 12, kAdvancedGearClass = 11;

class GearBonusesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    role = &wb_Role1.Create();
    ItemTable.Create();
    Define(kInlaidSword, kGearWeaponKind, kAdvancedGearClass);
    Define(kInlaidRobe, kGearArmourKind, kAdvancedGearClass);
    Define(kPlainGearRing, kGearWeaponKind, 0);
    skill = &HighLevelSkillController.Create();
  }
  void TearDown() override {
    HighLevelSkillController.Free();
    ItemTable.Free();
    wb_Role1.Free();
  }
  void Define(uint16_t id, uint8_t kind, uint8_t itemClass) {
    ItemDef def;
    def.SetId(id).SetKind(kind).SetItemClass(itemClass).SetName("gear");
    ItemTable->Add(def);
  }
  void Wear(int32_t slot, uint16_t id, uint16_t word = 0) {
    role->equip[size_t(slot)] = {id, word, 0, 0};
  }
  std::array<int32_t, 8> SumsNow(uint8_t subtract = 0) {
    HighLevelSkillOps(*skill).CalcGearBonuses(subtract);
    return skill->gearSums;
  }
  std::array<int32_t, 2> Ice() {
    HighLevelSkillOps(*skill).CalcGearAttackDefence();
    return skill->iceSums;
  }

  Twb_Role* role = nullptr;
  Tmev_HighLevelSkill* skill = nullptr;
};

using GearSums = std::array<int32_t, 8>;

// Bits 2-3 open the slots; slot 1's code in bits 12-15, slot 2's in 8-11, slot 3's in 4-7.
TEST_F(GearBonusesTest, TheInlaysOfAnAdvancedItemRaiseItsBagsSeries) {
  const struct {
    uint16_t item, word;
    GearSums sums;
  } cases[] = {
      {kInlaidSword, 0x1004, {5, 0, 0, 0, 0, 0, 0, 0}},     // slot 1, code 1: sun attack
      {kInlaidSword, 0x4004, {15, 0, 0, 0, 0, 0, 0, 0}},    // code 4: sun attack, 15
      {kInlaidSword, 0x7004, {}},                           // code 7 in slot 1 adds nothing
      {kInlaidSword, 0x1204, {5, 0, 0, 0, 0, 0, 0, 0}},     // one open slot ignores slot 2's code
      {kInlaidRobe, 0x2C0C, {0, 0, 0, 5, 0, 0, 0, 0}},      // bag 2: moon defence; code 12 nothing
      {kInlaidSword, 0x007C, {0, 0, 20, 100, 0, 0, 0, 0}},  // slot 3, code 7: moon 20 and 100
      {kInlaidRobe, 0x007C, {}},                            // codes 6-8 of slot 3 are bag 1's alone
      {kInlaidSword, 0x333C, {0, 0, 0, 0, 15, 0, 0, 0}},    // three star stones
      {kPlainGearRing, 0x1004, {}},                         // not an advanced item
  };
  for (const auto& c : cases) {
    Wear(1, c.item, c.word);
    EXPECT_EQ(SumsNow(), c.sums) << std::hex << c.word;
  }
}

TEST_F(GearBonusesTest, SubtractingTakesTheInlaysOffAndLeavesNoSeriesBelowZero) {
  Wear(1, kInlaidSword, 0x1004);
  Wear(2, kInlaidRobe, 0x2004);
  EXPECT_EQ(SumsNow(1), (GearSums{0, 0, 0, 0, 0, 0, 0, 0}));
  // The floor is taken right after each item's inlays, so what later slots add stays whole.
  ItemDef def;
  def.SetId(kCodedGear).SetKind(kGearWeaponKind).SetName("coded").SetAttribute(1, 2101, 7);
  ItemTable->Add(def);
  Wear(3, kCodedGear);
  EXPECT_EQ(SumsNow(1), (GearSums{7, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(SumsNow(0), (GearSums{12, 0, 0, 5, 0, 0, 0, 0}));
}

TEST_F(GearBonusesTest, AttributeCodesAddToTheirSums) {
  ItemDef def;
  def.SetId(kCodedGear).SetKind(kGearWeaponKind).SetName("coded");
  def.SetAttribute(1, 2401, 7).SetAttribute(2, 48, 30).SetAttribute(3, 2202, 4);
  ItemTable->Add(def);
  Wear(3, kCodedGear);
  EXPECT_EQ(SumsNow(), (GearSums{7, 0, 7, 4, 7, 0, 0, 30}));
}

TEST_F(GearBonusesTest, OnlyAFullSetAddsItsDefence) {
  const std::array<uint16_t, 7> set = {20083, 22092, 23044, 24041, 25081, 26096, 27170};
  for (size_t k = 0; k < 6; ++k) Wear(int32_t(k + 1), set[k]);
  EXPECT_EQ(SumsNow(), GearSums{});
  Wear(7, set[6]);
  EXPECT_EQ(SumsNow(), (GearSums{0, 30, 0, 30, 0, 30, 0, 0}));
}

TEST_F(GearBonusesTest, TheBlockingArtAboveLevelHundredAddsToEachDefence) {
  const struct {
    uint16_t level;
    int32_t bonus;
  } cases[] = {{100, 0}, {101, 1}, {102, 1}, {103, 2}, {200, 50}};
  role->martialSlots[13] = 4010;
  role->skillCount = 1;
  for (const auto& c : cases) {
    role->skills[0] = {0, c.level, 0, 4010};
    EXPECT_EQ(SumsNow()[3], c.bonus) << c.level;
  }
  role->martialSlots[13] = 4011;  // not one of the blocking arts
  EXPECT_EQ(SumsNow()[3], 0);
}

TEST_F(GearBonusesTest, BuffSlotsAndSeaLevelsRaiseTheDefences) {
  skill->buffStart = {5, 0, 9, 7};  // slot 3 raises only the ice defence
  HighLevelSkillOps(*skill).SetSeaBonuses(std::string{2, 3, 9, 1, 4, 2});
  EXPECT_EQ(skill->headquartersLevels[1], 0);
  EXPECT_EQ(skill->headquartersLevels[2], 3);
  EXPECT_EQ(skill->headquartersLevels[3], 0);
  EXPECT_EQ(skill->headquartersLevels[4], 2);
  EXPECT_EQ(SumsNow(), (GearSums{0, 200, 0, 300, 0, 200, 0, 0}));
  EXPECT_EQ(Ice(), (std::array<int32_t, 2>{0, 200 + 50 * 2}));
  // A pair cut at the end is not read.
  HighLevelSkillOps(*skill).SetSeaBonuses(std::string{1, 5, 3});
  EXPECT_EQ(skill->headquartersLevels[1], 5);
  EXPECT_EQ(skill->headquartersLevels[3], 0);
}

// Bits 12-15 = 11 add 5 (12: 15), bits 8-11 = 12 add 5, bits 4-7 = 11 add 5: to the ice attack
// in slot 6, to the ice defence elsewhere; item 14094 ends the computation where it is worn.
TEST_F(GearBonusesTest, IceInlaysCountUntilAnEndingItem) {
  HighLevelSkillOps(*skill).SetSeaBonuses(std::string{4, 1});
  Wear(6, kInlaidSword, 0xBCB0);
  Wear(2, kInlaidRobe, 0xC000);
  EXPECT_EQ(Ice(), (std::array<int32_t, 2>{15, 15 + 50}));
  Wear(6, kInlaidSword, 0x00C0);
  EXPECT_EQ(Ice(), (std::array<int32_t, 2>{20, 100 + 15 + 50}));
  Wear(3, 14094);
  Wear(2, 0);
  EXPECT_EQ(Ice(), (std::array<int32_t, 2>{}));
}

// Picking up or dropping a charm moves its sum before the next recomputation.
TEST_F(GearBonusesTest, ACharmMovesItsSumAtOnce) {
  HighLevelSkillOps ops(*skill);
  ops.AddItemBonus(58397, 100);
  ops.AddItemBonus(37147, 100);
  ops.AddItemBonus(58396, -100);
  ops.AddItemBonus(58399, 100);  // no charm
  EXPECT_EQ(skill->gearSums, (GearSums{0, -100, 0, 100, 0, 0, 0, 0}));
  EXPECT_EQ(skill->iceSums, (std::array<int32_t, 2>{0, 100}));
}

TEST_F(GearBonusesTest, AnArtsBattleBonusFollowsItsLevelBands) {
  const struct {
    uint16_t art, level, bonus;
  } cases[] = {{4128, 69, 0},    {4128, 70, 50}, {4128, 101, 70}, {4128, 199, 90},
               {4128, 200, 100}, {4128, 201, 0}, {4127, 70, 150}, {4130, 160, 240}};
  role->skillCount = 1;
  for (const auto& c : cases) {
    role->skills[0] = {0, c.level, 0, c.art};
    EXPECT_EQ(HighLevelSkillOps(*skill).SkillBonusValue(c.art), c.bonus) << c.art << " " << c.level;
  }
}

}  // namespace
