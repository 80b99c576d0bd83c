// The panel's school entries: the explanation pages, and the action their closing OK runs.
#include "base/port.h"
#include "net/requests_org.h"
#include "ui/form_global.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/skills/master_lists.h"

namespace {

constexpr uint8_t kBecomeTeacher = 1, kTakeMaster = 2, kSchoolCommands = 3;
constexpr uint8_t kCloseFoundingPoll = 33;

}  // namespace

void ExplainSchoolAction(int32_t command) {
  switch (command) {
    case 3012:
      Panel().schoolAction = kBecomeTeacher;
      break;
    case 3014:
      Panel().schoolAction = kTakeMaster;
      break;
    case 3017:
      Panel().schoolAction = kSchoolCommands;
      break;
    default:
      return;
  }
  Reach<SocietyPort>().OpenExplanationPages();
}

void RunSchoolAction() {
  switch (Panel().schoolAction) {
    case kSchoolCommands:
      return Reach<SocietyPort>().OpenSchoolCommands();
    case kBecomeTeacher:
      return NotBuilt("the panel's teacher flow");
    case kTakeMaster:
      // The future apprentice picks his master on the map.
      return BeginPickMaster();
    default:
      return;
  }
}

void AnswerApprenticeCall(bool) {
  if (auto* sender = OrgSender()) sender->SendFactionCommand(kCloseFoundingPoll, {});
  if (!TimedOKCancelForm) return;
  TVorn_OKCancelForm& box = *TimedOKCancelForm;
  if (box.Visible) ShowWindow(&box, false);
  // The poll hid the shared box's buttons; its next question needs them.
  box.OKButton->SetVisible(true);
  box.CancelButton->SetVisible(true);
}
