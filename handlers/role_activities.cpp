/*
 * Ends what the own role is busy with: teleport, practice, training, cursor command, stall and
 * dialogue windows, in that order. The stall part can also be called alone.
 */
#include "handlers/role_activities.h"

#include "handlers/map_entry_link.h"
#include "handlers/skill_object_link.h"
#include "net/msg_sender.h"
#include "ui/wb_cursor.h"
#include "world/own_role.h"
#include "world/teleport_effect.h"

namespace {

constexpr uint8_t kStallLeave = 25;

}  // namespace

void CancelRoleActivities() {
  CancelOwnTeleport();
  MapEntry().ClosePracticeWindow();
  if (AdvancedSkillState* skill = SkillObject().State()) {
    // Training in other modes runs on.
    if (skill->trainingStart != 0 && (skill->trainingMode == 0 || skill->trainingMode == 2)) {
      skill->trainingMode = 0;
      skill->trainingStart = 0;
    }
  }
  // The cursor's game-table target ends here once it exists.
  if (Cursor && Cursor->CommandMode) MapEntry().EndManCommand();
  LeaveOldStall();
  MapEntry().CloseDialogueWindows();
}

void LeaveOldStall() {
  if (wb_Role1) wb_Role1->workState = 0;
  MapEntry().CloseStoveWindow();
  // The leave command does not depend on a stall having been open.
  if (MsgSender) MsgSender->SendStallCommand(kStallLeave, {});
  MapEntry().CloseStallWindows();
}
