// One frame of the world map at its heaviest: three world pictures, the 76 place names, the
// four spots and twelve markers (the own one, ten marks and the found person), drawn as the
// main loop does once per 20 ms tick.
#include <benchmark/benchmark.h>

#include <string>

#include "base/byte_order.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/cache_pic_db.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "windows/chat/maps/world_map_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Width, height, byte count and pixels of one colour, with a keyed left column.
std::string WorldMapPicture(int32_t width, int32_t height, uint16_t colour) {
  std::string entry(12 + size_t(width) * height * 2, '\0');
  StoreLe32(&entry[0], uint32_t(width));
  StoreLe32(&entry[4], uint32_t(height));
  StoreLe32(&entry[8], uint32_t(width * height * 2));
  for (int32_t i = 0; i < width * height; ++i) {
    StoreLe16(&entry[12 + size_t(i) * 2], i % width == 0 ? 0 : colour);
  }
  return entry;
}

void BM_WorldMapFrame(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  DataRoot = dir.Path();
  SetUpTextScreen(dir);
  MrgWriter menu;
  menu.Add("Map024", WorldMapPicture(400, 600, 0x8410))
      .Add("Map030", WorldMapPicture(800, 600, 0x8430))
      .Add("Map032", WorldMapPicture(1200, 300, 0x8450))
      .Add("Map018", WorldMapPicture(16, 16, 0xF800))
      .Add("inf005", WorldMapPicture(24, 12, 0xF800))
      .Add("inf006", WorldMapPicture(24, 12, 0x07E0))
      .Add("fpoint", WorldMapPicture(12, 12, 0x001F));
  for (const char* arrow : {"map011", "map012", "map013", "map014"})
    menu.Add(arrow, WorldMapPicture(75, 25, 0xFFE0));
  dir.Write("pic/menu.mrg", menu.Build());
  CreateCachePicDB(2, 2);
  MenuHandler.Create();
  SceneCtrl.Create();
  ManManager.Create(7).AddOwnMan();
  wb_Role1.Create();
  Twb_Man& own = *GetOwnMan();
  own.SetMap(9804);
  own.SetX(5000);
  own.SetY(4000);
  MainLoopClock = 100000;
  SceneCtrl->foundPerson = {8000, 300, 300, MainLoopClock};

  TRusk_MapForm& map = WorldMapForm.Create();
  MenuHandler->AddForm(&map);
  MenuHandler->ShowForm(&map, true);
  std::string marks;
  for (uint16_t i = 0; i < 10; ++i) {
    const uint16_t record[3] = {uint16_t(i % 2 ? 8000 : 1305 + i), uint16_t(100 * i), 200};
    for (const uint16_t word : record) marks += char(word & 0xFF), marks += char(word >> 8);
  }
  map.SetMarks(reinterpret_cast<const uint8_t*>(marks.data()), marks.size());
  for (auto _ : state) {
    MainLoopClock += 20;
    map.BlinkPhase = 0;  // the markers' frame, the heavier of the two
    MenuHandler->DrawAll();
    CachePicDB->Upkeep();
  }
  MenuHandler->RemoveForm(&map);
}
BENCHMARK(BM_WorldMapFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
