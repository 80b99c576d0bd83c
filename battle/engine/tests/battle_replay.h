// A battle replayed step by step: before each step its inputs (clicks, commands, the receiver's
// calls) are applied, the clock moves 20 ms and the step runs; the state's text after every
// step is kept, so two runs, or a run and a stored text, can be compared.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/engine/battle_state.h"
#include "tests/support/fake_clock.h"

struct ReplayInput {
  int32_t step = 0;  // applied before this step (0 the first)
  std::function<void(TLUMEK_Fight&)> apply;
};

inline constexpr int32_t kReplayStepMs = 20;

inline std::vector<std::string> RunReplay(FakeClock& clock, TLUMEK_Fight& fight,
                                          const std::vector<ReplayInput>& inputs, int32_t steps) {
  std::vector<std::string> texts;
  texts.reserve(size_t(steps));
  for (int32_t step = 0; step < steps; ++step) {
    for (const ReplayInput& input : inputs)
      if (input.step == step) input.apply(fight);
    clock.Advance(kReplayStepMs);
    fight.Step();
    texts.push_back(DescribeBattleState(fight));
  }
  return texts;
}
