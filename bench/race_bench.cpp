// The heaviest cases of the competitions-and-events family against the 20 ms frame: the battle
// markers' sweep of the 151 x 151 inner field, 1,500 siege buildings placed and updated, and the
// main maps' event over a full scene of 3,200 NPCs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "battle/stage/battle_screen.h"
#include "handlers/families/race/race_dispatch.h"
#include "tests/support/bytes.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/npc_manager.h"

namespace {

// The sub-command byte goes first and the body follows unchanged, the layout DispatchRace is
// handed in all three benchmarks.
std::string Message(uint8_t sub, const Bytes& body) {
  return std::string(1, char(sub)) + body.str();
}

// The library may call this function several times to settle the iteration count, so the globals
// are built before the timed loop and freed after it on each call.
void BM_RaceMarkerSweep(benchmark::State& state) {
  BattleState.Create();
  BattleScreen.Create();
  Bytes pairs;
  // Twelve pairs of 16-bit values, from (10, 20) up to (21, 31).
  for (int i = 0; i < 12; ++i) pairs.U16(uint16_t(10 + i)).U16(uint16_t(20 + i));
  const std::string message = Message(25, pairs);
  for (auto _ : state) DispatchRace(message);
  FreeAllGlobals();
}
BENCHMARK(BM_RaceMarkerSweep)->Unit(benchmark::kMicrosecond);

class ZoneOf1500 : public HousingPort {
 public:
  // Builds a new vector of 1,500 equal objects per call, so a call made inside the timed loop adds
  // that cost.
  std::vector<ZoneObject> ZoneObjects() const override {
    return std::vector<ZoneObject>(1500, ZoneObject{44003, 7, 1});
  }
};

void BM_RaceBuildings(benchmark::State& state) {
  BattleState.Create().MapId = 9605;
  BattleScreen.Create();
  AdoptAnswer<HousingPort>(std::make_unique<ZoneOf1500>());
  Bytes lives{0};
  // The first number grows by 100000 per entry, ending at 349900007 for i = 1499, which still fits
  // int32_t; the second cycles through 0, 1, 2.
  for (int i = 0; i < 1500; ++i) lives.I32(200000007 + i * 100000).I32(i % 3);
  const std::string message = Message(72, lives);
  for (auto _ : state) DispatchRace(message);
  FreeAllGlobals();
}
BENCHMARK(BM_RaceBuildings)->Unit(benchmark::kMillisecond);

void BM_RaceMainMapEvent(benchmark::State& state) {
  ManManager.Create(1).AddOwnMan();
  ManManager->ownMan->SetMap(2800);
  NpcManager.Create();
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) {
    auto npc = std::make_unique<Twb_NPC>();
    // Odd slots get 60007 and even slots 60030, half the scene each.
    npc->NpcNo = uint16_t(i % 2 ? 60007 : 60030);
    npc->X = 140;
    npc->Y = 460;
    NpcManager->Items[size_t(i)] = std::move(npc);
  }
  // The slots were filled directly, so both counters are set by hand to match.
  NpcManager->Used = NpcManager->Count = Twb_NPCManager::kSlots;
  const std::string on = Message(100, Bytes{2, 1, 1}), off = Message(100, Bytes{0, 0, 0});
  // One iteration covers two messages, on and then off, so the reported time is for the pair.
  for (auto _ : state) {
    DispatchRace(on);
    DispatchRace(off);
  }
  FreeAllGlobals();
}
BENCHMARK(BM_RaceMainMapEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
