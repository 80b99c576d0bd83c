// The puzzle and reflex games against the 20 ms tick: one frame of each, kept in play (odd or
// even rolling, the mud dolls' last level, the river with the raft under way, the inner-force
// circles draining, the assassin runner with an assassin coming).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/action/assassin_run.h"
#include "games/action/inner_force.h"
#include "games/action/mud_dolls.h"
#include "games/action/odd_even.h"
#include "games/action/river_crossing.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/dice_pictures.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/odd_river_pictures.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The generated pictures of the five games in a data root of their own.
class OddRiverData {
 public:
  explicit OddRiverData(benchmark::State& state) : kept_(state) {
    // The archives are written, and DataRoot points at their folder, before CreateFramePictures
    // runs and before a benchmark builds its game.
    const OutputFolder folder(dir_.Path());
    FontFace face(kCjkFontPath, kOutlineFace);
    MrgWriter scenes, sheets;
    AddOddRiverScenes(scenes);
    AddOddRiverSheets(sheets, face);
    folder.Write("pic\\VornGB3.mrg", scenes.Build());
    folder.Write("pic\\VornGame4.mrg", sheets.Build());
    WriteDicePictures(folder, face);
    DataRoot = dir_.Path();
    CreateFramePictures();
    SceneCtrl.Create();
    SeedSharedRandom(3);
    wb_NowTime = 1000000;
  }

 private:
  // Constructed before the body changes DataRoot, the clock and the random seed, and destroyed
  // after dir_.
  KeptState kept_;
  TempDir dir_;
};

// Turns the time of one iteration into a fraction of 20 ms. The rate flag gives 0.020 * iterations
// / CPU seconds and kInvert turns that over: a frame of 200 microseconds comes to 0.01.
void ReportOddRiverShare(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OddEvenFrame(benchmark::State& state) {
  OddRiverData data(state);
  Tmev_OddEvenGame game;
  game.MouseDown(0, 0, 160, 160);
  game.MouseDown(0, 0, 210, 430);
  for (auto _ : state) {
    // Set anew before every Draw to keep the throw going; left alone it could reach its result,
    // and later iterations would time a still picture.
    game.throwRequest = true;
    game.resultShown = false;
    wb_NowTime += 20;
    game.Draw();
  }
  ReportOddRiverShare(state);
}
BENCHMARK(BM_OddEvenFrame)->Unit(benchmark::kMicrosecond);

void BM_MudDollsFrame(benchmark::State& state) {
  OddRiverData data(state);
  Tmev_FindDirtDollGame game;
  game.level = 6;
  for (auto _ : state) {
    wb_NowTime += 20;
    // Holds the level's age at 20,000 however many iterations run: the first frame has the clock
    // at 1,000,020 and the start at 980,020. With a fixed start the age would grow by 20 a frame.
    game.levelStart = wb_NowTime - 20000;
    game.Draw();
  }
  ReportOddRiverShare(state);
}
BENCHMARK(BM_MudDollsFrame)->Unit(benchmark::kMicrosecond);

void BM_RiverCrossingFrame(benchmark::State& state) {
  OddRiverData data(state);
  Tmev_PassRiver game;
  game.started = true;
  for (auto _ : state) {
    wb_NowTime += 20;
    // Start time, motion and raft position are put back each frame, so every Draw begins from the
    // same point of the crossing, however long the run.
    game.startTime = wb_NowTime;
    game.moving = true;
    game.raftX = Tmev_PassRiver::kRaftStartX;
    game.Draw();
  }
  ReportOddRiverShare(state);
}
BENCHMARK(BM_RiverCrossingFrame)->Unit(benchmark::kMicrosecond);

void BM_InnerForceFrame(benchmark::State& state) {
  OddRiverData data(state);
  Tmev_InterForce game;
  game.MouseDown(0, 0, 10, 10);
  for (auto _ : state) {
    // With the stages and the start time reset, every Draw begins with fighters at stage 0 and no
    // time played.
    for (auto& fighter : game.fighters) fighter.stage = 0;
    wb_NowTime += 20;
    game.gameStart = wb_NowTime;
    game.Draw();
  }
  ReportOddRiverShare(state);
}
BENCHMARK(BM_InnerForceFrame)->Unit(benchmark::kMicrosecond);

void BM_AssassinRunFrame(benchmark::State& state) {
  OddRiverData data(state);
  Tmev_KillAssassin game(30);
  game.MouseDown(0, 0, 10, 10);
  for (auto _ : state) {
    wb_NowTime += 20;
    game.gameStart = wb_NowTime;
    // A hit left by one Draw would carry over into the next frame; clearing it and moving
    // gameStart with the clock keeps the run going.
    game.hit = false;
    game.Draw();
  }
  ReportOddRiverShare(state);
}
BENCHMARK(BM_AssassinRunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
