// A full battle's fighters drawn on the generated sprites against the 20 ms frame
// (share_of_20ms): 250 players in the creation figures and the default robe, some 220 sets of
// figure, facing and action among them, and 250 townsman NPCs, each drawn through DrawFighter
// at its place on the screen. The sprite caches have the byte budgets of the machine's memory
// class (the argument): 3 is every machine above 150 MB, 0 the smallest.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/surface_life.h"
#include "battle/engine/battle_state.h"
#include "battle/stage/battle_screen.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/sprites/mainrole.h"
#include "gfx/wb_file.h"
#include "tests/support/temp_dir.h"
#include "tools/make_content/output_folder.h"
#include "tools/make_content/sprite_archives.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kBattleOwnId = 4000;

void BM_DrawFiveHundredFighters(benchmark::State& state) {
  KeptState kept(state);
  TempDir dir;
  const OutputFolder data(dir.Path());
  WriteRoleFolder(data);
  data.Write("dat\\item3.dat", "");  // present, it gives every figure the default robe
  DataRoot = dir.Path();
  CreateFramePictures();
  MainRole.Create();
  SetMemoryBudgets(int32_t(state.range(0)));
  wb_Role1.Create().SetRoleId(kBattleOwnId);
  PlayerManager.Create();
  ManManager.Create(kBattleOwnId).AddOwnMan();
  TLUMEK& screen = BattleScreen.Create();
  TLUMEK_Fight& battle = BattleState.Create();
  battle.BattleKind = 1;
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i) {
    Human& player = battle.Players[size_t(i)];
    player.InUse = 1;
    player.ManId = player.NpcKind = kBattleOwnId + i;
    if (i > 0) ManManager->AddMan(player.ManId);
    player.Look = uint16_t(kCreationLooks[i % std::size(kCreationLooks)]);
    player.CurrentAction = uint8_t(i / 8 % 4);
    Human& npc = battle.Npcs[size_t(i)];
    npc.InUse = 1;
    npc.NpcKind = 40100;
    npc.ManId = BattleFighters::kNpcIdBase + i * BattleFighters::kNpcSlotSpan + npc.NpcKind;
    npc.Look = kTownsmanSprite;
    npc.Statuses[5] = int16_t(i % 2);
  }
  battle.PlayerCount = battle.NpcCount = BattleFighters::kSlots;
  battle.RebuildFighterList();
  for (auto _ : state) {
    for (int32_t i = 0; i < battle.MergedCount(); ++i) {
      const Human& h = battle.Fighters[size_t(i)];
      screen.DrawFighter(i < BattleFighters::kSlots ? 0 : 1, i, uint8_t(i % 8), uint8_t(i % 4),
                         (i * 37) % 800, 100 + (i * 53) % 500);
      benchmark::DoNotOptimize(h.WeaponItem);
    }
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawFiveHundredFighters)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
