/*
 * Turns a click on one of two NPCs into the window it opens, and closes the chooser and the list
 * on request. The window globals are tested before use, so closing with nothing open does nothing.
 */
#include "battle/tournaments/wcg_windows.h"

#include "battle/tournaments/wcg_form.h"
#include "battle/tournaments/wcg_history_form.h"
#include "battle/tournaments/wcg_sel_party.h"
#include "ui/ports/war_port.h"

namespace {

constexpr int32_t kWcgListNpc = 41246, kWcgChampionNpc = 41247;
constexpr int32_t kWcgChampionLines = 5, kWcgChampionKind = 255;

}  // namespace

void WcgChampionNpcClick(int32_t npc) {
  if (WcgForm || WcgSelParty || WcgHistoryFormOpen()) return;
  if (npc == kWcgListNpc) {
    OpenWcgList();
  } else if (npc == kWcgChampionNpc) {
    Reach<WarPort>().ShowChampionship(kWcgChampionLines, kWcgChampionKind);
  }
}

void CloseWcgWindows() {
  if (WcgSelParty) WcgSelParty->CloseWindow();
  if (WcgForm) WcgForm->CloseWindow();
}
