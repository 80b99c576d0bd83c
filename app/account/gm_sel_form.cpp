/*
 * Offers two actions on the player stored in the command window's ChosenPlayer: a jump command to
 * the server or watching his battle. OptionAt finds the option for both the hover colour and the
 * press. A press then closes this window together with the attribute and command windows.
 */
#include "app/account/gm_sel_form.h"

#include <cstring>

#include "app/account/account_widgets.h"
#include "app/account/gm_form.h"
#include "gfx/simplified_chinese.h"
#include "net/msg_sender.h"
#include "ui/wb_button.h"

namespace {

// The position plus 1 is the option number that MouseDown switches on.
constexpr const char* kOptions[2] = {"1.跳到玩家身边", "2.观战"};
constexpr uint16_t kOptionColour = 0x001F, kHoverColour = 0xF800;
constexpr uint8_t kJumpCommand = 3;

// Gives up the modal hold first, so that MenuHandler is not left pointing at a freed window. A
// window that does not exist is skipped.
template <class Window>
void FreeWindow(FormGlobal<Window>& window) {
  if (!window) return;
  if (MenuHandler && MenuHandler->Modal == window.get()) MenuHandler->SetModal(0, nullptr);
  window.FreeLater();
}

}  // namespace

TTAL_SelForm::TTAL_SelForm() {
  SetBounds(330, 150, 196, 144);
  SetBorderWidth(8);
  Picture = FindKitPicture("add004");
  Button =
      AddButton<Twb_ModalButton>(*this, IsSimplifiedChinese(0) ? "flw003s" : "flw003", 66, 100);
  Button->OnClick = [] { FreeWindow(GmSelForm); };
}

int32_t TTAL_SelForm::OptionAt(int32_t x, int32_t y) const {
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t left = Left + 28, top = Top + 45 + 23 * i;
    // The width allows 12 pixels for each byte of the text, not for each character.
    const int32_t width = 12 * int32_t(std::strlen(kOptions[i]));
    if (x >= left && x < left + width && y >= top && y < top + 16) return i + 1;
  }
  return 0;
}

void TTAL_SelForm::Paint() {
  DrawBackground(*this);
  DrawWindowText(*this, 38, 20, "请选择此特殊功能", 0x001F);
  const int32_t hovered = MenuHandler ? OptionAt(MenuHandler->MouseX, MenuHandler->MouseY) : 0;
  for (int32_t i = 0; i < 2; ++i) {
    DrawWindowText(*this, 28, 45 + 23 * i, kOptions[i],
                   i + 1 == hovered ? kHoverColour : kOptionColour);
  }
}

// The player is read before the windows are freed, since ChosenPlayer lives in the command window.
// A press that hits no option does nothing but close all three.
void TTAL_SelForm::MouseDown(TShiftState, int32_t x, int32_t y) {
  const int32_t chosen = GmForm ? GmForm->ChosenPlayer : 0;
  switch (OptionAt(x, y)) {
    case 1:
      if (MsgSender)
        MsgSender->SendGmCommand(chosen, kJumpCommand, GmForm ? GmForm->TextArgument : "");
      break;
    case 2:
      GmWatchBattle(chosen);
      break;
    default:
      break;
  }
  FreeWindow(GmSelForm);
  FreeWindow(ShowAtrForm);
  FreeWindow(GmForm);
}

void OpenGmSelForm() {
  if (!MenuHandler) return;
  if (!GmSelForm) MenuHandler->AddForm(&GmSelForm.Create());
  OpenModal(*GmSelForm, nullptr);
}
