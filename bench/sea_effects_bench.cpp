// One frame of the sea's small effects at a heavy load: 1000 bouncing numbers of six digits and
// 200 rain drops drawn into the frame picture, the clock going on 20 ms a frame. Each number is
// shown again once it is gone, so that every frame draws digits; the counter digits is the
// average a frame drew.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "features/sea/hit_num_jump.h"
#include "features/sea/sea_rain.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/eight_bit_writer.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

constexpr int kSeaBenchNumbers = 1000, kSeaBenchDrops = 200;

// A w x h picture of one colour.
std::string SeaBenchPicture(int32_t w, int32_t h, uint16_t colour) {
  return EightBitEntry(w, h, {0, colour}, std::vector<uint8_t>(size_t(w) * size_t(h), 1));
}

class SeaEffectsFrame {
 public:
  explicit SeaEffectsFrame(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    dir_.Write("pic/FlashPic02.mrg",
               MrgWriter().Add("613", SeaBenchPicture(15, 180, 0xFFE0)).Build());
    MrgWriter ship;
    for (int i = 1; i <= 5; ++i) {
      ship.Add("rain0" + std::to_string(i), SeaBenchPicture(300, 100, uint16_t(0x0841 * i)));
    }
    dir_.Write("pic/VornShip.mrg", ship.Build());
    CreateFramePictures();
    wb_NowTime = 1000000;
    for (int i = 0; i < kSeaBenchNumbers; ++i) {
      numbers.push_back(std::make_unique<TZUL_HitNumJump>());
      numbers.back()->Show(100000 + i, 4000 + (i % 40) * 20, 3000 + (i / 40) * 20);
    }
    Twb_MrgFile archive("pic\\VornShip.mrg");
    for (int i = 0; i < kSeaBenchDrops; ++i) {
      drops.push_back(std::make_unique<TVorn_SeaRain>(&archive));
      drops.back()->x = (i % 3) * 300;
      drops.back()->y = (i / 3 % 5) * 100;
    }
  }

  std::vector<std::unique_ptr<TZUL_HitNumJump>> numbers;
  std::vector<std::unique_ptr<TVorn_SeaRain>> drops;

 private:
  KeptState kept_;
  TempDir dir_;
};

void BM_SeaEffectsFrame(benchmark::State& state) {
  SeaEffectsFrame frame(state);
  int64_t digits = 0;
  for (auto _ : state) {
    wb_NowTime += 20;
    for (auto& number : frame.numbers) {
      if (number->done)
        number->Show(number->value, number->digits[0]->x - 60, number->digits[0]->y);
      number->Draw(4000, 3000);
      digits += number->done ? 0 : number->digitCount;
    }
    for (auto& drop : frame.drops) drop->Draw();
  }
  state.counters["digits"] = double(digits) / double(state.iterations());
}
BENCHMARK(BM_SeaEffectsFrame);

}  // namespace
