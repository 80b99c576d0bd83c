/*
 * Pairs one ancient weapon with one attribute crystal and sends the pair as a raw message.
 * ShowForm fills the bag grid with the fitting items, the two cell checks store an accepted piece
 * in Weapon or Crystal, and BagAccepts clears it again when the piece goes back. Confirm reads
 * only these two fields, so they must stay in step with what the cells show.
 */
#include "windows/skills/weapon_power_add.h"

#include <string>

#include "net/msg_sender.h"
#include "ui/form_drop.h"
#include "ui/ports/chat_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/stage_tables.h"

namespace {

// Counted from one, while Sections and CurrentSection count from zero: section 1 is Sections[0]
// and section 4 is Sections[3].
constexpr int32_t kWeaponSection = 1, kCrystalSection = 4;

bool IsCrystal(uint16_t id) {
  return id >= 44076 && id <= 44086;
}

}  // namespace

// Each row holds the six weapons of one map; 13107, for example, gives 9606. No row uses map 0, so
// callers can take 0 as not an ancient weapon.
int32_t AncientWeaponZone(uint16_t id) {
  static constexpr struct {
    uint16_t ids[6];
    int32_t map;
  } kWeapons[] = {{{11180, 12181, 13105, 14095, 15119, 18120}, 9607},
                  {{11181, 12182, 13106, 14096, 15120, 18121}, 9608},
                  {{11182, 12183, 13107, 14097, 15121, 18122}, 9606},
                  {{11183, 12184, 13108, 14098, 15122, 18123}, 9610},
                  {{11184, 12185, 13109, 14099, 15123, 18124}, 9609}};
  for (const auto& row : kWeapons) {
    for (uint16_t weapon : row.ids) {
      if (weapon == id) return row.map;
    }
  }
  return 0;
}

Ttal_WeapPowerAdd::Ttal_WeapPowerAdd() : TwoSlotWindow("上古武器", "属性水晶") {}

void Ttal_WeapPowerAdd::ShowForm() {
  FillBagGrid();
  ShowModalForm(this);
}

// All four sections first get one blank cell, then the two in use are resized to their bags.
// Without a role the grid stays as it was.
void Ttal_WeapPowerAdd::FillBagGrid() {
  if (!wb_Role1) return;
  BagGrid->Sections.assign(4, std::vector<GridCell>(1));
  BagGrid->Sections[0].assign(size_t(wb_Role1->bagCount[1]), GridCell{});
  BagGrid->Sections[3].assign(size_t(wb_Role1->bagLen[4]), GridCell{});
  PutBagItems(*BagGrid, kWeaponSection, 1,
              [](uint16_t id, int32_t map) { return AncientWeaponZone(id) == map; });
  PutBagItems(*BagGrid, kCrystalSection, 4, [](uint16_t id, int32_t) { return IsCrystal(id); });
}

bool Ttal_WeapPowerAdd::WeaponCellAccepts(uint16_t id, uint16_t value, uint8_t count) {
  if (BagGrid->CurrentSection() != kWeaponSection - 1 || AncientWeaponZone(id) == 0) {
    Reach<ChatPort>().AddNotice("请挑选上古武器", 0);
    return false;
  }
  if (!StageTables) return false;
  // Entries 1 to 40 are searched, and both the number and the item id must match. Weapon is set
  // only on a match, so a refused item leaves the earlier piece in place.
  for (size_t n = 1; n <= 40; ++n) {
    const WeaponRecord& record = StageTables->upgradableWeapons[n];
    if (record.weaponNumber == value && record.itemId == id) {
      Weapon = {id, value, count};
      return true;
    }
  }
  return false;
}

bool Ttal_WeapPowerAdd::CrystalCellAccepts(uint16_t id, uint16_t value, uint8_t count) {
  if (!IsCrystal(id)) {
    Reach<ChatPort>().AddNotice("请放入属性水晶", 0);
    return false;
  }
  Crystal = {id, value, count};
  return true;
}

// The weapon and crystal ids do not overlap, so at most one cell is emptied. Other items are
// accepted without any change.
bool Ttal_WeapPowerAdd::BagAccepts(uint16_t id) {
  if (AncientWeaponZone(id) != 0) {
    Weapon = {};
    EmptyGrid(*FirstSlot);
  }
  if (IsCrystal(id)) {
    Crystal = {};
    EmptyGrid(*SecondSlot);
  }
  return true;
}

void Ttal_WeapPowerAdd::Confirm() {
  // After the two leading bytes come the weapon's value, not its id, and the crystal's id, low
  // byte first: crystal 44076 (0xAC2C) goes as 2C AC. With a piece missing nothing is sent, yet
  // the window still closes.
  if (Weapon.id != 0 && Crystal.id != 0 && MsgSender) {
    MsgSender->SendRaw(std::string{char(0x31), char(0x72), char(Weapon.value & 0xFF),
                                   char(Weapon.value >> 8), char(Crystal.id & 0xFF),
                                   char(Crystal.id >> 8)});
  }
  CloseForm();
}

// Drops the window only if the global holds this very one.
void Ttal_WeapPowerAdd::CloseForm() {
  if (WeaponUpgradeWindow.get() == this) DropForm(WeaponUpgradeWindow);
}

// A window that is already open is kept together with the pieces in its cells.
void OpenWeaponUpgrade() {
  if (WeaponUpgradeWindow) return;
  WeaponUpgradeWindow.Create();
  if (MenuHandler) MenuHandler->AddForm(WeaponUpgradeWindow.get());
  WeaponUpgradeWindow->ShowForm();
}
