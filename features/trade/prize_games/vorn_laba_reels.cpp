/*
 * Moves one reel: each step adds speed to offset, and passing a full cell advances index and steps
 * until steps reaches the target.
 */
#include "features/trade/prize_games/vorn_laba_reels.h"

#include <vector>

#include "base/shared_random.h"

namespace {

struct LabaPace {
  uint16_t upTo;
  uint8_t speed;
};
// The first row whose upTo is not below steps applies, so keep upTo ascending: step 5 gives 20,
// and steps 13 to 41 run at 50.
constexpr LabaPace kLabaPaces[] = {{3, 10},  {6, 20},  {9, 30},  {12, 40}, {41, 50},
                                   {44, 40}, {47, 30}, {50, 20}, {54, 10}};
constexpr uint8_t kLabaCruise = 50;

}  // namespace

void LabaReel::UpdateReelSpeed() {
  speed = kLabaCruise;
  if (steps < 1) return;
  for (const LabaPace& pace : kLabaPaces) {
    if (steps <= pace.upTo) {
      speed = pace.speed;
      return;
    }
  }
}

void LabaReel::Shuffle() {
  const std::vector<int32_t> order = RandomPermutation(int32_t(kLabaCells));
  for (size_t i = 0; i < kLabaCells; ++i) strip[i] = uint8_t(order[i]);
}

void LabaReel::Restart() {
  offset = 5;
  steps = 1;
  index = 0;
  speed = 5;
  stopped = false;
}

void LabaReel::Aim(uint8_t position, uint32_t now) {
  // Restart sets steps to 1 and index to 0, so kTurnCells must be whole turns of the strip for
  // position 4 to stop at index 3.
  target = uint16_t(position + kTurnCells);
  lastStep = now;
}

bool LabaReel::Step(uint32_t now) {
  if (stopped || now - lastStep <= kStepDelay) return false;
  offset = uint8_t(offset + speed);
  bool halted = false;
  if (offset > kLabaCellSide) {
    offset = 0;
    ++steps;
    index = uint8_t((index + 1) % kLabaCells);
    halted = stopped = steps >= target;
  }
  UpdateReelSpeed();
  lastStep = now;
  return halted;
}

uint8_t LabaReel::PositionOf(uint8_t cell) const {
  for (size_t p = 0; p < kLabaCells; ++p)
    if (strip[p] == cell) return uint8_t(p + 1);
  return 1;
}
