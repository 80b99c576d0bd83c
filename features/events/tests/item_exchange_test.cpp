// The item exchange: the recipe file, the checks before sending, the requests per piece, the
// rows and the tabs.
#include "features/events/item_exchange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/tournaments/prize_images.h"
#include "tests/support/bytes.h"
#include "ui/wb_button.h"
#include "windows/tests/compose_fixture.h"
#include "world/role/own_role.h"

namespace {

using Strings = std::vector<std::string>;

// A recipe as a test states it. The defaults mean no price and no condition, and a test may give
// up to four ingredients.
struct RecipeFields {
  uint16_t id;
  uint8_t tab;
  uint16_t product;
  uint8_t productCount;
  std::vector<std::pair<uint16_t, uint8_t>> ingredients;
  uint32_t money = 0;
  std::pair<uint8_t, uint32_t> condition = {0, 0};
};

// Builds one file record of 47 bytes: 8 for id, tab and the first condition, 20 zeros, 3 for the
// product, four ingredient places of 3 and 4 for the money. The order must stay that of
// LoadExchangeRecipes.
std::string RecipeRecord(const RecipeFields& r) {
  Bytes b;
  b.U16(r.id).U8(r.tab).U8(r.condition.first).U32(r.condition.second).Zeros(20);
  b.U16(r.product).U8(r.productCount);
  // Unused ingredient places are written as zeros, so the money stays at byte 43 however few
  // ingredients a recipe has.
  for (size_t k = 0; k < 4; ++k) {
    if (k < r.ingredients.size()) {
      b.U16(r.ingredients[k].first).U8(r.ingredients[k].second);
    } else {
      b.Zeros(3);
    }
  }
  b.U32(r.money);
  return b.str();
}

class ItemExchangeTest : public ComposeTest {
 protected:
  // A negative `announced` writes the true count into the header. A larger number promises more
  // records than follow, which is how a test makes a short file.
  void WriteRecipes(const std::vector<RecipeFields>& recipes, int32_t announced = -1) {
    std::string body;
    for (const RecipeFields& r : recipes) body += RecipeRecord(r);
    const uint16_t count = uint16_t(announced < 0 ? recipes.size() : size_t(announced));
    dir_.Write("dat/Exchange.dat", Bytes().U16(0).U16(count).str() + body);
  }
  void TearDown() override {
    ItemExchange.Free();
    ComposeTest::TearDown();
  }
};

TEST_F(ItemExchangeTest, RecordsAreReadFieldByFieldAndAShortFileKeepsItsWholeRecords) {
  // The empty second ingredient keeps its place, so 601 is read as the third and does not move up.
  // Three records are announced and two written; both are returned.
  WriteRecipes({{0x0102, 3, 500, 2, {{600, 2}, {0, 0}, {601, 1}}, 70000, {2, 90}},
                {7, 1, 501, 1, {}}},
               3);
  const auto recipes = LoadExchangeRecipes(dir_ / "dat/Exchange.dat");
  ASSERT_EQ(recipes.size(), 2u);
  EXPECT_EQ(recipes[0].id, 0x0102);
  EXPECT_EQ(recipes[0].tab, 3);
  EXPECT_EQ(recipes[0].conditions[0].type, 2);
  EXPECT_EQ(recipes[0].conditions[0].value, 90u);
  EXPECT_EQ(recipes[0].product, 500);
  EXPECT_EQ(recipes[0].productCount, 2);
  EXPECT_EQ(recipes[0].ingredients[2].id, 601);
  EXPECT_EQ(recipes[0].money, 70000u);
  EXPECT_EQ(ExchangeConditionText(recipes[0]), "实战经验90");
  EXPECT_TRUE(LoadExchangeRecipes(dir_ / "dat/none.dat").empty());
  dir_.Write("dat/cut.dat", "\1");
  EXPECT_TRUE(LoadExchangeRecipes(dir_ / "dat/cut.dat").empty());
}

// Ten pieces at two each cover exactly five exchanges. They bring five equal requests, each with
// recipe id 300 (0x012C) as 2C 01 and no count, but a single notice. A declined question, the last
// call, does nothing.
TEST_F(ItemExchangeTest, FivePiecesAreCheckedOnceAndSentOneByOne) {
  role_->strength = 1000;
  Define(600, 34).SetWeight(1);
  Define(500, 34).SetWeight(1);
  WriteRecipes({{0x012C, 1, 500, 1, {{600, 2}}}});
  for (int32_t i = 0; i < 10; ++i) Give(600);
  OpenItemExchange();
  ASSERT_TRUE(ItemExchange);
  TItem_Exchange& window = *ItemExchange;
  window.Paint();  // the first paint fills the rows
  EXPECT_TRUE(window.ExchangeButtons[0]->Visible);
  EXPECT_EQ(window.ProductCells[0]->Left, 165);  // one ingredient: 55 x 3
  window.DoExchange(true, 5, 0);
  EXPECT_EQ(Sent(), Strings(5, "96 0F 2C 01"));
  EXPECT_EQ(Notices(), Strings{"兑换成功"});
  ClearRecords();
  window.DoExchange(true, 6, 0);  // twelve pieces needed
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Strings{"条件不符，无法兑换"});
  ClearRecords();
  window.DoExchange(false, 1, 0);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ItemExchangeTest, TooManyCarriedPiecesAreRefusedWithTheSpaceText) {
  role_->strength = 1000;
  // The recipe costs no ingredients and no money, so room or weight is what can refuse it: 290
  // pieces are carried and one exchange would add 20.
  WriteRecipes({{9, 1, 500, 20, {}}});
  for (int32_t i = 0; i < 290; ++i) Give(uint16_t(20000 + i % 200));
  OpenItemExchange();
  ItemExchange->Paint();
  // The row still offers its button, because room is looked at when the exchange is made and not
  // when the rows are painted.
  EXPECT_TRUE(ItemExchange->ExchangeButtons[0]->Visible);
  ItemExchange->DoExchange(true, 1, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), Strings{"空间或负重不足，无法兑换"});
}

TEST_F(ItemExchangeTest, ARecipeWithoutIngredientsPutsItsProductAtX110AndTabsFilter) {
  WriteRecipes({{1, 1, 500, 1, {}}, {2, 2, 501, 1, {}, 5}, {3, 2, 502, 1, {}}});
  OpenItemExchange();
  TItem_Exchange& window = *ItemExchange;
  window.Paint();
  // The product stands 55 pixels further right for an ingredient: 55 * 2 = 110 with none, 55 * 3 =
  // 165 with one.
  EXPECT_EQ(window.ProductCells[0]->Left, 110);
  EXPECT_EQ(window.Shown.size(), 1u);
  window.MouseDown({}, window.Left + 130 + 5, window.Top + 50);  // tab 2
  EXPECT_EQ(window.CurrentTab, 2);
  EXPECT_EQ(window.Shown.size(), 2u);
  // Tab 2 holds recipes 2 and 3. Recipe 2 costs 5, which the role cannot pay, so the filter leaves
  // recipe 3.
  window.MouseDown({}, window.Left + 25, window.Top + 15);  // the auto-filter: no money
  EXPECT_TRUE(window.AutoFilter);
  ASSERT_EQ(window.Shown.size(), 1u);
  EXPECT_EQ(window.Shown[0]->id, 3);
}

// A missing recipe file is no error: the window still opens, with no recipes and no rows.
TEST_F(ItemExchangeTest, WithoutAFileTheWindowOpensEmpty) {
  OpenItemExchange();
  ASSERT_TRUE(ItemExchange);
  EXPECT_TRUE(ItemExchange->Recipes.empty());
  EXPECT_TRUE(ItemExchange->Shown.empty());
}

}  // namespace
