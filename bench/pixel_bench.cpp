// The per-frame pixel work: a keyed copy of an 800 x 600 picture and the light-map routines over
// a full frame. Each reports memcpy_ns, a plain memcpy of the same frame bytes timed in the same
// run; the keyed copy also runs against SDL's colour-keyed RGB565 blit of the same picture.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "gfx/pixel_routines.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr size_t kFramePixels = size_t(kW) * kH;
constexpr size_t kFrameBytes = kFramePixels * 2;
constexpr uint16_t kKey = 0;
const Rect kFrame{0, 0, kW, kH};

// Sprite-like content: runs of transparent and of coloured pixels, about 40 % transparent.
const std::vector<uint16_t>& SpriteFrame() {
  static const std::vector<uint16_t> frame = [] {
    std::mt19937 rng(9);
    std::vector<uint16_t> px(kFramePixels + 4);
    size_t i = 0;
    while (i < kFramePixels) {
      const size_t run = std::min<size_t>(1 + rng() % 48, kFramePixels - i);
      const bool transparent = rng() % 5 < 2;
      for (size_t k = 0; k < run; ++k, ++i) px[i] = transparent ? kKey : uint16_t(rng() | 1);
    }
    return px;
  }();
  return frame;
}

// A light map of soft spots around the scene level 64.
const std::vector<uint16_t>& LightFrame() {
  static const std::vector<uint16_t> frame = [] {
    std::vector<uint16_t> px(kFramePixels + 4);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) px[size_t(y) * kW + x] = uint16_t(40 + (x * 7 + y * 3) % 120);
    return px;
  }();
  return frame;
}

double NowNanos() {
  std::timespec ts;
  std::timespec_get(&ts, TIME_UTC);
  return double(ts.tv_sec) * 1e9 + double(ts.tv_nsec);
}

// Nanoseconds of one memcpy of `bytes`, the best of several, measured now. (<chrono> cannot be
// compiled with the GBK execution character set.)
double MemcpyNanos(size_t bytes) {
  std::vector<char> from(bytes, 1), to(bytes);
  double best = 1e30;
  for (int i = 0; i < 30; ++i) {
    const double start = NowNanos();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    best = std::min(best, NowNanos() - start);
  }
  return best;
}

void Report(benchmark::State& state) {
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kFrameBytes));
  state.counters["memcpy_ns"] = MemcpyNanos(kFrameBytes);
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint16_t> dst(kFramePixels + 4);
  const auto& src = SpriteFrame();
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), kFrameBytes);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_Memcpy);

void BM_BlitKeyed(benchmark::State& state) {
  std::vector<uint16_t> dst(kFramePixels + 4, 0x1234);
  const auto& src = SpriteFrame();
  for (auto _ : state) {
    MmxBlitKeyed(src.data(), dst.data(), kFrame, 0, 0, kKey, kW * 2, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_BlitKeyed);

void BM_SdlBlitKeyed(benchmark::State& state) {
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, SDL_PIXELFORMAT_RGB565);
  if (src == nullptr || dst == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  for (int y = 0; y < kH; ++y) {
    std::memcpy(static_cast<char*>(src->pixels) + size_t(y) * src->pitch,
                SpriteFrame().data() + size_t(y) * kW, kW * 2);
  }
  SDL_SetColorKey(src, SDL_TRUE, kKey);
  SDL_FillRect(dst, nullptr, 0x1234);
  for (auto _ : state) {
    SDL_BlitSurface(src, nullptr, dst, nullptr);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  Report(state);
}
BENCHMARK(BM_SdlBlitKeyed);

void BM_FillRows(benchmark::State& state) {
  std::vector<uint16_t> light(kFramePixels);
  for (auto _ : state) {
    MmxFillRows(light.data(), 64, kH);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_FillRows);

void BM_FillRowsDithered(benchmark::State& state) {
  std::vector<uint16_t> light(kFramePixels);
  for (auto _ : state) {
    MmxFillRowsDithered(light.data(), 64, kH);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_FillRowsDithered);

void BM_BlitMax(benchmark::State& state) {
  std::vector<uint16_t> light(kFramePixels + 4, 64);
  const auto& shape = LightFrame();
  for (auto _ : state) {
    MmxBlitMax(shape.data(), light.data(), kFrame, 0, 0, kW * 2, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_BlitMax);

void BM_BlitMaxDoubled(benchmark::State& state) {
  std::vector<uint16_t> light(kFramePixels + 4, 64);
  const auto& shape = LightFrame();
  for (auto _ : state) {
    MmxBlitMaxDoubled(shape.data(), light.data(), kFrame, 0, 0, kW * 2, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_BlitMaxDoubled);

template <auto Shade>
void BM_ShadeRows(benchmark::State& state) {
  std::vector<uint16_t> display(kFramePixels);
  for (auto _ : state) {
    Shade(SpriteFrame().data(), display.data(), LightFrame().data(), 0x0841, kH, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_ShadeRows<MmxShadeRows565>)->Name("BM_ShadeRows565");
BENCHMARK(BM_ShadeRows<MmxShadeRows555>)->Name("BM_ShadeRows555");

}  // namespace
