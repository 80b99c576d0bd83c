// Bee swatting, fly stabbing, the duel and spot the differences against the 20 ms tick: one tick
// and frame of each in its busiest state (5 bees, 15 flies, an exchange with the splash, a level
// of 11 differences with its marks).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/action/bee_swat.h"
#include "games/action/duel.h"
#include "games/action/fly_stab.h"
#include "games/action/spot_differences.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/bees_duel_pictures.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The generated pictures of the four games in a data root of their own.
class BeesDuelData {
 public:
  explicit BeesDuelData(benchmark::State& state) : kept_(state) {
    const OutputFolder folder(dir_.Path());
    MrgWriter sheets, backgrounds;
    AddBeesDuelSheets(sheets);
    AddBeesDuelBackgrounds(backgrounds);
    folder.Write("pic\\VornGame4.mrg", sheets.Build());
    folder.Write("pic\\VornGB3.mrg", backgrounds.Build());
    MrgWriter beeJpg, beeBmp;
    AddBeePictures(beeJpg, beeBmp);
    folder.Write("pic\\qje_jpg.mrg", beeJpg.Build());
    folder.Write("pic\\qje_bmp.mrg", beeBmp.Build());
    WriteBeeCursors(folder);
    DataRoot = dir_.Path();
    CreateFramePictures();
    SceneCtrl.Create();
    SeedSharedRandom(3);
    wb_NowTime = 1000000;
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void ReportBeesDuelShare(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BeeFrame(benchmark::State& state) {
  BeesDuelData data(state);
  CBee game;
  for (auto _ : state) {
    // Five bees in flight over the meadow, the minute never running out.
    for (int32_t i = 0; i < CBee::kBees; ++i) {
      CBee::Bee& bee = game.bees[size_t(i)];
      if (bee.active != 1) bee = CBee::Bee{1, 150 + 100 * i, 300, 1, 400, 300};
    }
    game.secondsLeft = 60;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportBeesDuelShare(state);
}
BENCHMARK(BM_BeeFrame)->Unit(benchmark::kMicrosecond);

void BM_FlyFrame(benchmark::State& state) {
  BeesDuelData data(state);
  Txka_FlapFly game;
  for (auto _ : state) {
    // Fifteen live flies and a fresh stab, the clock held at its start.
    wb_NowTime += 20;
    game.startTime = wb_NowTime;
    game.poseTime = wb_NowTime - 50;
    game.pose = 2;
    game.hitMark = 2;
    for (Txka_Fly& fly : game.flies) fly.dead = false;
    game.remaining = Txka_FlapFly::kFlyCount;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportBeesDuelShare(state);
}
BENCHMARK(BM_FlyFrame)->Unit(benchmark::kMicrosecond);

void BM_DuelFrame(benchmark::State& state) {
  BeesDuelData data(state);
  TBrak_FastBlade game;
  for (auto _ : state) {
    // The left fighter's blow in its second frame, splash and all, with a typed row shown.
    wb_NowTime += 20;
    game.spinning = false;
    game.left = TBrak_FastBlade::Exchange{true, true, wb_NowTime};
    game.typedShown = true;
    game.typedCount = 5;
    game.splashTime = wb_NowTime;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportBeesDuelShare(state);
}
BENCHMARK(BM_DuelFrame)->Unit(benchmark::kMicrosecond);

void BM_DifferencesFrame(benchmark::State& state) {
  BeesDuelData data(state);
  TZamet_FindError game;
  game.levelsLeft = 0;  // the last level: 11 differences
  game.Tick(400, 300);
  game.MouseDown(0, 0, 400, 300);
  for (int32_t i = 0; i < 4; ++i) game.MouseDown(0, 0, 416 + i, 430);
  for (auto _ : state) {
    wb_NowTime += 20;
    game.startTime = wb_NowTime;
    game.hintTime = wb_NowTime;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportBeesDuelShare(state);
}
BENCHMARK(BM_DifferencesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
