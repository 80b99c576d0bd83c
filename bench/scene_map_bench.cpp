// Scene maps: a frame at its heaviest (the ground, 800 elements, 200 of them in the depth list)
// against the 20 ms tick, the worst click walk on the two path windows (a snake-like maze that
// the search must follow to its end), and the load of a full-size scene entry.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"
#include "tools/content_writer/scene_writer.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapDataRoot;

// 200 elements in every layer, all within the view at (0, 0); the layer-3 ones animated.
std::string CrowdedScene(int32_t columns, int32_t rows, int32_t places) {
  SceneEntryWriter w(columns, rows);
  w.groundName = "g1";
  for (int32_t layer = 2; layer <= 5; ++layer) {
    for (int32_t i = 0; i < 200; ++i) {
      SceneElementSpec e;
      e.picture = layer == 3 ? "frames" : "still";
      e.frameWidth = e.frameHeight = 40;
      e.x = uint16_t((i * 37) % 760);
      e.y = uint16_t((i * 53) % 560);
      e.depthRow = int16_t(i % 30);
      e.animation = layer == 3 ? 1 : 0;
      e.frameCount = layer == 3 ? 4 : 0;
      e.interval = 100;
      w.AddElement(layer, e);
    }
  }
  for (int32_t p = 0; p < places; ++p) w.AddPlace({int16_t(p * 100), 100, 0, 0, 251});
  return w.Build();
}

// The snake of the 41 x 31 window: odd rows are walls with a gap at alternate ends.
bool MazeWall(int32_t column, int32_t row, int32_t width) {
  return row % 2 == 1 && column != (row % 4 == 1 ? width - 1 : 0);
}

std::string SceneMaze() {
  SceneEntryWriter w(41, 31);
  for (int32_t row = 0; row < 31; ++row)
    for (int32_t c = 0; c < 41; ++c)
      if (MazeWall(c, row, 41)) w.Block(c, row);
  return w.Build();
}

class SceneMapFixture {
 public:
  explicit SceneMapFixture(benchmark::State& state) : kept(state) {
    MrgWriter scenes, pictures;
    scenes.Add("1001", CrowdedScene(70, 50, 0));
    scenes.Add("1002", CrowdedScene(343, 350, 10));
    scenes.Add("1003", CrowdedScene(343, 350, 10));
    scenes.Add("2001", SceneMaze());
    pictures.Add("still", EightBitEntry(40, 40, {0x001F, 0}, std::vector<uint8_t>(1600, 0)));
    pictures.Add("frames", EightBitEntry(40, 160, {0x07E0, 0}, std::vector<uint8_t>(6400, 0)));
    root.Dir().Write("dat/WSG.dat", scenes.Build());
    root.Dir().Write("pic/Scene2.mrg", pictures.Build());
    CreateFramePictures();
    SceneCtrl.Create().sceneMode = 1;
    CreatePathFinders();
    MapCtrl.Create();
    GroundDrawer.Create();
    SceneHandle.Create();
    ManManager.Create(7).AddOwnMan();
  }

 private:
  KeptState kept;
  MapDataRoot root;
};

void BM_SceneMapFrame(benchmark::State& state) {
  SceneMapFixture fixture(state);
  SceneHandle->LoadScene("1001");
  Twb_MapCtrl& view = *MapCtrl;
  view.SetMapSize(1400, 1000);
  view.ViewX = view.ViewY = 0;
  for (auto _ : state) {
    wb_NowTime += 20;
    view.DrawScene();
  }
  state.counters["depth"] = view.DrawCount();
}
BENCHMARK(BM_SceneMapFrame)->Unit(benchmark::kMicrosecond);

// The own man at the top-left cell of the maze clicks the far end of the snake.
void BM_WorstClickWalk(benchmark::State& state) {
  SceneMapFixture fixture(state);
  const bool scene = state.range(0) == 1;
  const int32_t cell = scene ? 20 : 16, width = scene ? 41 : 51, height = scene ? 31 : 39;
  if (scene) {
    SceneHandle->LoadScene("2001");
  } else {
    SceneCtrl->sceneMode = 0;
    NormalMap& map = GroundDrawer->map;
    map.width = map.height = 20;
    for (int32_t row = 0; row < height; ++row)
      for (int32_t c = 0; c < width; ++c)
        if (MazeWall(c, row, width)) map.SetWalkBit(c * 16, row * 16, true);
  }
  Twb_ManManager& men = *ManManager;
  const int32_t targetRow = height - 1 - (height - 1) % 2;
  for (auto _ : state) {
    men.ownMan->PlaceAt(cell / 2, cell / 2, 4);
    if (scene) {
      men.ClickWalkScene(cell / 2, targetRow * cell + cell / 2);
    } else {
      men.ClickWalkMap(cell / 2, targetRow * cell + cell / 2);
    }
    benchmark::DoNotOptimize(men.pathStep);
  }
}
BENCHMARK(BM_WorstClickWalk)->Arg(0)->Arg(1)->ArgNames({"map51x39_scene41x31"});

void BM_LoadFullScene(benchmark::State& state) {
  SceneMapFixture fixture(state);
  bool second = false;
  for (auto _ : state) {
    SceneHandle->LoadScene(second ? "1003" : "1002");
    second = !second;
  }
  state.counters["columns"] = SceneHandle->columns;
}
BENCHMARK(BM_LoadFullScene)->Unit(benchmark::kMillisecond);

}  // namespace
