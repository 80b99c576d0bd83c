// What the repair window shows beside its crystals: the hint of the item's recipe, in blue at
// (170, 46) of the window, wrapped within 128 pixels; nothing before an item is in the cell.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/compose_recipes.h"
#include "platform/rect.h"
#include "tests/support/temp_dir.h"
#include "ui/tests/kit_fixture.h"
#include "windows/skills/repair_window.h"

namespace {

constexpr int32_t kWindowLeft = 160, kWindowTop = 30;
constexpr uint16_t kRepairBody = 0x18E3, kHintBlue = 31;
constexpr uint16_t kHintedSword = 34105;

class RepairDrawingTest : public KitDrawTest {
 protected:
  void SetUp() override {
    KitDrawTest::SetUp();
    OpenPictures({{"lote06", 570, 449, kRepairBody}});
    ComposeRecipe recipe;
    recipe.productId = kHintedSword;
    recipe.productLevel = 3;
    recipe.skillIds[0] = 210070;
    recipe.skillLevels[0] = 1;
    dir_.Write("dat/cmpnent.dat", PackRecipe(recipe));
    RecipeTable.Create(dir_.Path());
    OpenRepairWindow();
  }
  int32_t Blue(const Rect& r) const { return Count(kWindowLeft, kWindowTop, r, kHintBlue); }

  TempDir dir_;
};

TEST_F(RepairDrawingTest, TheHintOfTheCellsRecipeStandsBesideTheCrystals) {
  const Rect hint{170, 46, 170 + 128, 46 + 80};
  RepairWindow->Draw(*MenuHandler);
  EXPECT_EQ(Blue(hint), 0) << "no item, no hint";
  RepairWindow->ShowInGrid(Tmev_HighLevelSkillRepair::kItemCell, kHintedSword, 0, 5);
  RepairWindow->Draw(*MenuHandler);
  EXPECT_GT(Blue(Rect{170, 46, 200, 66}), 0) << "its first line from (170, 46)";
  EXPECT_GT(Blue(Rect{170, 66, 298, 86}), 0) << "wrapped onto a second line";
  EXPECT_EQ(Blue(Rect{150, 30, 170, 130}), 0) << "nothing left of it";
  EXPECT_EQ(Blue(Rect{298, 46, 360, 130}), 0) << "nothing past its width";
}

}  // namespace
