/*
 * Warns the player before self-castration and hands over to the password window on confirmation.
 * OpenCastrateInfo creates and registers the page when it is absent, then makes it modal. Both
 * buttons end in CloseForm, but confirming first gives up the modality and opens the password
 * window.
 */
#include "windows/skills/castrate_info.h"

#include "gfx/simplified_chinese.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "ui/ports/shell_port.h"
#include "ui/wb_button.h"

namespace {

// The password window's purpose that sends the self-castration request.
constexpr int32_t kCastratePasswordPurpose = 4;
constexpr uint16_t kCastrateInk = 0x0841;

}  // namespace

Tmev_CastrateInfo::Tmev_CastrateInfo() {
  SetBounds(300, 200, 274, 184);
  SetBorderWidth(8);
  Picture = FindKitPicture("cwugon1");
  // Read once here, so the button pictures keep the script in force when the page was built.
  const bool simplified = IsSimplifiedChinese(0);
  auto* confirm = new Twb_Button(this);
  confirm->SetBounds(45, 126, 48, 20);
  confirm->Picture = FindKitPicture(simplified ? "flw002s" : "flw002");
  confirm->OnClick = [this] { ConfirmClicked(); };
  auto* cancel = new Twb_Button(this);
  cancel->SetBounds(151, 126, 48, 20);
  cancel->Picture = FindKitPicture(simplified ? "flw003s" : "flw003");
  cancel->OnClick = [this] { CloseForm(); };
}

void Tmev_CastrateInfo::ShowModal() {
  ShowModalForm(this);
}

void Tmev_CastrateInfo::ConfirmClicked() {
  // The modality is given up first, and only if this page holds it, so the password window does
  // not open under a modal page.
  if (MenuHandler && MenuHandler->Modal == this) MenuHandler->SetModal(0, nullptr);
  Reach<ShellPort>().OpenPanelWindow(PanelWindow::kSelfCastration, kCastratePasswordPurpose);
  CloseForm();
}

void Tmev_CastrateInfo::CloseForm() {
  // Drops the window only while the global still holds this very form.
  if (CastrateInfoWindow.get() == this) DropForm(CastrateInfoWindow);
}

void Tmev_CastrateInfo::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 65, Top + 60, 1, "请慎重决定执行自宫后的后果及影响。", 20, 136, 0,
              kCastrateInk, 0);
}

void Tmev_CastrateInfo::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  if (MouseInside(handler)) handler.ClaimMouseOver(this);
  DrawChildren(handler);
}

void OpenCastrateInfo() {
  if (!CastrateInfoWindow) {
    CastrateInfoWindow.Create();
    if (MenuHandler) MenuHandler->AddForm(CastrateInfoWindow.get());
  }
  CastrateInfoWindow->ShowModal();
}
