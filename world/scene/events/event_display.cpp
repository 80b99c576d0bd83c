/*
 * Resets the control bar's event values when an event battle is entered, creates their holder on
 * first use and tests for the ghost countdown's maps.
 */
#include "world/scene/events/event_display.h"

bool IsCountdownKind4Map(uint8_t remainingKind, int32_t map) {
  return remainingKind == 4 && ((map >= 3301 && map <= 3305) || map == 3307);
}

// The indicators, event flags, remaining-count display, panel values and war god ranking are left
// alone, as they are not part of a single battle's count.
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

void ClearEventBattle(ControlBarEvents& bar, int32_t battleCode) {
  if (battleCode == 17133) {
    // Index 2 is table C; a code other than these two changes nothing.
    bar.flagTables[2] = {};
    bar.countdownMode = 0;
  } else if (battleCode == 211200) {
    bar.flagTables[0] = bar.flagTables[1] = bar.flagTables[3] = {};
    bar.npcKills = 0;
    bar.rankIndex = 0;
    bar.score = 0;
    bar.scoreShown = bar.verse = bar.stopped = 0;
    bar.spareLong = 0;
    bar.countdownStart = 0;
  }
}

ControlBarEvents& BarEvents() {
  if (!ControlBarEventsHolder) ControlBarEventsHolder.Create();
  return *ControlBarEventsHolder;
}
