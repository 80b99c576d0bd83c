// The composition chooser: the recipe description, paging, and the product lists of the tools,
// stations and categories (the category chooser's codes included).
#include <gtest/gtest.h>

#include "windows/items/compose/compose_categories.h"
#include "windows/tests/compose_fixture.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

using Lines = std::vector<std::string>;
using Ids = std::vector<uint16_t>;

// Checks the chooser from the outside: a test writes a small recipe table, sets role, map or day
// state, opens the window with a tool or category code and compares the lines or product ids
// listed. The recipes must be written before the window is opened or a product shown, as the
// expectations rest on that table. Several tests reopen the window with another code or state to
// show that the list follows it. The last two cover the step from the category chooser to this
// window and a sweep over every 16-bit code.
TEST_F(ComposeTest, RecipeDescriptionNamesMaterialsSkillsAndRank) {
  Define(44157, 18).SetName("木炭");
  Define(28063, 18);
  Define(44158, 18);
  ComposeRecipe r = Recipe(28063, {{44157, 2}}, 190050, 5);
  r.productLevel = 3;
  ComposeRecipe ranked = Recipe(28064, {{44157, 1}, {44158, 4}}, 220100, 7);
  ranked.skillIds[1] = 100081;
  ranked.skillLevels[1] = 2;
  ranked.groupCode = 25001;
  ranked.orgRank = 3;
  ComposeRecipe resources = Recipe(49001, {{44156, 10}, {36001, 500}});
  ComposeRecipe noRankLine = Recipe(28065, {}, 0, 0);
  noRankLine.orgRank = 4;         // group 0: no rank line
  noRankLine.skillLevels[1] = 9;  // the first level 0 ends the skills
  WriteRecipes({r, ranked, resources, noRankLine});
  TRusk_ComChooseForm2& chooser = OpenComposeChooser(45017);
  chooser.ShowRecipe(28063);
  EXPECT_EQ(chooser.RecipeLines->Lines, (Lines{"3 级", "需要原料: 木炭x2", "需要技能: 采矿 5"}));
  chooser.ShowRecipe(28064);
  EXPECT_EQ(chooser.RecipeLines->Lines,
            (Lines{"0 级", "需要原料: 木炭x1", "          u44158x4", "需要技能: 进阶厨师(月)7",
                   "          基本毒术 2", "组织位阶: 3"}));
  chooser.ShowRecipe(49001);
  EXPECT_EQ(chooser.RecipeLines->Lines, (Lines{"0 级", "需要原料: 木材x10", "          金钱x500"}));
  chooser.ShowRecipe(28065);
  EXPECT_EQ(chooser.RecipeLines->Lines, (Lines{"0 级"}));
  // A product without recipe shows its name only.
  Define(44330, 18).SetName("麻布");
  chooser.ShowRecipe(44330);
  EXPECT_EQ(chooser.RecipeLines->Lines, (Lines{"麻布"}));
}

// Fifteen lines need a second page while 14 fit on one, and 28 fill exactly two without an empty
// third.
TEST_F(ComposeTest, PagingStopsAtTheLastPage) {
  WriteRecipes({});
  TRusk_ComChooseForm2& chooser = OpenComposeChooser(0);
  const auto pagesOf = [&](int32_t lines) {
    chooser.ProductList->Lines.assign(size_t(lines), "x");
    chooser.TopPage = 0;
    int32_t pages = 1;
    // Five presses are more than these lists need, so paging past the end would show up as extra
    // pages.
    for (int32_t i = 0; i < 5; ++i) {
      const int32_t before = chooser.TopPage;
      chooser.PageDown();
      if (chooser.TopPage != before) ++pages;
    }
    return pages;
  };
  EXPECT_EQ(pagesOf(28), 2);
  EXPECT_EQ(pagesOf(15), 2);
  EXPECT_EQ(pagesOf(14), 1);
  EXPECT_EQ(pagesOf(0), 1);
  chooser.PageUp();
  chooser.PageUp();
  // Two presses at the top must leave TopPage at 0 rather than take it negative.
  EXPECT_EQ(chooser.TopPage, 0);
}

TEST_F(ComposeTest, CategoryListsFollowTheToolTier) {
  LearnEverything();
  for (uint16_t id : {11600, 11505, 11350, 11901, 25600, 25550, 25901}) Define(id, 1, 2, 1);
  WriteRecipes({Recipe(11600, {{1, 1}}), Recipe(11505, {{1, 1}}), Recipe(11350, {{1, 1}}),
                Recipe(11901, {{1, 1}}), Recipe(25600, {{1, 1}}), Recipe(25550, {{1, 1}}),
                Recipe(25901, {{1, 1}})});
  role_->targetItemId = 45236;
  OpenComposeChooser(11);
  const Ids weapons = Listed();
  // 11350 is the one weapon recipe left out under this tool. The expected order follows the
  // written recipes, not ascending ids.
  EXPECT_EQ(weapons, (Ids{11600, 11505, 11901}));
  role_->targetItemId = 45343;  // a later tier of the same tool
  OpenComposeChooser(11);
  EXPECT_EQ(Listed(), weapons);
  EXPECT_EQ(role_->targetItemId, 45343);  // the mapping never reaches the role
  EXPECT_EQ(ComposeChooser->BusyCursorFile, "cursor\\cur11_02.ani");
  role_->targetItemId = 45230;
  OpenComposeChooser(25);
  EXPECT_EQ(Listed(), (Ids{25550, 25901}));  // 600 is not below 600
  role_->targetItemId = 0;
  OpenComposeChooser(23);
  EXPECT_TRUE(Listed().empty());
  // The category code stays in ToolItem even when the list comes out empty.
  EXPECT_EQ(ComposeChooser->ToolItem, 23);
}

TEST_F(ComposeTest, ToolStationAndDayLists) {
  LearnEverything();
  WriteRecipes({Recipe(28063, {{44157, 2}}), Recipe(29010), Recipe(28099), Recipe(41070, {{1, 1}}),
                Recipe(41089), Recipe(63714), Recipe(59120, {{1, 1}}), Recipe(59150, {{1, 1}}),
                Recipe(49060, {{1, 1}})});
  OpenComposeChooser(45017);
  // 28099 lies in the same thousand as 28063 but is not offered, so the thousand alone does not
  // decide.
  EXPECT_EQ(Listed(), (Ids{28063, 29010}));
  EXPECT_EQ(ComposeChooser->BusyCursorFile, "cursor\\cur51_02.ani");
  compose_->day = 3;
  OpenComposeChooser(41267);
  EXPECT_EQ(Listed(), (Ids{41070, 41089}));
  // The same tool lists nothing on day 0, so this list depends on the day as well as on the code.
  compose_->day = 0;
  OpenComposeChooser(41267);
  EXPECT_TRUE(Listed().empty());
  OpenComposeChooser(45205);  // window 100 < d < 131 of the seed run
  // 59120 gives d = 120, inside the window, and 59150 gives 150, outside it.
  EXPECT_EQ(Listed(), (Ids{59120}));
  OpenComposeChooser(99);
  EXPECT_EQ(Listed(), (Ids{49060}));
  EXPECT_TRUE(ComposeChooser->NoMaterialCheck);
  OpenComposeChooser(42001);
  EXPECT_EQ(ComposeChooser->ProductList->Lines.front(), "木炭");
  EXPECT_EQ(role_->workKind, 1);
  // The flag set under code 99 must not carry over, or ComposeClicked would skip the material
  // check for ordinary tools.
  EXPECT_FALSE(ComposeChooser->NoMaterialCheck);
}

TEST_F(ComposeTest, HolyZoneListsAddTheBeastLevelsScans) {
  WriteRecipes({Recipe(30001, {{1, 1}}), Recipe(30002, {{1, 1}}), Recipe(30003, {{1, 1}})});
  std::vector<ComposeRecipe> recipes;
  ComposeRecipe zone = Recipe(30001, {{1, 1}});
  // This is group 25001, the list of zone code 93 itself. The two below are 25121 and 25321, which
  // differ only in the hundreds, where the beast level counts.
  zone.groupCode = 24908 + 93;
  ComposeRecipe level1 = Recipe(30002, {{1, 1}});
  level1.groupCode = 25000 + 100 + 20 + 1;
  ComposeRecipe level3 = Recipe(30003, {{1, 1}});
  level3.groupCode = 25000 + 300 + 20 + 1;
  WriteRecipes({zone, level1, level3});
  // 9611 % 9600 is 11, above 5, so the slot is 11 - 5 = 6, kept at index 5 of beasts.
  GetOwnMan()->map = 9611;  // slot 6
  compose_->beasts[5] = {2, 2, 0, 0};
  OpenComposeChooser(93);
  EXPECT_EQ(Listed(), (Ids{30001, 30002}));
  // Only the level changes, and the recipe of group 25321 joins while that of 25121 stays: a
  // higher level adds lists instead of replacing them.
  compose_->beasts[5].level = 3;
  OpenComposeChooser(93);
  EXPECT_EQ(Listed(), (Ids{30001, 30002, 30003}));
  GetOwnMan()->map = 1001;  // off the zones: the zone's own list only
  OpenComposeChooser(93);
  EXPECT_EQ(Listed(), (Ids{30001}));
}

TEST_F(ComposeTest, PracticeListsOfferWhatThePracticeValueReaches) {
  std::vector<ComposeRecipe> recipes;
  // The required levels rise in steps of five: 61262 needs 0, 61263 needs 5, 61264 needs 10 and
  // 61265 needs 15.
  for (uint16_t o = 0; o < 30; ++o)
    recipes.push_back(Recipe(uint16_t(61262 + o), {}, 0, uint16_t(o * 5)));
  recipes.pop_back();  // 61291 has no recipe: not offered
  WriteRecipes(recipes);
  OpenComposeChooser(61262);
  // Without a practice record just the product that needs level 0 is offered.
  EXPECT_EQ(Listed(), (Ids{61262}));
  // The pair {1, 8} is the one PracticePairOf gives for this run. A value of 12 reaches levels 0,
  // 5 and 10 but not 15, hence three products.
  role_->practiceRecords[0] = {1, 8, 12, 0};
  OpenComposeChooser(61262);
  EXPECT_EQ(Listed(), (Ids{61262, 61263, 61264}));
}

TEST_F(ComposeTest, CategoryChooserOpensTheChooserWithTheChosenCode) {
  WriteRecipes({});
  TRusk_ComChooseForm1& window = OpenCategoryChooser(45006);
  EXPECT_EQ(window.Group, 1);
  EXPECT_EQ(window.Category, 25);
  ASSERT_EQ(window.CategoryList->Lines.size(), 5u);
  window.ListOpen = true;
  window.ChooseCategory(1);
  EXPECT_EQ(window.Category, 27);
  EXPECT_FALSE(window.ListOpen);
  FillComposeCategories(window, 12345);  // not a tool: everything stays
  EXPECT_EQ(window.Category, 27);
  EXPECT_TRUE(window.CategoryList->Lines.empty());
  FillComposeCategories(window, 45417);
  EXPECT_EQ(window.Category, 101);
  EXPECT_EQ(role_->workKind, 8);
  EXPECT_EQ(window.CategoryList->Lines.front(), "刀");
  // Confirming closes the category window and hands its Category to the new chooser as ToolItem,
  // with the recipe table loaded.
  window.OkClicked();
  EXPECT_FALSE(CategoryChooser);
  ASSERT_TRUE(ComposeChooser);
  EXPECT_EQ(ComposeChooser->ToolItem, 101);
  EXPECT_TRUE(RecipeTable);
}

TEST_F(ComposeTest, EveryValueFillsWithoutHarm) {
  std::vector<ComposeRecipe> recipes;
  // The largest id is 599 * 109 = 65291, which still fits 16 bits. The modulo values mix in zero
  // counts and zero levels, and the skill ids run from 431 to 258169.
  for (uint16_t p = 1; p < 600; ++p) {
    ComposeRecipe r = Recipe(uint16_t(p * 109), {{uint16_t(p), int32_t(p % 3)}}, int32_t(p) * 431,
                             uint16_t(p % 7));
    r.groupCode = int32_t(p % 5 == 0 ? 25121 : 0);
    recipes.push_back(r);
  }
  WriteRecipes(recipes);
  LearnEverything();
  // 9606 % 9600 is 6, which gives slot 1, so the beast record belongs at index 0.
  GetOwnMan()->map = 9606;
  compose_->beasts[0] = {3, 5, 0, 0};
  compose_->day = 7;
  TRusk_ComChooseForm2& chooser = OpenComposeChooser(0);
  // The counter is 32 bits wide because a 16-bit one would wrap at 65535 and never end the loop.
  // One chooser takes all the codes in turn, so lines left over from an earlier code would count
  // against the limit too.
  for (int32_t v = 0; v <= 65535; ++v) {
    chooser.SetToolItem(uint16_t(v));
    ASSERT_LE(chooser.LineCount(), TRusk_ComChooseForm2::kMaxLines);
  }
}

}  // namespace
