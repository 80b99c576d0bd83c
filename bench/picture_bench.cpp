// Picture loading and named-picture drawing: a full-screen run-coded 8-bit entry, a full-screen
// JPEG entry, a frame's worth of named-picture draws through the pool, and a frame's snow: 400
// keyed flakes of 6 to 14 pixels drawn into the frame picture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "gfx/cache_pic_db.h"
#include "gfx/jpeg_picture.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/surface.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

using namespace picture_fixtures;

// A scene-like 800 x 600 picture: flat areas broken by noisy stretches, 200 colours.
std::string FullScreenEightBit() {
  std::mt19937 rng(1);
  std::vector<uint16_t> palette(200);
  for (uint16_t& c : palette) c = uint16_t(rng());
  std::vector<uint8_t> indices(800 * 600);
  uint8_t current = 0;
  for (size_t i = 0; i < indices.size(); ++i) {
    if (rng() % 12 == 0) current = uint8_t(rng() % palette.size());
    indices[i] = i % 800 > 500 && i % 800 < 560 ? uint8_t(rng() % palette.size()) : current;
  }
  return EightBitEntry(800, 600, palette, indices);
}

void BM_DecodeEightBitFullScreen(benchmark::State& state) {
  TempDir dir;
  MrgWriter writer;
  writer.Add("scene", FullScreenEightBit());
  Twb_MrgFile archive(dir.Write("pic.mrg", writer.Build()));
  Twb_Mem8bit pic;
  for (auto _ : state) {
    archive.Seek(0, 0);
    pic.LoadFromMrg(archive, 0);
    benchmark::DoNotOptimize(pic.Pixels);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 800 * 600);
}
BENCHMARK(BM_DecodeEightBitFullScreen);

void BM_DecodeJpegEntry(benchmark::State& state) {
  TempDir dir;
  MrgWriter writer;
  writer.Add("news", JpegEntry(800, 600, [](int x, int y) {
               return uint32_t(x % 256) | uint32_t((x + y) % 256) << 8 | uint32_t(y % 256) << 16;
             }));
  Twb_MrgFile archive(dir.Write("pic.mrg", writer.Build()));
  TIJL_JpgToBmp decoder;
  Twb_PlainPic pic;
  pic.SetSize(800, 600);
  for (auto _ : state) {
    benchmark::DoNotOptimize(DecodeJpegPicture(decoder, archive, 0, pic));
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * 800 * 600);
}
BENCHMARK(BM_DecodeJpegEntry);

// One frame of an in-game screen: window backgrounds, buttons from strips, icons and small
// pictures, all drawn transparently onto the back surface, then the frame's upkeep. Argument 0
// blits from the pictures' own surfaces (video class 2); 1 writes every picture straight into
// the locked target, as the lowest video class does once its budget is spent.
void BM_NamedPictureFrame(benchmark::State& state) {
  const bool direct = state.range(0) != 0;
  const std::string savedRoot = DataRoot;
  const int32_t savedPool = PoolPixels;
  TempDir dir;
  DataRoot = dir.Path();
  dir.MakeDir("pic");
  struct Shape {
    int count, w, h;
  };
  const Shape shapes[] = {{4, 300, 220}, {30, 96, 24}, {60, 36, 36}, {20, 64, 64}};
  MrgWriter writer;
  std::vector<std::pair<int, Shape>> pictures;
  char name[16];
  int n = 0;
  for (const Shape& shape : shapes) {
    for (int i = 0; i < shape.count; ++i, ++n) {
      std::vector<uint16_t> pixels = Pattern(shape.w, shape.h, uint16_t(n));
      for (size_t p = 0; p < pixels.size(); p += 7) pixels[p] = 0;  // transparent specks
      std::snprintf(name, sizeof name, "pic%03d", n);
      writer.Add(name, CountedEntry(shape.w, shape.h, pixels));
      pictures.emplace_back(n, shape);
    }
  }
  dir.Write("pic/menu.mrg", writer.Build());
  PoolPixels = PoolPixelsFor(2);
  {
    Twb_CachePicDB db(DataRoot + "pic\\menu.mrg");
    db.VideoBytesLimit = direct ? 0 : VideoBudgetFor(2).bytesLimit;
    db.DirectMode = direct;
    platform::Surface back(800, 600);
    for (auto _ : state) {
      int x = 0, y = 0;
      for (const auto& [index, shape] : pictures) {
        if (shape.w == 96) {
          db.DrawPictureRect(index, back, x, y, Rect{0, 0, 48, 24}, true);
        } else {
          db.DrawPicture(index, back, x, y, true);
        }
        x = (x + 97) % 760;
        y = (y + 41) % 560;
      }
      db.Upkeep();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(pictures.size()));
  }
  PoolPixels = savedPool;
  DataRoot = savedRoot;
}
BENCHMARK(BM_NamedPictureFrame)->Arg(0)->Arg(1);

// The demonstration's snow: discs of five sizes, keyed on black, 400 of them over the frame.
void BM_SnowFlakesDrawn(benchmark::State& state) {
  constexpr int kFlakes = 400;
  std::vector<Twb_PlainPic> flakes(5);
  for (int size = 0; size < 5; ++size) {
    Twb_PlainPic& flake = flakes[size_t(size)];
    const int side = 6 + 2 * size;
    flake.SetSize(side, side);
    flake.SetKeyFlag(1);
    flake.SetColorKey(0);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const int dx = 2 * x + 1 - side, dy = 2 * y + 1 - side;
        flake.Pixels[y * side + x] = dx * dx + dy * dy < side * side ? uint16_t(0xEF7D) : 0;
      }
    }
  }
  Twb_PlainPic frame;
  frame.SetSize(800, 600);
  std::mt19937 rng(17);
  struct Place {
    int x, y, flake;
  };
  std::vector<Place> places;
  for (int i = 0; i < kFlakes; ++i)
    places.push_back({int(rng() % 810) - 10, int(rng() % 610) - 10, int(rng() % 5)});
  for (auto _ : state) {
    for (const Place& p : places) frame.DrawTo(p.x, p.y, flakes[size_t(p.flake)], 1);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * kFlakes);
}
BENCHMARK(BM_SnowFlakesDrawn);

}  // namespace
