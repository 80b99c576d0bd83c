// The war mode's burst of fighter positions in one frame: all 14 heroes placed on a cell by
// message 252 (sub-code 34 carries [fighter id:4][row:2][column:2], one fighter a message; the own
// one clears the move marks of the whole field and re-centres the view), against the 20 ms frame.
// The walks of sub-code 22 (14 records of [id][from][to] in one message) run beside it once that
// sub-code is built. (Sub-code 31 sets a map marker: it carries no positions.)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/engine/tests/battle_field_fixture.h"
#include "battle/stage/battle_screen.h"
#include "battle/war/dota_message.h"
#include "battle/war/dota_tables.h"
#include "tests/support/bytes.h"
#include "tests/support/port_layers.h"
#include "ui/ports/men_port.h"

namespace {

constexpr int32_t kWarOwnId = 10001;
constexpr int32_t kWarHeroes = 14;
constexpr uint8_t kWarGrid = 250;

int32_t WarHeroId(int32_t place) {
  return place == 1 ? kWarOwnId : 20000 + place;
}

class WarBenchOwnMan : public MenPort {
 public:
  OwnManPlace OwnMan() const override { return {.id = kWarOwnId, .map = 17001}; }
};

// A war of kind 19 on a field of the largest grid: 14 heroes in their places, each a player
// fighter, the own one first.
void StartBenchWar() {
  LayerAnswer<MenPort>(std::make_unique<WarBenchOwnMan>());
  BattleScreen.Create();
  TLUMEK_Fight& fight = BattleState.Adopt(MakeOpenField(kWarGrid));
  fight.BattleKind = 19;
  fight.SlotCount = kWarHeroes;
  for (int32_t place = 1; place <= kWarHeroes; ++place) {
    DotaHeroAt(place).FighterId = WarHeroId(place);
    DotaHeroAt(place).HeroKind = uint8_t(place);
    Human& h = fight.Players[size_t(place - 1)];
    h.InUse = 1;
    h.ManId = WarHeroId(place);
    h.HeroSlot = uint8_t(place);
    h.Camp = place <= 7 ? 1 : 2;
    h.Life = h.MaxLife = 800;
  }
}

// Frame n's positions: every hero a few cells on from where the frame before left it.
std::vector<std::string> PlacedBurst(int32_t frame) {
  std::vector<std::string> burst;
  for (int32_t place = 1; place <= kWarHeroes; ++place) {
    const auto row = uint16_t(20 + (place * 13 + frame * 3) % 200);
    const auto column = uint16_t(20 + (place * 29 + frame * 5) % 200);
    burst.push_back(Bytes().U8(34).I32(WarHeroId(place)).U16(row).U16(column).str());
  }
  return burst;
}

std::string WalkBurst(int32_t frame) {
  Bytes b;
  b.U8(22);
  for (int32_t place = 1; place <= kWarHeroes; ++place) {
    const auto row = uint16_t(20 + (place * 13 + frame * 3) % 200);
    const auto column = uint16_t(20 + (place * 29 + frame * 5) % 200);
    b.I32(WarHeroId(place)).U16(row).U16(column).U16(uint16_t(row + 1)).U16(column);
  }
  return b.str();
}

constexpr int32_t kBenchFrames = 8;

void ReportShareOfFrame(benchmark::State& state) {
  state.counters["share_of_20ms"] = benchmark::Counter(
      0.02, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_WarFourteenHeroesPlaced(benchmark::State& state) {
  StartBenchWar();
  std::vector<std::vector<std::string>> frames;
  for (int32_t frame = 0; frame < kBenchFrames; ++frame) frames.push_back(PlacedBurst(frame));
  int32_t frame = 0;
  for (auto _ : state) {
    for (const std::string& message : frames[size_t(frame)]) HandleDotaMessage(message);
    frame = (frame + 1) % kBenchFrames;
    benchmark::DoNotOptimize(BattleState->ViewX);
  }
  ReportShareOfFrame(state);
  FreeAllGlobals();
}
BENCHMARK(BM_WarFourteenHeroesPlaced)->Unit(benchmark::kMicrosecond);

void BM_WarFourteenHeroesWalk(benchmark::State& state) {
  StartBenchWar();
  std::vector<std::string> frames;
  for (int32_t frame = 0; frame < kBenchFrames; ++frame) frames.push_back(WalkBurst(frame));
  int32_t frame = 0;
  for (auto _ : state) {
    HandleDotaMessage(frames[size_t(frame)]);
    frame = (frame + 1) % kBenchFrames;
    benchmark::DoNotOptimize(BattleState->ViewX);
  }
  ReportShareOfFrame(state);
  FreeAllGlobals();
}

BENCHMARK(BM_WarFourteenHeroesWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
