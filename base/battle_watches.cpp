/*
 * Measures battle time as the distance from Start, which Reset and Restart move to now.
 */
#include "base/battle_watches.h"

void TGTime::Reset() {
  Start = LocalTimeMs();
  Increment = 1;
  Counter = 0;
}

uint32_t TGTime::ElapsedMs() const {
  const int64_t elapsed = LocalTimeMs() - Start;
  if (elapsed < 0) return kClockWentBack;
  return uint32_t(elapsed);
}

void TGTime::Restart() {
  Start = LocalTimeMs();
  Counter += Increment;
  // Equality is enough while Increment is 1: 2999 goes to 0.
  if (Counter == kCounterWrap) Counter = 0;
}
