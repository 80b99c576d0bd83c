// A spinning frame of the voucher slot machine against the 20 ms frame: the three reels stepped
// and each drawn from two 120 x 120 cell pictures, the title, status line, the board's nine
// names and the lever. The machine spins to a result again and again, so every step of the
// speed ramp is measured.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/item_table.h"
#include "base/now_time.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "features/trade/prize_games/vorn_laba.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "ui/wb_menu.h"

namespace {

void BM_VoucherReelsFrame(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  DataRoot = dir.Path();
  SetUpTextScreen(dir);
  ItemTable.Create();
  MenuHandler.Create();
  TVorn_Laba::OpenEvent(1);
  TVorn_Laba& machine = *LabaWindow;
  wb_NowTime = 1000;
  machine.ShowResult(48015);
  int64_t spins = 1;
  for (auto _ : state) {
    wb_NowTime += 20;
    machine.Paint();
    if (machine.Announced) {
      state.PauseTiming();
      machine.ShowResult(48015);
      ++spins;
      state.ResumeTiming();
    }
  }
  state.counters["spins"] = double(spins);
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VoucherReelsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
