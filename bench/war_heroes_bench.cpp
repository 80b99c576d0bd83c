// The fourteen heroes of a war of battle kind 19 drawn through DrawFighter against the 20 ms
// frame (share_of_20ms), each hero's twelve effect slots in use: an aura of 290 x 290 and a halo
// added over every hero, the own hero's overlay over his, on the generated sprites.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "app/surface_life.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_tables.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/sprite_archives.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kWarOwnId = 4000;
constexpr int32_t kWarHeroes = 14;

// A war picture of the given size, none of it the key colour.
struct WarBenchSheet : Twb_Mem8bit {
  WarBenchSheet(int32_t width, int32_t height) {
    AllocatePixels(width, height);
    for (int32_t i = 0; i < width * height; ++i) Pixels[i] = uint16_t(0x0841 + i % 64);
    SetKeyFlag(1);
  }
};

void BM_DrawFourteenWarHeroes(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  const OutputFolder data(dir.Path());
  WriteRoleFolder(data);
  data.Write("dat\\item3.dat", "");
  DataRoot = dir.Path();
  CreateFramePictures();
  MainRole.Create();
  SetMemoryBudgets(3);
  wb_Role1.Create().SetRoleId(kWarOwnId);
  PlayerManager.Create();
  ManManager.Create(kWarOwnId).AddOwnMan();
  GetOwnMan()->map = 17001;
  TLUMEK& screen = BattleScreen.Create();
  screen.TwelveLarge[21] = std::make_unique<WarBenchSheet>(290 * 6, 290);
  screen.Vaskerod[0] = std::make_unique<WarBenchSheet>(324, 480);
  screen.TwelveSmall[8] = std::make_unique<WarBenchSheet>(250 * 8, 390);
  screen.HeroAuraFrame = 3;
  screen.OwnOverlayFrame = 4;
  TLUMEK_Fight& battle = BattleState.Create();
  battle.BattleKind = 19;
  for (int32_t i = 0; i < kWarHeroes; ++i) {
    Human& player = battle.Players[size_t(i)];
    player.InUse = 1;
    player.ManId = player.NpcKind = kWarOwnId + i;
    if (i > 0) ManManager->AddMan(player.ManId);
    player.Look = uint16_t(kCreationLooks[i % std::size(kCreationLooks)]);
    player.HeroSlot = uint8_t(i + 1);
    DotaHero& hero = DotaHeroAt(i + 1);
    hero.FighterId = player.ManId;
    for (size_t s = 0; s < hero.EffectIcons.size(); ++s)
      hero.EffectIcons[s] = {1, uint16_t(s == 0 ? 4082 : s == 1 ? 4245 : 4130 + s), 0};
  }
  battle.PlayerCount = kWarHeroes;
  battle.RebuildFighterList();
  for (auto _ : state) {
    for (int32_t i = 0; i < kWarHeroes; ++i)
      screen.DrawFighter(0, i, uint8_t(i % 8), uint8_t(i % 4), 100 + (i * 47) % 600,
                         200 + (i * 53) % 300);
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawFourteenWarHeroes)->Unit(benchmark::kMillisecond);

}  // namespace
