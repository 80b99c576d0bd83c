/*
 * Connects the ItemsPort interface to the item windows, so that callers can open, query and feed
 * them through one object. That object holds no data of its own: it drives the global windows and
 * free functions from the included headers. Methods that reach into a window test that it exists
 * first, so an answer for a closed window is dropped and a query gives a neutral value. Using an
 * item is the one path with several stages, going from window families to tool families to target
 * families. The object begins to answer once InstallItemsAnswers has handed it over.
 */
#include "windows/items/items_answers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/item_classes.h"
#include "base/now_time.h"
#include "base/port.h"
#include "base/shared_random.h"
#include "battle/stage/battle_screen.h"
#include "gfx/mouse_over.h"
#include "net/commute.h"
#include "platform/clock.h"
#include "ui/ports/housing_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/men_port.h"
#include "ui/wb_button.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "ui/wb_edit.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_form.h"
#include "windows/chat/control_form.h"
#include "windows/chat/lists/choice_lists.h"
#include "windows/chat/lists/list_options.h"
#include "windows/chat/lists/panel_answers.h"
#include "windows/chat/lists/panel_values.h"
#include "windows/chat/lists/server_lists.h"
#include "windows/chat/lists/vorn_form.h"
#include "windows/chat/maps/show_map.h"
#include "windows/chat/maps/small_map_form.h"
#include "windows/chat/maps/world_map_form.h"
#include "windows/chat/note_form.h"
#include "windows/chat/note_form2.h"
#include "windows/chat/sys_button.h"
#include "windows/chat/talker_windows.h"
#include "windows/items/bonus_form.h"
#include "windows/items/box_store_list.h"
#include "windows/items/carts/cart_goal.h"
#include "windows/items/carts/cart_schedule.h"
#include "windows/items/carts/cart_ticket.h"
#include "windows/items/compose/compose_categories.h"
#include "windows/items/compose/compose_chooser.h"
#include "windows/items/equipment_choice.h"
#include "windows/items/extra_bag.h"
#include "windows/items/face_off_forms.h"
#include "windows/items/inlay_form.h"
#include "windows/items/item_drop.h"
#include "windows/items/item_form.h"
#include "windows/items/item_images.h"
#include "windows/items/item_info_form.h"
#include "windows/items/jewel_box.h"
#include "windows/items/pets/horse_forms.h"
#include "windows/items/pets/pet_skill_form.h"
#include "windows/items/pets/pet_store_form.h"
#include "windows/items/repair_box.h"
#include "windows/items/scene_numbers.h"
#include "windows/items/shortcut_use.h"
#include "windows/items/storage_form.h"
#include "windows/items/store_lists.h"
#include "windows/items/strongbox_dialog.h"
#include "windows/items/treasure_prompt.h"
#include "windows/items/use/item_use_steps.h"
#include "windows/items/use/item_use_tools.h"
#include "windows/items/use/item_use_windows.h"
#include "windows/items/use/use_piece.h"
#include "world/men/followers/hunter_manager.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/npc_manager.h"
#include "world/men/managers/npc_rule_state.h"
#include "world/men/managers/org_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/role/pet_load.h"
#include "world/role/quick_slot.h"
#include "world/role/rules/item_rules.h"
#include "world/role/rules/ultimate_arts.h"
#include "world/role/saved_tool_state.h"
#include "world/scene/battle_setup.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/client_switches.h"
#include "world/scene/jail_maps.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/npc_table.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/service_records.h"

namespace {

// Copies by position: the braces fill BoxStoreLine in its declaration order, so a reordering of
// that struct must be matched here. The full list and a single rewritten line both go through
// this, which keeps them alike.
BoxStoreLine LineOf(const BoxStoredItem& item) {
  return {item.id, item.value, item.kind, item.count, item.name};
}

// Several methods share their name with the free function they call. The leading :: is what
// reaches that function; an unqualified name would find the method first and either recurse or
// fail to compile.
class ItemsAnswers final : public ItemsPort {
 public:
  void OpenHorseNameWindow() override { OpenHorseMenu(); }
  bool DestinationOpen() const override { return bool(CartGoal); }
  void OpenDestination(uint16_t vehicle, int32_t line, int32_t station) override {
    OpenCartGoal(vehicle, line, station);
  }

  void ShowCompositionChooser(uint16_t npcNo) override { OpenComposeChooser(npcNo); }

  void OpenStorageWindow() override { OpenStorageWindow2(); }

  bool JewelBoxExists() const override { return bool(JewelBoxWindow); }
  void OpenJewelBox(const std::string& list) override { ::OpenJewelBox(list); }
  // Goes through CloseForm instead of freeing the window here, so that DropPetWindow runs before
  // the delayed free.
  void FreeJewelBox() override {
    if (JewelBoxWindow) JewelBoxWindow->CloseForm();
  }

  int32_t SpecialGearKind(uint16_t id) const override { return GetSpecialGearKind(id); }
  void ShowItemInfo(uint16_t item, uint16_t value, int32_t price, int32_t x, int32_t y,
                    uint8_t count) override {
    if (ItemInfoForm) ItemInfoForm->ShowItemInfo(item, value, price, x, y, count);
  }
  void HideItemInfo() override {
    if (ItemInfoForm) ItemInfoForm->HideItemInfo();
  }
  void HideItemWindow() override { HideItemForm(); }
  // A window that exists but is hidden, or that shows another layout, counts as not shown. The
  // existence test must stay first, as the other two read through the window.
  bool InventoryShownInLayout(int32_t layout) const override {
    return ItemForm && ItemForm->Visible && ItemForm->Layout == layout;
  }
  // The cast gives null both for a null source and for a picture of another class, so either one
  // answers false.
  bool DragsItemIcon(const Twb_GrBasic* source) const override {
    return dynamic_cast<const ItemPicture*>(source) != nullptr;
  }
  bool UseItemOnMan(void* object, int32_t kind, uint16_t item) override {
    return UseCarriedItemOnMan(object, kind, item);
  }
  // The composition chooser's automatic composing, one step per busy period.
  bool ChooserBusy() const override { return ComposeBusy(); }
  void ChooserNextStep() override { NextComposeStep(); }
  // Two windows hold the state of an automatic run: the chooser its AutoCompose flag, the
  // selection list its Context3. Each is reset on its own, so a missing one doesn't keep the other
  // from being cleared.
  void ClearChooserBusy() override {
    if (ComposeChooser) ComposeChooser->AutoCompose = false;
    if (SelectionList) SelectionList->Context3 = 0;
  }

  void DropBagItem(int32_t bag, int32_t slot) override { ::DropBagItem(bag, slot); }
  bool OpenItemActionMenu(const std::string& text) override { return ::OpenBonusForm(4, text); }
  void UseQuickSlot(int32_t slot) override { ::UseQuickSlot(slot); }

  // Only mode 1 opens anything: the && stops before OpenReferralHolder for other modes, which
  // answer false without a side effect. For mode 1 the result is whatever OpenReferralHolder
  // reports.
  bool OpenBonusForm(uint8_t mode) override { return mode == 1 && OpenReferralHolder(); }
  void EnterReferrerAccount(bool confirmed, const std::string& text) override {
    if (BonusForm) BonusForm->ReferrerCodeEntered(confirmed, text);
  }
  void EnterReferrerName(bool confirmed, const std::string& text) override {
    if (BonusForm) BonusForm->ReferrerNameEntered(confirmed, text);
  }

  bool TreasurePromptOpen() const override { return bool(TreasurePrompt); }
  void ShowTreasure(const std::string& body) override { OpenTreasurePrompt(body, 0); }
  bool BonusFormOpen() const override { return bool(BonusForm); }
  void ShowBonusBundles(const std::string& body) override { ::OpenBonusForm(3, body); }
  // The selection list's Context doubles as the mode; a missing list or a value above kTake gives
  // 0. The range is tested on the full 32-bit value before narrowing, since a cast alone would
  // turn 257 into 1.
  uint8_t ItemWindowMode() const override {
    const uint32_t context = SelectionList ? SelectionList->Context : 0;
    return context <= TVorn_SuperPiLi::kTake ? uint8_t(context) : 0;
  }
  void OpenExtraBag(uint8_t mode, const std::string& body) override { ::OpenExtraBag(mode, body); }

  bool CardReaderOpen() const override { return bool(GreetingCardWindow); }
  void OpenCardReader() override { OpenGreetingCard(); }
  bool RepairBoxOpen() const override { return bool(RepairBoxWindow); }
  void OpenRepairBox(uint16_t id, uint8_t count) override { ::OpenRepairBox(id, count); }
  void ChooseOwlSearch(int32_t line) override { ::ChooseOwlSearch(line); }
  // A cancelled prompt is dropped. lastItemByte is read when the answer arrives, not when the
  // prompt was opened, so a change in between is what gets passed on.
  void FindPersonEntered(bool ok, const std::string& text) override {
    if (ok) ::FindPersonEntered(text, Panel().lastItemByte);
  }

  // Of the dialogue windows only the appearance picker exists so far.
  void CloseDialogueWindows() override {
    if (RoleLookForm && RoleLookForm->Visible && MenuHandler)
      MenuHandler->HideLater(RoleLookForm.get());
  }

  // A target item used on a station opens its categories; on its own, its group's recipes.
  void ShowComposeCategories(int32_t npc) override { OpenCategoryChooser(uint16_t(npc)); }
  void ShowComposeRecipes(int32_t group) override { OpenComposeChooser(uint16_t(group)); }

  // Offers the piece to up to three groups in turn. False stands for kGoOn, true for a use that
  // was dealt with here.
  bool UseFamily(ItemFamily family, const UsePiece& piece) override {
    switch (UseWindowFamily(family, piece)) {
      case FamilyAnswer::kDone:
        return true;
      // This group's kGoOn is final: false is returned at once and the tool and target groups
      // aren't asked.
      case FamilyAnswer::kGoOn:
        return false;
      // Only kNotHeld leaves the switch and lets the later groups try.
      case FamilyAnswer::kNotHeld:
        break;
    }
    if (UseToolFamily(family, piece)) return true;
    // No group follows this one, so kNotHeld counts the same as kDone here: everything but kGoOn
    // answers true.
    return UseTargetFamily(family, piece) != FamilyAnswer::kGoOn;
  }

  void ShowBoxStoreList(uint8_t boxKind, const std::vector<BoxStoredItem>& entries) override {
    std::vector<BoxStoreLine> lines;
    // The order is kept, and an empty vector is still passed on as an empty list.
    for (const BoxStoredItem& item : entries) lines.push_back(LineOf(item));
    ::ShowBoxStoreList(boxKind, lines);
  }
  void RewriteBoxStoreLine(int32_t entry, const BoxStoredItem& item, int32_t listed) override {
    ::RewriteBoxStoreLine(entry, LineOf(item), listed);
  }
  void SetInlayResult(uint8_t result, uint8_t level) override {
    if (InlayWindow) InlayWindow->ShowResult(result, level);
  }

  void ShowPouchLayout() override {
    if (ItemForm) ItemForm->ShowLayout(Twb_ItemForm::kPouchLayout);
  }
  // Without the window the empty braces give a default key, so callers need no separate test for
  // its existence.
  ItemKey ItemWindowSelection() const override {
    if (!ItemForm) return {};
    return {ItemForm->SelId, ItemForm->SelValue, ItemForm->SelCount};
  }

  void OpenCartTicket(int32_t station) override { ::OpenCartTicket(station); }
  void OpenCartSchedule(int32_t station) override { ::OpenCartSchedule(station); }
  void ShowEquipmentChoice(int32_t kind) override { ::ShowEquipmentChoice(kind); }
  // Both numbers are narrowed to a byte, so only 0..255 pass unchanged; 256 would arrive as 0.
  void OpenFaceOff(int32_t roleKind, int32_t look) override {
    OpenRoleLookPicker(uint8_t(roleKind), uint8_t(look), 0);
  }
  void OpenPetStore() override { OpenPetStoreForm(); }
  void OpenInlay() override { OpenInlayWindow(TWex_Inlay::kAttributeInlay); }
  void ShowStrongBox(int32_t mode) override { OpenStrongBoxDialog(uint8_t(mode)); }
  void OpenPetSkillChoice() override { OpenSelSkillForm(); }

  // The same dialog as in ShowStrongBox, with the mode fixed to kApply instead of chosen by the
  // caller.
  void ShowStrongBoxDialog() override { OpenStrongBoxDialog(Tmev_ApplyStrongBox::kApply); }
  // Not the same as the OpenStorageWindow method, which goes to OpenStorageWindow2. This needs the
  // free function that takes a number, and without the :: the name would resolve to the method,
  // which takes none.
  void ShowPorter() override { ::OpenStorageWindow(0); }
  void StorageFeeAnswered(uint16_t item, int32_t fee) override {
    if (StorageWindow) StorageWindow->FeeAnswered(item, fee);
  }

  // The same window as in OpenInlay, opened with kHammer instead of kAttributeInlay.
  void OpenInlayStrengthening() override { OpenInlayWindow(TWex_Inlay::kHammer); }

  void Run(ListOption option, TVorn_Form& list, int32_t line) override {
    RunStoreListOption(option, list, line);
  }
};

}  // namespace

// The unique_ptr passes ownership to AdoptAnswer; no pointer to the object is kept here.
void InstallItemsAnswers() {
  AdoptAnswer<ItemsPort>(std::make_unique<ItemsAnswers>());
}
