// One frame of each dice table at its fullest, against the 20 ms tick: the banker table with a
// bet on every area and the pointer's ratio and bet shown, then with the result line under the
// lifted cup; the group table with seven players' points, the stake, pot and money and the
// blinking state text.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/now_time.h"
#include "bench/kept_state.h"
#include "games/board/dice_games.h"
#include "gfx/back_surface.h"
#include "gfx/glyph_cache_setup.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_file.h"
#include "gfx/wb_tpu_chin.h"
#include "world/men/managers/group_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kDiceBenchRole = 10001;

void OpenDiceInstallation() {
  DataRoot = (std::filesystem::path(WB_CLIENT_INSTALLATION) / "share").string() + "/";
  InitFonts();
  CreateGlyphCacheSurfaces(2);
  TextRenderer.Create();
  BackSurface.Create(800, 600);
  FramePic.Create().SetSize(kFramePicWidth, kFramePicHeight);
  wb_Role1.Create().SetRoleId(kDiceBenchRole);
  wb_Role1->money = 1000000;
  wb_NowTime = 1000;
}

void BM_BankerDiceFrame(benchmark::State& state) {
  KeptState kept(state);
  OpenDiceInstallation();
  NQV_DiceHandle& game = DiceGame.Create();
  game.phase = NQV_DiceHandle::kBetting;  // the shake over
  for (int32_t area = 0; area < NQV_DiceHandle::kAreas; ++area) {
    game.selectedArea = area;
    game.BetEntered(true, 100 + area);
  }
  game.MouseMove(480, 180);
  for (auto _ : state) {
    wb_NowTime += 20;
    game.Draw();
  }
  if (game.phase != NQV_DiceHandle::kBetting) state.SkipWithError("the table took no bets");
}
BENCHMARK(BM_BankerDiceFrame)->Unit(benchmark::kMicrosecond);

void BM_BankerDiceResultFrame(benchmark::State& state) {
  KeptState kept(state);
  OpenDiceInstallation();
  NQV_DiceHandle& game = DiceGame.Create();
  game.phase = NQV_DiceHandle::kAsked;
  game.lifting = 0;
  game.shakeFrame = -81;
  game.dice = {4, 5, 6};
  game.netResult = -12345;
  for (auto& area : game.areas) area.bet = 100;
  for (auto _ : state) {
    wb_NowTime += 20;
    game.Draw();
  }
}
BENCHMARK(BM_BankerDiceResultFrame)->Unit(benchmark::kMicrosecond);

void BM_GroupDiceFrame(benchmark::State& state) {
  KeptState kept(state);
  OpenDiceInstallation();
  Twb_GroupManager& groups = GroupManager.Create();
  groups.ownGroup = groups.GetGroup(groups.AddGroup(kDiceBenchRole, "bench"));
  NQV_MultiDiceHandle& game = MultiDiceGame.Create();
  for (int32_t n = 0; n < NQV_MultiDiceHandle::kPlayers; ++n) {
    game.playerIds[size_t(n)] = n == 0 ? kDiceBenchRole : 20000 + n;
    game.confirmed[size_t(n)] = uint8_t(n % 2);
    game.points[size_t(n)] = 2 + n;
  }
  game.state = NQV_MultiDiceHandle::kWaitOthers;
  game.stake = 50000;
  game.pot = 350000;
  for (auto _ : state) {
    wb_NowTime += 20;
    game.Draw();
  }
  if (!groups.ownGroup) state.SkipWithError("no own group: the texts were not drawn");
}
BENCHMARK(BM_GroupDiceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
