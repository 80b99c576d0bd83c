/*
 * Hands out the one shared ControlBarEvents, creating it on first use.
 */
#include "world/event_display.h"

ControlBarEvents& BarEvents() {
  if (!ControlBarEventsHolder) ControlBarEventsHolder.Create();
  return *ControlBarEventsHolder;
}
