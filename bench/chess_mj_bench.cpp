// One frame of the tile table at its fullest, against the 20 ms tick: four hands revealed with
// their fifth pieces, sixteen discards, the seats with portraits and chips, the score sheet with
// every scoring line and its countdown, the table's tick and drawing from the generated pictures.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/kept_state.h"
#include "games/board/chess_mj_score.h"
#include "games/board/chess_mj_table.h"
#include "games/board/wex_num.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kBenchTileOwn = 7001;

std::string TileRecord(int32_t id, std::initializer_list<uint8_t> bytes) {
  std::string record{char(id & 0xFF), char((id >> 8) & 0xFF), 0, 0};
  for (uint8_t b : bytes) record += char(b);
  return record;
}

void FillFullTable(TWex_ChessMJ& table) {
  std::string seats;
  for (int32_t i = 0; i < 4; ++i) seats += TileRecord(kBenchTileOwn + i, {});
  seats += TileRecord(20, {1}) + TileRecord(100, {}) + TileRecord(200, {3});
  table.OnServer(186, seats);
  table.OnServer(188, TileRecord(kBenchTileOwn + 2, {}));
  table.OnServer(190, std::string{1, 2, 3, 7});
  std::string discards;
  for (int32_t i = 0; i < 16; ++i)
    discards += TileRecord(kBenchTileOwn + 1 + i % 3, {uint8_t(9 + i % 5)});
  table.OnServer(195, discards);
  table.OnServer(196, TileRecord(kBenchTileOwn + 1, {2, 3, 5, 7, 8}) +
                          TileRecord(kBenchTileOwn + 2, {8, 9, 10, 14, 14}) +
                          TileRecord(kBenchTileOwn + 3, {1, 6, 6, 13, 4}) +
                          TileRecord(kBenchTileOwn, {1, 2, 3, 7, 7}));
  table.OnServer(192, TileRecord(kBenchTileOwn, {}) + TileRecord(kBenchTileOwn + 1, {0x7F, 17}));
}

void BM_ChessMjFrame(benchmark::State& state) {
  KeptState kept(state);
  DataRoot = (std::filesystem::path(WB_CLIENT_INSTALLATION) / "share").string() + "/";
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  MenuHandler.Create();
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  wb_Role1.Create().SetRoleId(kBenchTileOwn);
  PlayerManager.Create();
  for (int32_t i = 0; i < 4; ++i) {
    Twb_Player& player = *PlayerManager->GetPlayer(PlayerManager->AddPlayer(kBenchTileOwn + i));
    player.name = "player" + std::to_string(i);
    player.roleKind = uint8_t(1 + i);
  }
  MainLoopClock = 100000;
  {
    TWex_ChessMJ table;
    FillFullTable(table);
    for (auto _ : state) {
      MainLoopClock += 20;
      // The sheet's countdown would end the game: it is kept running.
      if (table.score->Countdown->Value < 5) table.score->Countdown->Start(15);
      table.Tick(0, 0);
      table.Draw();
    }
    if (table.state != TWex_ChessMJ::kRevealed) state.SkipWithError("the hands were not revealed");
  }
  MainLoopClock = 0;
}
BENCHMARK(BM_ChessMjFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
