// One frame of the global projectile manager at its fullest: 1000 snowballs in flight (each
// thrown again as it lands) stepped and drawn, and 1000 snow-drop effects (each added again as
// it finishes) stepped and blended onto the back surface. The clock goes on 20 ms a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "features/sea/ammu_manager.h"
#include "gfx/back_surface.h"
#include "gfx/cache_pic_db.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

using namespace picture_fixtures;

constexpr int32_t kAmmuViewX = 4000, kAmmuViewY = 3000;

// A w x h 8-bit strip: a disc in every frame of height h / frames.
std::string DropStrip(int32_t w, int32_t h) {
  std::vector<uint8_t> indices(size_t(w) * h);
  for (int32_t y = 0; y < h; ++y) {
    for (int32_t x = 0; x < w; ++x) indices[size_t(y) * w + x] = (x + y) % 3 == 0 ? 1 : 0;
  }
  return EightBitEntry(w, h, {0x0000, 0x8410}, indices);
}

class AmmuFrame {
 public:
  explicit AmmuFrame(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    MrgWriter menu;
    menu.Add("seaf64", CountedEntry(84, 136, Pattern(84, 136, 3)));
    menu.Add("snowball", CountedEntry(84, 17, Pattern(84, 17, 5)));
    dir_.Write("pic/menu.mrg", menu.Build());
    dir_.Write("pic/ItemNpc1.mrg", MrgWriter().Add("sdrop", DropStrip(100, 600)).Build());
    CachePicDB.Create(DataRoot + "pic\\menu.mrg").VideoBytesLimit = 1 << 30;
    BackSurface.Create(800, 600);
    wb_NowTime = 1000000;
    manager_ = &EnsureAmmuManager();
    for (int32_t i = 0; i < kAmmuSlots; ++i) {
      Throw(i);
      manager_->AddEffect(i + 1, 11, kAmmuViewX + (i * 37) % 700, kAmmuViewY + (i * 53) % 400, 0, 0);
      wb_NowTime += 1;  // staggered, so they land and finish on different frames
    }
  }

  // One frame: the shots stepped and drawn, the effects stepped and drawn; the landed and the
  // finished come back.
  void Run() {
    wb_NowTime += 20;
    manager_->StepShots();
    manager_->DrawShots(kAmmuViewX, kAmmuViewY);
    manager_->DrawEffects(kAmmuViewX, kAmmuViewY);
    for (int32_t i = 0; manager_->liveShots < kAmmuSlots; ++i) Throw(i);
    for (int32_t i = 0; manager_->liveEffects < kAmmuSlots; ++i) {
      manager_->AddEffect(i + 1, 11, kAmmuViewX + (i * 37) % 700, kAmmuViewY + (i * 53) % 400, 0, 0);
    }
  }

 private:
  void Throw(int32_t i) {
    const int32_t x = kAmmuViewX + 100 + (i * 37) % 600, y = kAmmuViewY + 100 + (i * 53) % 300;
    manager_->Throw(i + 1, 11, 4, x, y, x + 150 - (i % 7) * 50, y + (i % 5) * 40 - 80, 30, false,
                    false, 0);
  }

  KeptState kept_;
  TempDir dir_;
  TVorn_AmmuManager* manager_ = nullptr;
};

void BM_AmmuManagerFrame(benchmark::State& state) {
  AmmuFrame frame(state);
  for (auto _ : state) frame.Run();
  state.counters["shots"] = double(AmmuManager->liveShots);
  state.counters["effects"] = double(AmmuManager->liveEffects);
}
BENCHMARK(BM_AmmuManagerFrame);

}  // namespace
