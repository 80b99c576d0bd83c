/*
 * Paces a one-byte message by the ticks since the last one.
 */
#include "handlers/core/keep_alive.h"

#include <string>

#include "net/commute.h"
#include "platform/clock.h"

void TPing::Start() {
  LastSend = platform::GetTickCount();
}

bool TPing::Tick() {
  if (!Enabled) return false;
  const uint32_t now = platform::GetTickCount();
  // Unsigned subtraction keeps the elapsed time right when the tick count wraps.
  if (now - LastSend < kInterval) return false;
  LastSend = now;
  if (Commute) Commute->Send(std::string(1, char(170)));
  return true;
}
