// The battle field's marker layer over a full 251 x 251 field (every cell tested, the screen's
// cells marked), against the 20 ms frame: the decisions alone (a counting canvas), then with the
// cells blitted into the frame picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/engine/battle_state.h"
#include "battle/stage/battle_canvas.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "battle/stage/cell_markers.h"
#include "battle/stage/frame_canvas.h"
#include "bench/counting_canvas.h"
#include "bench/diamond_field.h"
#include "gfx/sprites/frame_pics.h"

namespace {

struct MarkedField {
  // The middle of the field lies on the screen.
  MarkedField()
      : fight(DiamondField(-3700, [](CellRecord& r, int32_t row, int32_t column) {
          r.RangeMark = uint8_t((row + column) % 3 == 0);
          r.EffectMark = uint8_t((row * column) % 7 == 0);
          r.MoveMark = uint8_t((row + 2 * column) % 5 == 0);
          r.FormationMark = uint8_t(row % 11 == 0);
          r.SectMarks[2] = (column % 13 == 0) ? 1 : 0;
        })) {
    fight->BattleKind = 19;
    fight->PendingCommand = 2;
    for (size_t i = 0; i < kFightPictureCount; ++i)
      stage.FightPictures[i] =
          std::make_unique<TMyImage>(kFightPictureNames[i].name, PictureSearch{});
    stage.TrackedNpcs.fill(-1);
  }
  TMyImage& Chip2() { return *stage.FightPicture("Chip2"); }

  std::unique_ptr<TLUMEK_Fight> fight;
  TLUMEK stage;
};

void BM_DrawCellMarkersFullField(benchmark::State& state) {
  MarkedField field;
  CountingCanvas canvas;
  for (auto _ : state) {
    DrawCellMarkers(field.stage, *field.fight, field.Chip2(), canvas);
    benchmark::DoNotOptimize(canvas.drawn);
  }
  state.counters["drawn per frame"] = double(canvas.drawn) / double(state.iterations());
}
BENCHMARK(BM_DrawCellMarkersFullField)->Unit(benchmark::kMicrosecond);

// A chip set of ten 96-pixel columns, none of the key colour.
struct ChipPicture : Twb_Mem8bit {
  ChipPicture() {
    AllocatePixels(960, 82);
    for (int32_t i = 0; i < 960 * 82; ++i) Pixels[i] = uint16_t(0x1000 + i % 96);
  }
};

void BM_DrawCellMarkersFullFieldBlitted(benchmark::State& state) {
  MarkedField field;
  for (auto& set : field.stage.FightPictures) set->Picture = std::make_unique<ChipPicture>();
  FramePic.Create().SetSize(800, 600);
  for (auto _ : state) {
    DrawCellMarkers(field.stage, *field.fight, field.Chip2(), FrameCanvas());
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  FramePic.Free();
}
BENCHMARK(BM_DrawCellMarkersFullFieldBlitted)->Unit(benchmark::kMicrosecond);

}  // namespace
