// One frame of the sailing panel at sea against the 20 ms tick: a captain at a mast, a cannon
// and a repair room with three sails manned, the wind blowing, the reload bar running, a
// heading pending (the confirm button blinking), the shot smoke and the wheel and wind cells
// stepping, and the crew-post pop-up open over it; the window manager draws it all.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "features/sea/boat_manager.h"
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/panel/worker_pop.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/wb_menu.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kBenchSailCaptain = 10001;

void ManTheBenchPanel(TVorn_CtrlBoat& panel) {
  panel.ShipType = 5;
  panel.Crew[0] = {kBenchSailCaptain, "Captain", 1};
  panel.Crew[1] = {7002, "Second", 2};
  panel.Crew[2] = {7003, "Third", 3};
  panel.HoldsMast = panel.HoldsCannon = panel.HoldsRepair = true;
  panel.OwnMast = 1;
  panel.OwnCannonPost = 10;
  panel.OwnRepairPost = 20;
  for (size_t mast = 0; mast < 3; ++mast) {
    panel.MastList[mast] = {panel.Crew[mast].manId, panel.Crew[mast].name, uint8_t(mast * 5 + 3)};
  }
  panel.SailStrength = {30, 25, 20};
  panel.Supplies = {400, 120, 10, 20, 0, 5, 7, 9};
  panel.ShownFood = 400;
  panel.ShownSailors = 120;
  panel.ShownAmmunition = 51;
  panel.Durability = panel.MaxDurability = 300;
  panel.SailsFurled = false;
  panel.Rowing = true;
  panel.SetWindAngle(200);
  panel.SetupMasts();
  panel.SelectFirstAmmunition();
  panel.HeadingPending = true;
  panel.PendingHeading = 7;
  panel.StartReloadBar(5);
  panel.StartShotAnimation();
  panel.SetVisible(true);
}

void BM_SailingPanelFrame(benchmark::State& state) {
  KeptState kept(state);
  DataRoot = (std::filesystem::path(WB_CLIENT_INSTALLATION) / "share").string() + "/";
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
  CreateCachePicDB(2, 2);
  MenuHandler.Create();
  wb_Role1.Create().SetRoleId(kBenchSailCaptain);
  SceneCtrl.Create().mapNumber = 9804;
  BoatManager.Create().atSea = true;
  wb_NowTime = 1000;
  MenuHandler->AddForm(&CtrlBoat.Create());
  ManTheBenchPanel(*CtrlBoat);
  CtrlBoat->WorkerPop->Mode = kWorkerPopMasts;
  CtrlBoat->WorkerPop->Open();
  // The manager shows a pop-up at its next tick, as the main loop's tick does.
  MenuHandler->Tick();
  MenuHandler->SetMousePos(300, 530);
  for (auto _ : state) {
    wb_NowTime += 20;
    // The smoke and the reload start again so that every frame steps them.
    if (!CtrlBoat->ShotRunning) CtrlBoat->StartShotAnimation();
    if (!CtrlBoat->ReloadBar) CtrlBoat->StartReloadBar(5);
    MenuHandler->DrawAll();
  }
  if (!CtrlBoat || !CtrlBoat->WorkerPop->IsOpen() || !CtrlBoat->WorkerPop->Visible) {
    state.SkipWithError("the pop-up is not shown");
  }
}
BENCHMARK(BM_SailingPanelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
