// One tick's battle messages of a full battle: a 220 placing 250 players and 250 NPCs, then
// 100 moves (211) and 100 life changes (216) of fighters drawn at random, against 10% of the
// 20 ms frame; the allocations per message are reported beside the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/battle_answers.h"
#include "battle/engine/battle_state.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/protocol/battle_receiver.h"
#include "bench/alloc_count.h"
#include "tests/support/bytes.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kFieldGrid = 250;
constexpr int32_t kOwnId = 10001;
constexpr int32_t kSide = 250;
constexpr int32_t kMessagesEach = 100;
constexpr int32_t kNpcKind = 1001;

int32_t PlayerId(int32_t i) {
  return i == 0 ? kOwnId : 20000 + i;
}
int32_t NpcId(int32_t slot) {
  return 100000000 + slot * 100000 + kNpcKind;
}

// 26-byte records: id, camp, cell y, cell x, facing, life, object index, status word, absent,
// owner, max-life flag and value.
std::string PlacingMessage() {
  Bytes m;
  m.U16(2 * kSide);
  for (int32_t i = 0; i < 2 * kSide; ++i) {
    const int32_t id = i < kSide ? PlayerId(i) : NpcId(i - kSide);
    const uint8_t y = uint8_t(i % kSide), x = uint8_t((i * 7) % kSide);
    m.I32(id).U8(uint8_t(1 + i % 2)).U8(y).U8(x).U8(uint8_t(i % 8)).I32(5000);
    m.U16(0).U16(0).U8(0).I32(0).U8(1).I32(9000);
  }
  return m;
}

std::vector<std::string> MovesAndLives() {
  std::mt19937 draw(88);
  std::uniform_int_distribution<int32_t> fighter(1, kSide - 1), cell(0, kFieldGrid);
  std::vector<std::string> messages;
  for (int32_t i = 0; i < kMessagesEach; ++i) {
    messages.push_back(
        Bytes{}.I32(PlayerId(fighter(draw))).U8(uint8_t(cell(draw))).U8(uint8_t(cell(draw))));
  }
  for (int32_t i = 0; i < kMessagesEach; ++i) {
    const int32_t n = fighter(draw);
    const int32_t id = n % 2 ? PlayerId(n) : NpcId(n);
    messages.push_back(Bytes{0}.I32(id).I32(4000 + n));
  }
  return messages;
}

void EmptyRosters(TLUMEK_Fight& fight) {
  for (int32_t i = 0; i < kSide; ++i) {
    fight.Players[size_t(i)].InUse = 0;
    fight.Npcs[size_t(i)].InUse = 0;
  }
}

void BM_BattleReceiverOneTickOfAFullBattle(benchmark::State& state) {
  InstallBattleAnswers();
  wb_Role1.Create().roleId = kOwnId;
  ManManager.Create(kOwnId).AddOwnMan();
  TLUMEK_Fight& fight = BattleState.Adopt(MakeOpenField(kFieldGrid));
  fight.SlotCount = kSide;
  const std::string placing = PlacingMessage();
  const std::vector<std::string> following = MovesAndLives();
  uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    EmptyRosters(fight);
    state.ResumeTiming();
    const uint64_t before = AllocationCount();
    HandleBattleMessage(220, placing);
    for (size_t i = 0; i < following.size(); ++i) {
      HandleBattleMessage(i < size_t(kMessagesEach) ? 211 : 216, following[i]);
    }
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(fight.Players[1].Life);
  }
  // The budget is 0.10 of the frame.
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.020, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["allocations_per_message"] =
      double(allocations) / double(state.iterations() * (1 + 2 * kMessagesEach));
  FreeAllGlobals();
}
BENCHMARK(BM_BattleReceiverOneTickOfAFullBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
