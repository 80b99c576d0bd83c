// The number lottery's largest package, a combination of two groups of 21 numbers taking three
// of each (1,768,900 groups): the compose worker's whole run, and the main loop's tick that
// hands its groups to the ticket form's list within the tick's budget (5 ms of the 20 ms
// frame). The listing time follows from the lines a tick takes; the list's memory is counted
// at the full count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/kept_state.h"
#include "features/trade/b_list_box.h"
#include "features/trade/compose_worker.h"
#include "features/trade/select_num_form.h"
#include "platform/clock.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"

namespace {


std::vector<uint8_t> Numbers(uint8_t first, uint8_t last) {
  std::vector<uint8_t> v;
  for (uint32_t n = first; n <= last; ++n) v.push_back(uint8_t(n));
  return v;
}

LottoPackage LargestPackage() {
  return ComboPackage(Numbers(1, 21), 3, Numbers(22, 42));
}

void BM_ComposeWorkerRun(benchmark::State& state) {
  KeptState kept(state);
  const LottoPackage package = LargestPackage();
  const uint32_t count = PackageCount(package);
  for (auto _ : state) {
    auto queue = std::make_shared<ComposeQueue>();
    TB_AddComposeNums worker(package, 0, queue);
    worker.Start();
    worker.Join();
    size_t groups = 0;
    while (auto chunk = queue->TakeFront()) groups += chunk->groups.size();
    if (groups != count) state.SkipWithError("the worker listed another count");
  }
  state.counters["groups"] = count;
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
}
BENCHMARK(BM_ComposeWorkerRun)->Unit(benchmark::kMillisecond);

void BM_ComposeDrainTick(benchmark::State& state) {
  KeptState kept(state);
  MenuHandler.Create();
  TB_SelectNumForm::Open();
  TB_SelectNumForm& form = *SelectNumForm;
  const auto start = [&] { form.ComposeComboWheel(Numbers(1, 21), 3, Numbers(22, 42)); };
  start();
  int64_t lines = 0, ticks = 0;
  double longestMs = 0;
  for (auto _ : state) {
    if (!form.StopButton->Visible) {
      state.PauseTiming();
      start();
      state.ResumeTiming();
    }
    const int64_t before = form.GroupList->Count;
    const uint64_t tickStart = platform::SystemMicroseconds();
    form.DrainComposed();
    const double ms = double(platform::SystemMicroseconds() - tickStart) / 1000.0;
    if (ms > longestMs) longestMs = ms;
    lines += form.GroupList->Count - before;
    ++ticks;
  }
  const double perTick = ticks ? double(lines) / double(ticks) : 0;
  constexpr double kGroups = 1768900, kTickSeconds = 0.020;
  state.counters["lines per tick"] = perTick;
  state.counters["longest tick ms"] = longestMs;
  state.counters["listing s at 20 ms ticks"] = perTick > 0 ? kGroups / perTick * kTickSeconds : 0;
  // Each line: its record and its text, which is longer than the string's inner room.
  state.counters["list MB"] =
      kGroups * double(sizeof(TB_ListItem) + 32) / (1024.0 * 1024.0);
  form.StopCompose();
}
BENCHMARK(BM_ComposeDrainTick)->Unit(benchmark::kMicrosecond);

}  // namespace
