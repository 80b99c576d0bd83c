#include "handlers/role_activities.h"

#include "handlers/skill_object_link.h"
#include "net/msg_sender.h"
#include "world/own_role.h"

namespace {

constexpr uint8_t kStallLeave = 25;

}  // namespace

void CancelRoleActivities() {
  // The own man's teleport burst and the practice window end here once they exist.
  if (AdvancedSkillState* skill = SkillObject().State()) {
    if (skill->trainingStart != 0 && (skill->trainingMode == 0 || skill->trainingMode == 2)) {
      skill->trainingMode = 0;
      skill->trainingStart = 0;
    }
  }
  // The cursor's game-table target and the command panel's man command end here.
  LeaveOldStall();
  // The dialogue windows and the auction house close here.
}

void LeaveOldStall() {
  if (wb_Role1) wb_Role1->workState = 0;
  // The gold stove closes here.
  if (MsgSender) MsgSender->SendStallCommand(kStallLeave, {});
  // The stall windows close here.
}
