// The fire toad, poison catching and the valley flight against the 20 ms tick, one frame each
// in its busiest state on the generated pictures: the toad's man walking with both bats over
// him and the fire test, five creatures out at once, and the valley scrolling.
#include <benchmark/benchmark.h>

#include <memory>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/action/fire_toad.h"
#include "games/action/poison_catch.h"
#include "games/action/valley_flight.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/action_game_pictures.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/toad_valley_pictures.h"

namespace {

class ToadValleyBench {
 public:
  explicit ToadValleyBench(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    FontFace face(kCjkFontPath, kOutlineFace);
    const OutputFolder folder(dir_.Path());
    WriteActionGamePictures(folder, face);
    WriteToadValleyPictures(folder, face);
    CreateFramePictures();
    BackSurface.Create(kBackSurfaceWidth, kBackSurfaceHeight);
    SeedSharedRandom(7);
    wb_NowTime = 1000000;
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void BM_FireToadFrame(benchmark::State& state) {
  ToadValleyBench bench(state);
  NQV_FireToadHandle game;
  for (auto _ : state) {
    // Walking up the free column from the start, both bats over him while he crouches past.
    game.manX = 145;
    game.manY = 400;
    game.play = NQV_FireToadHandle::kWalking;
    game.fireContacts = 0;
    for (auto& bat : game.bats) {
      bat.x = game.manX + 4;
      bat.y = game.manY + 6;
    }
    game.pose = NQV_FireToadHandle::kCrouching;
    game.Draw();
  }
}
BENCHMARK(BM_FireToadFrame)->Unit(benchmark::kMicrosecond);

void BM_PoisonFrame(benchmark::State& state) {
  ToadValleyBench bench(state);
  TPoison game;
  for (auto _ : state) {
    wb_NowTime += 20;
    game.wave = "01234";
    game.waveDone = 0;
    for (PoisonCreature& c : game.creatures) {
      c.hidden = c.delivered = c.held = false;
      c.x = c.legStartX = 250;
      c.y = c.drawnY = c.legStartY = 200;
      c.legStartTime = wb_NowTime - 20;
    }
    game.Run(300, 300);
    game.DrawAt(300, 300);
  }
}
BENCHMARK(BM_PoisonFrame)->Unit(benchmark::kMicrosecond);

void BM_ValleyScrollFrame(benchmark::State& state) {
  ToadValleyBench bench(state);
  TBigEagle game;
  for (auto _ : state) {
    wb_NowTime += 40;
    game.scrolling = true;
    game.eagles[2].y = 100;  // the top eagle on its way down: the scroll never finishes
    game.Tick(0, 0);
    game.Draw();
  }
}
BENCHMARK(BM_ValleyScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
