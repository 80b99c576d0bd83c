/*
 * Carries out the chosen line of the workshop menu by opening a window or sending message 155.
 * Apart from the rearing line off the zone maps, which returns early, a choice ends with the menu
 * closed.
 */
#include "features/events/holy_menu_choice.h"

#include <string>

#include "features/events/holy_beast.h"
#include "net/msg_sender.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_menu.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/compose/holy_zone.h"
#include "windows/skills/holy_menu.h"
#include "windows/skills/weapon_power_add.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"

namespace {

// Rank 1 is the leader; without an organisation manager or a role the answer is no.
bool OwnRoleLeadsOrg() {
  return OrgManager && wb_Role1 && OrgManager->GetOwnRank(OwnRoleId(), wb_Role1->GetOrgId()) == 1;
}

}  // namespace

void DoChoice(Ttal_ZoneCompound_Pop& popUp, int32_t choice) {
  switch (choice) {
    case 0: {
      // The tool's id is read from the menu before Close drops it. The chooser is made modal last,
      // after the menu has gone.
      TRusk_ComChooseForm2& chooser = OpenComposeChooser(popUp.ToolItemId);
      popUp.Close();
      if (MenuHandler) MenuHandler->SetModal(1, &chooser);
      return;
    }
    case 1:
      popUp.Close();
      return OpenZoneCompound();
    case 2:
      if (OwnRoleLeadsOrg()) {
        if (MsgSender) MsgSender->SendRaw(std::string{char(155), char(31), char(3)});
      } else {
        Reach<ChatPort>().AddNotice("您不是帮主,无法使用此指令", 0);
      }
      return popUp.Close();
    case 3:
      // Off the headquarters maps the menu stays as it is.
      if (!IsHolyZoneMap(OwnManMap())) return;
      OpenNewHoly();
      return popUp.Close();
    case 4:
      OpenWeaponUpgrade();
      return popUp.Close();
    default:
      return popUp.Close();
  }
}
