// The treasure-box window against the 20 ms frame: a spinning frame draws the 18 large prize
// pictures of the ring, the light and the runner cell's picture once more, from pictures decoded
// when the ring arrived.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "base/now_time.h"
#include "features/trade/prize_games/box_laba.h"
#include "gfx/display_surfaces.h"
#include "gfx/item_pic_db.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"
#include "world/role/own_role.h"

namespace {

constexpr uint16_t kBoxBenchFirstItem = 30001;

class BoxRingFixture {
 public:
  BoxRingFixture() : savedRoot_(DataRoot) {
    dir_.MakeDir("pic");
    MrgWriter pictures;
    ItemTable.Create();
    wb_Role1.Create();
    for (uint16_t k = 1; k <= TWOP_Laba::kCells; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "jg%.5d", int(k));
      pictures.Add(name, picture_fixtures::JpegEntry(120, 120, [k](int x, int y) {
                     return uint32_t(x * k) | uint32_t(y * 2) << 8 | uint32_t(k * 13) << 16;
                   }));
      ItemDef def;
      def.SetName("prize").SetId(uint16_t(kBoxBenchFirstItem + k));
      StoreLe16(def.bytes + 184, k);
      ItemTable->Add(def);
      wb_Role1->activity.boxPrizes[k] = {1, uint16_t(kBoxBenchFirstItem + k), 1};
    }
    dir_.Write("pic/items.mrg", pictures.Build());
    DataRoot = dir_.Path();
    BackSurface.Create(800, 600);
    CreateItemPicDB(2);
    window_.emplace();
  }
  ~BoxRingFixture() {
    window_.reset();
    FreeAllGlobals();
    DataRoot = savedRoot_;
  }
  TWOP_Laba& Window() { return *window_; }

 private:
  std::string savedRoot_;
  TempDir dir_;
  std::optional<TWOP_Laba> window_;
};

void BM_BoxRingSpinningFrame(benchmark::State& state) {
  BoxRingFixture fixture;
  TWOP_Laba& window = fixture.Window();
  wb_NowTime = 1000;
  window.Paint();  // the ring's pictures decoded once, as on the first frame after the ring
  if (window.Pictures.Count() != TWOP_Laba::kCells) state.SkipWithError("the ring's pictures");
  for (auto _ : state) {
    if (window.SpinState != TWOP_Laba::kSpinning) window.StartSpin(9, wb_NowTime);
    wb_NowTime += 20;
    window.Paint();
  }
  wb_NowTime = 0;
}
BENCHMARK(BM_BoxRingSpinningFrame);

}  // namespace
