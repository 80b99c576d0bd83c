/*
 * Queues the contest windows that exist to be hidden through the menu handler, skipping those not
 * created; without a handler it does nothing.
 */
#include "battle/tournaments/contest_windows.h"

#include "battle/tournaments/contest_history_forms.h"
#include "battle/tournaments/faction_race_form.h"
#include "battle/tournaments/wugon_race_form.h"

void HideContestWindowsForBattle() {
  if (!MenuHandler) return;
  ContestForm* const windows[] = {FactionHistoryForm.get(), FactionRaceForm.get(),
                                  WugonHistoryForm.get(), WugonRaceForm.get()};
  for (ContestForm* window : windows)
    if (window) MenuHandler->HideLater(window);
}
