// The NPC services of items, weapons and martial arts, and the literal requests that look at the
// source NPC, the map or the party first.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/requests_facilities.h"
#include "net/requests_services.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/skills_port.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/men/managers/npc.h"
#include "world/ports/events_port.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/own_rules.h"
#include "world/scene/battle_setup.h"
#include "world/scene/editions.h"
#include "world/scene/effects/effect_context.h"
#include "world/scene/effects/effect_services.h"
#include "world/scene/service_records.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint16_t kListTitleColour = 2113;

// The worn weapon: nothing worn reads as an empty slot.
EquipSlot WornWeaponSlot() {
  return wb_Role1 ? wb_Role1->equip[Twb_Role::kWeaponSlot] : EquipSlot();
}

bool WearsAttributeWeapon() {
  const uint16_t id = WornWeaponSlot().id;
  return id >= 15901 && id <= 15906;
}

// [49][sub][number:2]: a request about one weapon.
void SendWeaponRequest(uint8_t sub, uint16_t number) {
  // The number goes low byte first: 0x1234 is sent as 0x34, 0x12. Building the string from single
  // characters keeps zero bytes, which a C string would end at.
  SendLiteral(std::string{49, char(sub), char(number & 0xFF), char(number >> 8)});
}

// A guardian deity is enshrined in either slot.
bool AnyGuardianEnshrined() {
  if (!StageTables) return false;
  // Index 0 is not looked at: the slots are numbered from 1, and one occupied slot is enough.
  for (size_t slot = 1; slot <= 2; ++slot) {
    const GuardianRecord& record = StageTables->guardians[slot];
    if (record.kind != 0 && record.depositTime > 0) return true;
  }
  return false;
}

// The raised weapon the worn one is, by its number; 0 none.
uint16_t WornRaisedWeapon() {
  if (!StageTables) return 0;
  const uint16_t number = WornWeaponSlot().value;
  for (size_t i = 1; i < StageTables->raisedWeapons.size(); ++i) {
    // The test for 0 keeps an unnumbered weapon from matching a record whose weapon number is 0.
    if (StageTables->raisedWeapons[i].weaponNumber == number && number != 0) return number;
  }
  return 0;
}

bool RaiseWeapon() {
  if (OnlineTime() < 1200) return RefuseWith("上线时数不足");
  if (IsMerchant()) return RefuseWith("商人不能拥有此武器");
  // The limit is reached when both records 1 and 2 carry a weapon number. Without the stage tables
  // this test is skipped and the material check follows directly.
  if (StageTables && StageTables->raisedWeapons[1].weaponNumber != 0 &&
      StageTables->raisedWeapons[2].weaponNumber != 0) {
    return RefuseWith("养成武器数量上限已满");
  }
  if (!RoleHolds(44025, 0, 2) || !RoleHolds(44015, 0, 3) || !RoleHolds(44170, 0, 5)) {
    return RefuseWith("所需原料不足");
  }
  // No material is taken and no request is sent at this point; the choice list carries the service
  // on.
  Reach<ChatPort>().ShowChoiceList(5, {});
  return true;
}

// A third of the maximum, or nothing of the second value, is too little.
bool VitalityLow() {
  // Relies on RunItemService having turned away a null role before any service runs.
  const Twb_Role& r = *wb_Role1;
  // The division drops the remainder: with a maximum of 100 the limit is 33, so 33 passes and 32
  // is too low. The separate test on qi matters for a maximum below 3, where the third is 0 and an
  // empty value would pass.
  return r.jing < r.jingMax / 3 || r.qi < r.qiMax / 3 || r.shen < r.shenMax / 3 || r.qi < 1;
}

bool WeaponAttribute(int32_t s) {
  if (!WearsAttributeWeapon()) return RefuseWith("请先装备属性武器");
  if (s == 143) {
    // Service 143 needs at least 300000 money and the material; service 144 needs at least 500000
    // money and enough vitality instead.
    if (OwnMoney() <= 299999) return RefuseWith("金钱不足");
    if (!RoleHolds(44015)) return RefuseWith("所需原料不足");
  } else {
    if (OwnMoney() <= 499999) return RefuseWith("金钱不足");
    if (VitalityLow()) return RefuseWith("精气神不足");
  }
  // Wearing a weapon in the attribute range is not enough to send anything: its number must also
  // be among the raised weapons. If it is not, the service still ends normally, without a message.
  if (const uint16_t number = WornRaisedWeapon()) SendWeaponRequest(s == 143 ? 0x39 : 0x3A, number);
  return true;
}

// The ancient weapons are the upgradable records 1 .. 20.
bool AncientWeapon() {
  const EquipSlot worn = WornWeaponSlot();
  if (StageTables) {
    for (size_t i = 1; i <= 20; ++i) {
      const WeaponRecord& r = StageTables->upgradableWeapons[i];
      // Both the item and the weapon number must match, so another copy of the same item is
      // refused. Skipping item 0 keeps an empty record from matching an empty hand.
      if (r.itemId != 0 && r.itemId == worn.id && r.weaponNumber == worn.value) {
        SendWeaponRequest(0x75, worn.value);
        return true;
      }
    }
  }
  return RefuseWith("请先装备上古武器");
}

bool RelaxMeridians() {
  // The tests run from the cheapest state check to the skill levels, and the first that fails
  // gives the refusal. The limits are inclusive: 20000000 combat experience, 500 fame, 500 world
  // experience and level 120 are enough.
  const Twb_Role& r = *wb_Role1;
  if (r.meridiansFreed) return RefuseWith("你已经是舒精活脉状态 还来找我做什么");
  if (r.combatExp <= 19999999) return RefuseWith("实战经验不足 无法舒精活脉");
  if (r.fame <= 499) return RefuseWith("名声不足 无法舒精活脉");
  if (r.worldExp <= 499) return RefuseWith("江湖历练不足 无法舒精活脉");
  if (GetOwnSkillLevel(8006) < 120) return RefuseWith("基本内功等级不足 无法舒精活脉");
  if (GetOwnSkillLevel(8008) < 120) return RefuseWith("基本身法等级不足 无法舒精活脉");
  if (GetOwnSkillLevel(8013) < 120 || GetOwnSkillLevel(8014) < 120) {
    return RefuseWith("基本内功等级不足 无法舒精活脉");
  }
  const uint16_t force = r.martialSlots[Twb_Role::kInnerArtSlot];
  // The inner art in the role's slot is tested last; one of the listed numbers, or one from 4023
  // to 4032, blocks the service until another is chosen.
  if (NumberIn(force, {2202, 2203, 3004, 3843}) || (force >= 4023 && force <= 4032)) {
    return RefuseWith("勾选影响精气神的内功,无法舒精活脉");
  }
  if (auto* sender = FacilitySender()) sender->SendNpcService56();
  return true;
}

// The quest items of finished errands go back: each bag has its own range of them.
void TakeBackQuestItems() {
  auto questItem = [](int32_t bag, uint16_t id) {
    if (bag == 1) return id >= 40544 && id <= 40718;
    return (id >= 50805 && id <= 50999) || (id >= 53001 && id <= 53047);
  };
  // Matching slots are copied before anything is removed, because RemoveItem works on the same
  // bags and could change their slots and length during the scan.
  std::vector<ItemSlot> taken;
  for (int32_t bag = 1; bag <= 2; ++bag) {
    for (int32_t i = 0; i < wb_Role1->bagLen[size_t(bag)]; ++i) {
      const ItemSlot& slot = wb_Role1->bags[size_t(bag)][size_t(i)];
      if (questItem(bag, slot.id)) taken.push_back(slot);
    }
  }
  for (const ItemSlot& slot : taken) {
    wb_Role1->RemoveItem(slot.id, slot.value, slot.variant, StateBits(slot));
  }
}

// The order matters: ConvertInnerPill reports a held pill by its place in this array, counted from
// 1, so reordering would change what the handler is told.
constexpr std::array<uint16_t, 5> kInnerPills = {37309, 37310, 37311, 37312, 37313};

std::string ItemName(uint16_t id) {
  uint16_t index = 0;
  return GetItemDef(id, index).Name();
}

ListMenu PillMenu(const char* title) {
  ListMenu menu = ServiceMenu(MenuFrame::kSmall, title, kListTitleColour);
  menu.titleTop = 16;
  menu.lineHeight = 30;
  menu.textTop = 50;
  return menu;
}

bool InnerPills() {
  ListMenu menu = PillMenu("选择五行内丹");
  for (uint16_t pill : kInnerPills) menu.lines.push_back(ItemName(pill));
  menu.chosen = [](int32_t line) { Reach<EventsPort>().InnerPillChosen(line); };
  Reach<ChatPort>().ShowSelectionList(menu);
  return true;
}

// A pill the role holds converts into one it lacks; the menu lists those it lacks.
bool ConvertInnerPill() {
  const Twb_Man* own = GetOwnMan();
  // An active timed effect in slots 1 to 5 blocks the conversion. Without an own man this check is
  // passed over and the menu is still shown.
  if (own) {
    for (size_t slot = 1; slot <= 5; ++slot) {
      if (own->timedEffects[slot].active) return RefuseWith("请先卸劲");
    }
  }
  ListMenu menu = PillMenu("选择要转换的五行内丹");
  for (size_t i = 0; i < kInnerPills.size(); ++i) {
    if (RoleHolds(kInnerPills[i])) {
      // With several pills held the last one wins: holding the first and third leaves 3 here, and
      // the menu lists the second, fourth and fifth. A chosen line therefore counts lacking pills,
      // not places in kInnerPills.
      menu.value = int32_t(i) + 1;
    } else {
      menu.lines.push_back(ItemName(kInnerPills[i]));
    }
  }
  const int32_t lastHeld = menu.value;
  // The number is captured by value because the choice arrives after this function, and its local
  // menu, are gone.
  menu.chosen = [lastHeld](int32_t line) {
    Reach<EventsPort>().InnerPillConvertChosen(line, lastHeld);
  };
  Reach<ChatPort>().ShowSelectionList(menu);
  return true;
}

bool ItemEffectQuery() {
  ListMenu menu = ServiceMenu(MenuFrame::kTall, "请点选要查询的物品效用", kListTitleColour);
  menu.titleTop = 42;
  menu.lines = {"根骨令牌", "胆识令牌"};
  menu.mode = 2;
  menu.chosen = [](int32_t line) { Reach<EventsPort>().ItemEffectQueryChosen(line); };
  Reach<ChatPort>().ShowSelectionList(menu);
  return true;
}

bool BuyOwl() {
  if (!IsMerchant()) return RefuseWith("不是商人 无法购买枭");
  if (RoleHolds(58384)) return RefuseWith("已经有一支枭了");
  // Level 76 is the lowest that may buy.
  if (Reach<RolePort>().LevelByte() <= 75) return RefuseWith("等级过低 无法购买枭");
  if (wb_Role1->CountBagItems() >= 300) return RefuseWith("空间或负重不足");
  if (auto* sender = FacilitySender()) sender->SendBuyOwl();
  return true;
}

// The party event needs a full party of seven led by the role, and one of its items.
bool PartyEvent() {
  if (OnlineTime() <= 575) return RefuseWith("上线时数不足");
  if (!InParty()) return RefuseWith("你尚未组队无法报名");
  if (!LeadsParty()) return RefuseWith("你不是队长");
  const Twb_Man* own = GetOwnMan();
  // The group's count leaves one member out, so 6 stands for the full party of seven.
  if (own->group->count < 6) return RefuseWith("组队人数未满七人");
  constexpr std::array<uint16_t, 7> kEventItems = {58940, 58941, 58942, 58943, 58944, 58945, 58946};
  if (!CheckOwnItems(kEventItems, 2)) return RefuseWith("你身上没有此活动物品");
  SendLiteral({"\x31\xB0", 2});
  return true;
}

// The requests that carry a byte of the source NPC.
bool SourceByteRequest(Twb_SceneCtrl& scene, int32_t s, EffectSource source) {
  // Without a source NPC the service ends quietly. The same holds when the NPC's number or byte
  // fails the tests below, since each message belongs to particular NPCs.
  const Twb_NPC* npc = SourceNpc(source);
  if (!npc) return true;
  const uint8_t b = npc->School;
  if (s == 131 && npc->NpcNo >= 56660 && npc->NpcNo <= 56665 && b > 0) {
    SendLiteral(std::string{49, 0x0D, char(b)});
  }
  if (s == 198 && npc->NpcNo == 60918 && b < 3) {
    // The map chooses the message: from 15935 to 15949 it is four bytes with a 3 before the NPC's
    // byte, elsewhere it is three bytes.
    const bool arena = scene.mapNumber >= 15935 && scene.mapNumber <= 15949;
    SendLiteral(arena ? std::string{49, char(0xB4), 3, char(b)}
                      : std::string{49, char(0x8A), char(b)});
  }
  return true;
}

}  // namespace

// An empty answer means that the service is not handled here, or that there is no role, so a
// caller can tell this from a service that ran. Refusals count as handled.
std::optional<bool> RunItemService(Twb_SceneCtrl& scene, int32_t s, EffectSource source) {
  // The helpers dereference wb_Role1 without testing it, so this check must stay ahead of the
  // switch.
  if (!wb_Role1) return std::nullopt;
  switch (s) {
    case 25:
      if (!RoleHolds(40322)) return RefuseWith("您的身上没有字花");
      if (auto* sender = ServiceSender()) sender->SendScriptedService133();
      return true;
    case 41:
      TakeBackQuestItems();
      return true;
    case 114:
      return BuyOwl();
    case 118:
      return RelaxMeridians();
    case 130: {
      // Merchants have no special skills: the service ends without a word.
      if (IsMerchant()) return true;
      // The special-skill points: 210 in all, 250 after the third rebirth.
      if (wb_Role1->SumUniquePoints() > (wb_Role1->thirdRebirthDone ? 249 : 209)) {
        return RefuseWith("无剩余绝技点数");
      }
      Reach<SkillsPort>().OpenPointExchange();
      return true;
    }
    case 142:
      return RaiseWeapon();
    case 143:
    case 144:
      return WeaponAttribute(s);
    case 183:
      return AncientWeapon();
    case 201:
      // With 1 as the second argument a true answer leads to the refusal; RaiseWeapon passes 0 and
      // refuses on a false one.
      if (RoleHolds(44091, 1, 10) || RoleHolds(37185, 1, 3) || OwnMoney() < 3600000) {
        return RefuseWith("条件不足");
      }
      Reach<ChatPort>().ShowChoiceList(34, {});
      return true;
    case 202:
      if (!AnyGuardianEnshrined()) return RefuseWith("没有寄祀的守护神");
      Reach<ChatPort>().ShowChoiceList(35, {});
      return true;
    case 203:
      if (Reach<RolePort>().Prestige() < 2) return RefuseWith("声望值太低..");
      SendLiteral({"\x31\x96", 2});
      return true;
    case 206:
      Reach<SkillsPort>().FillOfflineStudyList();
      return true;
    case 215:
      return InnerPills();
    case 216:
      return ConvertInnerPill();
    case 224:
      if (OwnMoney() <= 499999) return RefuseWith("钱不够");
      if (RoleHolds(44015, 1, 3)) return RefuseWith("条件不足");
      Reach<ItemsPort>().ShowEquipmentChoice(1);
      return true;
    case 227:
      return ItemEffectQuery();
    case 131:
    case 198:
      return SourceByteRequest(scene, s, source);
    case 173:
      // In other editions the service ends without sending anything.
      if (EditionTD) SendLiteral({"\x31\x44", 2});
      return true;
    case 217:
      return PartyEvent();
    default:
      return std::nullopt;
  }
}
