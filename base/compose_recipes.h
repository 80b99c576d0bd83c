// The composition recipes: "dat\cmpnent.dat", a flat file of 55-byte records read whole, with
// an index from product item id to record number. The record number is what names a recipe
// towards the server. The composition windows create the table when they first need it and
// free it when they close; the file is read again at every creation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

inline constexpr size_t kRecipeSize = 55;
inline constexpr int32_t kRecipeCapacity = 17000;

// One record, unpacked.
struct ComposeRecipe {
  uint16_t productId = 0;  // 0: the record is not indexed
  std::array<uint16_t, 5> materialIds{};
  std::array<int32_t, 5> materialCounts{};  // a count of 0 ends the materials
  uint8_t productLevel = 0;
  std::array<int32_t, 2> skillIds{};
  std::array<uint16_t, 2> skillLevels{};  // a level of 0 ends the skills
  int32_t groupCode = 0;
  uint16_t orgRank = 0;
  uint8_t noTalismanAsk = 0;
};

// The 55 bytes of a record (little-endian, the reserved bytes zero).
std::string PackRecipe(const ComposeRecipe& recipe);
ComposeRecipe UnpackRecipe(const char* bytes);

class TRusk_ComPos {
 public:
  // Reads dataRoot + "dat\cmpnent.dat" at once.
  explicit TRusk_ComPos(const std::string& dataRoot);

  // A missing file shows the message box and leaves the table empty; past kRecipeCapacity
  // records the rest is dropped and logged; a trailing part shorter than a record is not counted.
  void LoadFile(const std::string& dataRoot);

  int32_t RecipeCount() const { return count_; }
  // The record number (1..RecipeCount) of the product's recipe, 0 for none.
  uint16_t RecordOf(uint16_t productId) const { return index_[productId]; }
  // Record n (1..RecipeCount); an empty record outside.
  const ComposeRecipe& Record(int32_t n) const;
  uint16_t ProductOf(int32_t n) const { return Record(n).productId; }
  // The recipe of a product (an empty record when it has none).
  const ComposeRecipe& RecipeOf(uint16_t productId) const { return Record(RecordOf(productId)); }

 private:
  // Unpacked once, so that the product lists' scans read fields only.
  std::vector<ComposeRecipe> records_;
  std::array<uint16_t, 65536> index_{};
  int32_t count_ = 0;
};

inline Global<TRusk_ComPos> RecipeTable;

// The skill ranges of a recipe's skill ids.
inline constexpr int32_t kBasicWorkSkills = 190000;
// The tier of a recipe's first skill: 0 other skills, 1 basic work, 2 advanced, 21..23 the
// sun, moon and star branches, 3 third stage.
int32_t RecipeTier(int32_t skillId);
// The work-skill index 0..10 of a work-skill id.
inline int32_t WorkSkillIndex(int32_t skillId) {
  return skillId % 1000 / 10;
}
