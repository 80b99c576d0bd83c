// The battle field's load on the largest field: a scene battle area of 251 x 251 cells, 4,000
// pixels high, with start cells on both sides, through the kind's start-cell changes, the
// set-up and the opening reports, against the 20 ms frame (it runs once, in one frame).
#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

constexpr uint8_t kWidestArea = 251;

std::string WidestBattleScene() {
  SceneEntryWriter scene(40, 40);
  scene.groundName = "g1001";
  ScenePlaceSpec place{0, 0, 6000, 3900, kWidestArea, {}};
  place.cells.resize(size_t(kWidestArea) * kWidestArea);
  for (int32_t column = 0; column < kWidestArea; ++column) {
    for (int32_t row = 0; row < kWidestArea; ++row) {
      const uint8_t side = row < 3 ? 1 : row > 247 ? 2 : 0;
      place.cells[size_t(column) * kWidestArea + size_t(row)] = {1, side, uint8_t(side != 0), 1};
    }
  }
  scene.AddPlace(place);
  return scene.Build();
}

void BM_LoadBattleFieldOn251Cells(benchmark::State& state) {
  map_fixtures::MapDataRoot root;
  root.Dir().Write("dat/WSG.dat", MrgWriter().Add("g1001", WidestBattleScene()).Build());
  SceneHandle.Create();
  TLUMEK& screen = BattleScreen.Create();
  TLUMEK_Fight& fight = BattleState.Create();
  fight.BattleKind = 1;
  fight.MapId = 100100;
  fight.RosterMode = 2;
  fight.NpcThinker = 1;
  int64_t cells = 0;
  for (auto _ : state) {
    screen.EnterDone = screen.FieldDataArrived = 1;
    screen.LoadBattleField();
    cells += fight.GridSize;
    benchmark::DoNotOptimize(cells);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_LoadBattleFieldOn251Cells)->Unit(benchmark::kMillisecond);

}  // namespace
