#include "handlers/core/role_activities.h"

#include "handlers/core/seams/map_entry_link.h"
#include "handlers/core/seams/skill_object_link.h"
#include "net/requests_recreation.h"
#include "net/requests_trade.h"
#include "ui/wb_cursor.h"
#include "world/men/followers/teleport_effect.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kStallLeave = 25;
constexpr uint8_t kPracticeEnd = 6;

// The cursor's practice target ends at the game table and on the cursor.
void EndCursorPractice() {
  if (!Cursor || Cursor->PracticeFlag == 0) return;
  if (auto* sender = RecreationSender()) sender->SendGameTableCommand(kPracticeEnd, {});
  Cursor->SetCursorKind(0);
  Cursor->SetCommandMode(false);
  Cursor->Counter = 0;
  Cursor->PracticeFlag = 0;
}

}  // namespace

void CancelRoleActivities() {
  CancelOwnTeleport();
  MapEntry().ClosePracticeWindow();
  if (AdvancedSkillState* skill = SkillObject().State()) {
    if (skill->trainingStart != 0 && (skill->trainingMode == 0 || skill->trainingMode == 2)) {
      skill->trainingMode = 0;
      skill->trainingStart = 0;
    }
  }
  EndCursorPractice();
  if (Cursor && Cursor->CommandMode) MapEntry().EndManCommand();
  LeaveOldStall();
  MapEntry().CloseDialogueWindows();
}

void LeaveOldStall() {
  if (wb_Role1) wb_Role1->workState = 0;
  MapEntry().CloseStoveWindow();
  if (auto* sender = TradeSender()) sender->SendStallCommand(kStallLeave, {});
  MapEntry().CloseStallWindows();
}
