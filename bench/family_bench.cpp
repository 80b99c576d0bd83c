// One tick of 1,000 family messages through the stage controller's guard, half of them cut short
// (each of those fails, is dropped and writes a line to the error log), against the 20 ms frame;
// and one tick of 1,000 activity messages.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/file_log.h"
#include "base/globals.h"
#include "handlers/core/receive_dispatch.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/player_manager.h"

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

// One tick of 1,000 activity messages (code 50) through the same guard: half of them chat lines
// of the cross-server channels, half activity NPCs shown and hidden (four records each) on a map
// with the NPC manager full, 3,200 NPCs.
void BM_ActivityMessageTick(benchmark::State& state) {
  TempDir folder;
  OpenClientLogs(folder.Path() + "/");
  PlayerManager.Create();
  ManManager.Create(1).AddOwnMan();
  ManManager->ownMan->SetMap(1001);
  NpcManager.Create();
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) {
    NpcManager->AddNpc(uint16_t(i + 1), uint16_t(i < 25 ? 59000 + i : 40001 + i % 500));
  }
  std::vector<std::string> tick;
  for (size_t n = 0; n < 1000; ++n) {
    if (n % 2 == 0) {
      tick.push_back(Bytes{62}.I32(int32_t(2000 + n % 50)).U8(uint8_t(n % 5)).Raw(
          "跨服频道的一句话").str());
      continue;
    }
    Bytes places{18};
    for (uint32_t r = 0; r < 4; ++r) {
      places.U32(59000 + uint32_t(n + r) % 25).U16(uint16_t(n % 260)).U16(0).U8(uint8_t(1 + r % 2));
    }
    tick.push_back(places.str());
  }
  for (auto _ : state) {
    for (const std::string& payload : tick) DispatchLogged(50, payload);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(tick.size()));
  CloseClientLogs();
  FreeAllGlobals();
}
BENCHMARK(BM_ActivityMessageTick)->Unit(benchmark::kMillisecond);

}  // namespace
