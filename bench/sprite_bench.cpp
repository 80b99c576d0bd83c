// Character and NPC figures: a map frame of 200 or 500 mixed figures drawn onto an 800 x 600
// picture (all sets cached, as in steady play) at three quarters, as normal maps draw them, or at
// full size, from the frames kept as runs of 16-bit colours or decoded on every draw (caches
// without room for kept frames), with warm processor caches or cold ones; memcpy_ns is the best
// of 30 memcpys of the bytes of every figure frame drawn, BM_MemcpyFigureFrameBytes times that
// memcpy as the figures are timed, and BM_MemcpyFigureRows copies the same frames row by row to
// where the figures stand: the floor the figures are read against. Then the loading of one
// sprite set, and the colour-table fill at start-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/globals.h"
#include "bench/cold_caches.h"
#include "bench/memcpy_time.h"
#include "gfx/colour_effects.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "tests/support/bytes.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/lzss_encoder.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

constexpr int kFrames = 8;  // per direction

// A figure-like frame: an upright ellipse of shaded palette indices, transparent around it.
std::string FigureFrame(int w, int h, int seed) {
  std::string pixels(size_t(w * h), '\0');
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      if (dx * dx + dy * dy < 1.0)
        pixels[size_t(y * w + x)] = char(1 + (x / 3 + y / 5 + seed) % 200);
    }
  }
  return pixels;
}

// A set of eight directions of kFrames frames of w x h, placed above the foot point.
std::string FigureSet(int w, int h) {
  Bytes entry;
  entry.I32(8 * kFrames);
  for (int i = 0; i < 256; ++i) entry.U16(i ? uint16_t(i * 257) : 0);
  std::string packed;
  for (int f = 0; f < 8 * kFrames; ++f) {
    packed += LzssEncode(FigureFrame(w, h, f), false);
    entry.U16(uint16_t(-w / 2)).U16(uint16_t(-h / 4)).U16(uint16_t(w)).U16(uint16_t(h));
    entry.I32(int32_t(packed.size()));
  }
  return entry.Raw(packed).str();
}

std::string CostumePalettes() {
  Bytes records;
  for (const char* name : {"M1MA01", "M1MB01", "M1PA01"}) {
    records.U8(6).Raw(name);
    for (int i = 0; i < 6 * 256; ++i) records.U16(uint16_t(i * 41));
  }
  return records.str();
}

// A data root with model 1's body and three costumes, eight NPC sprites and the shadow.
class SpriteData {
 public:
  SpriteData() : savedRoot_(DataRoot) {
    DataRoot = dir_.Path();
    dir_.MakeDir("role");
    dir_.MakeDir("pic");
    dir_.Write("dat/item3.dat", "");
    dir_.Write("role/girl.pal", "");
    dir_.Write("role/boy01.pal", CostumePalettes());
    dir_.Write("role/boy02.pal", "");
    MrgWriter boy, npc;
    boy.Add("role\\m10000.cp1", FigureSet(60, 100));
    for (const char* code : {"MA01", "MB01", "PA01"})
      boy.Add(std::string("role\\m1") + code + ".cp1", FigureSet(50, 60));
    for (int s = 0; s < 8; ++s)
      npc.Add("role\\" + std::to_string(10010 + s) + "w.cp", FigureSet(80, 90));
    npc.Add("role\\65005.cp", FigureSet(40, 20));
    dir_.Write("role/boy01.mrg", boy.Build());
    dir_.Write("role/NPC.mrg", npc.Build());
    role_ = std::make_unique<Tmainrole>();
    role_->BodyBudget = role_->CostumeBudget = role_->NpcBudget = 10 * 1048576;
    auto& codes = role_->ItemSpriteCodes;
    codes[1][1] = {6, {'M', 'B', '0', '1', '0', '2'}};
    codes[2][1] = {6, {'P', 'A', '0', '1', '0', '3'}};
  }
  ~SpriteData() {
    role_.reset();
    DataRoot = savedRoot_;
  }
  Tmainrole& Role() { return *role_; }

 private:
  std::string savedRoot_;
  TempDir dir_;
  std::unique_ptr<Tmainrole> role_;
};

// The frames of the sets: a man's body and his three costumes (the default one under the two
// items he wears), the eight NPC sprites and the creatures' shadow.
struct Layer {
  int w, h;
};
constexpr Layer kBody{60, 100}, kCostume{50, 60}, kNpc{80, 90}, kShadow{40, 20};
constexpr int kCostumes = 3;

// A layer's frame as drawn: whole, or at three quarters (every fourth row and column dropped).
Layer Drawn(Layer l, bool small) {
  const auto three = [](int n) { return n - (n + 3) / 4; };
  return small ? Layer{three(l.w), three(l.h)} : l;
}
size_t FrameBytes(Layer l, bool small) {
  const Layer d = Drawn(l, small);
  return size_t(d.w * d.h) * 2;
}
// Frame bytes of a man and an NPC (with its shadow), the two figures that alternate on the map.
size_t PairBytes(bool small) {
  return FrameBytes(kBody, small) + kCostumes * FrameBytes(kCostume, small) +
         FrameBytes(kNpc, small) + FrameBytes(kShadow, small);
}

// Where the figures of a map frame stand: every other one an NPC of sprite 10010 to 10017.
struct Figure {
  int x, y, direction, sprite;
};
std::vector<Figure> MapFigures(int count) {
  std::vector<Figure> figures;
  std::mt19937 rng(3);
  for (int i = 0; i < count; ++i)
    figures.push_back({int(rng() % 760) + 20, int(rng() % 520) + 80, int(rng() % 8),
                       i % 2 ? 10010 + int(rng() % 8) : 0});
  return figures;
}

void BM_MapFrameOfFigures(benchmark::State& state) {
  const int count = int(state.range(0));
  const bool small = state.range(1) != 0, kept = state.range(2) != 0, cold = state.range(3) != 0;
  SpriteData data;
  Tmainrole& role = data.Role();
  Twb_PlainPic scene;
  scene.SetSize(800, 600);
  const std::vector<Figure> figures = MapFigures(count);
  const auto draw = [&](int frame) {
    for (const Figure& f : figures) {
      if (f.sprite) {
        const auto figure = small ? &Tmainrole::DrawSpritePart2 : &Tmainrole::DrawSpritePart;
        (role.*figure)(f.x, f.y, nullptr, f.sprite, 1, f.direction, frame, scene, 0, 0, 1, 1, 0, 0);
      } else {
        std::array<uint16_t, 3> items{0, 1, 2};
        const auto man = small ? &Tmainrole::DrawManFrame2 : &Tmainrole::DrawManFrame;
        (role.*man)(f.x, f.y, nullptr, 1, 1, f.direction, frame % kFrames, items, scene, 0, false,
                    0, true, 0, 0);
      }
    }
  };
  // Every set loaded through a canvas too small for any frame, so that no frame is kept yet.
  role.Canvas.SetSize(0, 0);
  for (int frame = 0; frame < kFrames; ++frame) draw(frame);
  role.Canvas.SetSize(kCanvasSize, kCanvasSize);
  if (!kept) {
    role.BodyBudget = role.BodyBytes;
    role.CostumeBudget = role.CostumeBytes;
    role.NpcBudget = role.NpcBytes;
  }
  for (int frame = 0; frame < kFrames; ++frame) draw(frame);
  int frame = 0;
  for (auto _ : state) {
    if (cold) EvictCaches(state);
    draw(frame++);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * count);
  state.counters["memcpy_ns"] = MemcpyNanos(size_t(count / 2) * PairBytes(small));
}
BENCHMARK(BM_MapFrameOfFigures)
    ->ArgNames({"figures", "small", "kept", "cold"})
    ->Args({200, 1, 1, 0})
    ->Args({200, 1, 1, 1})
    ->Args({200, 1, 0, 0})
    ->Args({500, 1, 1, 0})
    ->Args({500, 1, 0, 0})
    ->Args({200, 0, 1, 0})
    ->Args({500, 0, 1, 0})
    ->Unit(benchmark::kMicrosecond);

// The memcpy of the frame bytes that a map frame of that many figures draws, timed as the
// figures are (mean of the iterations), for a like-for-like ratio.
void BM_MemcpyFigureFrameBytes(benchmark::State& state) {
  const size_t bytes = size_t(state.range(0) / 2) * PairBytes(state.range(1) != 0);
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_MemcpyFigureFrameBytes)
    ->ArgNames({"figures", "small"})
    ->Args({200, 1})
    ->Args({500, 1})
    ->Args({200, 0})
    ->Args({500, 0})
    ->Unit(benchmark::kMicrosecond);

// The least any copy of those figures can cost: every row of every layer's whole frame (as drawn,
// whole or at three quarters) copied by memcpy to where the figure stands, key pixels included,
// from frames of 16-bit colours that advance each pass as the figures' do. Row copies to
// scattered places cost more than one memcpy of the same bytes, so this is the floor that the
// figures' time should be read against.
void BM_MemcpyFigureRows(benchmark::State& state) {
  const std::vector<Figure> figures = MapFigures(int(state.range(0)));
  const bool small = state.range(1) != 0;
  struct Layers {
    Layer size;
    int sets;
    std::vector<uint16_t> frames;
  };
  // 64 frames of each set.
  Layers body{Drawn(kBody, small), 1, {}}, costume{Drawn(kCostume, small), kCostumes, {}};
  Layers npc{Drawn(kNpc, small), 8, {}}, shadow{Drawn(kShadow, small), 1, {}};
  for (Layers* l : {&body, &costume, &npc, &shadow})
    l->frames.assign(size_t(l->sets) * 8 * kFrames * size_t(l->size.w * l->size.h), 1);
  std::vector<uint16_t> scene(size_t(800) * 600);
  const auto copy = [&](const Layers& l, int set, int frame, int x, int y) {
    const int w = l.size.w, h = l.size.h;
    const uint16_t* from = l.frames.data() + size_t(set * 8 * kFrames + frame) * size_t(w * h);
    x -= w / 2;
    y -= h / 4;
    const int left = std::max(x, 0), right = std::min(x + w, 800);
    // The row length hidden from the compiler, which would otherwise copy by a slow string move.
    size_t bytes = size_t(std::max(right - left, 0)) * 2;
    benchmark::DoNotOptimize(bytes);
    for (int r = std::max(-y, 0); r < h && y + r < 600; ++r)
      std::memcpy(&scene[size_t(y + r) * 800 + size_t(left)], from + size_t(r * w + left - x),
                  bytes);
  };
  int pass = 0;
  for (auto _ : state) {
    const int frame = pass++ % kFrames;
    for (const Figure& f : figures) {
      const int k = f.direction * kFrames + frame;
      if (f.sprite) {
        copy(npc, f.sprite - 10010, k, f.x, f.y);
        copy(shadow, 0, k, f.x, f.y);
      } else {
        copy(body, 0, k, f.x, f.y);
        for (int c = 0; c < kCostumes; ++c) copy(costume, c, k, f.x, f.y);
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(figures.size()));
}
BENCHMARK(BM_MemcpyFigureRows)
    ->ArgNames({"figures", "small"})
    ->Args({200, 1})
    ->Args({500, 1})
    ->Args({200, 0})
    ->Args({500, 0})
    ->Unit(benchmark::kMicrosecond);

// One direction of an NPC set read, and each of its frames unpacked as its first draw does.
void BM_DecodeSpriteSet(benchmark::State& state) {
  SpriteData data;
  Tmainrole& role = data.Role();
  for (auto _ : state) {
    const int slot = role.LoadNpcFrames(10010, 1, 3);
    for (int k = 0; k < kFrames; ++k)
      benchmark::DoNotOptimize(role.NpcSlots[size_t(slot)].Pixels(k, role.NpcBytes));
    role.FreeNpcSlot(slot);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kFrames * 80 * 90);
}
BENCHMARK(BM_DecodeSpriteSet);

void BM_FillEffectColourTables(benchmark::State& state) {
  for (auto _ : state) {
    FillEffectColourTables();
    benchmark::DoNotOptimize(EffectColourTable(1)[0xFFFF]);
  }
}
BENCHMARK(BM_FillEffectColourTables);

}  // namespace
