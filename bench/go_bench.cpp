// One frame of the Go table at its fullest: all 361 points hold stones, the last-move and hover
// markers and both panels shown, against the 20 ms tick.
#include <benchmark/benchmark.h>

#include "base/globals.h"
#include "bench/kept_state.h"
#include "games/board/go_game.h"
#include "gfx/back_surface.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/make_content/go_pictures.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Builds the table once, outside the timed loop. The destructor body frees the globals while dir_
// still exists, since members are destroyed only after it has run.
class FullGoBoard {
 public:
  explicit FullGoBoard(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    MrgWriter board;
    AddGoBoardPictures(board);
    dir_.Write("pic/VornGame4.mrg", board.Build());
    BackSurface.Create(800, 600);
    CreateFramePictures();
    MenuHandler.Create();
    Twb_SceneCtrl& scene = SceneCtrl.Create();
    scene.tableNumber = 7;
    scene.tableSeats = {1, 2};
    scene.clockSetting1 = 15;
    // Set before NewGame so that the game starts on a known clock; the frame loop counts on from
    // here.
    MainLoopClock = 100000;
    TB_GoGame& game = GoGame.Create();
    SGameMsgBox->Visible = false;
    game.NewGame(1, 100, 200);
    // Neighbouring points alternate: (0, 0) gets the arguments 0 and 1, (0, 1) gets 1 and 2.
    for (uint8_t c = 0; c < kGoBoardSize; ++c)
      for (uint8_t r = 0; r < kGoBoardSize; ++r)
        game.PlaceStone((c + r) % 2, c, r, 1 + (c + r) % 2);
    MenuHandler->SetMousePos(400, 200);
  }
  ~FullGoBoard() {
    FreeAllGlobals();
    MainLoopClock = 0;
  }

 private:
  // Declared first, so it is constructed before the constructor body changes the globals and
  // destroyed after dir_.
  KeptState kept_;
  TempDir dir_;
};

void BM_GoBoardFrame(benchmark::State& state) {
  FullGoBoard full(state);
  for (auto _ : state) {
    // One 20 ms tick per frame, so that drawing which depends on the clock sees time pass.
    MainLoopClock += 20;
    GoGame->Draw(*MenuHandler);
  }
  state.counters["stones"] = kGoBoardSize * kGoBoardSize;
}
BENCHMARK(BM_GoBoardFrame);

}  // namespace
