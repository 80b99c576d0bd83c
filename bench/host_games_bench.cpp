// The hosted action games against the 20 ms tick: making the drinking contest and the paper
// cutting (each decodes its 640 x 480 JPEG background and loads its sheets), and one tick and
// frame of each in play, the clock going on 20 ms a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "games/action/drink_wine.h"
#include "games/action/vorn_paper.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/tests/picture_entries.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/content_writer/mrg_writer.h"

namespace {

using namespace picture_fixtures;

// A w x h sheet striped in two colours over the key.
std::string HostGameSheet(int32_t w, int32_t h) {
  std::vector<uint8_t> indices(size_t(w) * h);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t(i % 5 == 0 ? 0 : 1 + i % 2);
  return EightBitEntry(w, h, {0x0000, 0x8410, 0xF800}, indices);
}

uint32_t HostGameBackdrop(int x, int y) {
  return uint32_t((x * 7) & 0xFF) | uint32_t((y * 3) & 0xFF) << 8 | 0x400000;
}

class HostGames {
 public:
  explicit HostGames(benchmark::State& state) : kept_(state) {
    DataRoot = dir_.Path();
    MrgWriter backgrounds;
    backgrounds.Add("DrinkBG", JpegEntry(640, 480, HostGameBackdrop));
    backgrounds.Add("CutPaper", JpegEntry(640, 480, HostGameBackdrop));
    dir_.Write("pic/VornGB.mrg", backgrounds.Build());
    MrgWriter sprites;
    const std::pair<const char*, std::pair<int32_t, int32_t>> sheets[] = {
        {"Drink01", {557, 297}}, {"Drink02", {1012, 289}}, {"WineQty", {69, 236}},
        {"UDframe", {618, 22}},  {"LRframe", {22, 480}},   {"Cut03", {70, 236}},
        {"Cut06", {37, 13}},     {"WaitCut", {1560, 260}}, {"BigCut", {1080, 300}},
        {"Cut05", {768, 212}},   {"Cut01", {280, 120}},    {"Cut04", {280, 120}},
        {"NumBoard", {60, 60}},  {"Number01", {432, 48}},  {"Number", {240, 48}}};
    for (const auto& [name, size] : sheets)
      sprites.Add(name, HostGameSheet(size.first, size.second));
    dir_.Write("pic/VornGame.mrg", sprites.Build());
    FramePic.Create().SetSize(800, 600);
    wb_NowTime = 1000000;
  }

 private:
  KeptState kept_;
  TempDir dir_;
};

void BM_DrinkWineCreate(benchmark::State& state) {
  HostGames games(state);
  for (auto _ : state) benchmark::DoNotOptimize(TRusk_DrinkWine(1).phase);
}
BENCHMARK(BM_DrinkWineCreate);

// The contest under way: the player pours and drinks in turn, the NPC too; the gauges are
// emptied again so that nobody wins.
void BM_DrinkWineFrame(benchmark::State& state) {
  HostGames games(state);
  TRusk_DrinkWine game(1);
  int32_t frame = 0;
  for (auto _ : state) {
    wb_NowTime += 20;
    if (++frame % 40 == 0) game.MouseDown(0, 0, 0, 0);
    if (frame % 40 == 30) game.MouseUp(0, 0, 0, 0);
    game.Tick(0, 0);
    game.Draw();
    game.player.gauge.top = game.npc.gauge.top = 228;
  }
}
BENCHMARK(BM_DrinkWineFrame);

void BM_PaperCreate(benchmark::State& state) {
  HostGames games(state);
  for (auto _ : state) benchmark::DoNotOptimize(TVorn_Paper(26, 1).sheetsLeft);
}
BENCHMARK(BM_PaperCreate);

// The blade running up and down with the cutter waiting and the board counting.
void BM_PaperFrame(benchmark::State& state) {
  HostGames games(state);
  TVorn_Paper game(26, 1);
  game.timeLeft = 30;
  game.started = true;
  game.MouseDown(0, 0, 0, 0);
  for (auto _ : state) {
    wb_NowTime += 20;
    game.Tick(0, 0);
    game.Draw();
    game.timeLeft = 30;
  }
}
BENCHMARK(BM_PaperFrame);

}  // namespace
