// The own child following its owner across the view's window of ground cells: four walls with
// gaps at alternate ends make the search wind through most of the 51 x 39 window. One iteration
// is one follow order (filling the window from the cell bit map and the map objects, the
// straight line, the search and the segments), against the 20 ms frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/kept_state.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "tools/content_writer/map_writer.h"
#include "world/role/own_role.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/map/path_finders.h"
#include "world/scene/scene_ctrl.h"
#include "world/tests/map_fixture.h"

namespace {

constexpr int32_t kOwnRole = 500;
constexpr int32_t kCell = 16, kRows = 39;

class WindingGround {
 public:
  explicit WindingGround(benchmark::State& state) : kept_(state) {
    NormalMapWriter map(60, 60);
    for (int32_t wall = 0; wall < 4; ++wall) {
      const int32_t column = 10 + wall * 10;
      const bool openAtTop = wall % 2 == 0;
      for (int32_t row = 0; row < kRows; ++row)
        if (openAtTop ? row > 1 : row < kRows - 2) map.BlockWalkCell(column, row);
    }
    content_.maps["9001"] = map.Packed();
    content_.Write(root_.Dir());
    SceneCtrl.Create().sceneMode = 0;
    GroundDrawer.Create().LoadMap("9001");
    MapCtrl.Create();
    CreatePathFinders();
    wb_Role1.Create().SetRoleId(kOwnRole);
    TVorn_ChildManager& children = ChildManager.Create();
    children.AddChild(kOwnRole + TVorn_ChildMan::kIdOffset);
    children.OwnChild->X = 2 * kCell + 8;
    children.OwnChild->Y = 20 * kCell + 8;
  }

 private:
  KeptState kept_;
  map_fixtures::MapDataRoot root_;
  map_fixtures::MapContent content_;
};

void BM_ChildFollowOnGrid16(benchmark::State& state) {
  WindingGround ground(state);
  TVorn_ChildManager& children = *ChildManager;
  for (auto _ : state) {
    children.FollowOnGrid16(48 * kCell + 8, 20 * kCell + 8);
    benchmark::DoNotOptimize(children.PathStep);
  }
  if (children.PathStep != 1 || !FindPathG || FindPathG->segmentCount < 8)
    state.SkipWithError("the child found no winding path");
  else
    state.counters["segments"] = double(FindPathG->segmentCount);
}
BENCHMARK(BM_ChildFollowOnGrid16)->Unit(benchmark::kMicrosecond);

}  // namespace
