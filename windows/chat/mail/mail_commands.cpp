/*
 * Turns a command number into the opening of a contact or mail window; the organisation letter
 * alone first needs a rank check, a confirmation and the server's answer.
 */
#include "windows/chat/mail/mail_commands.h"

#include "net/requests_org.h"
#include "ui/ports/role_port.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/channel_forms.h"
#include "windows/chat/contact_window.h"
#include "windows/chat/mail/mail_widgets.h"
#include "windows/chat/mail/mail_write.h"
#include "windows/chat/note_form.h"

namespace {

constexpr uint16_t kOrgLeaderRank = 1;

void AskOrgMailAll() {
  if (Reach<ShellPort>().OwnRoleState().orgRank != kOrgLeaderRank) {
    if (NoteForm) NoteForm->AddNotice("非帮主", 0);
    return;
  }
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "寄信给全组织人员，每人每封信需花费组织的钱一百两，确定要寄给全组织人员吗？",
                    [](bool confirmed, int32_t) {
                      if (!confirmed) return;
                      // The state is set before the request, so a mail list arriving meanwhile
                      // does not pop up. Message 152 then opens the window, or EndOrgMailWriting
                      // puts the state back to idle.
                      SetMailWindowState(kMailWriting);
                      if (auto* sender = OrgSender()) sender->SendOrgMailAll();
                    });
}

}  // namespace

bool RunContactCommand(int32_t number) {
  switch (number) {
    case 1007:
      OpenContactWindow(1, {});
      return true;
    case 1008:
      OpenContactWindow(2, {});
      return true;
    case 1011:
      OpenChannelHotKey();
      return true;
    case 5011:
      AskOrgMailAll();
      return true;
    case 8019:
      OpenServiceMail();
      return true;
    default:
      return false;
  }
}
