// The ancient weapon attribute upgrade (Ttal_WeapPowerAdd): the zone's ancient weapons from
// bag 1 and the attribute crystals from bag 4; one weapon that the server listed and one
// crystal are dropped into their cells and sent together.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "windows/skills/holy_menu.h"

class Ttal_WeapPowerAdd : public TwoSlotWindow {
 public:
  Ttal_WeapPowerAdd();

  void ShowForm();
  void FillBagGrid();
  bool FirstAccepts(uint16_t id, uint16_t value, uint8_t count) override {
    return WeaponCellAccepts(id, value, count);
  }
  bool SecondAccepts(uint16_t id, uint16_t value, uint8_t count) override {
    return CrystalCellAccepts(id, value, count);
  }
  bool WeaponCellAccepts(uint16_t id, uint16_t value, uint8_t count);
  bool CrystalCellAccepts(uint16_t id, uint16_t value, uint8_t count);
  bool BagAccepts(uint16_t id) override;
  void Confirm() override;
  void Close() override { CloseForm(); }
  void CloseForm();

  SlotPiece Weapon, Crystal;
};

inline FormGlobal<Ttal_WeapPowerAdd> WeaponUpgradeWindow;

// The zone map an ancient weapon belongs to; 0 for other items.
int32_t AncientWeaponZone(uint16_t id);
// The window made, registered and shown unless it exists.
void OpenWeaponUpgrade();
