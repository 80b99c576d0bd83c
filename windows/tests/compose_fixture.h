// The composition windows' tests: item use's game with a recipe file in a data folder of its
// own, a composition link whose values the tests set, and helpers that open the chooser on a
// product.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/compose_recipes.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/compose/special_armor.h"
#include "windows/tests/item_use_fixture.h"
#include "world/ports/events_port.h"

struct FakeComposeLink final : public RolePort,
                               public ChatPort,
                               public ShellPort,
                               public EventsPort,
                               public SeaPort {
  int32_t MaterialStoreCount(uint16_t id) const override;
  std::vector<SpecialItemRecord> SpecialRecords(bool weapons) const override {
    return weapons ? weaponRecords : armourRecords;
  }
  uint16_t BeastEntry(int32_t n) const override { return beastTable[size_t(n)]; }
  uint8_t DragonBeastLevel() const override { return dragonLevel; }
  uint8_t DayValue() const override { return day; }
  HolyBeastRecord HolyBeast(int32_t slot) const override {
    return slot >= 1 && slot <= 8 ? beasts[size_t(slot - 1)] : HolyBeastRecord{};
  }

  std::vector<SpecialItemRecord> weaponRecords, armourRecords;
  std::array<uint16_t, 25> beastTable{};
  uint8_t dragonLevel = 0;
  uint8_t day = 0;
  std::array<HolyBeastRecord, 8> beasts{};
};

class ComposeTest : public ItemUseTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The recipe file of these records, loaded as the table.
  void WriteRecipes(const std::vector<ComposeRecipe>& recipes);
  static ComposeRecipe Recipe(uint16_t product,
                              std::vector<std::pair<uint16_t, int32_t>> materials = {},
                              int32_t skill = 0, uint16_t level = 0);
  // The chooser opened for the value with the product's line chosen.
  TRusk_ComChooseForm2& ChooserOn(uint16_t value, uint16_t product);
  // Learned: every recipe the advanced-skill object is asked about.
  void LearnEverything();
  std::vector<uint16_t> Listed() const;

  TempDir dir_;
  FakeComposeLink* compose_ = nullptr;
  std::string savedRoot_;
};
