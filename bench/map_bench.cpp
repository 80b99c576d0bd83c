// A frame of a normal map at its heaviest: the ground of the view with blended cells, the
// placed objects, and a draw list of 2,000 entries, for a still view, a view scrolling one cell
// every frame and a flowing map that rebuilds every cell every frame. Beside it the walk-path
// search on an open grid and on a snake-like maze.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "base/shared_random.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/find_path.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

using map_fixtures::MapContent;
using map_fixtures::MapDataRoot;
using map_fixtures::SolidPicture;

// An object of the managers that draws a small square.
class Marker final : public MapDrawable {
 public:
  MapObjectKind DrawKind() const override { return MapObjectKind::kNpc; }
  void Draw(int32_t viewX, int32_t viewY) override {
    FramePic->DrawRectTo(x - viewX, y - viewY, picture, {0, 0, 16, 16}, 0);
  }
  int32_t x = 0, y = 0;
  Twb_PlainPic picture;
};

// A 120 x 100 cell map of mixed grounds (every cell blends with some neighbour), trees on every
// third cell of every other row, and 1,900 objects round the view.
class NormalMapFrame {
 public:
  NormalMapFrame(benchmark::State& state, const char* name, bool flowing) : kept(state) {
    NormalMapWriter map(120, 100);
    const uint8_t grounds[] = {44, 48, 38, 20, 24, 80, 52};
    const uint8_t flows[] = {1, 2, 3, 10, 44};
    for (int32_t c = 0; c < 120; ++c) {
      for (int32_t r = 0; r < 100; ++r) {
        map.Cell(c, r).ground =
            flowing ? flows[(c / 2 + r / 3) % 5] : grounds[(c / 2 + r / 3 + c * r) % 7];
        if (r % 2 == 0 && c % 3 == 0) map.AddObject(1, 3001, c, r);
      }
    }
    for (int32_t i = 0; i < 40; ++i) map.AddObject(0, 3002, i * 3, i * 2);
    content.objectDefs.Add(3001, "tree.bmp", 96, 144, 24, 120);
    content.objectDefs.Add(3002, "plate.bmp", 48, 48, 0, 0);
    content.objectPictures.Add("tree", SolidPicture(96, 144, 0x0320));
    content.objectPictures.Add("plate", SolidPicture(48, 48, 0x8000));
    content.maps[name] = map.Packed();
    content.Write(root.Dir());
    CreateFramePictures();
    SceneCtrl.Create().sceneMode = 0;
    GroundDrawer.Create().LoadMap(name);
    GroundDrawer->SetPictureBudget(3145728);
    Twb_MapCtrl& view = MapCtrl.Create();
    view.SetMapSize(120 * 48, 100 * 48);
    markers.resize(1900);
    for (size_t i = 0; i < markers.size(); ++i) {
      markers[i] = std::make_unique<Marker>();
      markers[i]->picture.SetSize(16, 16);
    }
    view.SetDrawSource(DrawSource::kNpcs, [this](int32_t viewX, int32_t viewY) {
      for (size_t i = 0; i < markers.size(); ++i) {
        Marker& m = *markers[i];
        m.x = viewX + int32_t(SharedRandom(800));
        m.y = viewY + int32_t(SharedRandom(600));
        MapCtrl->AddDrawItem(&m, 0, m.x, m.y);
      }
    });
  }

 private:
  KeptState kept;
  MapDataRoot root;
  MapContent content;
  std::vector<std::unique_ptr<Marker>> markers;
};

void BM_NormalMapFrame(benchmark::State& state) {
  const bool scrolling = state.range(0) == 1, flowing = state.range(0) == 2;
  NormalMapFrame frame(state, flowing ? "9131" : "9001", flowing);
  Twb_MapCtrl& view = *MapCtrl;
  view.CenterView(2400, 2000);
  int64_t entries = 0;
  for (auto _ : state) {
    if (scrolling) view.ViewX = (view.ViewX + 48) % (120 * 48 - 800);
    wb_NowTime += 20;
    view.DrawScene();
    entries += view.DrawCount();
  }
  state.counters["entries"] = double(entries) / double(state.iterations());
}
BENCHMARK(BM_NormalMapFrame)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"still_scroll_flowing"});

// The grid the caller fills before each search: open, or a snake whose odd rows are walls with
// a gap at alternate ends.
void Fill(Twb_FindPath& finder, bool maze) {
  for (int32_t row = 0; row < finder.height; ++row)
    for (int32_t column = 0; column < finder.width; ++column) {
      const bool wall = maze && row % 2 == 1 && column != (row % 4 == 1 ? finder.width - 1 : 0);
      finder.SetCell(column, row, wall ? Twb_FindPath::kBlocked : 0);
    }
}

void BM_PathSearch(benchmark::State& state) {
  const bool maze = state.range(0) == 1;
  Twb_FindPath finder;
  finder.SetGridSize(51, 39);
  finder.SetMaxPoints(360);
  // On the maze the target lies ten rows down the snake, 290 steps away.
  const int32_t toColumn = maze ? 10 : 50, toRow = maze ? 10 : 38;
  for (auto _ : state) {
    Fill(finder, maze);
    finder.LinePath(0, 0, toColumn, toRow);
    if (!finder.Search(0, 0, toColumn, toRow)) state.SkipWithError("no path");
    finder.MakeSegments();
    benchmark::DoNotOptimize(finder.segmentCount);
  }
  state.counters["points"] = finder.pointCount;
}
BENCHMARK(BM_PathSearch)->Arg(0)->Arg(1)->ArgNames({"open_maze"});

}  // namespace
