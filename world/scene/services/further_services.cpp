// The further services (effect kind 27): a second numbered list whose variant (the effect's
// param) picks a sub-choice, a window kind or a number of seconds.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/skills_port.h"
#include "ui/ports/society_port.h"
#include "ui/ports/war_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/org_manager.h"
#include "world/ports/events_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/battle_setup.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/moving_pics.h"
#include "world/scene/service_records.h"
#include "world/scene/stage_tables.h"

namespace {

// Numbers within 0 to 52 that have no service; RunFurtherService ends the effect for them without
// doing anything.
bool IsFurtherGap(int32_t s) {
  return s == 0 || s == 7 || s == 8 || s == 11 || (s >= 13 && s <= 31) || s == 34 || s == 35 ||
         (s >= 40 && s <= 43);
}

// The services a staff role may use; the rest are passed over silently, without a refusal message.
bool FurtherStaffMayUse(int32_t s) {
  return s == 2 || s == 4 || s == 6 || s == 12;
}

// The gun service's data by variant: [58239][0][0xC8][b]; no data for variants without a b.
std::string GunData(int32_t v) {
  // Zero marks no variant of its own, since the default case returns before b is used. Variant 3
  // has no data because RunFurtherService shows the tool groups for it.
  uint8_t b = 0;
  switch (v) {
    case 1:
      b = 1;
      break;
    case 2:
      b = 2;
      break;
    case 4:
      b = 0x1E;
      break;
    case 5:
      b = 0x1F;
      break;
    case 6:
      b = 0x20;
      break;
    default:
      return {};
  }
  // The item number goes low byte first: 58239 is 0xE37F, so variant 4 gives 7F E3 00 00 C8 1E.
  // The braces build the string from the six characters, zeros included.
  return std::string{char(58239 & 0xFF), char(58239 >> 8), 0, 0, char(0xC8), char(b)};
}

// A timed cursor action of v seconds; the cursor finishes the effect when it ends.
bool TimedAction(Twb_SceneCtrl& scene, int32_t v) {
  // The counter takes milliseconds, so a variant of 5 sets 5000.
  if (Cursor) {
    Cursor->SetCounter(v * 1000);
    Cursor->LoadCursorFile(0, 53, "cursor\\Cur40_02.ani");
  }
  scene.actionStart = wb_NowTime;
  scene.actionRunning = true;
  // False keeps the effect open while the action runs; returning true would end it at once.
  return false;
}

bool HireMercenary() {
  // Entry 0 is skipped, so the hire is refused only when each entry from 1 on holds a mercenary.
  // One free entry is enough to open the window.
  if (wb_Role1 && std::all_of(wb_Role1->mercenaries.begin() + 1, wb_Role1->mercenaries.end(),
                              [](const RoleMercenary& m) { return m.id != 0; })) {
    return RefuseWith("你目前拥有的佣兵人数已达最大数量,无法再雇用佣兵!");
  }
  Reach<HousingPort>().OpenMercenaryHire();
  return true;
}

// The advanced tool groups: three of their own, then three grades of each further trade.
std::vector<std::string> ToolGroups() {
  // The order is part of the contract, because the list reports a line number and not a name.
  // There are 3 + 8 * 3 = 27 lines; the second grade of the second trade has the 0-based index 3 +
  // 3 + 1 = 7.
  std::vector<std::string> groups = {"进阶渔夫工具组", "进阶猎人工具组", "进阶厨师工具组"};
  for (const char* trade : {"农夫", "工匠", "裁缝", "铸剑", "打铁", "织布", "采矿", "伐木"}) {
    for (const char* grade : {"日系", "月系", "星系"}) {
      groups.push_back(std::string("进阶") + grade + trade + "工具组");
    }
  }
  return groups;
}

void ShowToolGroups() {
  ListMenu menu;
  menu.picture = "get003";
  menu.left = 280, menu.top = 85, menu.width = 411, menu.height = 368;
  menu.title = "请选择工具组";
  menu.titleColour = 65028;
  menu.titleTop = 22;
  menu.lineColour = 65535;
  menu.lineLeft = 45;
  menu.lines = ToolGroups();
  menu.mode = 2;
  // The call returns as soon as the list is shown, and the choice arrives later through these
  // callbacks. They capture nothing, so they don't depend on this function's locals.
  menu.chosen = [](int32_t line) { Reach<EventsPort>().ToolGroupChosen(line); };
  menu.hovered = [](int32_t index) { Reach<EventsPort>().ToolGroupHovered(index); };
  Reach<ChatPort>().ShowSelectionList(menu);
}

bool OwnOrganisation() {
  return wb_Role1 && wb_Role1->GetOrgId() != 0;
}

// The organisation's leader bids for a place; the number box asks the price.
bool OrgBid(int32_t v) {
  // Rank 1 is the leader. If the manager, the own man or the role is absent, the rank counts as 0
  // and the bid is refused.
  const Twb_Man* own = GetOwnMan();
  const int32_t rank =
      OrgManager && own && wb_Role1 ? OrgManager->GetOwnRank(own->Id(), wb_Role1->GetOrgId()) : 0;
  if (rank != 1) return RefuseWith("非帮主");
  // The kind is stored before the box opens, because the answer carries only the price. A
  // cancelled box is reported too, with confirmed false.
  Reach<SocietyPort>().SetOrgBidKind(v);
  if (TextInputForm) {
    TextInputForm->AskNumber("请输入要竞标的价钱", 0, [](bool confirmed, int32_t price) {
      Reach<SocietyPort>().SendOrgBid(confirmed, price);
    });
  }
  return true;
}

// Variant 1 joins for the organisation that owns the headquarters, variant 2 offers a choice of
// side, and other variants end without effect.
bool SeaHeadquartersWar(int32_t v) {
  if (v == 1) {
    const int32_t owner = Reach<SocietyPort>().HeadquartersOwner(9);
    // Owner 0 is refused first; otherwise a role without an organisation, whose id is also 0,
    // would match unowned headquarters.
    if (owner == 0 || !wb_Role1 || owner != wb_Role1->GetOrgId()) {
      return RefuseWith("你不是海上总坛组织人员");
    }
    if (MsgSender) FacilitySender()->SendJoinSiege(70);
    return true;
  }
  if (v != 2) return true;
  if (!OwnOrganisation()) return RefuseWith("没有组织无法进入海上攻防战");
  if (!Reach<SeaPort>().SeaWarFlag()) return RefuseWith("总坛攻防战尚未开始");
  ListMenu menu = ServiceMenu(MenuFrame::kTall, "总坛攻防战时间已到，欲加入何方？", 21);
  menu.titleTop = 40;
  menu.lineLeft = 40;
  menu.lines = {"1.加入攻方", "2.加入守方", "3.取消"};
  menu.mode = 2;
  menu.chosen = [](int32_t line) { Reach<EventsPort>().SiegeSideChosen(line); };
  Reach<ChatPort>().ShowSelectionList(menu);
  return true;
}

// Variant 1 asks for the ticket item, variant 2 for at least 88888 money and an online time of
// 1200. Nothing is deducted here.
bool SlotMachineEvents(int32_t v) {
  if (v == 1) {
    if (!RoleHolds(58988)) return RefuseWith("身上无拉霸卷");
    Reach<TradePort>().OpenSlotMachine(8);
  }
  if (v == 2) {
    if (OwnMoney() <= 88887) return RefuseWith("金钱不足");
    if (OnlineTime() < 1200) return RefuseWith("上线时数不足");
    Reach<TradePort>().OpenSlotMachine(9);
  }
  return true;
}

bool TreasureBox(int32_t v) {
  // The item is checked before the variant, so a role without it is refused even for a variant
  // that does nothing.
  if (!RoleHolds(33250)) return RefuseWith("身上无聚宝盒");
  // Each limit is one below the sum needed, as the test refuses an equal amount: variant 2 needs
  // 400000.
  static constexpr uint32_t kLeast[3] = {199999, 399999, 799999};
  // This range check must stay ahead of the table access, which uses v - 1 as its index.
  if (v < 1 || v > 3) return true;
  if (OwnMoney() <= kLeast[v - 1]) return RefuseWith("金钱不足");
  SendLiteral(std::string{49, char(0xC1), char(v)});
  return true;
}

}  // namespace

// Runs service s with variant v. True lets the caller end the effect; false means its end is
// handled elsewhere, by the timed cursor or by a FinishEffect already called. Ignored numbers
// return true, so that the effect doesn't hang.
bool RunFurtherService(Twb_SceneCtrl& scene, int32_t s, int32_t v, EffectSource source) {
  if (IsStaffRole() && !FurtherStaffMayUse(s)) return true;
  if (IsMerchant() && (s == 4 || s == 39)) return true;
  if (s < 0 || s > 52 || IsFurtherGap(s)) return true;
  Twb_MsgSender* sender = MsgSender ? MsgSender.get() : nullptr;
  switch (s) {
    case 1:
      return HireMercenary();
    case 2:
      if (sender) sender->SendOrgMembership(1, uint8_t(v));
      return true;
    case 3:
      return OrgBid(v);
    case 4:
      if (!OwnOrganisation()) return RefuseWith("你不是组织成员");
      // The NPC and the bid kind are recorded before the request goes out, since the request
      // itself carries neither.
      Reach<SocietyPort>().SetTalkNpc(SourceNpcId(source));
      Reach<SocietyPort>().SetOrgBidKind(v);
      if (sender) sender->SendServiceRequest(8);
      return true;
    case 5:
      Reach<ItemsPort>().OpenCartTicket(v);
      return true;
    case 6:
      Reach<ItemsPort>().OpenCartSchedule(v);
      return true;
    case 9:
      Reach<WarPort>().OpenFactionRaceForm(v);
      return true;
    case 10: {
      const char data[4] = {char(v & 0xFF), 0, 0, 0};
      // The length is given explicitly because the zero bytes would otherwise end the text early.
      if (sender) sender->SendRaceCommand(8, std::string_view(data, 4));
      return true;
    }
    case 12:
      return TimedAction(scene, v);
    case 32:
      Reach<ChatPort>().ShowServerList(255, 110, {});
      return true;
    case 33:
      if (v == 3) {
        ShowToolGroups();
        return true;
      }
      // The effect ends before the request goes out.
      scene.FinishEffect();
      if (sender) sender->SendGunCommand(18, GunData(v));
      return false;
    case 36:
      if (!sender) return true;
      if (v == 1) sender->SendExpress42();
      if (v == 2 || v == 3 || v == 6) {
        sender->SendExpress47();
        // The variants map to order kinds 1 to 3: 2 gives 1, 3 gives 2 and 6 gives 3.
        Reach<SkillsPort>().SetPorterOrderKind(v == 6 ? 3 : v - 1);
      }
      if (v == 4) sender->SendExpress44();
      if (v == 5) sender->SendExpress40();
      return true;
    case 37:
      if (v == 1) SendLiteral(std::string{49, 0x1C, 1});
      if (v == 4) SendLiteral(std::string{49, 0x1C, 6});
      if (v == 2) Reach<WarPort>().OpenFamousItemShop();
      if (v == 3) Reach<WarPort>().OpenFamousNpcChoice();
      return true;
    case 38:
      if (v == 1 || v == 2) Reach<WarPort>().OpenEminentFightChoice(v, 0);
      return true;
    case 39:
      // The variant is tested first, so the cooldown and online checks don't run for other
      // variants.
      if (v != 2 || !CooldownPassed(51858) || !OnlinePassed()) return true;
      SendCampaignBattle(480200, 14);
      return true;
    case 44:
      return SeaHeadquartersWar(v);
    case 45:
      if (v >= 1 && v <= 3 && sender) sender->SendSeaZoneCommand(8, std::string(1, char(v)));
      return true;
    case 46:
      StartArrowEffect();
      return true;
    case 47:
      StartTrapEffect(v);
      return true;
    case 48:
      if (v >= 1 && v <= 7 && sender) sender->SendNpcService85(uint8_t(v));
      return true;
    case 49:
      if (v == 1 && wb_Role1) {
        // The message has 13 bytes: three leading ones, the role id, 600 as 58 02 00 00 and the
        // variant as 01 00, all numbers low byte first.
        std::string data{49, char(0xAE), 3};
        const int32_t id = wb_Role1->roleId;
        for (int32_t i = 0; i < 4; ++i) data += char((id >> (8 * i)) & 0xFF);
        for (int32_t i = 0; i < 4; ++i) data += char((600 >> (8 * i)) & 0xFF);
        data += char(v & 0xFF);
        data += char(v >> 8);
        SendLiteral(data);
      }
      return true;
    case 50:
      return SlotMachineEvents(v);
    case 51:
      if (v == 2) SendLiteral(std::string{49, char(0xC0), 2});
      if (v == 1) {
        // At least 20000 money is needed before the choice is shown.
        if (OwnMoney() <= 19999) return RefuseWith("金钱不足");
        Reach<EventsPort>().ShowChoice();
      }
      return true;
    case 52:
      return TreasureBox(v);
    default:
      return true;
  }
}
