// The jumping game and the bird game against the 20 ms tick: making each (two JPEG backgrounds
// decoded, the sheets loaded) and one frame of each (tick, drawing, the life bar's late draw).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/action/bird_game.h"
#include "games/action/fly_stone_jump.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/jump_bird_pictures.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The generated pictures of both games in a data root of their own.
class JumpBirdData {
 public:
  explicit JumpBirdData(benchmark::State& state) : kept_(state) {
    const OutputFolder folder(dir_.Path());
    FontFace face(kCjkFontPath, kOutlineFace);
    MrgWriter sprites, backgrounds;
    AddJumpBirdPictures(sprites, backgrounds, face);
    folder.Write("pic\\VornGame.mrg", sprites.Build());
    folder.Write("pic\\VornGB.mrg", backgrounds.Build());
    DataRoot = dir_.Path();
    CreateFramePictures();
    BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight);
    SceneCtrl.Create();
    SeedSharedRandom(3);
    wb_NowTime = 1000000;
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void ReportJumpBirdShare(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_JumpGameCreate(benchmark::State& state) {
  JumpBirdData data(state);
  for (auto _ : state) {
    JumpGame game;
    benchmark::DoNotOptimize(game.figure.x);
  }
  ReportJumpBirdShare(state);
}
BENCHMARK(BM_JumpGameCreate)->Unit(benchmark::kMillisecond);

void BM_JumpGameFrame(benchmark::State& state) {
  JumpBirdData data(state);
  JumpGame game;
  for (auto _ : state) {
    // Kept in play: six rocks moving, the figure alive in mid-course.
    game.course.activeRocks = TFlyStone::kRocks;
    game.course.timeLeft = 30;
    game.figure.lost = false;
    game.figure.life = 37;
    game.figure.y = 200;
    wb_NowTime += 20;
    game.Tick(400, 300);
    game.Draw();
    game.LateDraw();
  }
  ReportJumpBirdShare(state);
}
BENCHMARK(BM_JumpGameFrame)->Unit(benchmark::kMicrosecond);

void BM_BirdGameCreate(benchmark::State& state) {
  JumpBirdData data(state);
  for (auto _ : state) {
    TBird game(4, 5);
    benchmark::DoNotOptimize(game.birds.data());
  }
  ReportJumpBirdShare(state);
}
BENCHMARK(BM_BirdGameCreate)->Unit(benchmark::kMillisecond);

void BM_BirdGameFrame(benchmark::State& state) {
  JumpBirdData data(state);
  TBird game(4, 5);
  game.visible = game.birdCount;  // all 36 birds flying
  for (auto _ : state) {
    game.timeLeft = 30;
    wb_NowTime += 20;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportJumpBirdShare(state);
}
BENCHMARK(BM_BirdGameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
