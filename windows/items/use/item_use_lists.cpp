/*
 * Answers the player's picks in the lists, questions and prompts that item use opens, and ends in
 * a used bag slot, a role action, a request or a notice. The procedures share state through
 * SelectionList: whoever filled the list left the used item, its bag slot or the gear behind each
 * line there, and the procedure reads it back by line number. Where a pick needs confirming, the
 * OK/cancel box carries a slot or index as its tag to a second function. List, role, box and
 * senders are global pointers, tested before use because an answer can come long after the
 * question.
 */
#include "windows/items/use/item_use_lists.h"

#include <algorithm>
#include <array>
#include <string>

#include "net/commute.h"
#include "net/request_bytes.h"
#include "net/requests_family_misc.h"
#include "net/requests_masters.h"
#include "net/requests_work.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_dialogs.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/item_info_form.h"
#include "windows/items/use/use_piece.h"
#include "world/men/followers/teleport_effect.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/rules/item_rules.h"
#include "world/scene/stage_tables.h"

namespace {

constexpr uint8_t kToolWorkByte = 60;
constexpr int32_t kMostFed = 250;
constexpr uint16_t kRestoreDoll = 37114;
constexpr uint16_t kAncientAttributeItem = 44097;
constexpr uint16_t kSharkGearValueDone = 1000;
constexpr size_t kEnchantNameBytes = 74;

struct ProfessionRow {
  const char* name;
  ProfessionTool lines[2];
};
// The row order is the profession number less one, and the profession list shows the rows in that
// order, so a row moved here changes what a line means. An empty second entry has a null text and
// gets no line.
constexpr ProfessionRow kProfessions[] = {
    {"伐木", {{"斧头", ToolAction::kTool, 45010}, {"烧炭炉", ToolAction::kNothing, 0}}},
    {"工匠", {{"锯子", ToolAction::kCompose, 45011}, {"刨刀", ToolAction::kTarget, 45012}}},
    {"织布", {{"纺纱", ToolAction::kNothing, 0}, {"织布", ToolAction::kTarget, 45009}}},
    {"裁缝", {{"针线包", ToolAction::kCompose, 45006}, {}}},
    {"猎人", {{"烤炉", ToolAction::kNothing, 0}, {}}},
    {"采矿", {{"十字搞", ToolAction::kTool, 45007}, {"采砂器", ToolAction::kNothing, 0}}},
    {"炼铁", {{"打铁锤", ToolAction::kTarget, 45013}, {}}},
    {"铸剑", {{"打铁锤", ToolAction::kTarget, 45013}, {}}},
    {"农夫", {{"锄头", ToolAction::kTool, 45014}, {}}},
    {"捕鱼", {{"钓竿", ToolAction::kTool, 45001}, {"渔网", ToolAction::kTool, 45002}}},
    {"厨师", {{"锅子", ToolAction::kTarget, 45003}, {"蒸笼", ToolAction::kTarget, 45004}}},
};

void ListNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

void UseBag3Slot(uint32_t slot) {
  // The unsigned comparison also refuses negative slots: a tag of -1 arrives as 4294967295 and
  // fails the bound.
  if (wb_Role1 && slot < uint32_t(Twb_Role::kBagSlots)) wb_Role1->UseBagItem(3, int32_t(slot), 0);
}

// The first upgradable weapon record of the worn weapon's id, with its attribute pairs.
const AttributeRecord* WornAncientRecord() {
  if (!StageTables || !wb_Role1) return nullptr;
  const uint16_t worn = wb_Role1->equip[Twb_Role::kWeaponSlot].id;
  // The weapon and attribute tables run in parallel, so the index found in one reads the other.
  // Entry 0 is not searched, and an empty weapon slot (id 0) matches nothing.
  for (size_t i = 1; i <= 40; ++i) {
    if (StageTables->upgradableWeapons[i].itemId == worn && worn != 0) {
      return &StageTables->weaponAttributes[i];
    }
  }
  return nullptr;
}

}  // namespace

ProfessionTool ToolOf(int32_t profession, int32_t line) {
  if (profession < 1 || profession > int32_t(std::size(kProfessions)) || line < 1 || line > 2) {
    return {};
  }
  return kProfessions[profession - 1].lines[line - 1];
}

const char* ProfessionName(int32_t profession) {
  if (profession < 1 || profession > int32_t(std::size(kProfessions))) return "";
  return kProfessions[profession - 1].name;
}

void ChooseTeleportMemory(int32_t line) {
  if (line == 1) {
    const uint16_t map = OwnManMap();
    if (!IsRememberablePlace(map)) return ListNotice("无法记忆这个地点");
    if (OKCancelForm) {
      OKCancelForm->Ask(1, "您想记忆这个地点吗？",
                        [](bool ok, int32_t) { OnRememberPlaceAnswer(ok, 1); });
    }
    return;
  }
  if (line == 2 && MasterSender()) MasterSender()->SendTeleport(32, 0);
}

void ConfirmSecretManual(bool ok, uint32_t tag) {
  if (ok) UseBag3Slot(tag);
}

// Turns the profession list into the tool list within the same form. Context3 holds the bag-3 slot
// of the item in use; Context2 keeps the profession for ChooseProfessionTool, so it has to outlast
// CloseList and the refill.
void ChooseProfession(int32_t line) {
  if (!SelectionList || line < 1 || line > int32_t(std::size(kProfessions))) return;
  TVorn_Form& list = *SelectionList;
  list.Context2 = line;
  UseBag3Slot(list.Context3);
  list.CloseList();
  list.SetBounds(300, 200, 194, 133);
  list.BackPictureName = "add009";
  list.Title = "工具种类";
  list.TitleColor = 31;
  list.LineColor = 2113;
  list.LineLeft = 25;
  list.OnChoose = ChooseProfessionTool;
  for (int32_t tool = 1; tool <= 2; ++tool) {
    const ProfessionTool row = ToolOf(line, tool);
    // A profession's missing tool is its second one, so line numbers in the list still equal tool
    // numbers for ToolOf.
    if (row.text) list.AddLine(std::to_string(tool) + "." + row.text);
  }
  list.ShowForm(1);
  // Text top and line height follow ShowForm, since showing the form in a mode sets its own values
  // for both.
  list.SetTextTop(56);
  list.SetLineHeight(30);
}

void ChooseProfessionTool(int32_t line) {
  if (!SelectionList || !wb_Role1) return;
  const ProfessionTool tool = ToolOf(SelectionList->Context2, line);
  Twb_Role& role = *wb_Role1;
  switch (tool.action) {
    case ToolAction::kTool:
      return role.BeginToolUse(tool.item, 0, kToolWorkByte);
    case ToolAction::kTarget:
      if (auto* sender = WorkSender()) sender->SendItemAction(tool.item, 0, kToolWorkByte);
      return role.BeginItemTarget(tool.item, 0, kToolWorkByte);
    case ToolAction::kCompose:
      // The chooser takes the role's target item for the tool in hand.
      role.targetItemId = tool.item;
      role.targetItemValue = 0;
      role.targetItemVariant = kToolWorkByte;
      // The saw lists its products; the sewing kit first asks for a category.
      if (tool.item == 45011) {
        OpenComposeChooser(tool.item);
      } else {
        OpenCategoryChooser(tool.item);
      }
      if (auto* sender = WorkSender()) sender->SendItemAction(tool.item, 0, kToolWorkByte);
      return;
    case ToolAction::kNothing:
      return;
  }
}

// An empty entry arrives as -1, which no amount can carry: nothing is sent for it.
void FeedingAmountEntered(bool ok, int32_t amount) {
  if (!ok || amount < 0 || !wb_Role1) return;
  const CommandPanelValues& panel = Panel();
  const int32_t held =
      wb_Role1->CountFreeItemByIdValue(panel.lastItem, panel.lastItemValue, panel.lastItemByte);
  // The held count is taken anew at the answer, as pieces may have left the bags while the prompt
  // was open. With 300 held, 251 is refused; with 40 held, 41 is.
  if (amount > kMostFed || amount > held) return ListNotice("请输入正确数字");
  if (Commute) {
    Commute->Send(RequestBytes(0x9B).Byte(0x40).Word(panel.lastItem).Word(uint16_t(amount)).str());
  }
}

void ConfirmRestoreDoll(bool ok, uint32_t tag) {
  if (ok) UseBag3Slot(tag);
}

void ConfirmRestoreDollFromBar(bool ok, uint32_t tag) {
  if (!ok || !wb_Role1 || tag >= uint32_t(kQuickSlotCount)) return;
  Twb_Role& role = *wb_Role1;
  int32_t bag = 0, slot = -1;
  // Found, the quick slot is cleared before the doll is used from the bag it lies in; not found,
  // the stale shortcut is emptied field by field.
  if (role.FindItemSlot(kRestoreDoll, 0, 200, bag, slot)) {
    role.ClearQuickSlot(int32_t(tag));
    role.UseBagItem(bag == 4 ? 4 : 3, slot, 0);
    return;
  }
  QuickSlot& quick = role.quickSlots[tag];
  quick.id = 0;
  quick.value = 0;
  quick.variant = 0;
}

void ChooseEnchantGear(int32_t line) {
  if (!SelectionList || !OKCancelForm || line < 1 || line > 500) return;
  const ListItemSlot& gear = SelectionList->LineSlots2[size_t(line - 1)];
  OKCancelForm->Ask(line - 1,
                    "确定选择「" + ItemName(gear.id).substr(0, kEnchantNameBytes) + "」？",
                    [](bool ok, int32_t tag) { EnchantGearConfirmed(ok, uint32_t(tag)); });
}

void EnchantGearConfirmed(bool ok, uint32_t tag) {
  // The gear is read from the list again at the answer, so the list must not be refilled while the
  // question is open. A negative tag turns into a huge unsigned one and fails the size test.
  if (!ok || !SelectionList || !Commute || tag >= SelectionList->LineSlots2.size()) return;
  const ListItemSlot& gear = SelectionList->LineSlots2[tag];
  Commute->Send(RequestBytes(0xA3)
                    .Byte(0x15)
                    .Word(uint16_t(SelectionList->Context))
                    .Word(gear.id)
                    .Word(gear.value)
                    .Byte(gear.count)
                    .str());
}

void ShowEnchantTip(int32_t index) {
  if (!SelectionList || !ItemInfoForm || index < 0 || index >= 500) return;
  // The tip already showing for this line is left alone instead of being filled again.
  if (ItemInfoForm->Visible && index == SelectionList->HoverLine) return;
  const ListItemSlot& gear = SelectionList->LineSlots2[size_t(index)];
  ItemInfoForm->ShowItemInfo(gear.id, gear.value, -1, 210, 80, gear.count);
}

void ChooseAncientWeaponAttribute(int32_t line) {
  if ((line != 1 && line != 2) || !wb_Role1) return;
  const uint16_t worn = wb_Role1->equip[Twb_Role::kWeaponSlot].id;
  RequestBytes request(0x31);
  request.Byte(0x72).Word(worn).Word(kAncientAttributeItem);
  if (const AttributeRecord* record = WornAncientRecord()) {
    const int32_t level = line == 1 ? record->amount1 : record->amount2;
    // Levels 1 to 9 pass. A refusal returns before CloseList, and as the list was opened with
    // CloseOnChoose off, it stays up for another pick.
    if (level == 0) return ListNotice("尚未设定武器属性");
    if (level >= 10) return ListNotice("该属性等级已达上限");
    request.Byte(line == 1 ? record->kind1 : record->kind2);
  }
  if (Commute) Commute->Send(request.str());
  if (SelectionList) SelectionList->CloseList();
}

void ChooseSharkGear(int32_t line) {
  if (!SelectionList || line < 1 || line > 300) return;
  const ListItemSlot& gear = SelectionList->TipItems[size_t(line - 1)];
  // Gear whose value is already 1000 is passed over without a notice.
  if (gear.value == kSharkGearValueDone || !MiscFamilySender()) return;
  MiscFamilySender()->SendSharkGameCommand(
      RequestBytes(0x36).Word(gear.id).Word(gear.value).Byte(gear.count).str());
}
