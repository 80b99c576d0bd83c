/*
 * Takes a new password and a secondary code, each typed twice, and sends them once. Submit either
 * calls ShowError or hands both secrets to the stage controller and then sends them. An error
 * picture takes the place of the whole window; Paint ends it when its time is up, and Draw brings
 * the controls back in the same pass.
 */
#include "app/account/dark_code_form.h"

#include <string>

#include "app/account/account_text.h"
#include "app/account/account_widgets.h"
#include "app/launch_options.h"
#include "app/setting_picture.h"
#include "app/stage_ctrl.h"
#include "net/msg_sender.h"
#include "ui/kit_clock.h"
#include "ui/kit_draw.h"

namespace {

constexpr int32_t kErrorWidth = 400, kErrorHeight = 110;

bool SecretFits(const std::string& text) {
  // The length counts bytes, so five double-byte characters already reach the limit of 10.
  return text.size() >= size_t(kMinSecret) && text.size() <= size_t(kMaxSecret) &&
         HasNoBlanks(text);
}

}  // namespace

Twb_DarkCodeForm::Twb_DarkCodeForm() {
  SetBounds(100, 5, 591, 588);
  Picture = FindSettingPicture("xchgps", "xchgpss");
  for (size_t i = 0; i < Editors.size(); ++i) {
    Twb_PasswdEditor* editor = Editors[i] = new Twb_PasswdEditor(this);
    editor->SetBounds(260, 95 + 60 * int32_t(i), 146, 26);
    editor->SetMaxLength(kMaxSecret);
    editor->SetFontSize(2);
    editor->CaretPicture = FindKitPicture("crt007");
    editor->FontColor = 0xFFE0;
    editor->BackColor = 0;
  }
  ChainEditorRing(Editors, [this] { Submit(); });
  OKButton = new Twb_Button(this);
  OKButton->SetBounds(482, 507, 48, 20);
  OKButton->Picture = FindSettingPicture("log011", "log011s");
  OKButton->OnClick = [this] { Submit(); };
}

void Twb_DarkCodeForm::Paint() {
  if (ErrorShown && MainLoopClock - ErrorTime > kErrorShowMs) ErrorShown = false;
  if (ErrorShown) {
    // Centres the 400 x 110 error picture in the window: 95 pixels from its left edge and 239 from
    // its top.
    DrawKitPicture(ErrorPicture, Left + (Width - kErrorWidth) / 2,
                   Top + (Height - kErrorHeight) / 2, true);
  } else {
    DrawKitPicture(Picture, Left, Top, true);
  }
}

void Twb_DarkCodeForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Paint goes first because it may end the error, and both the hit test and the child loop depend
  // on that.
  Paint();
  if (KitHitTest(ShownPicture(), handler.MouseX - Left, handler.MouseY - Top)) {
    handler.ClaimMouseOver(this);
  }
  if (ErrorShown) return;
  for (int32_t i = Children.Count() - 1; i >= 0; --i) Children.Get(i)->Draw(handler);
}

void Twb_DarkCodeForm::Submit() {
  // Nothing in this class clears Sent, so after one accepted submit further clicks and Enter keys
  // do nothing.
  if (Sent) return;
  std::array<std::string, 4> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = UpperCaseAnsi(Editors[i]->RawText);
  // With both pairs known to be equal, testing texts[0] and texts[2] further down covers all four
  // entries.
  if (texts[0] != texts[1]) {
    ShowError("pserr", "pserrs");
  } else if (texts[2] != texts[3]) {
    ShowError("dpserr", "dpserrs");
  } else if (!SecretFits(texts[0])) {
    ShowError("psscope", "psscopes");
  } else if (!SecretFits(texts[2])) {
    ShowError("dpsscope", "dpsscopes");
  } else {
    Sent = true;
    if (StageCtrl) {
      StageCtrl->SetNewPassword(texts[0]);
      StageCtrl->SetSecondaryCode(texts[2]);
    }
    if (MsgSender) MsgSender->SendSetPassword(texts[0], texts[2]);
  }
  // Only these copies are wiped; the editors keep their text, so it is still there when an error
  // picture goes away.
  for (std::string& text : texts) WipeText(text);
}

void Twb_DarkCodeForm::ShowError(const char* traditionalName, const char* simplifiedName) {
  ErrorShown = true;
  ErrorPicture = FindSettingPicture(traditionalName, simplifiedName);
  // A further error starts the two seconds anew.
  ErrorTime = MainLoopClock;
}
