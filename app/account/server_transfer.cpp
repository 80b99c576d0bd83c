/*
 * Carries out a server transfer in steps, one per call, driven by two flags on Commute and by
 * ReloginDone on the form.
 */
#include "app/account/server_transfer.h"

#include <string>

#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "handlers/core/login_state.h"
#include "net/commute.h"
#include "net/msg_sender.h"

void RunServerTransfer(TForm1& form) {
  if (!Commute) return;
  if (Commute->useSecondary && !form.ReloginDone && StageCtrl) {
    Commute->ResetForNewConnection();
    // A new request builder starts its stamps and counters from zero.
    MsgSender.Create();
    const int32_t roleId = LoginState ? LoginState->ownRoleId : 0;
    StageCtrl->ConnectAndLogin(std::to_string(roleId), kTransferPassword);
    form.ReloginDone = true;
  }
  // Tested after the connect block, so that useSecondary set here is first acted on by the next
  // call.
  if (Commute->handOverRequested) {
    Commute->useSecondary = true;
    Commute->handOverRequested = false;
  }
}
