// The battle frame's four cell layers over a full 251 x 251 field, against the 20 ms frame: the
// items shown on every fifth cell, 200 bomb blasts of kind 6 running, the cell sprites of a
// sprite map and the snake pass (a counting canvas: the decisions alone).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/cell_layers.h"
#include "bench/counting_canvas.h"
#include "bench/diamond_field.h"

namespace {

struct LayeredField {
  // The cells around (72, 72), where the blasts run, lie on the screen.
  LayeredField()
      : fight(DiamondField(-2000, [](CellRecord& r, int32_t row, int32_t column) {
          if ((row + column) % 5 == 0) r.ItemId = uint16_t(24000 + column);
        })) {
    fight->BattleKind = 20;
    fight->ShowCellItems = 1;
    for (int32_t i = 0; i < 200; ++i) fight->CellEffectAt(60 + i % 30, 60 + i / 30 * 4) = {6, 1, 0};
  }
  std::unique_ptr<TLUMEK_Fight> fight;
  TLUMEK stage;
};

void BM_CellLayersFullField(benchmark::State& state) {
  LayeredField field;
  CountingCanvas canvas;
  for (auto _ : state) {
    DrawFieldItems(*field.fight, canvas, true);
    DrawMapMarkerSprites(*field.fight, canvas, 0);
    DrawCellEffects(*field.fight, canvas);
    DrawCellSprites(field.stage, *field.fight, canvas, 0);
    // The blasts run on: keep them young.
    for (int32_t i = 0; i < 200; ++i)
      field.fight->CellEffectAt(60 + i % 30, 60 + i / 30 * 4)[2] = 0;
    benchmark::DoNotOptimize(canvas.drawn);
  }
  state.counters["drawn per frame"] = double(canvas.drawn) / double(state.iterations());
}
BENCHMARK(BM_CellLayersFullField)->Unit(benchmark::kMicrosecond);

}  // namespace
