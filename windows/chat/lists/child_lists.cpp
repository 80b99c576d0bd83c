/*
 * Checks a chosen line against the role, the party and the child, then shows a notice or sends a
 * numbered child command. Shopping spans several calls: AskChildBuyCount asks for a number,
 * CheckChildBuyCount writes it into the line's text if it fits, and SendChildShopping reads it
 * back. The line texts are thus the store for the quantities, and their column layout must hold
 * throughout.
 */
#include "windows/chat/lists/child_lists.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "net/msg_sender.h"
#include "net/requests_mail.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/role_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/commands/command_actions.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "world/role/own_role.h"
#include "world/role/rules/text_checks.h"
#include "world/scene/battle_setup.h"
#include "world/scene/service_records.h"

namespace {

constexpr uint8_t kFemaleSex = 2;
// Deliver refuses amounts up to and including this, so 500000 is the least that passes.
constexpr uint32_t kDeliveryFee = 499999;
// A shopping line is 20 bytes of name and a 10-byte count; QuantityOf and WithQuantity rely on
// both widths.
constexpr size_t kShopNameBytes = 20, kShopCountBytes = 10;
constexpr uint16_t kLargeChildBag = 58413, kChildBag = 58415;
// The child window's kind that lists what the child picks up in battle.
constexpr uint8_t kPickUpPage = 8;

void ChildNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void SendChild(uint8_t sub, const std::string& data = {}) {
  if (auto* sender = MailSender()) sender->SendChildCommand(sub, data);
}

// Low byte first, bits above 16 dropped: 300 becomes 0x2C 0x01.
std::string ShopWord(uint32_t value) {
  return {char(value & 0xFF), char((value >> 8) & 0xFF)};
}

// The pregnancy checks of the midwife's lines: the role must be a pregnant woman.
bool PregnantWoman() {
  // The null test must come first, as the sex and pregnancy reads need the role.
  if (!wb_Role1 || wb_Role1->sex != kFemaleSex) {
    ChildNotice("别闹了！");
    return false;
  }
  if (wb_Role1->pregnantSince == 0) {
    ChildNotice("目前没有怀孕");
    return false;
  }
  return true;
}

void Deliver() {
  if (!PregnantWoman()) return;
  if (wb_Role1->money <= kDeliveryFee) return ChildNotice("生育教养费用不足");
  const OwnParty party = OwnPartyOf();
  if (party.inParty && party.members > 2) return ChildNotice("太多人陪产");
  // The test for 0 keeps an empty first place from matching a role whose spouseId is 0.
  if (party.firstMember != 0 && party.firstMember == wb_Role1->spouseId) return SendChild(1);
  ChildNotice("必须跟老公一起组队陪产");
}

void GiveChildAway() {
  if (!Reach<SocietyPort>().ChildWithRole()) return ChildNotice("小孩必须带在身边");
  if (!Reach<SocietyPort>().OwnIsGuardian()) return ChildNotice("你不是监护人");
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, "把小孩送给系统会扣小孩父母的名声、金钱和善恶值，确定不要小孩了吗？",
                    [](bool ok, int32_t) {
                      if (ok) Reach<ShellPort>().ConfirmDeleteRole(7);
                    });
}

int32_t QuantityOf(const std::string& line) {
  return line.size() > kShopNameBytes
             ? std::atoi(line.substr(kShopNameBytes, kShopCountBytes).c_str())
             : 0;
}

// Cuts or pads the name to 20 bytes so the count starts at a fixed place: 25 is written as eight
// spaces and "25", which QuantityOf reads back.
std::string WithQuantity(const std::string& line, int32_t quantity) {
  char count[16];
  std::snprintf(count, sizeof count, "%10d", quantity);
  std::string name = line.substr(0, kShopNameBytes);
  name.resize(kShopNameBytes, ' ');
  return name + count;
}

uint8_t ShopItemWeight(int32_t id) {
  uint16_t index = 0;
  return GetItemDef(uint16_t(id), index).Weight();
}

void KeepShoppingListModal(TVorn_Form& list) {
  if (MenuHandler) MenuHandler->SetModal(1, &list);
}

}  // namespace

void MidwifeService(int32_t line) {
  switch (line) {
    case 1:
      return Deliver();
    case 2:
      return ShowServerList(255, 116, {});
    case 3:
      if (PregnantWoman() && OKCancelForm) {
        OKCancelForm->Ask(0, "确定取消怀孕状态？", [](bool ok, int32_t) {
          if (ok) SendChild(2);
        });
      }
      return;
    case 4:
      if (PregnantWoman()) SendChild(3);
      return;
    case 5:
      return GiveChildAway();
    default:
      return;
  }
}

void NurseryService(TVorn_Form& list, int32_t line) {
  if (line == 1 || line == 2) {
    if (line == 2 && Reach<SocietyPort>().ChildWithRole()) return ChildNotice("一次只能带一个");
    list.Context = uint32_t(line);
    return SendChild(6);
  }
  if (line == 3) {
    if (Reach<SocietyPort>().ChildWithRole()) return SendChild(24);
    ChildNotice("小孩必须带在身边");
  }
}

void TakeBackChild(TVorn_Form& list, int32_t line) {
  if (line < 1 || size_t(line) > list.Lines.size()) return;
  const size_t at = size_t(line) - 1;
  if (at < list.Texts2.size() && list.Texts2[at] == "1") {
    Reach<ChatPort>().AddNotice(list.Lines[at] + "已被接回", 0);
    return;
  }
  const int32_t child = at < list.Values.size() ? list.Values[at] : 0;
  SendChild(7, ShopWord(uint32_t(child)));
}

void ChooseGuardian(int32_t line) {
  // Sent as a raw byte 1 to 3, not a digit; ChildResourcePlace sends 0 to 2.
  if (line >= 1 && line <= 3) SendChild(4, std::string(1, char(line)));
}

void ChildResourcePlace(int32_t line) {
  if (line < 1 || line > 3) return;
  if (line == 3 && !Reach<RolePort>().RentsStrongBox()) return ChildNotice("你没有保险箱");
  SendChild(30, std::string(1, char(line - 1)));
}

void AskChildBuyCount(TVorn_Form& list, int32_t line) {
  if (line < 1 || size_t(line) > list.Lines.size() || !TextInputForm) return;
  // Stays off while the number is asked; CheckChildBuyCount turns it on again, after a cancel too.
  list.HoverHighlight = false;
  const std::string name =
      NormaliseGbText(std::string_view(list.Lines[size_t(line) - 1]).substr(0, kShopNameBytes));
  TextInputForm->AskNumber(
      "请输入购买「" + name + "」物品的数量", 0,
      [&list](bool ok, int32_t number) { CheckChildBuyCount(list, ok, number); });
}

void CheckChildBuyCount(TVorn_Form& list, bool ok, int32_t number) {
  const int32_t chosen = list.ChosenLine;
  if (ok && chosen >= 1 && size_t(chosen) <= list.Lines.size()) {
    // One limit serves the amount of this item, the total pieces and the total weight. The large
    // bag is tested first, so it wins when both are carried.
    const int32_t limit = Reach<SocietyPort>().ChildCarries(kLargeChildBag) ? 300
                          : Reach<SocietyPort>().ChildCarries(kChildBag)    ? 200
                                                                            : 50;
    if (number < 0 || number > limit) {
      ChildNotice("数量过多");
    } else {
      int64_t pieces = 0, weight = 0;
      for (size_t i = 0; i < list.Lines.size(); ++i) {
        // The chosen line's old quantity is being replaced and must not count.
        if (int32_t(i) == chosen - 1) continue;
        const int32_t quantity = QuantityOf(list.Lines[i]);
        pieces += quantity;
        weight += int64_t(quantity) * ShopItemWeight(i < list.Values.size() ? list.Values[i] : 0);
      }
      const int32_t id = size_t(chosen) <= list.Values.size() ? list.Values[size_t(chosen) - 1] : 0;
      // Context adds to the weight and Context2 to the pieces. At limit 50 with Context 10 and
      // other lines weighing 20, three pieces of weight 6 make 48 and pass; four make 54 and are
      // refused, leaving the old quantity.
      weight += int64_t(number) * ShopItemWeight(id) + int64_t(list.Context);
      if (weight > limit || pieces + list.Context2 + number > limit) {
        ChildNotice("空间或负重不足");
      } else {
        list.Lines[size_t(chosen) - 1] = WithQuantity(list.Lines[size_t(chosen) - 1], number);
      }
    }
  }
  list.HoverHighlight = true;
  KeepShoppingListModal(list);
}

void SendChildShopping(TVorn_Form& list) {
  std::string records;
  uint8_t count = 0;
  for (size_t i = 0; i < list.Lines.size() && count < 255; ++i) {
    const int32_t quantity = QuantityOf(list.Lines[i]);
    if (quantity == 0) continue;
    const int32_t id = i < list.Values.size() ? list.Values[i] : 0;
    records += ShopWord(uint32_t(id)) + ShopWord(uint32_t(quantity));
    ++count;
  }
  // With no item chosen or no child present, nothing is sent, yet the list closes.
  if (count > 0 && Reach<SocietyPort>().ChildWithRole()) {
    uint16_t map = Reach<ScenePort>().CurrentMap();
    // Replaced before both uses, so the route and the message carry the same map.
    if (map == 9804) map = 7000;
    Reach<SocietyPort>().StartShoppingRoute(map);
    // Two chosen items make 11 bytes: map 2, count 1 and two records of 4.
    SendChild(14, ShopWord(map) + std::string(1, char(count)) + records);
  }
  list.CloseList();
}

void ClearChildShopping(TVorn_Form& list) {
  for (std::string& line : list.Lines) line = WithQuantity(line, 0);
}

void ChooseChildWork(int32_t line) {
  if (line >= 1 && line <= 4) {
    const uint8_t state = Reach<SocietyPort>().ChildWorkState();
    if (state < 1 || state > 6) Reach<SocietyPort>().BeginChildWork(line);
  }
  if (line == 5) SendChild(17);
}

void ChildAssistantSetting(int32_t line) {
  if (line == 1) Reach<SocietyPort>().OpenChildMenu(kPickUpPage);
  if (line != 3 || !TextInputForm) return;
  TextInputForm->AskNumber("设定补内力的最低值", 0, [](bool ok, int32_t number) {
    // Cancel and 0 end quietly, while a negative number or one above the role's maximum gives a
    // notice. The role is tested here because the answer may come later.
    if (!ok || number == 0) return;
    if (number < 1 || !wb_Role1 || number > wb_Role1->innerForceMax) return ChildNotice("数量过多");
    std::string data(4, '\0');
    // Low byte first: 1000 goes out as 0xE8 0x03 0x00 0x00.
    for (size_t i = 0; i < 4; ++i) data[i] = char(uint32_t(number) >> (8 * i));
    SendChild(21, data);
    Reach<SocietyPort>().KeepPowerRefill(number);
  });
}
