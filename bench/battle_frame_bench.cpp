// One whole battle frame (DrawBattle, every step in its order) on a full 251 x 251 field against
// the 20 ms frame (share_of_20ms): every cell tested for its marks, a third of them marked, the
// chip pictures blitted into the frame picture, and 250 players and 250 NPCs standing over the
// screen in depth order (without sprite archives their drawing costs its decisions only).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "bench/full_field_pieces.h"
#include "bench/kept_state.h"
#include "gfx/sprites/frame_pics.h"

namespace {

void BM_DrawBattleFrameFullField(benchmark::State& state) {
  KeptState kept(state);
  FramePic.Create().SetSize(800, 600);
  TLUMEK& stage = BattleScreen.Create();
  GiveGreyChipSets(stage);
  stage.TrackedNpcs.fill(-1);
  TLUMEK_Fight& fight = BattleState.Adopt(MakeOpenField(250));
  fight.BattleKind = 1;
  fight.PendingCommand = 2;
  for (int32_t row = 0; row <= 250; ++row)
    for (int32_t column = 0; column <= 250; ++column)
      fight.CellRecordAt(row, column).RangeMark = uint8_t((row + column) % 3 == 0);
  for (int32_t i = 0; i < BattleFighters::kSlots; ++i) {
    for (Human* h : {&fight.Players[size_t(i)], &fight.Npcs[size_t(i)]}) {
      h->InUse = 1;
      h->PosX = (i * 37) % 800 - 130;
      h->PosY = (i * 53) % 500;
    }
    fight.Players[size_t(i)].ManId = 4000 + i;
    fight.Npcs[size_t(i)].NpcKind = 40100;
    fight.Npcs[size_t(i)].ManId = BattleFighters::kNpcIdBase + i * 100000 + 40100;
  }
  fight.PlayerCount = fight.NpcCount = BattleFighters::kSlots;
  fight.RebuildFighterList();
  for (auto _ : state) {
    stage.DrawBattle();
    benchmark::DoNotOptimize(FramePic->Pixels[0]);
  }
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawBattleFrameFullField)->Unit(benchmark::kMillisecond);

}  // namespace
