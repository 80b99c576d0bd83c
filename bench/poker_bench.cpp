// The climbing card table against the 20 ms tick (share_of_20ms): one whole frame with four
// hands, the shown cards, the latest play large and the score sheet over them, on the generated
// pictures and fonts; and the play check over every play a 13-card hand can make (each single,
// pair and five-card choice classified and compared with the table).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/kept_state.h"
#include "games/board/poker_cards.h"
#include "games/board/poker_table.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "net/commute.h"
#include "net/msg_sender.h"
#include "ui/kit_clock.h"
#include "ui/wb_menu.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr int32_t kBenchOwn = 900;

std::string BenchLe32(int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char(uint8_t(uint32_t(v) >> (8 * i)));
  return s;
}

// Four seats in play, the top seat's straight the latest play, then the result.
void FillPokerTable(TWex_Poker& table) {
  std::string seats;
  for (int32_t i = 0; i < 4; ++i) seats += BenchLe32(kBenchOwn + i);
  table.OnServer(199, seats + BenchLe32(20) + char(2) + BenchLe32(100) + char(7));
  std::string hand(1, char(6));
  for (int card = 3; card <= 51; card += 4) hand += char(card);
  table.OnServer(202, hand);
  table.OnServer(200, std::string(1, char(2)));
  table.OnServer(205, BenchLe32(kBenchOwn + 2) + std::string{3, 0, 8, 3, 6, 20, 34, 48, 10});
  table.OnServer(205, BenchLe32(kBenchOwn + 1) + std::string{2, 0, 6, 4, 8, 47});
  std::string result = BenchLe32(kBenchOwn + 2) + BenchLe32(2600);
  for (int32_t i : {0, 1, 3}) result += BenchLe32(kBenchOwn + i) + std::string{12, 4} + BenchLe32(900);
  table.OnServer(204, result);
  table.state = TWex_Poker::kPlaying;  // the hands and the shown cards under the sheet
  for (size_t i = 0; i < 13; i += 3) table.seats[0].selected[i] = true;
}

void BM_PokerFrameFourHandsAndSheet(benchmark::State& state) {
  KeptState kept(state);
  DataRoot = (std::filesystem::path(WB_CLIENT_INSTALLATION) / "share").string() + "/";
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  MenuHandler.Create();
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  MainLoopClock = 1000;
  wb_Role1.Create().SetRoleId(kBenchOwn);
  Commute.Create();
  MsgSender.Create();
  PlayerManager.Create();
  for (int32_t i = 0; i < 4; ++i)
    SetPlayerName(*PlayerManager->GetPlayer(PlayerManager->AddPlayer(kBenchOwn + i)), "Seat");
  SceneCtrl.Create();
  HostedGames.Create();
  RegisterPokerGame(*HostedGames);
  SceneCtrl->StartMiniGame(56);
  TWex_Poker* table = RunningPokerTable();
  if (!table) return state.SkipWithError("game 56 did not start");
  FillPokerTable(*table);
  for (auto _ : state) {
    table->bigDisplayTime = MainLoopClock;  // the latest play stays large
    SceneCtrl->DrawMiniGame();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PokerFrameFourHandsAndSheet)->Unit(benchmark::kMicrosecond);

// Every single, pair and five-card choice of a 13-card hand (13 + 78 + 1287 plays).
void BM_PokerPlayCheckWholeHand(benchmark::State& state) {
  const uint8_t hand[13] = {3, 16, 29, 42, 5, 18, 31, 7, 20, 9, 22, 11, 1};
  const PokerCombo table{kPokerSingle, 1, 1};
  std::vector<std::vector<uint8_t>> plays;
  for (int a = 0; a < 13; ++a) {
    plays.push_back({hand[a]});
    for (int b = a + 1; b < 13; ++b) plays.push_back({hand[a], hand[b]});
  }
  for (int a = 0; a < 13; ++a)
    for (int b = a + 1; b < 13; ++b)
      for (int c = b + 1; c < 13; ++c)
        for (int d = c + 1; d < 13; ++d)
          for (int e = d + 1; e < 13; ++e)
            plays.push_back({hand[a], hand[b], hand[c], hand[d], hand[e]});
  for (auto _ : state) {
    int allowed = 0;
    for (const std::vector<uint8_t>& play : plays) allowed += PlayBeats(ClassifyPlay(play), table);
    benchmark::DoNotOptimize(allowed);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PokerPlayCheckWholeHand)->Unit(benchmark::kMicrosecond);

}  // namespace
