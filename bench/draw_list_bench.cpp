// The battle frame's depth list on a full field against the 20 ms frame (share_of_20ms): 500
// fighters and 2,500 pieces of the layout drawing over 1,500 buildings of a 251 x 251 field,
// the list built, ordered and walked with a counting canvas (the decisions, not the blits).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/depth_order.h"
#include "battle/stage/field_objects.h"
#include "bench/counting_canvas.h"
#include "bench/full_field_pieces.h"
#include "ui/ports/housing_port.h"

namespace {

void BM_DepthListFullField(benchmark::State& state) {
  constexpr uint8_t kGrid = 250;
  std::unique_ptr<TLUMEK_Fight> fight = MakeOpenField(kGrid);
  fight->BattleKind = 5;
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i) {
    for (Human* h : {&fight->Players[size_t(i)], &fight->Npcs[size_t(i)]}) {
      h->InUse = 1;
      h->PosX = (i * 37) % 800;
      h->PosY = (i * 53) % 600;
    }
  }
  fight->PlayerCount = fight->NpcCount = BattleFighters::kSlots;
  fight->RebuildFighterList();
  const std::vector<HeadquartersListEntry> layout = StandLayoutPieces(*fight, kGrid);
  TLUMEK stage;
  for (size_t i = 0; i < kFightPictureCount; ++i)
    stage.FightPictures[i] =
        std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
  CountingCanvas canvas;
  int64_t fighters = 0;
  for (auto _ : state) {
    BuildDrawList(*fight, layout);
    DrawFieldObjects(stage, *fight, canvas, [&](int32_t) { ++fighters; });
    benchmark::DoNotOptimize(canvas.drawn);
  }
  state.counters["drawn per frame"] = double(canvas.drawn + fighters) / double(state.iterations());
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DepthListFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
