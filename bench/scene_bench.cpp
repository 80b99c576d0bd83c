// The scene's start-up table and its per-frame work: loading and merging the NPC table's two
// files of 5,000 records each, and one tick with one drawing of the scene on a normal map.
#include <benchmark/benchmark.h>

#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint16_t kRecords = 5000;

// A file of `kRecords` records numbered first, first + step, ...; the leading record first.
std::string NpcFile(uint16_t first, uint16_t step) {
  std::string file(NpcRecord::kSize, '\0');
  for (uint16_t i = 0; i < kRecords; ++i) {
    NpcRecord record;
    StoreLe16(record.bytes.data(), uint16_t(first + i * step));
    record.bytes[NpcRecord::kNameAt] = 4;
    ScrambleNpcRecord(record);
    file.append(reinterpret_cast<const char*>(record.bytes.data()), NpcRecord::kSize);
  }
  return file;
}

// Half the second file's records override records of the first, half are new numbers that go
// in between them.
void BM_LoadAndMergeNpcTable(benchmark::State& state) {
  TempDir dir;
  dir.Write("dat/Npc3.Dat", NpcFile(2, 2));  // 2, 4, ... 10000
  dir.Write("dat/Npc4.Dat", NpcFile(3, 1));  // 3 .. 5002: the even ones override
  const std::string saved = DataRoot;
  DataRoot = dir.Path();
  for (auto _ : state) {
    TNpcTable& table = NpcTable.Create();
    table.LoadNpcTable(0);
    benchmark::DoNotOptimize(table.Count());
  }
  NpcTable.Free();
  DataRoot = saved;
  state.SetItemsProcessed(int64_t(state.iterations()) * 2 * kRecords);
}
BENCHMARK(BM_LoadAndMergeNpcTable)->Unit(benchmark::kMillisecond);

// A lit normal map in the last eighth of a period, where the light is blended every tick.
void BM_SceneTickAndDraw(benchmark::State& state) {
  CreateFramePictures();
  Twb_SceneCtrl& scene = SceneCtrl.Create();
  wb_NowTime = 1000000;
  scene.SetGameClockExact(8 * 5 + 7);
  for (auto _ : state) {
    wb_NowTime += 20;
    scene.Tick();
    scene.Draw();
    scene.DrawOverlays();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  FreeAllGlobals();
  wb_NowTime = 0;
}
BENCHMARK(BM_SceneTickAndDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
