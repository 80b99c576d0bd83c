// A frame of 100 men on the map each playing the generated show 900001 (three pictures, kept in
// the shared picture cache): the show's slot asked of the skill data and its frame drawn at the
// man, against the 20 ms frame (share_of_20ms).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "gfx/pic_cache.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/port_layers.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/skill_shows.h"
#include "ui/ports/shell_port.h"
#include "world/skills/kf_manager.h"
#include "world/skills/show_state.h"

namespace {

constexpr int32_t kMen = 100;
constexpr uint32_t kFrameMs = 20;

// Every skill-show picture shown, as a new role has it.
struct AllShowPictures final : public ShellPort {
  uint8_t RoleOption(int32_t n) const override { return n == 12 ? 1 : 0; }
};

void BM_HundredMenDrawingACachedShow(benchmark::State& state) {
  KeptState kept(state);
  TempDir data;
  WriteSkillShows(OutputFolder(data.Path()));
  DataRoot = data.Path();
  CreateFramePictures();
  CreateCachePictures(0);
  LayerAnswer<ShellPort>(std::make_unique<AllShowPictures>());
  NQV_KFManager& manager = KFManager.Create();
  manager.OpenShows();
  wb_NowTime = 1000;
  for (auto _ : state) {
    for (int32_t i = 0; i < kMen; ++i) {
      int32_t kind = 0;
      const int32_t slot = manager.StartKFShow(900001, kind, 0, 0);
      ShowState->SpeedFactor = kNormalShowSpeed;
      benchmark::DoNotOptimize(manager.DrawShow(40 + i % 10 * 72, 60 + i / 10 * 52,
                                                40 + i % 10 * 72, 60 + i / 10 * 52, slot));
    }
    wb_NowTime += kFrameMs;
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HundredMenDrawingACachedShow)->Unit(benchmark::kMicrosecond);

}  // namespace
