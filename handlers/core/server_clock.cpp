/*
 * Moves the server's date on in whole seconds; shorter gaps leave the mark alone and add up.
 */
#include "handlers/core/server_clock.h"

void AdvanceServerDateTime(uint32_t frameClock) {
  if (ServerDateTime == 0) return;
  // The unsigned difference stays right when the frame clock wraps.
  const uint32_t seconds = (frameClock - ServerDateTimeAdvanced) / 1000;
  if (seconds == 0) return;
  ServerDateTimeAdvanced = frameClock;
  ServerDateTime += seconds / 86400.0;
}
