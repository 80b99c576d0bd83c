/*
 * Winds down what the own role was doing, partly by clearing local state and closing windows
 * through the ports, partly by commands to the server. CancelRoleActivities runs the whole
 * sequence and calls LeaveOldStall for the stall part. A missing cursor, role or sender skips only
 * its own step.
 */
#include "handlers/core/role_activities.h"

#include <array>
#include <cstdint>

#include "base/globals.h"
#include "features/trade/sells_handle.h"
#include "features/trade/sells_main_form.h"
#include "handlers/families/family_state.h"
#include "net/requests_recreation.h"
#include "net/requests_trade.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "world/men/followers/teleport_effect.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"

namespace {

constexpr uint8_t kStallLeave = 25;
constexpr uint8_t kPracticeEnd = 6;

// The cursor's practice target ends at the game table and on the cursor.
void EndCursorPractice() {
  // The flag is cleared at the end, so a repeated call sends no second command.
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
  Reach<SkillsPort>().ClosePracticeWindow();
  if (AdvancedSkillState* skill = Reach<SkillsPort>().State()) {
    // A running job in a mode other than 0 or 2 keeps its mode and start time.
    if (skill->trainingStart != 0 && (skill->trainingMode == 0 || skill->trainingMode == 2)) {
      skill->trainingMode = 0;
      skill->trainingStart = 0;
    }
  }
  EndCursorPractice();
  // Tested after EndCursorPractice, which itself switches command mode off when a practice was on.
  if (Cursor && Cursor->CommandMode) Reach<ChatPort>().EndManCommand();
  LeaveOldStall();
  Reach<ItemsPort>().CloseDialogueWindows();
  Reach<SocietyPort>().HideWindowsForBattle();
  Reach<HousingPort>().HideServiceWindowsForEntry();
  // The auction of the old place ends; its final result then frees the auction handle.
  if (SellsHandle) {
    // Set before CloseAuction, so the flag already stands while the auction closes.
    FamilyStates().auctionInterrupted = true;
    NQV_SellsMainForm::CloseAuction();
  }
}

void LeaveOldStall() {
  if (wb_Role1) wb_Role1->workState = 0;
  Reach<SkillsPort>().CloseStoveWindow();
  // Sent without testing whether a stall was open.
  if (auto* sender = TradeSender()) sender->SendStallCommand(kStallLeave, {});
  Reach<TradePort>().CloseStallWindows();
}
