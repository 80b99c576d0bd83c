// The ancient weapon attribute upgrade (Ttal_WeapPowerAdd): the zone's ancient weapons from
// bag 1 and the attribute crystals from bag 4; one weapon that the server listed and one
// crystal are dropped into their cells and sent together.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/item_grid.h"
#include "ui/wb_menu.h"
#include "windows/holy_menu.h"

class Twb_Button;

class Ttal_WeapPowerAdd : public Twb_Form {
 public:
  Ttal_WeapPowerAdd();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void ShowForm();
  void FillBagGrid();
  bool WeaponCellAccepts(uint16_t id, uint16_t value, uint8_t count);
  bool CrystalCellAccepts(uint16_t id, uint16_t value, uint8_t count);
  bool BagGridAccepts(uint16_t id);
  void Confirm();
  void CloseForm();

  TVorn_Grid* BagGrid = nullptr;
  TVorn_Grid* WeaponCell = nullptr;
  TVorn_Grid* CrystalCell = nullptr;
  SlotPiece Weapon, Crystal;
};

inline FormGlobal<Ttal_WeapPowerAdd> WeaponUpgradeWindow;

// The zone map an ancient weapon belongs to; 0 for other items.
int32_t AncientWeaponZone(uint16_t id);
// The window made, registered and shown unless it exists.
void OpenWeaponUpgrade();
