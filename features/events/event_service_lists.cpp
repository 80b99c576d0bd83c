/*
 * Turns the line picked in an NPC service's list into its effect: a request, another window or a
 * notice of refusal. The chosen lines count from 1, the hovered index from 0. Requests are dropped
 * silently while MsgSender is absent, so callers need no check of their own. The tool sets take
 * one step more: one table feeds both the hover text and the confirmation, and the exchange is
 * sent after the player agrees.
 */
#include "features/events/event_service_lists.h"

#include <array>
#include <initializer_list>
#include <string>

#include "base/file_log.h"
#include "base/globals.h"
#include "base/item_table.h"
#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "net/requests_family_misc.h"
#include "net/requests_recreation.h"
#include "ui/kit_draw.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_chooser.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace {

struct ToolSet {
  const char* name;
  std::array<uint16_t, 4> items;
};

// The position in this table is the line number and also decides the number sent to the server, so
// rows must keep their order. Unused item places are zero, which ends a set; a set of four has no
// zero and ends with the array.
constexpr ToolSet kToolSets[] = {
    {"进阶渔夫工具组", {45317, 45318, 45319, 45320}},
    {"进阶猎人工具组", {45322, 45323, 45324}},
    {"进阶厨师工具组", {45349, 45350}},
    {"进阶日系农夫工具组", {45321, 45328}},
    {"进阶月系农夫工具组", {45321, 45329}},
    {"进阶星系农夫工具组", {45321, 45330}},
    {"进阶日系工匠工具组", {45351, 45340}},
    {"进阶月系工匠工具组", {45352, 45341}},
    {"进阶星系工匠工具组", {45353, 45342}},
    {"进阶日系裁缝工具组", {45337, 45340}},
    {"进阶月系裁缝工具组", {45338, 45341}},
    {"进阶星系裁缝工具组", {45339, 45342}},
    {"进阶日系铸剑工具组", {45343, 45340}},
    {"进阶月系铸剑工具组", {45344, 45341}},
    {"进阶星系铸剑工具组", {45345, 45342}},
    {"进阶日系打铁工具组", {45331, 45334}},
    {"进阶月系打铁工具组", {45332, 45335}},
    {"进阶星系打铁工具组", {45333, 45336}},
    {"进阶日系织布工具组", {45325, 45334, 45346}},
    {"进阶月系织布工具组", {45326, 45335, 45347}},
    {"进阶星系织布工具组", {45327, 45336, 45348}},
    {"进阶日系采矿工具组", {45308, 45311, 45312}},
    {"进阶月系采矿工具组", {45309, 45311, 45355}},
    {"进阶星系采矿工具组", {45310, 45311, 45356}},
    {"进阶日系伐木工具组", {45313, 45316, 45354}},
    {"进阶月系伐木工具组", {45314, 45357, 45354}},
    {"进阶星系伐木工具组", {45315, 45358, 45354}},
};
constexpr int32_t kToolSetCount = int32_t(std::size(kToolSets));
constexpr uint16_t kToolSetToken = 58239;
constexpr uint16_t kFirstPill = 37308;  // pill p is this + p
constexpr uint16_t kToolSetItemColour = 2047;

// A request of code 0x31: its sub-code and data bytes.
void SendServiceRequest(std::initializer_list<uint8_t> bytes) {
  // Pill 3 of the plain exchange, for example, goes out as the bytes 31 AF 01 03.
  std::string message(1, char(0x31));
  for (uint8_t b : bytes) message += char(b);
  if (MsgSender) MsgSender->SendRaw(message);
}

void ServiceRefusal(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// The own role is among the first seven members of the organisation holding the sea
// headquarters; false (and nothing said) when the own organisation is not that one.
bool SeaHeadquartersMember(bool& holder) {
  // Kept apart from the result so that the caller can tell an outsider, who gets no notice, from a
  // member ranked too low, who does.
  holder = false;
  if (!wb_Role1 || !OrgManager) return false;
  const uint16_t own = wb_Role1->GetOrgId();
  const int32_t index = OrgManager->GetIndexById(own);
  if (index < 0 || own == 0 || Reach<SocietyPort>().HeadquartersOwner(9) != own) return false;
  holder = true;
  const Twb_Organization* org = OrgManager->GetOrganisation(index);
  const Twb_Man* man = GetOwnMan();
  if (!org || !man) return false;
  // Membership goes by place in the list, not by a rank field; members must hold at least seven
  // entries.
  for (size_t i = 0; i < 7; ++i) {
    if (org->members[i].first == man->Id()) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ToolSetItemNames(int32_t set) {
  std::vector<std::string> names;
  // The range check comes before the table is indexed with set - 1; a bad number gives an empty
  // list, which the callers can loop over as it is.
  if (set < 1 || set > kToolSetCount) return names;
  for (uint16_t id : kToolSets[set - 1].items) {
    if (id == 0) break;
    names.push_back(ItemName(id));
  }
  return names;
}

void ShowToolSetItems(const TVorn_Form& list, int32_t index) {
  int32_t y = list.Top + 120;
  // The hovered index is turned into a set number here: index 0 is set 1, whose four names stand
  // at 120, 140, 160 and 180 pixels below the list's top.
  for (const std::string& name : ToolSetItemNames(index + 1)) {
    DrawKitText(0, list.Left + 220, y, 1, name, 20, 150, 0, kToolSetItemColour, 0);
    y += 20;
  }
}

void ChooseToolSet(int32_t line) {
  if (line < 1 || line > kToolSetCount || !OKCancelForm) return;
  std::string names;
  for (const std::string& name : ToolSetItemNames(line)) {
    if (!names.empty()) names += ",";
    names += name;
  }
  // The callback captures nothing and relies on the dialog handing back the tag. The tag is the
  // line plus 2, so sets 1 to 27 are sent as 3 to 29.
  OKCancelForm->Ask(line + 2, "确定要兑换" + names + "?", [](bool ok, int32_t tag) {
    if (!ok || !MsgSender) return;
    // The token id goes low byte first: 58239 is 0xE37F, sent as 7F E3. The braces build the
    // string from single characters, so the zero bytes stay in it.
    const std::string data{
        char(kToolSetToken & 0xFF), char(kToolSetToken >> 8), 0, 0, char(0xC8), char(tag)};
    RecreationSender()->SendGunCommand(18, data);
  });
}

void ChooseSeaHeadquartersAction(int32_t line) {
  switch (line) {
    case 1: {
      bool holder = false;
      if (SeaHeadquartersMember(holder)) {
        if (MsgSender) MiscFamilySender()->SendSeaZoneCommand(2);
      } else if (holder) {
        ServiceRefusal("组织位阶不够");
      }
      return;
    }
    case 2:
      OpenComposeChooser(99);
      return;
    case 3:
      Reach<SeaPort>().OpenSacredBeastFeeding();
      if (MsgSender) MiscFamilySender()->SendSeaZoneCommand(4);
      return;
    case 4: {
      const Twb_Man* man = GetOwnMan();
      // With the manager, the own man or the role absent the rank is -1, which is refused below
      // like any rank other than 1.
      const int32_t rank = OrgManager && man && wb_Role1
                               ? OrgManager->GetOwnRank(man->Id(), wb_Role1->GetOrgId())
                               : -1;
      if (rank != 1) return ServiceRefusal("您不是帮主,无法使用此指令");
      return Reach<SeaPort>().OpenFeedingReward();
    }
    default:
      return;
  }
}

void ChooseSiegeSide(int32_t line) {
  if (line == 1) {
    const uint16_t own = wb_Role1 ? wb_Role1->GetOrgId() : 0;
    // The test for 0 keeps a role without an organisation from matching headquarters that report
    // owner 0.
    if (own != 0 && Reach<SocietyPort>().HeadquartersOwner(9) == own) {
      return ServiceRefusal("总坛组织人员 无法加入攻方");
    }
    if (Reach<SeaPort>().CurrentShipKind() == 7) return ServiceRefusal("幽灵快艇不能参战");
    if (MsgSender) FacilitySender()->SendJoinSiege(71, 2);
  }
  if (line == 2 && MsgSender) FacilitySender()->SendJoinSiege(71, 1);
}

void ChooseHeavenlyWeaponAction(int32_t line) {
  if (line == 1) {
    if (Cursor) Cursor->SetCursorKind(0);
    OpenComposeChooser(201);
  }
  if (line == 2) Reach<ItemsPort>().OpenInlayStrengthening();
}

void ChooseFiveElementPill(int32_t line) {
  if (line >= 1 && line <= 5) SendServiceRequest({0xAF, 0x01, uint8_t(line)});
}

void ChoosePillToConvert(int32_t line, int32_t lastHeld) {
  const int32_t pill = line < lastHeld ? line : line + 1;
  if (pill < 1 || pill > 5 || !wb_Role1) return;
  // A pill the role already carries is not asked for; pill 4 is looked up as item 37312.
  if (wb_Role1->CountItemById(uint16_t(kFirstPill + pill)) > 0) return;
  SendServiceRequest({0xAF, 0x07, uint8_t(pill)});
}

void ChooseTokenQuery(int32_t line) {
  if (line == 1 || line == 2) SendServiceRequest({0xBD, uint8_t(line)});
}
