/*
 * Keeps one shared window in SchoolMessageForm. Open creates and registers it when there is none,
 * and ShowText replaces its text, so a second message reuses the window already open.
 */
#include "features/society/schools/school_message_form.h"

#include "features/trade/unregister_window.h"
#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "windows/chat/lists/panel_answers.h"

TVorn_MessageForm::TVorn_MessageForm() {
  SetBounds(300, 100, 254, 240);
  Enabled = true;
  Background = FindKitPicture("add002");
  auto* ok = new Twb_Button(this);
  ok->Picture = FindKitPicture("yes001");
  ok->SetBounds(100, 198, 48, 20);
  ok->Visible = true;
  ok->OnClick = [this] { CloseWindow(); };
}

void TVorn_MessageForm::Open(const std::string& text) {
  if (!MenuHandler) return;
  if (!SchoolMessageForm) MenuHandler->AddForm(&SchoolMessageForm.Create());
  SchoolMessageForm->ShowText(text);
}

void TVorn_MessageForm::ShowText(const std::string& text) {
  Text = text;
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void TVorn_MessageForm::CloseWindow() {
  UnregisterWindow(this);
  // The OK button's click handler is still running inside this window, so it is released through
  // FreeLater, and only if the global still holds this very window. The school action runs last,
  // after the window is unregistered.
  if (SchoolMessageForm.get() == this) SchoolMessageForm.FreeLater();
  RunSchoolAction();
}

void TVorn_MessageForm::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  DrawKitText(0, Left + 17, Top + 20, 1, Text, 20, 220, 0, 0x0841, 0);
}

void TVorn_MessageForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
