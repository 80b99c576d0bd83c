/*
 * Turns the use of certain items into the list or window they open. UseChoiceListFamily picks a
 * branch by item family, checks battle, party or equipment conditions where the family has them,
 * then opens the list, usually hiding the inventory. The list kind is a number, and the
 * accompanying text carries what the list needs to know about the piece, such as its id or slot.
 */
#include "windows/choice_item_use.h"

#include <string>

#include "ui/kit_link.h"
#include "windows/choice_lists.h"
#include "windows/equipment_choice.h"
#include "windows/guardian_forms.h"
#include "windows/item_use_steps.h"
#include "world/own_role.h"
#include "world/stage_tables.h"

namespace {

constexpr const char* kNotInBattle = "战斗中不能使用此物品";

bool InBattle() {
  return Kit().BattleRunning();
}

// The list opened and the inventory hidden.
bool OpenAndHide(uint8_t kind, const std::string& text) {
  ShowChoiceList(kind, text);
  HideInventory();
  return true;
}

// Returns true because a refusal also finishes the item use; false would send the item on to the
// general checks.
bool Refused(const char* text) {
  Kit().AddNotice(text, 0);
  return true;
}

// Entries 1 and 2 are looked at, and a kind of 0 marks an empty one. Missing stage tables count as
// no guardian.
bool AnyGuardian() {
  return StageTables && (StageTables->guardians[1].kind != 0 || StageTables->guardians[2].kind != 0);
}

// The worn weapon is one of the upgradable records 1..20.
bool WearsUpgradableWeapon() {
  if (!wb_Role1 || !StageTables) return false;
  const EquipSlot& weapon = wb_Role1->equip[Twb_Role::kWeaponSlot];
  for (size_t i = 1; i <= 20; ++i) {
    const WeaponRecord& r = StageTables->upgradableWeapons[i];
    // Both the id and the weapon number must match, so the same item with another value does not
    // qualify.
    if (r.itemId == weapon.id && r.weaponNumber == weapon.value) return true;
  }
  return false;
}

}  // namespace

bool UseChoiceListFamily(ItemFamily family, const UsePiece& piece, bool& handled) {
  handled = true;
  const std::string slot = std::to_string(piece.slot);
  switch (family) {
    case ItemFamily::kChoiceListById:
      // The kind is the distance from 28262, so id 28265 opens kind 3. The result is cut to one
      // byte, which limits the ids this family can hold.
      return OpenAndHide(uint8_t(piece.id - 28262), std::to_string(piece.id));
    case ItemFamily::kChoiceListBySlot:
      return OpenAndHide(piece.id == 37136 ? 27 : 28, slot);
    case ItemFamily::kGuardianChoiceList:
      // Without a guardian this gives false while `handled` stays true, and neither the list nor
      // the inventory is touched.
      return AnyGuardian() && OpenAndHide(36, {});
    case ItemFamily::kTreasureBoxChoiceList:
      return OpenAndHide(44, {});
    case ItemFamily::kSlotChoiceList:
      return InBattle() ? Refused(kNotInBattle) : OpenAndHide(2, slot);
    case ItemFamily::kAncientWeaponChoiceList:
      // Silent in battle, unlike the other battle checks here, yet still finished.
      if (InBattle()) return true;
      if (!WearsUpgradableWeapon()) return Refused("请先装备上古武器");
      ShowChoiceList(24, {});
      return true;
    case ItemFamily::kContestChoiceList:
      return InBattle() ? Refused(kNotInBattle) : OpenAndHide(25, std::to_string(piece.id));
    case ItemFamily::kChoiceList10:
      return OpenAndHide(10, {});
    case ItemFamily::kChoiceList11:
      // Count first, then slot: 3 pieces in slot 12 give \"3@12\".
      return OpenAndHide(11, std::to_string(piece.count) + "@" + slot);
    case ItemFamily::kPartyChoiceList:
      return OwnManInParty() ? Refused("组队状态下不可使用此物品") : OpenAndHide(17, {});
    case ItemFamily::kGuardianLists:
      if (piece.id == 37284) {
        ShowGuardianPietyList();
      } else {
        ShowGuardianLevelList();
      }
      HideInventory();
      return true;
    case ItemFamily::kEquipmentChoice:
      ShowEquipmentChoice(piece.id);
      HideInventory();
      return true;
    case ItemFamily::kGuardianDeity:
      if (InBattle()) return Refused(kNotInBattle);
      // The inventory is hidden after this check, so it stays open when no window could be opened.
      if (!OpenGuardianWindow(piece.id)) return false;
      HideInventory();
      return true;
    default:
      handled = false;
      return true;
  }
}
