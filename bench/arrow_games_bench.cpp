// The acupoint, arrow-dodging and jigsaw games against the 20 ms tick: each game's creation
// (its JPEG backgrounds decoded as the start does within one tick) and one frame of play (the
// tick, the drawing and the jigsaw's late grid), on the generated pictures.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/host/game_makers.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/action_game_pictures.h"
#include "tools/make_content/arrow_games_pictures.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/services/hosted_game.h"

namespace {

class ArrowGamesBench {
 public:
  explicit ArrowGamesBench(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    FontFace face(kCjkFontPath, kOutlineFace);
    const OutputFolder folder(dir_.Path());
    WriteActionGamePictures(folder, face);
    WriteJigsawPuzzles(folder);
    CreateFramePictures();
    BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight);
    SeedSharedRandom(7);
    wb_NowTime = 1000000;
    InstallGameMakers();
  }
  std::unique_ptr<HostedGame> Make(int32_t game) { return HostedGames->makers.at(game)(game); }

 private:
  KeptState kept_;
  TempDir dir_;
};

void BM_ArrowGameCreate(benchmark::State& state) {
  ArrowGamesBench bench(state);
  const int32_t game = int32_t(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(bench.Make(game));
}
BENCHMARK(BM_ArrowGameCreate)->Arg(2)->Arg(3)->Arg(33)->Unit(benchmark::kMillisecond);

void BM_ArrowGameFrame(benchmark::State& state) {
  ArrowGamesBench bench(state);
  std::unique_ptr<HostedGame> game = bench.Make(int32_t(state.range(0)));
  for (auto _ : state) {
    wb_NowTime += 20;
    game->Tick(400, 300);
    game->Draw();
    game->LateDraw();
  }
}
BENCHMARK(BM_ArrowGameFrame)->Arg(2)->Arg(3)->Arg(33)->Unit(benchmark::kMicrosecond);

}  // namespace
