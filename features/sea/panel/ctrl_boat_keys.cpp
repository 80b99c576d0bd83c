/*
 * Turns key presses into sailing panel commands: heading, aiming, loading, firing angle and the
 * first six command buttons. Most branches return as soon as their command has run. W, S and
 * unlisted keys go on to the last step, which can move the focus to the chat line.
 */
#include "features/sea/panel/ctrl_boat.h"
#include "features/sea/ship_channel_controls.h"
#include "platform/keys.h"
#include "ui/wb_menu.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kPanelCommandKeys = 6;  // F1..F6
// While the own role works automatically (kind 2) the keys go to the chat line.
constexpr uint8_t kChatWorkKind = 2;

bool PanelFocused(const TVorn_CtrlBoat& panel) {
  return MenuHandler && MenuHandler->Focus == &panel;
}

}  // namespace

void TVorn_CtrlBoat::KeyDown(uint16_t& key, TShiftState) {
  const bool focused = PanelFocused(*this);
  // A and D end here even without the focus, so they never reach the chat step below.
  if (key == 'A' || key == 'D') {
    if (focused) StepHeading(key == 'A' ? -1 : 1);
    return;
  }
  if (key >= platform::kVkF1 && key < platform::kVkF1 + kPanelCommandKeys) {
    return CommandButton(key - platform::kVkF1 + 1);
  }
  switch (key) {
    case platform::kVkReturn:
      return ConfirmHeading();
    case platform::kVkSpace:
      return Aim();
    case 'C':
      return LoadCannon();
    case 'W':
      StepFiringAngle(1);
      break;
    case 'S':
      StepFiringAngle(-1);
      break;
    default:
      break;
  }
  if ((focused || (wb_Role1 && wb_Role1->workKind == kChatWorkKind)) && MenuHandler) {
    MenuHandler->SetFocus(ChatLine);
  }
}
