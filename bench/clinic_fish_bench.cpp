// The clinic, fishing, fruit and falling-people games against the 20 ms tick: one frame (tick
// and drawing) of each in its busiest state: twenty angels coming down, a full pool with every
// net showing, twenty fruit falling, thirty figures in the air.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "games/action/catch_fish.h"
#include "games/action/clinic.h"
#include "games/action/falling_people.h"
#include "games/action/fruit_catch.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "platform/clock.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/clinic_fish_pictures.h"
#include "tools/make_content/font_face.h"
#include "tools/make_content/output_folder.h"
#include "world/scene/scene_ctrl.h"

namespace {

// The generated pictures of the four games in a data root of their own.
class ClinicFishData {
 public:
  // The pictures are written before DataRoot points at the folder, and DataRoot is set before
  // CreateFramePictures and the games that the benchmarks build afterwards.
  explicit ClinicFishData(benchmark::State& state) : kept_(state) {
    const OutputFolder folder(dir_.Path());
    FontFace face(kCjkFontPath, kOutlineFace);
    WriteClinicFishPictures(folder, face);
    MrgWriter vornGB3, itemNpc2;
    AddClinicBackground(vornGB3);
    AddFallingFigures(itemNpc2, 2);
    folder.Write("pic\\VornGB3.mrg", vornGB3.Build());
    folder.Write("pic\\ItemNpc2.mrg", itemNpc2.Build());
    DataRoot = dir_.Path();
    CreateFramePictures();
    SceneCtrl.Create();
    // A fixed seed makes the shared generator's draws start from the same place in every
    // benchmark.
    SeedSharedRandom(7);
    // High enough for the clinic benchmark to set a start time 30000 earlier without going below
    // zero.
    wb_NowTime = 1000000;
  }

 private:
  // Declared before dir_, so it is built before the constructor changes any globals and destroyed
  // after dir_.
  KeptState kept_;
  TempDir dir_;
};

// The rate is 0.020 times the iterations divided by the elapsed time, and kInvert turns it into
// time per iteration over 0.020: a 5 ms frame reports 0.25.
void ReportClinicFishShare(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ClinicFrameTwentyAngels(benchmark::State& state) {
  ClinicFishData data(state);
  TRusk_Hos game;
  for (auto _ : state) {
    // The states are written anew in each pass, so every iteration times the same load; the angels
    // start 10 apart, angel 3 at y 30.
    for (size_t i = 0; i < game.angels.size(); ++i) {
      game.angels[i].state = HosAngel::kDescending;
      game.angels[i].y = int32_t(i * 10);
    }
    // Set by hand because the loop above writes the angels' states directly.
    game.descending = 20;
    for (HosPatient& p : game.patients) p.life = 150;
    // Moves along with the clock, so each Tick sees 30020 elapsed and the game never ages.
    game.startTime = wb_NowTime - 30000;
    wb_NowTime += 20;
    game.Tick(400, 300);
    game.Draw();
  }
  ReportClinicFishShare(state);
}
BENCHMARK(BM_ClinicFrameTwentyAngels)->Unit(benchmark::kMicrosecond);

void BM_CatchFishFrameFullPool(benchmark::State& state) {
  ClinicFishData data(state);
  NQV_CatchFishHandle game;
  // Has to come first: the next two loops copy from farFish.front(), which needs a non-empty list.
  for (auto _ : state) {
    while (game.farFish.size() < 5) game.SpawnFarFish(SharedRandom(4));
    while (game.nearFish.size() < 5) game.nearFish.push_back(game.farFish.front());
    while (game.nearFish2.size() < 10) game.nearFish2.push_back(game.farFish.front());
    for (FishAnimation* net : {&game.hand, &game.throwNet, &game.fullNet, &game.emptyNet})
      net->shown = true;
    game.held = true;
    // Taken from the platform's clock, not wb_NowTime, and renewed in each pass so the round stays
    // at its start.
    game.startTime = platform::GetTickCount();
    game.Draw();
  }
  ReportClinicFishShare(state);
}
BENCHMARK(BM_CatchFishFrameFullPool)->Unit(benchmark::kMicrosecond);

void BM_FruitFrameTwentyFruit(benchmark::State& state) {
  ClinicFishData data(state);
  CFruit game;
  uint32_t now = 1000000;
  for (auto _ : state) {
    // Only slots that have left state 1 are refilled, the others go on from where Run left them.
    // Slot 7 gets 1 and 140 + 175 = 315.
    for (size_t i = 0; i < game.slots.size(); ++i)
      if (game.slots[i].state != 1) game.slots[i] = FruitSlot{1, int32_t(i % 6), 140 + 25 * int32_t(i), 0};
    game.released = 0;
    now += 20;
    game.Run(now);
    game.Draw();
  }
  ReportClinicFishShare(state);
}
BENCHMARK(BM_FruitFrameTwentyFruit)->Unit(benchmark::kMicrosecond);

void BM_FallingPeopleFrameThirtyFigures(benchmark::State& state) {
  ClinicFishData data(state);
  NQV_CatchManHandle game(4);
  for (auto _ : state) {
    game.released = NQV_CatchManHandle::kFigures;
    game.missed = 0;
    game.over = false;
    for (size_t i = 0; i < game.figures.size(); ++i) {
      FallingFigure& f = game.figures[i];
      // Figures still falling above y 400 keep their place; the others go back up, figure 7 to x
      // 300, y 114.
      if (f.state == FallingFigure::kFalling && f.y < 400) continue;
      f.state = FallingFigure::kFalling;
      f.x = 100 * int32_t(1 + i % 5);
      f.y = 30 + int32_t(i) * 12;
    }
    game.Draw();
  }
  ReportClinicFishShare(state);
}
BENCHMARK(BM_FallingPeopleFrameThirtyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
