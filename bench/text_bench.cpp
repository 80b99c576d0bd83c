// Text drawing in the generated bitmap fonts: a frame of about 2,000 glyphs, mostly Chinese,
// drawn from warm glyph caches the way the windows draw every frame, against a plain memcpy of
// the same pixel bytes. The frame's Chinese characters come from 300 common ones (every glyph
// stays cached) or from 1,500 (more than the caches hold, so cells are rendered again as the
// frame goes); the cold runs start each frame with the processor's caches emptied.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/cold_caches.h"
#include "bench/kept_state.h"
#include "bench/text_screen.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "platform/surface.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kLines = 50;
constexpr int kLineBytes = 67;  // about 40 glyphs: two of three characters are Chinese

// Lines of GB2312 characters (the first `distinct` of them) and ASCII.
std::vector<std::string> FrameTexts(int distinct = 300) {
  std::mt19937 rng(3);
  std::vector<std::string> lines;
  for (int l = 0; l < kLines; ++l) {
    std::string line;
    while (line.size() < kLineBytes) {
      if (rng() % 3 == 0) {
        line.push_back(char('A' + rng() % 26));
      } else {
        const int c = int(rng() % uint32_t(distinct));
        line.push_back(char(0xB0 + c / 94));
        line.push_back(char(0xA1 + c % 94));
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// Pixel bytes the frame's glyphs cover (drawn rectangles, box style).
int64_t FrameBytes(const std::vector<std::string>& lines) {
  int64_t bytes = 0;
  for (const std::string& line : lines) bytes += int64_t(Twb_Chinese::TextWidth(line, 0)) * 15 * 2;
  return bytes;
}

struct TextFixture {
  TextFixture(benchmark::State& state, int distinct) : kept(state), lines(FrameTexts(distinct)) {
    DataRoot = dir.Path();
    SetUpTextScreen(dir);
    renderer = TextRenderer.get();
  }
  KeptState kept;
  TempDir dir;
  Twb_Chinese* renderer = nullptr;
  std::vector<std::string> lines;
};

template <class Target>
void DrawFrame(Twb_Chinese& renderer, const std::vector<std::string>& lines, Target& target) {
  for (int l = 0; l < kLines; ++l) {
    const int y = l * 18 % 585;
    if constexpr (std::is_same_v<Target, platform::Surface>) {
      renderer.DrawText(8, y, 0, 0xFFFF, 0, 780, 18, lines[l], target, 1);
    } else {
      renderer.DrawTextToPic(8, y, 0, 0xFFFF, 0, 780, 18, lines[l], target, 1);
    }
  }
}

void BM_DrawTextFrameToSurface(benchmark::State& state) {
  TextFixture f(state, int(state.range(0)));
  const bool cold = state.range(1) != 0;
  platform::Surface target(800, 600);
  DrawFrame(*f.renderer, f.lines, target);  // warm the glyph caches
  for (auto _ : state) {
    if (cold) EvictCaches(state);
    DrawFrame(*f.renderer, f.lines, target);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * FrameBytes(f.lines));
}

void BM_DrawTextFrameToPic(benchmark::State& state) {
  TextFixture f(state, int(state.range(0)));
  Twb_PlainPic target;
  target.SetSize(800, 600);
  DrawFrame(*f.renderer, f.lines, target);
  for (auto _ : state) DrawFrame(*f.renderer, f.lines, target);
  state.SetBytesProcessed(int64_t(state.iterations()) * FrameBytes(f.lines));
}

void BM_MemcpyTextFrameBytes(benchmark::State& state) {
  const size_t bytes = size_t(FrameBytes(FrameTexts()));
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}

BENCHMARK(BM_DrawTextFrameToSurface)
    ->ArgNames({"distinct", "cold"})
    ->Args({300, 0})
    ->Args({1500, 0})
    ->Args({300, 1})
    ->Args({1500, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawTextFrameToPic)->Arg(300)->Arg(1500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyTextFrameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
