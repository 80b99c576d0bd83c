#include "world/scene/events/event_display.h"

void ResetEventCounters(ControlBarEvents& bar) {
  bar.npcKills = 0;
  bar.score = 0;
  bar.rankIndex = 0;
  bar.scoreShown = bar.verse = bar.stopped = 0;
  bar.countdownStart = 0;
  bar.flagTables = {};
  bar.countdownMode = bar.countdownByte = 0;
  bar.countdownStamp = 0;
  bar.timedText.clear();
  bar.timedSeconds = 0;
  bar.timedStart = 0;
  bar.skills = {};
}

ControlBarEvents& BarEvents() {
  if (!ControlBarEventsHolder) ControlBarEventsHolder.Create();
  return *ControlBarEventsHolder;
}
