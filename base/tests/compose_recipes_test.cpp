// The recipe table: whole records counted, the index to the later record of a product, the
// missing file, an oversized file cut, and fuzzed files read without harm.
#include "base/compose_recipes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/support/shown_boxes.h"
#include "tests/support/temp_dir.h"

namespace {

// Fills only the first material slot; the other fields keep their defaults, so a test sets just
// what it checks.
ComposeRecipe Recipe(uint16_t product, uint16_t material = 0, int32_t count = 0) {
  ComposeRecipe r;
  r.productId = product;
  r.materialIds[0] = material;
  r.materialCounts[0] = count;
  return r;
}

class RecipeTableTest : public ::testing::Test {
 protected:
  // The table's constructor does the reading, so the file must be written first. Each call builds
  // a table of its own.
  TRusk_ComPos Load(const std::string& bytes) {
    dir_.Write("dat/cmpnent.dat", bytes);
    return TRusk_ComPos(dir_.Path());
  }
  TempDir dir_;
};

TEST_F(RecipeTableTest, PackedFieldsSurviveTheRoundTrip) {
  ComposeRecipe r = Recipe(28063, 44157, 2);
  r.materialIds[4] = 36001;
  // 70000 does not fit 16 bits, so a count packed too narrowly would come back as 4464.
  r.materialCounts[4] = 70000;
  r.productLevel = 3;
  r.skillIds = {190050, 100081};
  r.skillLevels = {5, 7};
  r.groupCode = 25001;
  r.orgRank = 4;
  r.noTalismanAsk = 1;
  const std::string bytes = PackRecipe(r);
  ASSERT_EQ(bytes.size(), kRecipeSize);
  EXPECT_EQ(uint8_t(bytes[34]), 0x62);  // 190050 = 0x0002E662, low byte first at 34
  const ComposeRecipe back = UnpackRecipe(bytes.data());
  EXPECT_EQ(back.productId, 28063);
  EXPECT_EQ(back.materialCounts[4], 70000);
  EXPECT_EQ(back.skillIds[1], 100081);
  EXPECT_EQ(back.skillLevels[1], 7);
  EXPECT_EQ(back.groupCode, 25001);
  EXPECT_EQ(back.orgRank, 4);
  EXPECT_EQ(back.noTalismanAsk, 1);
}

TEST_F(RecipeTableTest, WholeRecordsCountAndTheLaterRecordOfAProductIsIndexed) {
  // Product 11001 stands in records 1 and 3 with different materials, so the checks below can tell
  // which one the index kept. Record 2 has product 0 and must still count.
  std::string file = PackRecipe(Recipe(11001, 44008, 1)) + PackRecipe(Recipe(0, 1, 1)) +
                     PackRecipe(Recipe(11001, 44009, 3));
  file += std::string(10, '\x7F');  // a trailing part is read but not counted
  const TRusk_ComPos table = Load(file);
  EXPECT_EQ(table.RecipeCount(), 3);
  EXPECT_EQ(table.RecordOf(11001), 3);
  EXPECT_EQ(table.RecipeOf(11001).materialIds[0], 44009);
  EXPECT_EQ(table.RecordOf(0), 0);  // the product-0 record is not indexed
  EXPECT_EQ(table.Record(2).materialIds[0], 1);
  EXPECT_EQ(table.Record(4).productId, 0);  // past the count: an empty record
  EXPECT_EQ(table.RecordOf(12345), 0);
}

TEST_F(RecipeTableTest, MissingFileShowsTheBoxAndLeavesTheTableEmpty) {
  // The collector has to exist before the table, because the box is shown during construction.
  ShownBoxes boxes;
  const TRusk_ComPos table(dir_.Path());
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], dir_.Path() + "dat\\cmpnent.dat not found!");
  EXPECT_EQ(table.RecipeCount(), 0);
  EXPECT_EQ(table.RecordOf(11001), 0);
}

TEST_F(RecipeTableTest, EmptyShortAndOversizedFiles) {
  EXPECT_EQ(Load("").RecipeCount(), 0);
  // 54 bytes are less than one whole record, so nothing is counted.
  EXPECT_EQ(Load(std::string(54, '\x01')).RecipeCount(), 0);
  std::string big;
  // Record n + 1 holds product n + 1. The remainder keeps the ids within 1 to 60000, so they fit
  // 16 bits and are not 0, and the last three records go beyond the capacity.
  for (int32_t n = 0; n < kRecipeCapacity + 3; ++n) big += PackRecipe(Recipe(uint16_t(1 + n % 60000)));
  const TRusk_ComPos table = Load(big);
  EXPECT_EQ(table.RecipeCount(), kRecipeCapacity);
  EXPECT_EQ(table.RecordOf(uint16_t(kRecipeCapacity)), kRecipeCapacity);
  EXPECT_EQ(table.RecordOf(uint16_t(kRecipeCapacity + 1)), 0);  // dropped
}

TEST_F(RecipeTableTest, FuzzedFilesLoadWithoutHarm) {
  // The fixed seed brings up the same files in each run.
  std::mt19937 random(56);
  for (int round = 0; round < 20; ++round) {
    std::string bytes(size_t(random() % 2000), '\0');
    for (char& c : bytes) c = char(random());
    const TRusk_ComPos table = Load(bytes);
    // The division drops a trailing part, so only whole records are expected whatever their
    // contents.
    EXPECT_EQ(table.RecipeCount(), int32_t(bytes.size() / kRecipeSize));
    // Steps of 97 sample 676 of the 65536 possible product ids, which keeps the rounds short.
    for (int32_t p = 0; p < 65536; p += 97) {
      const uint16_t n = table.RecordOf(uint16_t(p));
      if (n != 0) {
        // Random records may repeat a product, so the test does not ask for a certain record, only
        // that the indexed one really holds the product.
        EXPECT_EQ(table.ProductOf(n), p);
      }
    }
  }
}

TEST(RecipeTiers, SkillIdRanges) {
  const struct {
    int32_t id, tier;
  } cases[] = {{1905, 0},    {100081, 0}, {189999, 0}, {190000, 1}, {199999, 1},
               {200050, 2},  {209999, 2}, {210050, 21}, {220000, 22}, {239999, 23},
               {240010, 2},  {249999, 2}, {250000, 3},  {250100, 3}};
  // The ids sit close to the borders: 189999 is still tier 0 and 190000 is tier 1. 210050, 220000
  // and 239999 give 21, 22 and 23, but 240010 is back at 2.
  for (const auto& c : cases) EXPECT_EQ(RecipeTier(c.id), c.tier) << c.id;
  // In both cases the index is the last four digits divided by 10: 0050 gives 5 and 0100 gives 10.
  EXPECT_EQ(WorkSkillIndex(190050), 5);
  EXPECT_EQ(WorkSkillIndex(230100), 10);
}

}  // namespace
