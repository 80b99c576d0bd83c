/*
 * Offers the picked player to one window at a time and stops at the first that takes him, so one
 * pick sets at most one target. The control bar's visibility is read once, and a shown bar keeps
 * the war bar from being asked.
 */
#include "windows/chat/talk_target.h"

#include "ui/ports/sea_port.h"
#include "ui/ports/war_port.h"
#include "windows/chat/control_form.h"

void TakeTalkTarget(int32_t playerId) {
  if (Reach<SeaPort>().SailingPanelTakesTarget(playerId)) return;
  const bool barShown = ControlForm && ControlForm->Visible;
  if (!barShown && Reach<WarPort>().WarBarTakesTarget(playerId)) return;
  if (barShown) ControlForm->SetTalkTarget(playerId);
}
