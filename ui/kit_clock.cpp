/*
 * Turns the local time into a tick count since program start.
 */
#include "ui/kit_clock.h"

#include "base/stopwatch.h"

uint32_t GetTickMs() {
  const int64_t now = LocalTimeMs();
  if (ProgramStartTime == 0 || now <= ProgramStartTime) return 1000;
  return uint32_t(now - ProgramStartTime);
}
