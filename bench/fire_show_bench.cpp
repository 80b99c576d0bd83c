// One frame of the firework show at its fullest: 100 bursts of 40 sparks aged and drawn into the
// back surface, against the 20 ms frame. The clock moves 40 ms a frame so every spark steps.
#include <benchmark/benchmark.h>

#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "base/shared_random.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/scene/map/map_ctrl.h"

namespace {

using namespace picture_fixtures;

class FireShowFrame {
 public:
  FireShowFrame() : savedRoot_(DataRoot) {
    DataRoot = dir_.Path();
    MrgWriter strips;
    // The strips of kinds 1 .. 5: 16 frames each.
    const struct {
      const char* name;
      int32_t w, h;
    } kinds[] = {{"fre012", 36, 35},
                 {"fre013", 20, 22},
                 {"fre015", 20, 20},
                 {"fre014", 20, 30},
                 {"fre011", 42, 41}};
    for (const auto& k : kinds)
      strips.Add(k.name, CountedEntry(16 * k.w, k.h, Pattern(16 * k.w, k.h, 5)));
    dir_.Write("pic/menu.mrg", strips.Build());
    CachePicDB.Create(DataRoot + "pic\\menu.mrg").VideoBytesLimit = 1 << 30;
    BackSurface.Create(800, 600);
    Twb_MapCtrl& map = MapCtrl.Create();
    map.ViewX = 4000;
    map.ViewY = 3000;
    wb_NowTime = 1000000;
    SeedSharedRandom(1);
    for (int i = 0; i < Twb_MapCtrl::kFireSlots; ++i)
      map.AddFireEffect(100 + 6 * i, 300, 4, 1 + i % 5);
    map.ShowOn = 1;
    map.ShowStep = 75;
  }
  ~FireShowFrame() {
    FreeAllGlobals();
    DataRoot = savedRoot_;
    wb_NowTime = 0;
  }

 private:
  TempDir dir_;
  std::string savedRoot_;
};

void BM_FireShowFrame(benchmark::State& state) {
  FireShowFrame frame;
  Twb_MapCtrl& map = *MapCtrl;
  for (auto _ : state) {
    wb_NowTime += 40;
    map.UpdateFireEffects();
    map.DrawFireEffects();
    map.FireAges.fill(50);  // keep every burst running
  }
  state.counters["sparks"] = double(Twb_MapCtrl::kFireSlots * 40);
}
BENCHMARK(BM_FireShowFrame)->Unit(benchmark::kMillisecond);

}  // namespace
