// One frame of the shark race at its busiest, against the 20 ms tick: five racing sharks in the
// racing state on the scrolling stage background with its drifting branches, a jump and a bite
// playing, the ranks and the distance line, from the generated pictures.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/shark/shark_race.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kBenchRaceOwn = 9101;

std::string BenchRaceInt(int32_t value, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += char(uint8_t(uint32_t(value) >> (8 * i)));
  return s;
}
std::string BenchRaceReal(double value) {
  std::string s(8, '\0');
  std::memcpy(s.data(), &value, 8);
  return s;
}

void BM_SharkRaceFrame(benchmark::State& state) {
  KeptState kept(state);
  DataRoot = (std::filesystem::path(WB_CLIENT_INSTALLATION) / "share").string() + "/";
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  MenuHandler.Create();
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  wb_Role1.Create().SetRoleId(kBenchRaceOwn);
  SeedSharedRandom(3);
  MainLoopClock = 100000;
  {
    TWex_SharkRace race;
    std::string start{1, 1, 2};
    std::string progress;
    for (int32_t i = 0; i < 5; ++i) {
      start += char(i + 1) + BenchRaceInt(kBenchRaceOwn + i, 4) + char(1 + i % 4) +
               BenchRaceReal(30 + 5 * i);
      progress += BenchRaceInt(kBenchRaceOwn + i, 4) + BenchRaceReal(30 + 5 * i) + char(1) +
                  BenchRaceInt(100 + 40 * i, 2);
    }
    race.HandleServerMessage(28, start);
    race.HandleServerMessage(32, progress);
    for (auto _ : state) {
      MainLoopClock += 20;
      race.HandleServerMessage(36, BenchRaceInt(kBenchRaceOwn + 3, 4));
      race.HandleServerMessage(37, BenchRaceInt(kBenchRaceOwn, 4) + BenchRaceInt(kBenchRaceOwn + 1, 4));
      race.Tick(0, 0);
      race.Draw();
    }
    if (race.State != TWex_SharkRace::kRacing || race.Players() != 5)
      state.SkipWithError("the race did not run with five sharks");
  }
  MainLoopClock = 0;
}
BENCHMARK(BM_SharkRaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
