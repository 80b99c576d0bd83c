// The battle's per-command reads of the own role's rules: the move duration over every move id
// of the skill tables, and the level of every item id as a manual, against the 20 ms frame.
#include <benchmark/benchmark.h>

#include "base/frame_rate.h"
#include "base/globals.h"
#include "world/role/own_role.h"
#include "world/role/rules/manual_rules.h"
#include "world/role/rules/move_timing.h"
#include "world/scene/stage_tables.h"

namespace {

// A role that reaches the tiers' prerequisite tests (and fails them), so every tier is tried.
void CreateQualifiedRole() {
  Twb_Role& role = wb_Role1.Create();
  role.strength = role.courage = role.insight = role.fortune = 70;
  role.composure = role.agility = role.constitution = 70;
  role.combatExp = 90000000;
  role.worldExp = 200000;
  for (BasicSkill& skill : role.basicSkills) skill.level = 200;
  StageTables.Create().onlineTime = 216000;
}

void BM_MoveDurationOfEveryMove(benchmark::State& state) {
  FrameRate.Create();
  int64_t total = 0;
  for (auto _ : state) {
    for (int32_t move = 100000; move < 1000000; ++move) total += MoveDuration(move, move % 11);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 900000);
  FreeAllGlobals();
}
BENCHMARK(BM_MoveDurationOfEveryMove)->Unit(benchmark::kMillisecond);

void BM_ManualUsableLevelOfEveryId(benchmark::State& state) {
  CreateQualifiedRole();
  int64_t total = 0;
  for (auto _ : state) {
    for (int32_t id = 0; id <= 0xFFFF; ++id) total += ManualUsableLevel(uint16_t(id));
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 0x10000);
  FreeAllGlobals();
}
BENCHMARK(BM_ManualUsableLevelOfEveryId)->Unit(benchmark::kMillisecond);

}  // namespace
