// One tick of 1,000 family messages through the stage controller's guard, half of them cut short
// (each of those fails, is dropped and writes a line to the error log), against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"

namespace {

void BM_FamilyMessageTick(benchmark::State& state) {
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  const std::vector<std::pair<uint8_t, std::string>> kinds = {
      {93, Bytes{5}.U16(27).U8(2).I32(1).U16(1).Raw("a").I32(2).U16(1).Raw("b").str()},
      {199, Bytes{0}.I32(12).Raw("customer service line").str()},
      {151, Bytes{37, 2}.U16(15).str()},
      {173, Bytes{16, 2, 1}.Raw("b").U8(1).U8(1).Raw("a").str()},
  };
  // Cut short inside a field each handler must read.
  const std::vector<std::pair<uint8_t, std::string>> cut = {
      {199, Bytes{0, 12, 0}.str()},
      {151, Bytes{37, 2, 15}.str()},
      {173, Bytes{16, 2, 9}.Raw("b").str()},
      {133, Bytes{}.I32(9).U8(3).str()},
  };
  std::vector<std::pair<uint8_t, std::string>> tick;
  for (size_t n = 0; n < 1000; ++n) tick.push_back(n % 2 ? cut[n / 2 % 4] : kinds[n / 2 % 4]);
  for (auto _ : state) {
    for (const auto& [code, payload] : tick) DispatchLogged(code, payload);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(tick.size()));
  CloseClientLogs();
  FreeAllGlobals();
}
BENCHMARK(BM_FamilyMessageTick)->Unit(benchmark::kMillisecond);

}  // namespace
