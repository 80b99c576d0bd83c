/*
 * Carries out what the message handlers ask of the stages, the account windows, the chat settings
 * and the batch top-up. One hook object without data of its own forwards each request to a global
 * controller, a form or a free function. Where a target is tested and found absent, the call does
 * nothing or returns 0, false or nullopt; AskCode instead builds its window when there is a menu
 * handler.
 */
#include "app/links/login_links.h"

#include <memory>

#include "app/account/batch_top_up.h"
#include "app/account/dark_code_form.h"
#include "app/account/gm_form.h"
#include "app/account/gm_list_form.h"
#include "app/account/login_form.h"
#include "app/account/new_role_form.h"
#include "app/account/pass_form.h"
#include "app/account/real_name_form.h"
#include "app/account/save_month_card_form.h"
#include "app/links/chat_links.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "handlers/core/seams/stage_hooks.h"
#include "ui/wb_cursor.h"
#include "ui/wb_edit.h"
#include "windows/chat/control_form.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

namespace {

class ShellStageHooks : public StageHooks {
 public:
  void SetNextStageGame() override {
    if (!StageCtrl) return;
    // Both fields are set together: the next stage is chosen and the role stage is marked to be
    // skipped. The change of stage itself does not happen here.
    StageCtrl->NextStage = 3;
    StageCtrl->SkipRoleStage = true;
  }
  void QuitGame() override {
    if (StageCtrl) StageCtrl->QuitGame();
  }
  // A near line shows over its sender while he is on the map.
  void ShowTalkBubble(int32_t manId, const std::string& text) override {
    // A sender who is not found gets no bubble, and the text is dropped.
    if (Twb_Man* man = ManManager ? ManManager->GetManById(manId) : nullptr)
      man->SetTalkBubble(text);
  }
  void EndByPlayer() override {
    // The stage controller is told to quit before the main form is closed.
    if (StageCtrl) StageCtrl->QuitGame();
    if (MainForm) MainForm->CloseByPlayer();
  }
  void SelectRole(uint8_t slot, const std::string& data) override {
    if (StageCtrl) StageCtrl->SelectRole(slot, data);
  }

  void KeepRefusalReason(uint8_t reason) override {
    if (LoginForm) LoginForm->LastRefusalReason = reason;
  }
  void AfterLoginMessage() override {
    if (LoginForm) LoginForm->AfterMessage();
  }
  void AskFirstSecrets() override {
    if (!MenuHandler) return;
    if (LoginForm) MenuHandler->ShowForm(LoginForm.get(), false);
    // Focus is set after the login form is shown, so that it ends on the first secret's editor.
    if (DarkCodeForm) MenuHandler->SetFocus(DarkCodeForm->Editors[0]);
  }
  void OpenRealNameForm() override { ::OpenRealNameForm(); }
  void ReopenRealNameForm() override {
    if (MonthCardForm3) MonthCardForm3->Open();
  }
  void CloseRealNameForm() override { ::CloseRealNameForm(); }

  void OpenRenewal() override {
    // Renewal opens only in stage 1; in another stage the request is ignored.
    if (!StageCtrl || StageCtrl->CurrentStage != 1) return;
    if (Cursor) Cursor->SetCursorKind(0);
    if (LoginForm && MenuHandler) MenuHandler->ShowForm(LoginForm.get(), false);
    OpenSaveMonthCardForm();
  }

  void RoleNameRefused() override {
    // Only the mark is cleared; the form stays as it is.
    if (NewRoleForm) NewRoleForm->Submitted = false;
  }
  bool ApplyNewRoleBaseValues() override {
    // False tells the caller that there was no form whose values could be reset.
    if (!NewRoleForm) return false;
    NewRoleForm->ResetAttributes();
    return true;
  }
  std::optional<std::string> BuildRoleRecord() override {
    // An empty optional means there is no form, which differs from a record that is an empty
    // string.
    if (!NewRoleForm) return std::nullopt;
    return NewRoleForm->BuildRoleRecord();
  }

  void KeepTransfer(int32_t ticket, const std::string& address) override {
    // The ticket keeps its bits but loses its sign, so -1 is stored as 4294967295. Ticket and
    // address have different owners, and each is kept if its own owner exists.
    if (MainForm) MainForm->TransferTicket = uint32_t(ticket);
    if (StageCtrl) StageCtrl->GameServerAddress = address;
  }

  void AskCode(const std::string& prompt, const std::string& code, uint8_t attempts, uint8_t mode,
               CodeJudge judge) override {
    if (!MenuHandler) return;
    // The window is created and registered once, then reused; Open replaces the prompt, code,
    // attempts and judge for each new question. The judge is moved, so it must not be used here
    // afterwards.
    if (!PassForm) MenuHandler->AddForm(&PassForm.Create());
    PassForm->Open(prompt, code, attempts, mode, std::move(judge));
  }

  void KeepItemLinks(const ItemLinkSet& links) override { KeepAnnouncedLinks(links); }
  bool RefusesTalker(int32_t id) const override { return IsRefusedTalker(id); }
  bool ChannelSwitch(int32_t channel) const override { return ChatChannelOn(channel); }
  void AddRecentTalker(int32_t id, const std::string& name) override {
    RememberWhisperer(id, name);
  }

  void ShowLockList(const std::vector<std::string>& lines) override { ::ShowLockList(lines); }

  // 0 stands for having no stage controller.
  uint8_t CurrentStage() const override { return StageCtrl ? StageCtrl->CurrentStage : 0; }
  void AskDiscGiver(int32_t value, bool ask) override {
    if (!StageCtrl) return;
    // The value is stored in both cases. With ask false the prompt is only marked as pending; with
    // ask true it opens at once, reading the value just stored, and the pending mark is left as it
    // was.
    StageCtrl->DiscGiverValue = value;
    if (!ask) {
      StageCtrl->DiscGiverPending = true;
      return;
    }
    StageCtrl->PromptDiscGiver();
  }
  bool BatchTopUpWaiting() const override { return BatchTopUp && BatchTopUp->IsWaiting(); }
  void LogBatchCardResult(const std::string& card, uint8_t result) override {
    if (BatchTopUp) BatchTopUp->AddResult(card, result);
  }
  void SetBatchTopUpState(uint8_t state) override {
    if (BatchTopUp) BatchTopUp->SetState(state);
  }
  void FocusChatInput() override {
    // A hidden chat line is not given the focus, so keys do not go to an editor the player cannot
    // see.
    if (ControlForm && ControlForm->Input && ControlForm->Input->Visible && MenuHandler) {
      MenuHandler->SetFocus(ControlForm->Input);
    }
  }
  void ShowAttributeLines(const std::vector<std::string>& lines, int32_t lineCount) override {
    ::ShowAttributeLines(lines, lineCount);
  }
  // GmMonitor is a plain object, not a window holder, so it needs no test for existence.
  bool GmWatchOn() const override { return GmMonitor.flag; }
  int32_t GmMonitorValue() const override { return GmMonitor.value; }
  void HideGmFormLater() override {
    if (GmForm && MenuHandler) MenuHandler->HideLater(GmForm.get());
  }
};

}  // namespace

// Adopt takes over the hook object, so nothing here has to free it.
void InstallLoginLinks() {
  StageHooksLink.Adopt(std::make_unique<ShellStageHooks>());
}
