// One tick's battle messages of a full battle: the placement (220) of 250 players and 250 NPCs,
// then 100 moves (211) and 100 life changes (216) of random fighters, against a tenth of the
// 20 ms frame; the moves and life changes should allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/globals.h"
#include "bench/alloc_count.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/protocol/battle_receiver.h"
#include "battle/protocol/tests/npc_table_fixture.h"
#include "battle/stage/battle_screen.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/tests/map_fixture.h"

namespace {

constexpr int32_t kOwnId = 10001;
constexpr int32_t kPlayers = 250, kNpcs = 250;
constexpr int32_t kNpcKind = 40001;
constexpr int kMoves = 100, kLifeChanges = 100;

int32_t PlayerId(int32_t i) {
  return i == 0 ? kOwnId : 20000 + i;
}
int32_t NpcId(int32_t slot) {
  return 100000000 + 100000 * slot + kNpcKind;
}

std::string FullPlacement() {
  Bytes b;
  b.U16(kPlayers + kNpcs);
  for (int32_t i = 0; i < kPlayers + kNpcs; ++i) {
    const int32_t id = i < kPlayers ? PlayerId(i) : NpcId(i - kPlayers);
    b.I32(id).U8(uint8_t(1 + i % 2)).U8(uint8_t(i % 200)).U8(uint8_t(i / 2 % 200)).U8(2);
    b.I32(1000).U16(0).U16(0x0400).U8(0).I32(0).U8(0).I32(0);
  }
  return b.str();
}

// A full battle's messages of one tick, made once.
struct TickMessages {
  TickMessages() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> player(1, kPlayers - 1), npc(0, kNpcs - 1),
        cell(0, 199), life(0, 2000);
    for (int i = 0; i < kMoves; ++i) {
      moves.push_back(Bytes{}.I32(PlayerId(player(random))).U8(uint8_t(cell(random)))
                          .U8(uint8_t(cell(random))).U8(0).str());
    }
    for (int i = 0; i < kLifeChanges; ++i) {
      const int32_t id = i % 2 ? PlayerId(player(random)) : NpcId(npc(random));
      lives.push_back(Bytes{}.U8(1).I32(id).I32(life(random)).str());
    }
  }
  std::string placement = FullPlacement();
  std::vector<std::string> moves, lives;
};

// The own role and man, the other players known, the NPC kind in the table, on an open field as
// the set-up leaves it.
void MakeFullBattle(const map_fixtures::MapDataRoot& data) {
  LoadNpcTableOf(data.Dir(), {{kNpcKind, 5000, 0, "Bandit"}});
  wb_Role1.Create().roleId = kOwnId;
  PlayerManager.Create();
  ManManager.Create(kOwnId).AddOwnMan();
  for (int32_t i = 1; i < kPlayers; ++i) {
    ManManager->GetMan(ManManager->AddMan(PlayerId(i)))->SetPlayerName("Fighter");
  }
  BattleScreen.Create();
  BattleState.Adopt(MakeOpenField(200));
}

// Every slot free again, as a battle's start finds them.
void EmptySlots(TLUMEK_Fight& fight) {
  for (Human& h : fight.Players) h.InUse = 0;
  for (Human& h : fight.Npcs) h.InUse = 0;
}

void BM_OneTickOfAFullBattle(benchmark::State& state) {
  map_fixtures::MapDataRoot data;
  MakeFullBattle(data);
  const TickMessages messages;
  uint64_t stepAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EmptySlots(*BattleState);
    state.ResumeTiming();
    HandleBattleMessage(220, messages.placement);
    const uint64_t before = AllocationCount();
    for (const std::string& move : messages.moves) HandleBattleMessage(211, move);
    for (const std::string& life : messages.lives) HandleBattleMessage(216, life);
    stepAllocations += AllocationCount() - before;
    benchmark::DoNotOptimize(BattleState->PlayerCount);
  }
  state.counters["share_of_2ms"] = benchmark::Counter(
      0.002, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations/move_or_life"] =
      double(stepAllocations) / double(state.iterations() * (kMoves + kLifeChanges));
  FreeAllGlobals();
}
BENCHMARK(BM_OneTickOfAFullBattle)->Unit(benchmark::kMicrosecond);

// The placement alone, the roster's share of the tick.
void BM_PlaceAFullBattle(benchmark::State& state) {
  map_fixtures::MapDataRoot data;
  MakeFullBattle(data);
  const std::string placement = FullPlacement();
  for (auto _ : state) {
    state.PauseTiming();
    EmptySlots(*BattleState);
    state.ResumeTiming();
    HandleBattleMessage(220, placement);
    benchmark::DoNotOptimize(BattleState->PlayerCount);
  }
  state.counters["share_of_2ms"] = benchmark::Counter(
      0.002, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  FreeAllGlobals();
}
BENCHMARK(BM_PlaceAFullBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
