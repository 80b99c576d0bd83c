// The main loop's tick: the whole client runs from it, every 20 ms, also while the window is
// inactive.
#include "app/account/gm_monitor.h"
#include "app/account/server_transfer.h"
#include "app/gm_overlay.h"
#include "app/main_form.h"
#include "app/screen_port.h"
#include "app/stage_ctrl.h"
#include "assistant/play_assistant.h"
#include "base/frame_rate.h"
#include "base/now_time.h"
#include "battle/stage/battle_screen.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/display_surfaces.h"
#include "handlers/core/keep_alive.h"
#include "handlers/core/server_clock.h"
#include "platform/sleep.h"
#include "ui/kit_clock.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "world/role/rules/match_battle.h"
#include "world/scene/scene_ctrl.h"

namespace {

// A match battle's drawn frames last at least this long.
constexpr uint32_t kBattleFrameMs = 25;

bool BattleShown() {
  return SceneCtrl && SceneCtrl->sceneMode == 2;
}

}  // namespace

// The clocks, the server transfer, the stage and the assistant advance before the drawing question
// is asked, so they run without a surface too. After that a tick remakes the surface, draws a
// frame, steps the battle or does nothing more.
void TForm1::DXTimer1Timer() {
  const uint32_t frameStart = GetTickMs();
  // One reading serves the clocks, the tick count and the server time, so they agree within a
  // tick.
  wb_NowTime = MainLoopClock = frameStart;
  if (FrameRate) FrameRate->CountTick(frameStart);
  if (Ping) Ping->Tick();
  AdvanceServerDateTime(frameStart);
  RunServerTransfer(*this);
  if (Reach<ShellPort>().GameMaster()) RepeatGmMonitor();
  if (StageCtrl) StageCtrl->Tick();
  if (PlayAssistant) PlayAssistant->TimerTick();
  const bool canDraw = DirectDrawReady && screen_.CanDraw();
  // Remaking the surface uses up the rest of this tick; drawing waits for the next one.
  if (!FullScreen && !canDraw) {
    FinalizeDirectDraw();
    InitializeDirectDraw();
    return;
  }
  if (Active && canDraw && StageCtrl && StageCtrl->Working) {
    DrawFrame(frameStart);
  } else if (BattleShown() && BattleScreen) {
    // DrawFrame does not call Step, so this is reached only in ticks that draw nothing.
    BattleScreen->Step();
  }
}

platform::Surface* TForm1::ShownSurface() const {
  return shownFromFront_ ? FrontSurface.get() : BackSurface.get();
}

// Needs StageCtrl and a usable surface, which the tick has checked. The order of the calls is the
// layering: what is drawn later covers what came before.
void TForm1::DrawFrame(uint32_t frameStart) {
  // A stage that does not cover the whole surface would otherwise leave parts of the last frame
  // showing.
  if (!StageCtrl->CoversBackSurface()) BackSurface->Fill(0);
  StageCtrl->Draw();
  if (MenuHandler) MenuHandler->DrawAll();
  if (CachePicDB) CachePicDB->Upkeep();
  if (StageCtrl->CurrentStage == 3 && BattleShown() && BattleScreen) {
    BattleScreen->HudTick();
    BattleScreen->DrawTalkWindowStep();
  }
  if (BattleMenu) BattleMenu->Draw();
  if (Reach<ShellPort>().GameMaster()) DrawGmOverlay();
  if (Cursor) Cursor->Tick();
  // A carried item's icon is drawn over a copy of the frame; without one the frame itself is
  // shown, which spares copying it.
  shownFromFront_ = Cursor && Cursor->DrawsCarried();
  if (shownFromFront_) {
    FrontSurface->Blit(0, 0, *BackSurface, Rect{0, 0, kBackSurfaceWidth, kBackSurfaceHeight},
                       false);
    Cursor->DrawCarried();
  }
  screen_.Present(shownFromFront_ ? *FrontSurface : *BackSurface);
  if (BattleShown() && IsInMatchBattle()) {
    // A frame that took 10 ms sleeps another 15; one of 25 ms or more does not sleep. The unsigned
    // difference stays right if the counter wraps between the two readings.
    const uint32_t spent = GetTickMs() - frameStart;
    if (spent < kBattleFrameMs) platform::Sleep(kBattleFrameMs - spent);
  }
}
