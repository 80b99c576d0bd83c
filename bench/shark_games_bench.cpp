// The shark training and feeding games against the 20 ms tick: one frame (tick and drawing) of
// the training with 21 bombs in the sea, and of the feeding game with its items falling.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/shark/shark_feeding.h"
#include "games/shark/shark_training.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/shark_game_pictures.h"
#include "tools/make_content/wex_game_pictures.h"
#include "ui/kit_clock.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The generated pictures of both games in a data root of their own.
class SharkGamesData {
 public:
  explicit SharkGamesData(benchmark::State& state) : kept_(state) {
    const OutputFolder folder(dir_.Path());
    FontFace face(kCjkFontPath, kOutlineFace);
    MrgWriter archive;
    AddWexWidgetPictures(archive, face);
    AddSharkGamePictures(archive, face);
    folder.Write("pic\\WexGame.mrg", archive.Build());
    DataRoot = dir_.Path();
    CreateFramePictures();
    SceneCtrl.Create();
    SeedSharedRandom(3);
    MainLoopClock = 1000000;
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void ReportSharkShare(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SharkTrainingFrame(benchmark::State& state) {
  SharkGamesData data(state);
  TWex_TrainShark game(2);
  for (auto _ : state) {
    // The last second: 21 bombs in the sea; one that left or hit comes back at the left.
    game.Countdown.Value = 1;
    game.Countdown.LastStep = MainLoopClock;
    for (int32_t i = 0; i < 21; ++i) {
      TWex_GameUnit& bomb = *game.Bombs[size_t(i)];
      if (!bomb.Visible) bomb.Launch(85, 45 + 15 * i, 4);
    }
    MainLoopClock += 20;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportSharkShare(state);
}
BENCHMARK(BM_SharkTrainingFrame)->Unit(benchmark::kMicrosecond);

void BM_SharkFeedingFrame(benchmark::State& state) {
  SharkGamesData data(state);
  TWex_SharkGame game;
  for (auto _ : state) {
    // The last 20 seconds: five slots falling, a new item every 100 ms.
    game.Countdown.Value = 15;
    game.Countdown.LastStep = MainLoopClock;
    MainLoopClock += 20;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportSharkShare(state);
}
BENCHMARK(BM_SharkFeedingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
