// One frame of the shipyard screen at its busiest, against the 20 ms tick: a ship of type 6 with
// every slot filled, a hold of 50 parts over twelve pages, four builders at work with their time
// bars; the screen's tick and drawing, then the window manager drawing the hold strip over it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/shipyard_entry.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/wb_menu.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kBenchCaptain = 10001;

std::string CaptainBytes() {
  return std::string{char(kBenchCaptain & 0xFF), char((kBenchCaptain >> 8) & 0xFF), 0, 0};
}

void FillBusyShipyard() {
  CreateShipyard();
  std::string enter{char(4), char(3), char(6), char(4), 'B', 'u', 's', 'y'};
  for (int slot = 1; slot <= kYardShipSlots; ++slot)
    enter += std::string{char(slot), char(11 + slot % 4 * 10), char(50)};
  HandleShipyardMessage(enter);
  std::string hold{char(6)};
  for (int i = 0; i < 50; ++i) hold += std::string{char(10 * (i % 12) + 1 + i % 5), char(i)};
  HandleShipyardMessage(hold);
  for (char slot = 1; slot <= 4; ++slot)
    HandleShipyardMessage(std::string{char(7)} + CaptainBytes() + slot + char(11 + 10 * slot));
}

void BM_ShipyardFrame(benchmark::State& state) {
  KeptState kept(state);
  DataRoot = (std::filesystem::path(WB_CLIENT_INSTALLATION) / "share").string() + "/";
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
  CreateCachePicDB(2, 2);
  MenuHandler.Create();
  wb_Role1.Create().SetRoleId(kBenchCaptain);
  SceneCtrl.Create();
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  MaskLayerPic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  wb_NowTime = 1000;
  FillBusyShipyard();
  for (auto _ : state) {
    wb_NowTime += 20;
    TickShipyard();
    DrawShipyard();
    MenuHandler->DrawAll();
  }
  if (!Shipyard || !Shipyard->loaded) state.SkipWithError("the shipyard screen did not enter");
}
BENCHMARK(BM_ShipyardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
