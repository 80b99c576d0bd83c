/*
 * Handles clicks on the sheet's small buttons: one opens a choice list, the other asks before a
 * resistance point is taken back and sends the request on OK.
 */
#include "windows/skills/sheet_buttons.h"

#include <string>

#include "net/msg_sender.h"
#include "ui/ports/role_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/skills/resistance_names.h"

namespace {

constexpr uint8_t kWeaponAttributeList = 6;
constexpr uint8_t kDeductCode = 0x31, kDeductSub = 0x1D;

}  // namespace

void WeaponAttributeClicked(int32_t number) {
  ShowChoiceList(kWeaponAttributeList, std::to_string(number));
}

void DeductPointClicked(int32_t resistance) {
  const char* name = ResistanceName(resistance);
  if (!name || Reach<RolePort>().ResistancePoints(resistance) == 0 || !OKCancelForm) return;
  OKCancelForm->Ask(resistance, std::string("确定扣除「") + name + "」属性的点数",
                    DeductPointConfirmed);
}

void DeductPointConfirmed(bool confirmed, int32_t resistance) {
  // The number is checked again because it comes back through the dialog's answer.
  if (!confirmed || !ResistanceName(resistance) || !MsgSender) return;
  // Resistance 3 goes out as the three bytes 0x31, 0x1D, 0x03.
  MsgSender->SendRaw(std::string{char(kDeductCode), char(kDeductSub), char(resistance)});
}
