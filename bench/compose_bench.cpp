// Composition: reading a full recipe file of 17,000 records with its index (the chooser reads it
// whenever it opens), and filling the product list of a level-5 holy-beast zone, six scans of
// 16,999 records, when a building is clicked. Both must fit well inside the 20 ms frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/compose_recipes.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "ui/ports/shell_port.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/compose/special_armor.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"

namespace {

// Every fifth record belongs to one of the zone's scans.
std::string FullRecipeFile() {
  std::string file;
  for (int32_t n = 0; n < kRecipeCapacity; ++n) {
    ComposeRecipe r;
    r.productId = uint16_t(20000 + n);
    r.materialIds[0] = 44157;
    r.materialCounts[0] = 2;
    if (n % 5 == 0) r.groupCode = n % 10 == 0 ? 24908 + 93 : 25000 + (1 + n % 5) * 100 + 10 + 1;
    file += PackRecipe(r);
  }
  return file;
}

void BM_RecipeTableLoad(benchmark::State& state) {
  TempDir dir;
  dir.Write("dat/cmpnent.dat", FullRecipeFile());
  for (auto _ : state) {
    TRusk_ComPos table(dir.Path());
    benchmark::DoNotOptimize(table.RecordOf(20100));
  }
}
BENCHMARK(BM_RecipeTableLoad)->Unit(benchmark::kMillisecond);

struct LevelFiveZone final : public ShellPort {
  HolyBeastRecord HolyBeast(int32_t slot) const override {
    return slot == 1 ? HolyBeastRecord{1, 5, 0, 0} : HolyBeastRecord{};
  }
};

void BM_HolyZoneProductList(benchmark::State& state) {
  TempDir dir;
  dir.Write("dat/cmpnent.dat", FullRecipeFile());
  const std::string savedRoot = DataRoot;
  DataRoot = dir.Path();
  ItemTable.Create();
  wb_Role1.Create();
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  GetOwnMan()->map = 9606;
  AdoptAnswer<ShellPort>(std::make_unique<LevelFiveZone>());
  TRusk_ComChooseForm2& chooser = OpenComposeChooser(0);
  for (auto _ : state) {
    chooser.SetToolItem(93);
    benchmark::DoNotOptimize(chooser.LineCount());
  }
  FreeAllGlobals();
  DataRoot = savedRoot;
}
BENCHMARK(BM_HolyZoneProductList)->Unit(benchmark::kMillisecond);

}  // namespace
