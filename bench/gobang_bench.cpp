// One frame of the five-in-a-row table with all 361 points holding stones and the result
// question up, drawn into the frame picture, against the 20 ms frame.
#include <benchmark/benchmark.h>

#include "bench/kept_state.h"
#include "games/board/gobang_table.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_pic.h"
#include "ui/kit_clock.h"

namespace {

// Solid sheets of the sizes the table reads.
struct GoBangSheet : Twb_Mem8bit {
  GoBangSheet(int32_t w, int32_t h) {
    AllocatePixels(w, h);
    for (int32_t i = 0; i < w * h; ++i) Pixels[i] = uint16_t(0x2000 + i % 200);
  }
};

void BM_GoBangFullBoardFrame(benchmark::State& state) {
  KeptState kept(state);
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  TB_GoBang& table = GoBangTable.Create();
  table.boardPicture = std::make_unique<GoBangSheet>(537, 487);
  table.stonePicture = std::make_unique<GoBangSheet>(40, 20);
  table.selPicture = std::make_unique<GoBangSheet>(24, 24);
  for (int32_t c = 0; c < kGoBangSize; ++c)
    for (int32_t r = 0; r < kGoBangSize; ++r) table.points[c][r].stone = uint8_t(1 + (c + r) % 2);
  table.GameWon(0);
  for (auto _ : state) {
    MainLoopClock += 20;
    table.Draw();
    benchmark::DoNotOptimize(FramePic->Pixels[400 * kFramePicWidth + 400]);
  }
}
BENCHMARK(BM_GoBangFullBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
