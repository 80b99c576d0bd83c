// The per-frame pixel work: a keyed copy of an 800 x 600 picture and the light-map routines over
// a full frame. Each reports memcpy_ns, a plain memcpy of the same frame bytes timed in the same
// run; the keyed copies (lane-wise and run-length) also run against SDL's colour-keyed RGB565
// blit of the same picture, plain and run-length coded, on the full frame and on figure-like
// tiles (upright ellipses, transparent around them) spread over the frame. The full-frame copies
// also run cold: the processor's caches emptied before each copy. The surfaces' own blits run
// against SDL's run-length blit on sprites and window pictures in both pixel formats (below).
// The display's work: a frame compared with the one shown, and its changed parts converted into
// a window's four-byte pixels by the frame converter and by SDL's blit.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <random>
#include <utility>
#include <vector>

#include "bench/cold_caches.h"
#include "bench/memcpy_time.h"
#include "gfx/pixel_routines.h"
#include "platform/frame_converter.h"
#include "platform/shown_frame.h"
#include "platform/surface.h"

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
  const bool cold = state.range(0) != 0;
  for (auto _ : state) {
    if (cold) EvictCaches(state);
    MmxBlitKeyed(src.data(), dst.data(), kFrame, 0, 0, kKey, kW * 2, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_BlitKeyed)->ArgName("cold")->Arg(0)->Arg(1);

// The keyed blits with a per-pixel operation over the full frame.
using FrameBlit = void (*)(const uint16_t* src, uint16_t* dst);
void BM_BlitOperation(benchmark::State& state, FrameBlit blit) {
  std::vector<uint16_t> dst(kFramePixels + 4, 0x1234);
  for (auto _ : state) {
    blit(SpriteFrame().data(), dst.data());
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK_CAPTURE(BM_BlitOperation, Additive, [](const uint16_t* s, uint16_t* d) {
  MmxBlitAdditiveKeyed(s, d, kFrame, 0, 0, kKey, kW * 2, kW * 2);
});
BENCHMARK_CAPTURE(BM_BlitOperation, Alpha, [](const uint16_t* s, uint16_t* d) {
  MmxBlitAlphaKeyed(s, d, kFrame, 0, 0, 128, kKey, kW * 2, kW * 2);
});
BENCHMARK_CAPTURE(BM_BlitOperation, TintChecker, [](const uint16_t* s, uint16_t* d) {
  MmxBlitTintCheckerKeyed(s, d, kFrame, 0, 0, kKey, 0x0841, kW * 2, kW * 2, 1);
});

// An SDL surface holding w x h pixels of rows packed in px, keyed on kKey, run-length coded
// when asked.
SDL_Surface* SdlKeyedSurface(const uint16_t* px, int w, int h, bool rle) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
  if (s == nullptr) return nullptr;
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<char*>(s->pixels) + size_t(y) * s->pitch, px + size_t(y) * w, w * 2);
  SDL_SetColorKey(s, SDL_TRUE, kKey);
  if (rle) SDL_SetSurfaceRLE(s, 1);
  return s;
}

// SDL's colour-key blit of the frame, plain or run-length coded (coded by the first blit).
template <bool kRle>
void BM_SdlFrameBlit(benchmark::State& state) {
  SDL_Surface* src = SdlKeyedSurface(SpriteFrame().data(), kW, kH, kRle);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, SDL_PIXELFORMAT_RGB565);
  if (src == nullptr || dst == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_FillRect(dst, nullptr, 0x1234);
  SDL_BlitSurface(src, nullptr, dst, nullptr);
  const bool cold = state.range(0) != 0;
  for (auto _ : state) {
    if (cold) EvictCaches(state);
    SDL_BlitSurface(src, nullptr, dst, nullptr);
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  Report(state);
}
BENCHMARK(BM_SdlFrameBlit<false>)->Name("BM_SdlBlitKeyed")->ArgName("cold")->Arg(0)->Arg(1);

void BM_RunBlitKeyed(benchmark::State& state) {
  std::vector<uint16_t> dst(kFramePixels + 4, 0x1234);
  const auto& src = SpriteFrame();
  const KeyRuns runs = MakeKeyRuns(src.data(), kW, kH, kW * 2, kKey);
  const bool cold = state.range(0) != 0;
  for (auto _ : state) {
    if (cold) EvictCaches(state);
    RunBlitKeyed(runs, dst.data(), kFrame, 0, 0, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_RunBlitKeyed)->ArgName("cold")->Arg(0)->Arg(1);

BENCHMARK(BM_SdlFrameBlit<true>)->Name("BM_SdlRleBlitKeyed")->ArgName("cold")->Arg(0)->Arg(1);

// Figure-like tiles: 80 x 100 upright ellipses of colours, transparent around them, 120 of them
// at fixed places of the frame.
constexpr int kTileW = 80, kTileH = 100, kTiles = 120;

const std::vector<uint16_t>& FigureTile() {
  static const std::vector<uint16_t> tile = [] {
    std::mt19937 rng(5);
    std::vector<uint16_t> px(size_t(kTileW) * kTileH + 4, kKey);
    for (int y = 0; y < kTileH; ++y) {
      for (int x = 0; x < kTileW; ++x) {
        const double dx = (x - kTileW / 2.0) / (kTileW / 2.0),
                     dy = (y - kTileH / 2.0) / (kTileH / 2.0);
        if (dx * dx + dy * dy < 1.0) px[size_t(y) * kTileW + x] = uint16_t(rng() | 1);
      }
    }
    return px;
  }();
  return tile;
}

std::vector<std::pair<int, int>> TilePlaces() {
  std::mt19937 rng(8);
  std::vector<std::pair<int, int>> at;
  for (int i = 0; i < kTiles; ++i)
    at.emplace_back(int(rng() % (kW - kTileW)), int(rng() % (kH - kTileH)));
  return at;
}

void ReportTiles(benchmark::State& state) {
  const size_t bytes = size_t(kTileW) * kTileH * 2 * kTiles;
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  state.counters["memcpy_ns"] = MemcpyNanos(bytes);
}

template <bool kRuns>
void BM_TilesBlitKeyed(benchmark::State& state) {
  std::vector<uint16_t> dst(kFramePixels + 4, 0x1234);
  const auto& tile = FigureTile();
  const KeyRuns runs = MakeKeyRuns(tile.data(), kTileW, kTileH, kTileW * 2, kKey);
  const auto places = TilePlaces();
  const Rect whole{0, 0, kTileW, kTileH};
  for (auto _ : state) {
    for (const auto& [x, y] : places) {
      if constexpr (kRuns)
        RunBlitKeyed(runs, dst.data(), whole, x, y, kW * 2);
      else
        MmxBlitKeyed(tile.data(), dst.data(), whole, x, y, kKey, kTileW * 2, kW * 2);
    }
    benchmark::ClobberMemory();
  }
  ReportTiles(state);
}
BENCHMARK(BM_TilesBlitKeyed<false>)->Name("BM_TilesBlitKeyed");
BENCHMARK(BM_TilesBlitKeyed<true>)->Name("BM_TilesRunBlitKeyed");

void BM_SdlTilesRleBlitKeyed(benchmark::State& state) {
  SDL_Surface* src = SdlKeyedSurface(FigureTile().data(), kTileW, kTileH, true);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, SDL_PIXELFORMAT_RGB565);
  if (src == nullptr || dst == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_FillRect(dst, nullptr, 0x1234);
  const auto places = TilePlaces();
  for (auto _ : state) {
    for (const auto& [x, y] : places) {
      SDL_Rect to{x, y, kTileW, kTileH};
      SDL_BlitSurface(src, nullptr, dst, &to);
    }
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  ReportTiles(state);
}
BENCHMARK(BM_SdlTilesRleBlitKeyed);

// The frame's copy between surfaces (the finished frame to the shown one): rows of memcpy.
void BM_SurfaceBlitFrame(benchmark::State& state) {
  platform::Surface from(kW, kH), to(kW, kH);
  from.Fill(0x1234);
  for (auto _ : state) {
    to.Blit(0, 0, from, kFrame, false);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_SurfaceBlitFrame);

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

// The shading of a frame without lights, which reads no light layer.
template <auto Shade>
void BM_ShadeUnlitRows(benchmark::State& state) {
  std::vector<uint16_t> display(kFramePixels);
  for (auto _ : state) {
    Shade(SpriteFrame().data(), display.data(), 0x0841, kH, kW * 2);
    benchmark::ClobberMemory();
  }
  Report(state);
}
BENCHMARK(BM_ShadeUnlitRows<MmxShadeUnlitRows565>)->Name("BM_ShadeUnlitRows565");
BENCHMARK(BM_ShadeUnlitRows<MmxShadeUnlitRows555>)->Name("BM_ShadeUnlitRows555");

// Two frames: the sprite frame, and the same with 400 snow flakes of 6 x 6 pixels moved (or
// without, at rest).
std::array<std::vector<uint16_t>, 2> FramePair(bool snowing) {
  std::array<std::vector<uint16_t>, 2> frames = {SpriteFrame(), SpriteFrame()};
  std::mt19937 rng(31);
  for (int flake = 0; flake < 400 && snowing; ++flake) {
    const int x = int(rng() % (kW - 6)), y = int(rng() % (kH - 6));
    for (int j = 0; j < 6; ++j)
      for (int i = 0; i < 6; ++i) frames[1][size_t(y + j) * kW + size_t(x + i)] ^= 0xFFFF;
  }
  return frames;
}

// The comparison of each frame with the one shown before: a frame at rest (nothing changed) and
// one in snow (the changed pieces found and kept).
void BM_ShownFrameTake(benchmark::State& state) {
  const std::array<std::vector<uint16_t>, 2> frames = FramePair(state.range(0) != 0);
  platform::ShownFrame shown;
  std::vector<Rect> changed;
  size_t n = 0, rects = 0;
  for (auto _ : state) {
    const std::vector<uint16_t>& frame = frames[n++ % 2];
    shown.Take(platform::PixelView{frame.data(), kW * 2, kW, kH}, changed);
    rects += changed.size();
  }
  Report(state);
  state.counters["rects"] = double(rects) / double(state.iterations());
}
BENCHMARK(BM_ShownFrameTake)->ArgName("snowing")->Arg(0)->Arg(1);

// The changed parts of a frame in snow converted into a window's four-byte pixels, as the
// display shows them: by the frame converter, and by SDL's blit of each part.
template <bool kSdl>
void BM_ShowChangedParts(benchmark::State& state) {
  const std::array<std::vector<uint16_t>, 2> frames = FramePair(true);
  platform::ShownFrame shown;
  std::vector<Rect> changed;
  shown.Take(platform::PixelView{frames[0].data(), kW * 2, kW, kH}, changed);
  const platform::PixelView view{frames[1].data(), kW * 2, kW, kH};
  shown.Take(view, changed);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint16_t*>(frames[1].data()), kW, kH, 16, kW * 2, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  platform::FrameConverter converter;
  if (!frame || !window || !converter.Prepare(SDL_PIXELFORMAT_RGB565, *window)) {
    state.SkipWithError("no surfaces or no conversion");
    return;
  }
  int64_t pixels = 0;
  for (const Rect& part : changed) pixels += int64_t(part.Width()) * part.Height();
  for (auto _ : state) {
    for (const Rect& part : changed) {
      if (kSdl) {
        SDL_Rect rect{part.left, part.top, part.Width(), part.Height()}, to = rect;
        SDL_BlitSurface(frame, &rect, window, &to);
      } else {
        converter.Convert(view, part, *window);
      }
    }
    benchmark::ClobberMemory();
  }
  SDL_FreeSurface(frame);
  SDL_FreeSurface(window);
  state.SetItemsProcessed(int64_t(state.iterations()) * pixels);
  state.counters["rects"] = double(changed.size());
}
BENCHMARK(BM_ShowChangedParts<false>)->Name("BM_ShowChangedPartsConverted");
BENCHMARK(BM_ShowChangedParts<true>)->Name("BM_ShowChangedPartsBySdl");

// The surfaces' keyed blit against SDL's run-length colour-key blit of the same pixels onto an
// 800 x 600 frame, in both of the client's pixel formats: figure-like sprites (an ellipse cut by
// transparent stripes, several runs a row) 120 times, and mostly opaque window pictures (rounded
// corners and a hole left transparent) 8 times. Each also reports its time over memcpy_ns.
struct KeyedScene {
  int w, h;
  std::vector<uint16_t> px;  // packed rows
  std::vector<std::pair<int, int>> places;
};

KeyedScene FigureScene(uint16_t mask) {
  KeyedScene scene{kTileW, kTileH, {}, TilePlaces()};
  scene.px.assign(size_t(kTileW) * kTileH, kKey);
  std::mt19937 rng(12);
  for (int y = 0; y < kTileH; ++y) {
    for (int x = 0; x < kTileW; ++x) {
      const double dx = (x - kTileW / 2.0) / (kTileW / 2.0),
                   dy = (y - kTileH / 2.0) / (kTileH / 2.0);
      const bool gap = (x / 5 + y / 7) % 4 == 0;  // the room between arms, legs and cloth
      if (dx * dx + dy * dy < 1.0 && !gap)
        scene.px[size_t(y) * kTileW + x] = uint16_t(rng() | 1) & mask;
    }
  }
  return scene;
}

KeyedScene WindowScene(uint16_t mask) {
  constexpr int kWinW = 300, kWinH = 200, kCorner = 12;
  KeyedScene scene{kWinW, kWinH, {}, {}};
  scene.px.resize(size_t(kWinW) * kWinH);
  std::mt19937 rng(13);
  for (int y = 0; y < kWinH; ++y) {
    for (int x = 0; x < kWinW; ++x) {
      const int cx = std::max({kCorner - x, x - (kWinW - 1 - kCorner), 0});
      const int cy = std::max({kCorner - y, y - (kWinH - 1 - kCorner), 0});
      const bool outside = cx * cx + cy * cy > kCorner * kCorner;
      const bool hole = x >= 200 && x < 260 && y >= 30 && y < 70;
      scene.px[size_t(y) * kWinW + x] =
          outside || hole ? kKey : uint16_t((rng() % 8 == 0 ? rng() : 0x4208u + y) | 1) & mask;
    }
  }
  for (int i = 0; i < 8; ++i) scene.places.emplace_back(i % 4 * 160, i / 4 * 380 + i % 4 * 5);
  return scene;
}

const KeyedScene& SceneOf(const benchmark::State& state) {
  static const KeyedScene scenes[2][2] = {{FigureScene(0xFFFF), FigureScene(0x7FFF)},
                                          {WindowScene(0xFFFF), WindowScene(0x7FFF)}};
  return scenes[state.range(0)][state.range(1)];
}

void ReportScene(benchmark::State& state, const KeyedScene& scene, double seconds) {
  const size_t bytes = size_t(scene.w) * scene.h * 2 * scene.places.size();
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
  const double memcpyNs = MemcpyNanos(bytes);
  state.counters["memcpy_ns"] = memcpyNs;
  state.counters["vs_memcpy"] = seconds * 1e9 / double(state.iterations()) / memcpyNs;
}

double CpuSeconds() {
  std::timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

void BM_SurfaceBlitKeyed(benchmark::State& state) {
  const KeyedScene& scene = SceneOf(state);
  const auto format =
      state.range(1) ? platform::PixelFormat::kRgb555 : platform::PixelFormat::kRgb565;
  platform::Surface source(scene.w, scene.h, format), frame(kW, kH, format);
  const platform::LockedPixels p = source.Lock();
  for (int y = 0; y < scene.h; ++y)
    std::memcpy(reinterpret_cast<char*>(p.pixels) + size_t(y) * p.pitch,
                &scene.px[size_t(y) * scene.w], size_t(scene.w) * 2);
  source.Unlock();
  source.SetColorKey(kKey);
  frame.Fill(0x1234);
  const Rect whole{0, 0, scene.w, scene.h};
  frame.Blit(0, 0, source, whole, true);
  const double start = CpuSeconds();
  for (auto _ : state) {
    for (const auto& [x, y] : scene.places) frame.Blit(x, y, source, whole, true);
    benchmark::ClobberMemory();
  }
  ReportScene(state, scene, CpuSeconds() - start);
}

void BM_SdlSurfaceRleBlit(benchmark::State& state) {
  const KeyedScene& scene = SceneOf(state);
  const uint32_t format = state.range(1) ? SDL_PIXELFORMAT_RGB555 : SDL_PIXELFORMAT_RGB565;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, scene.w, scene.h, 16, format);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 16, format);
  if (src == nullptr || dst == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  for (int y = 0; y < scene.h; ++y)
    std::memcpy(static_cast<char*>(src->pixels) + size_t(y) * src->pitch,
                &scene.px[size_t(y) * scene.w], size_t(scene.w) * 2);
  SDL_SetColorKey(src, SDL_TRUE | SDL_RLEACCEL, kKey);
  SDL_FillRect(dst, nullptr, 0x1234);
  SDL_BlitSurface(src, nullptr, dst, nullptr);  // codes the runs
  const double start = CpuSeconds();
  for (auto _ : state) {
    for (const auto& [x, y] : scene.places) {
      SDL_Rect to{x, y, scene.w, scene.h};
      SDL_BlitSurface(src, nullptr, dst, &to);
    }
    benchmark::ClobberMemory();
  }
  const double seconds = CpuSeconds() - start;
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
  ReportScene(state, scene, seconds);
}

void KeyedSceneArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"window", "555"});
  for (int scene = 0; scene < 2; ++scene)
    for (int format = 0; format < 2; ++format) b->Args({scene, format});
}
BENCHMARK(BM_SurfaceBlitKeyed)->Apply(KeyedSceneArgs);
BENCHMARK(BM_SdlSurfaceRleBlit)->Apply(KeyedSceneArgs);

// Cells cut from a sheet, as sparks and glyphs are drawn: a sheet of 20 frames of 12-pixel
// cells across and 13 rows, each cell a disc that shrinks with its frame, keyed around it; 600
// cells of every frame and row spread over the frame.
void BM_SurfaceBlitSheetCells(benchmark::State& state) {
  constexpr int kCell = 12, kFrames = 20, kRows = 13, kCells = 600;
  platform::Surface sheet(kCell * kFrames, kCell * kRows), frame(kW, kH);
  const platform::LockedPixels p = sheet.Lock();
  for (int y = 0; y < kCell * kRows; ++y) {
    auto* row =
        reinterpret_cast<uint16_t*>(reinterpret_cast<char*>(p.pixels) + size_t(y) * p.pitch);
    for (int x = 0; x < kCell * kFrames; ++x) {
      const int dx = x % kCell - kCell / 2, dy = y % kCell - kCell / 2;
      const int radius = kCell / 2 - x / kCell * kCell / 2 / kFrames;
      row[x] = dx * dx + dy * dy < radius * radius ? uint16_t(0x8410 + y) : kKey;
    }
  }
  sheet.Unlock();
  sheet.SetColorKey(kKey);
  frame.Fill(0x1234);
  std::mt19937 rng(21);
  std::vector<std::pair<Rect, std::pair<int, int>>> cells;
  for (int i = 0; i < kCells; ++i) {
    const int f = int(rng() % kFrames), r = int(rng() % kRows);
    cells.push_back({Rect{f * kCell, r * kCell, (f + 1) * kCell, (r + 1) * kCell},
                     {int(rng() % (kW - kCell)), int(rng() % (kH - kCell))}});
  }
  for (const auto& [cell, at] : cells) frame.Blit(at.first, at.second, sheet, cell, true);
  for (auto _ : state) {
    for (const auto& [cell, at] : cells) frame.Blit(at.first, at.second, sheet, cell, true);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kCells);
}
BENCHMARK(BM_SurfaceBlitSheetCells);

}  // namespace
