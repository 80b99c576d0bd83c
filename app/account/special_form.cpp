/*
 * Lets the player flip 32 options on a working copy and commits them on OK. Open fills the copy
 * from GameSet and the display mode from MainForm; MouseDown flips bytes in it; Apply writes it
 * back, sends the option pairs and notes a changed display mode. Option 21 takes a detour:
 * switching it on opens the password prompt, whose answer returns through PasswordEntered.
 * DisplayModeText is a global that follows the display option's byte and is what Apply goes by.
 */
#include "app/account/special_form.h"

#include <cstdint>
#include <string>
#include <vector>

#include "app/account/account_widgets.h"
#include "app/account/remembered_password.h"
#include "app/game_set.h"
#include "app/game_set_tables.h"
#include "app/main_form.h"
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "base/msg_helpers.h"
#include "handlers/core/login_state.h"
#include "net/msg_sender.h"
#include "ui/kit_draw.h"
#include "ui/ports/men_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_button.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "windows/chat/lists/server_lists.h"

namespace {

constexpr const char* kFullScreenText = "全萤幕模式";
constexpr const char* kWindowText = "视窗模式";
constexpr int32_t kResumeOption = 21;
constexpr int32_t kMaterialOption = 26;
// The child window's kind that edits the per-role material filter.
constexpr uint8_t kMaterialPage = 9;
constexpr int32_t kCentredOption = 30;  // shows its off text while stored 1
constexpr size_t kRememberedLength = 16;
constexpr uint16_t kOnColour = 2113, kOffColour = 0xF800;
constexpr uint16_t kSpecialHoverBack = 2016, kHoverFont = 31;

// Option numbers run across the two columns: 1 and 2 share the first row, and 32 is column 1, row
// 15.
int32_t Column(int32_t option) {
  return (option - 1) % 2;
}
int32_t Row(int32_t option) {
  return (option - 1) / 2;
}

}  // namespace

Twb_SpecialForm::Twb_SpecialForm() {
  SetupSmallWindow(*this, 280, 50, 300, 400, "ash004");
  OKButton = AddButton<Twb_ModalButton>(*this, "yes001", 60, 350);
  OKButton->OnClick = [this] { Apply(); };
  // Cancel gets no action here: flipped options sit in the window's own copy, which the next Open
  // loads afresh when GameSet exists.
  CancelButton = AddButton<Twb_ModalButton>(*this, "yes002", 170, 350);
}

const char* Twb_SpecialForm::OptionLabel(int32_t option, uint8_t value) {
  const OptionText& text = kOptionTexts[size_t(option - 1)];
  // Option 30 reads the other way round, so 0 shows its on text. For the others 1 is on, and a
  // byte above 1 shows the off text.
  const bool on = option == kCentredOption ? value == 0 : value == 1;
  return on ? text.on : text.off;
}

int32_t Twb_SpecialForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t option = 1; option <= 32; ++option) {
    // Option 4, for example, is column 1, row 1, so its rectangle starts at Left + 130, Top + 45.
    const int32_t left = Left + 20 + 110 * Column(option);
    const int32_t top = Top + 25 + 20 * Row(option);
    if (x >= left && x < left + 96 && y >= top && y < top + 16) return option;
  }
  return 0;
}

void Twb_SpecialForm::Paint() {
  DrawBackground(*this);
  const int32_t hovered = MenuHandler ? OptionAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  for (int32_t option = 1; option <= 32; ++option) {
    const uint8_t value = Options[size_t(option)];
    const char* label = OptionLabel(option, value);
    // OptionLabel returns the table's own pointer, so comparing pointers tells on from off without
    // repeating the rule for option 30.
    const bool on = label == kOptionTexts[size_t(option - 1)].on;
    const int32_t x = Left + 40 + 120 * Column(option);
    const int32_t y = Top + 25 + 20 * Row(option);
    if (option == hovered) {
      DrawKitText(0, x, y, 0, label, 18, 128, kSpecialHoverBack, kHoverFont, 0);
    } else {
      DrawKitText(0, x, y, 1, label, 18, 128, 0, on ? kOnColour : kOffColour, 0);
    }
  }
}

void Twb_SpecialForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t option = OptionAt(x, y);
  if (option == 0) return;
  uint8_t& value = Options[size_t(option)];
  value = value != 0 ? 0 : 1;
  if (option == kResumeOption && value == 1 && TextInputForm) {
    TextInputForm->AskText("请输入密码",
                           [this](bool ok, const std::string& text) { PasswordEntered(ok, text); });
    // Focusing shows the box with all its children; the plain editor is hidden after it.
    if (MenuHandler) MenuHandler->SetFocus(TextInputForm->PasswordEditor);
    TextInputForm->TextEditor->SetVisible(false);
    TextInputForm->PasswordEditor->SetVisible(true);
  }
  if (option == kMaterialOption && value == 1) Reach<SocietyPort>().OpenChildMenu(kMaterialPage);
  // The text flips along with the byte because Apply decides by the text.
  if (option == kDisplayModeOption) {
    DisplayModeText = DisplayModeText == kFullScreenText ? kWindowText : kFullScreenText;
  }
}

void Twb_SpecialForm::PasswordEntered(bool confirmed, const std::string& text) {
  if (confirmed) {
    const std::string password = UpperCaseLetters(text).substr(0, kRememberedLength);
    // The password, cut to 16 bytes, is stored as soon as the prompt is confirmed and does not
    // wait for OK.
    if (StageCtrl) StageCtrl->Resume.password = ScrambleRememberedPassword(password);
    ShowServerList(255, 108, {});
  } else {
    // MouseDown had already switched the option on, so a cancelled prompt has to switch it off
    // again.
    Options[kResumeOption] = 0;
  }
  // The prompt is a global object, so its plain editor is brought back on both paths for whoever
  // asks next.
  if (TextInputForm) {
    TextInputForm->TextEditor->SetVisible(true);
    TextInputForm->PasswordEditor->SetVisible(false);
  }
}

void Twb_SpecialForm::LoadOptions() {
  if (GameSet) Options = GameSet->Options;
  const bool fullScreen = MainForm && MainForm->FullScreen;
  Options[kDisplayModeOption] = fullScreen ? 1 : 0;
  DisplayModeText = fullScreen ? kFullScreenText : kWindowText;
}

void Twb_SpecialForm::StoreOptions() {
  if (GameSet) {
    for (int32_t option = 1; option <= 32; ++option) {
      // The display mode is read from MainForm by LoadOptions, so its byte stays out of GameSet.
      if (option != kDisplayModeOption) GameSet->Options[size_t(option)] = Options[size_t(option)];
    }
  }
  if (LoginState) LoginState->resumeOption = Options[kResumeOption] != 0;
}

void Twb_SpecialForm::Open() {
  LoadOptions();
  if (!MenuHandler) return;
  MenuHandler->SetFocus(OKButton);
  MenuHandler->SetModal(1, this);
}

void Twb_SpecialForm::Apply() {
  const std::string pairs = Twb_GameSet::OptionPairs(Options);
  StoreOptions();
  if (MsgSender) MsgSender->SendSpecialSettings(pairs);
  if (!MainForm) return;
  const bool wantsFullScreen = DisplayModeText == kFullScreenText;
  if (wantsFullScreen != MainForm->FullScreen) {
    if (MessageForm) MessageForm->ShowMessage("您的显示模式将会在下次执行时变更");
    // Recording the wish here keeps the notice from coming again on the next OK and lets
    // LoadOptions show the new mode.
    MainForm->FullScreen = wantsFullScreen;
  }
}
