// The falling balls, the needle carving and find the cake against the 20 ms tick: the ball's
// chain scan over two full boards where no group reaches four, a frame of the ball game with all
// 40 bursts showing, the needle's tick and frame, and a frame of the cake game.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/action/ball_board.h"
#include "games/action/ball_puzzle.h"
#include "games/action/find_cake.h"
#include "games/action/needle_carving.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/arrow_games_pictures.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/needle_ball_pictures.h"
#include "tools/make_content/output_folder.h"

namespace {

// The surroundings the ball, needle and cake games run in. Each benchmark here builds one before
// its boards or game, so the pictures are on disk and the back surface is created by then; being
// declared first, it is also destroyed last.
class NeedleBallBench {
 public:
  explicit NeedleBallBench(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    FontFace face(kCjkFontPath, kOutlineFace);
    const OutputFolder folder(dir_.Path());
    MrgWriter sheets2, backgrounds2, sheets3, catchPic;
    AddNeedleBallSheets2(sheets2, face);
    AddNeedleBallBackgrounds2(backgrounds2);
    AddNeedleBallSheets3(sheets3);
    AddNeedleBallCatchPictures(catchPic);
    folder.Write("pic\\VornGame2.mrg", sheets2.Build());
    folder.Write("pic\\VornGB2.mrg", backgrounds2.Build());
    folder.Write("pic\\VornGame3.mrg", sheets3.Build());
    folder.Write("pic\\CatchPic.mrg", catchPic.Build());
    WriteJigsawPuzzles(folder);
    CreateFramePictures();
    BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight);
    // A fixed seed and start time let each benchmark begin from the same random sequence and
    // clock.
    SeedSharedRandom(7);
    wb_NowTime = 1000000;
  }

 private:
  // Declared before dir_, so it is constructed before the constructor body touches the globals and
  // destroyed after the folder object.
  KeptState kept_;
  TempDir dir_;
};

// Pairs of colours in every row, shifted by a column each row: no group grows past three.
void FillWithoutGroups(BallBoard& board) {
  for (int32_t row = 0; row < kBallRows; ++row) {
    for (int32_t col = 0; col < kBallColumns; ++col) {
      BallCell& cell = board.At(row, col);
      cell.occupied = true;
      // Colours run from 1 to 7, never 0. Row 0 starts 1, 1, 2, 2 and row 1 starts 1, 2, 2, 3;
      // where col + row reaches 14 the colour is back at 1.
      cell.colour = uint8_t(1 + ((col + row) / 2) % 7);
    }
  }
}

void BM_BallChainScanTwoFullBoards(benchmark::State& state) {
  NeedleBallBench bench(state);
  BallBoard boards[2];
  for (BallBoard& board : boards) FillWithoutGroups(board);
  BallSound sound;
  for (auto _ : state) {
    // Each board is scanned once as the first argument, so one reported iteration is the time of
    // two scans.
    benchmark::DoNotOptimize(ScanBallChains(boards[0], boards[1], sound, 0));
    benchmark::DoNotOptimize(ScanBallChains(boards[1], boards[0], sound, 0));
  }
}
BENCHMARK(BM_BallChainScanTwoFullBoards)->Unit(benchmark::kMicrosecond);

void BM_BallFrameWithFortyBursts(benchmark::State& state) {
  NeedleBallBench bench(state);
  Tvwo_MagicBall game(0);
  game.computerOn = true;
  for (BallBoard& board : game.boards) {
    FillWithoutGroups(board);
    for (int32_t row = 0; row < 3; ++row)
      for (int32_t col = 0; col < kBallColumns; ++col) board.At(row, col).occupied = false;
    board.burstIndex = kBallBursts - 1;
  }
  for (auto _ : state) {
    // One game lives through all iterations, so the bursts are set active at frame 3 again and the
    // offset put back to 0 before each tick; otherwise later iterations could time fewer bursts.
    for (BallBoard& board : game.boards) {
      for (BallBurst& burst : board.bursts) {
        burst.active = true;
        burst.frame = 3;
      }
      board.offset = 0;
    }
    wb_NowTime += 20;
    game.Tick(0, 0);
    game.Draw();
  }
}
BENCHMARK(BM_BallFrameWithFortyBursts)->Unit(benchmark::kMicrosecond);

void BM_NeedleTickAndFrame(benchmark::State& state) {
  NeedleBallBench bench(state);
  // The Arg values 0 and 1 below, each timed as a benchmark of its own.
  const uint8_t mode = uint8_t(state.range(0));
  Tvwo_CarveBee game;
  game.creatureMode = mode;
  for (auto _ : state) {
    wb_NowTime += 20;
    game.Tick(400, 300);
    game.Draw();
  }
}
BENCHMARK(BM_NeedleTickAndFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CakeFrame(benchmark::State& state) {
  NeedleBallBench bench(state);
  TTAL_WantCake game;
  // No Tick and no clock step: each iteration draws at the time the fixture set.
  for (auto _ : state) game.Draw();
}
BENCHMARK(BM_CakeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
