/*
 * Looks an item id up in constant tables to tell which stock one piece feeds and by how much, and
 * whether the id falls in the donation or the medicinal ranges.
 */
#include "features/society/item_transfer/transfer_materials.h"

#include <array>

#include "base/id_ranges.h"

namespace {

// A run of consecutive ids and the weight of each, in id order.
struct WeightRun {
  uint16_t first;
  StockMaterial stock;
  std::array<int32_t, 14> weights;  // 0 ends a shorter run
};

constexpr WeightRun kWeights[] = {
    {44151, StockMaterial::kWood, {60, 30, 15, 8, 4, 1}},
    {44001, StockMaterial::kStone, {60, 30, 16, 8, 4, 2, 1}},
    {44008, StockMaterial::kSteel, {60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4}},
    {44157, StockMaterial::kCharcoal, {10, 40, 80, 150, 300}},
    {44168, StockMaterial::kCharcoal, {300}},
};

// Covers exactly the ids that have a weight in kWeights, so a change to one table has to be
// matched in the other.
constexpr IdRange kDonatable[] = {{44151, 44161}, {44001, 44021}, {44168, 44168}};

constexpr IdRange kMedicinal[] = {
    {40805, 40813}, {44213, 44217}, {55004, 55027}, {55601, 55605}, {55701, 55717}};

}  // namespace

MaterialWeight MaterialOf(uint16_t id) {
  for (const WeightRun& run : kWeights) {
    if (id < run.first) continue;
    const size_t at = size_t(id - run.first);
    // A zero weight moves the search on to the next run: 44010 is index 9 of the stone run, which
    // holds 0, then index 2 of the steel run, giving 16.
    if (at < run.weights.size() && run.weights[at] != 0) return {true, run.stock, run.weights[at]};
  }
  return {};
}

bool IsDonatable(uint16_t id) {
  return InRanges(kDonatable, id);
}

bool IsMedicinalMaterial(uint16_t id) {
  return InRanges(kMedicinal, id);
}
