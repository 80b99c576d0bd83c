/*
 * Replaces the tick and local-time sources with a start reading plus Elapsed(); the lambdas hold
 * this, so the destructor must take them out.
 */
#include "platform/scripted_clock.h"

#include "platform/clock.h"

namespace platform {

ScriptedClock::ScriptedClock(uint32_t tickMs)
    : tickMs_(tickMs),
      startTicks_(GetTickCount()),
      startLocalMs_(MillisecondsFromCivil(GetLocalTime())) {
  SetTickSource([this] { return startTicks_ + Elapsed(); });
  SetLocalTimeSource([this] { return CivilFromMilliseconds(startLocalMs_ + Elapsed()); });
}

ScriptedClock::~ScriptedClock() {
  SetTickSource({});
  SetLocalTimeSource({});
}

}  // namespace platform
