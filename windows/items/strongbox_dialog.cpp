/*
 * Asks for the strongbox's access code and turns it into one of several server requests.
 * OpenStrongBoxDialog creates the single window or reuses it, then sets the mode that picks both
 * the prompt and the request. Enter and the first button lead to Confirm, which sends and then
 * closes; the second button closes without sending. The dialog keeps neither the goods nor the
 * quantity: Confirm reads both from StrongBoxValues, so they must be set there before a withdrawal
 * is confirmed.
 */
#include "windows/items/strongbox_dialog.h"

#include <string>

#include "gfx/text_setting.h"
#include "net/requests_masters.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/scene/store_states.h"

namespace {

// Counts bytes of the whole notice, prefix included, so a long item name loses its end.
constexpr size_t kWithdrawNoticeBytes = 33;
constexpr uint16_t kPromptBlue = 31;

// Places are offsets from the dialog's corner: with Left at 300 the apply prompt starts at 312.
struct StrongBoxPrompt {
  int32_t x, y, width;
  const char* text;
};

// Both withdrawal modes share one prompt, which also serves as the fallback for an unlisted mode.
const StrongBoxPrompt& PromptOf(uint8_t mode) {
  static constexpr StrongBoxPrompt kApplyPrompt{
      12, 14, 210, "申请保险箱需要300万 月租费1万 每次使用还要收手续费 若要申请请输入暗码"};
  static constexpr StrongBoxPrompt kWithdrawPrompt{22, 36, 210, "提领物品请输入暗码"};
  static constexpr StrongBoxPrompt kReleasePrompt{42, 18, 160, "不续租保险箱,请输入保险箱暗码"};
  if (mode == Tmev_ApplyStrongBox::kRelease) return kReleasePrompt;
  return mode == Tmev_ApplyStrongBox::kApply ? kApplyPrompt : kWithdrawPrompt;
}

}  // namespace

Tmev_ApplyStrongBox::Tmev_ApplyStrongBox() {
  SetBounds(300, 200, 238, 150);
  SetBorderWidth(8);
  Visible = true;
  Enabled = true;
  Background = FindKitPicture("add006");
  CodeEditor = new Twb_PasswdEditor(this);
  CodeEditor->SetBounds(43, 71, 140, 32);
  CodeEditor->SetMaxLength(10);
  CodeEditor->Picture = FindKitPicture("yes003");
  CodeEditor->FontColor = 0xFFE0;
  CodeEditor->BackColor = 0;
  CodeEditor->Visible = true;
  CodeEditor->Enabled = true;
  CodeEditor->OnEnter = [this] { Confirm(); };
  MakePetButton(this, "flw002", true, 45, 110, 48, 20, [this] { Confirm(); });
  MakePetButton(this, "flw003", true, 127, 110, 48, 20, [this] { CloseForm(); });
}

void Tmev_ApplyStrongBox::Paint() {
  DrawKitPicture(Background, Left, Top, true);

  const StrongBoxPrompt& prompt = PromptOf(Mode);
  DrawKitText(0, Left + prompt.x, Top + prompt.y, 1, prompt.text, 20, prompt.width, 0, kPromptBlue,
              0);
}

void Tmev_ApplyStrongBox::ShowMode(uint8_t mode) {
  Mode = mode;
  if (!MenuHandler) return;
  MenuHandler->SetFocus(CodeEditor);
  MenuHandler->SetModal(1, this);
}

void Tmev_ApplyStrongBox::Confirm() {
  const std::string code = CodeEditor->RawText;
  if (MasterSender()) {
    const StrongBoxEntry* entry = StrongBoxValues().Chosen();
    switch (Mode) {
      case kApply:
        MasterSender()->SendStrongBoxApply(code);
        break;
      case kWithdrawOne:
      case kWithdrawCount:
        // With no entry chosen nothing is sent, yet the dialog still closes below.
        if (!entry) break;
        if (Mode == kWithdrawOne) {
          Reach<ChatPort>().AddNotice(
              ("已成功提领出:" + entry->name).substr(0, kWithdrawNoticeBytes), 0);
        }
        MasterSender()->SendStrongBoxCommand(
            code, {entry->id, entry->value, entry->kind},
            Mode == kWithdrawOne ? 1 : uint8_t(StrongBoxValues().quantity));
        break;
      case kRelease:
        MasterSender()->SendStrongBoxCode(code);
        break;
      default:
        break;
    }
  }
  CloseForm();
}

void Tmev_ApplyStrongBox::CloseForm() {
  // Read before the window is dropped and released, so that nothing after that needs a member of
  // the dialog.
  const bool backToList = Mode == kWithdrawOne;
  DropPetWindow(*this);
  StrongBoxDialog.FreeLater();
  // Only mode 1 gives the list its modal place and highlight back; the list may be gone by now,
  // hence the second test.
  if (backToList && SelectionList) {
    if (MenuHandler) MenuHandler->SetModal(1, SelectionList.get());
    SelectionList->HoverHighlight = true;
  }
}

void OpenStrongBoxDialog(uint8_t mode) {
  if (!StrongBoxDialog) {
    StrongBoxDialog.Create();
    if (MenuHandler) MenuHandler->AddForm(StrongBoxDialog.get());
  }
  StrongBoxDialog->ShowMode(mode);
}
