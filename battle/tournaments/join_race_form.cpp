/*
 * Shows a contest account and its password in a small modal window that is built once and reused.
 * ShowRaceAccount creates and registers the form on first use, then ShowAccount fills the two
 * labels and asks the menu handler to show it; the OK button leads to Close, which only hides it.
 */
#include "battle/tournaments/join_race_form.h"

#include "ui/kit_draw.h"
#include "ui/wb_button.h"
#include "ui/wb_label.h"

namespace {

constexpr uint16_t kJoinRaceInk = 0x0841;
constexpr int32_t kJoinRaceLine = 18;

Twb_FixedLabel* JoinRaceLabel(Twb_GrBasic& parent, int32_t top) {
  auto* label = new Twb_FixedLabel(&parent);
  label->SetBounds(84, top, 128, 15);
  label->SetFontColor(kJoinRaceInk);
  label->SetBackColor(0);
  label->Visible = true;
  return label;
}

}  // namespace

Twb_JoinRaceForm::Twb_JoinRaceForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  UseFrameSet3();
  Picture = FindKitPicture("add004");
  // The labels sit at 54 and 76 and Paint's texts beside them at 62 and 84; the 8 pixels between
  // equal the border width, so move each pair together.
  AccountLabel = JoinRaceLabel(*this, 54);
  PasswordLabel = JoinRaceLabel(*this, 76);
  OkButton = new Twb_DoCloseButton(this);
  OkButton->SetBounds(64, 100, 48, 20);
  OkButton->Picture = FindKitPicture("yes001");
  OkButton->Visible = true;
  OkButton->OnClick = [this] { Close(); };
}

void Twb_JoinRaceForm::Paint() {
  DrawKitPicture(Picture, Left, Top, true);
  DrawKitText(0, Left + 30, Top + 18, 1, "报名成功！请记好帐号密码", kJoinRaceLine,
              8 * kTextWidth - 18, 0, kJoinRaceInk, 0);
  DrawKitText(0, Left + 20, Top + 62, 1, "比赛帐号 ", kJoinRaceLine, 8 * kTextWidth, 0,
              kJoinRaceInk, 0);
  DrawKitText(0, Left + 20, Top + 84, 1, "比赛密码 ", kJoinRaceLine, 8 * kTextWidth, 0,
              kJoinRaceInk, 0);
}

void Twb_JoinRaceForm::ShowAccount(const std::string& account, const std::string& password) {
  AccountLabel->SetCaption(account);
  PasswordLabel->SetCaption(password);
  // Without a menu handler the captions are still stored, but nothing is shown.
  if (!MenuHandler) return;
  MenuHandler->SetModal(1, this);
  MenuHandler->ShowLater(this);
}

// Gives back the modality and focus taken for the window; left modal, a hidden form would still be
// registered as the modal one.
void Twb_JoinRaceForm::Close() {
  SetVisible(false);
  if (!MenuHandler) return;
  MenuHandler->SetModal(0, nullptr);
  MenuHandler->SetFocus(nullptr);
}

void ShowRaceAccount(const std::string& account, const std::string& password) {
  if (!JoinRaceForm) {
    JoinRaceForm.Create();
    if (MenuHandler) MenuHandler->AddForm(JoinRaceForm.get());
  }
  JoinRaceForm->ShowAccount(account, password);
}
