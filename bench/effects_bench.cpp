// One frame of the map's effects at their heaviest: heavy snow (700 flakes) stepped and drawn
// into the frame picture, and a particle system near its capacity of 5,000 rockets and sparks
// stepped and drawn into the back surface. The clock goes on 20 ms a frame, so flakes fall and
// sparks fly and burn out; a new volley of rockets goes up whenever half of them have burnt out.
// The counter particles is the average a frame drew.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/particle_system.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

namespace {

using namespace picture_fixtures;

// A w x h 8-bit picture: a filled disc on the transparent colour.
std::string Flake(int32_t w, int32_t h) {
  std::vector<uint8_t> indices(size_t(w) * h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) {
      const int32_t dx = 2 * x - w + 1, dy = 2 * y - h + 1;
      indices[size_t(y) * w + x] = dx * dx + dy * dy <= w * h ? 1 : 0;
    }
  }
  return EightBitEntry(w, h, {0x0000, 0xFFFF}, indices);
}

// 120 rockets launched at once over the view; once they burst their sparks fill the list.
void LaunchVolley(TParticleSystem& particles) {
  for (int i = 0; i < 120; ++i) {
    particles.AddParticle(uint16_t(i % 5 + 1), uint16_t(i % 4 + 1), TParticleSystem::kBurstHeight,
                          float(TParticleSystem::Now()), 4100.0f + float(i % 12) * 50,
                          6700.0f + float(i / 12) * 60, 0);
  }
}

// The scene, its view, heavy snow and a burst at its fullest, over archives written in a
// temporary data root.
class EffectsFrame {
 public:
  explicit EffectsFrame(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    MrgWriter snow;
    for (int r = 1; r <= 5; ++r) {
      for (int c = 1; c <= 4; ++c) {
        snow.Add("snow" + std::to_string(r) + "_" + std::to_string(c), Flake(8, 8));
      }
    }
    dir_.Write("pic/ItemNpc1.mrg", snow.Build());
    MrgWriter sheets;
    for (const char* name : {"cfb001", "cfb002", "cfb003", "cfb004", "cfb005", "cfb006"}) {
      sheets.Add(name, CountedEntry(288, 182, Pattern(288, 182, 7)));
    }
    dir_.Write("pic/menu.mrg", sheets.Build());

    CachePicDB.Create(DataRoot + "pic\\menu.mrg").VideoBytesLimit = 1 << 30;
    BackSurface.Create(800, 600);
    CreateFramePictures();
    Twb_SceneCtrl& scene = SceneCtrl.Create();
    scene.mapNumber = 1400;
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = 4000;
    map.ViewY = 3000;
    wb_NowTime = 1000000;
    SeedSharedRandom(1);

    SceneWeather.Create().SetWeather(2, 3);
    TParticleSystem& particles = ParticleSystem.Create();
    LaunchVolley(particles);
    for (int step = 0; step < 40 && particles.Count() < TParticleSystem::kCapacity; ++step) {
      wb_NowTime += 20;
      particles.Update();
    }
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void BM_EffectsFrame(benchmark::State& state) {
  EffectsFrame frame(state);
  TParticleSystem& particles = *ParticleSystem;
  int64_t drawn = 0;
  for (auto _ : state) {
    wb_NowTime += 20;
    if (particles.Count() < TParticleSystem::kCapacity / 2) LaunchVolley(particles);
    SceneWeather->Run();
    particles.Update();
    particles.Draw(4000, 3000);
    drawn += particles.Count();
  }
  state.counters["flakes"] = double(SceneWeather->particles.size());
  state.counters["particles"] = double(drawn) / double(state.iterations());
}
BENCHMARK(BM_EffectsFrame);

}  // namespace
