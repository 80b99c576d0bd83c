// The repair window of advanced equipment, shared by the two players of a repair: the owner
// puts the item into its cell and may give items and money; the repairer puts the repair
// crystals the item's recipe asks for. Every change is a request, which the server mirrors into
// the other side's window; confirming or cancelling closes the window.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/item_grid.h"
#include "ui/wb_menu.h"
#include "windows/skills/repair_rules.h"

class Twb_Button;
class Twb_Editor;
class Twb_Man;

class Tmev_HighLevelSkillRepair : public Twb_Form {
 public:
  // The window of the server's repair grids: 1 the item cell, 2 the crystals, 3 the given items.
  static constexpr uint8_t kItemCell = 1, kCrystals = 2, kGiven = 3;
  static constexpr size_t kMostCrystals = 12;

  Tmev_HighLevelSkillRepair();

  void Paint() override;
  // Focuses the window itself when this side offered the repair, else the money entry; modal.
  void ShowModal();
  // Asks the server to carry the repair out; refuses an empty cell and a craft repair of one's
  // own item beyond the role's craft level.
  void Confirm();
  // Cancels the repair: the window goes and the server is told.
  void CloseForm();
  // Sends the money typed in; more than the role holds, or no number, resets the entry to "0".
  void SetMoney();
  // The drops on the item cell and the crystal grid: true accepts (and sends the request).
  bool PutItem(uint16_t id, uint16_t value, uint8_t kind);
  bool PutCrystal(uint16_t id, uint16_t value, uint8_t kind);

  // What the server shows of the other side.
  void ShowInGrid(uint8_t grid, uint16_t id, uint16_t value, uint8_t kind);
  void RemoveFromGrid(uint8_t grid, uint16_t id, uint16_t value, uint8_t kind);
  void SetPrice(int32_t price);

  // The one item of the cell; an empty cell when none.
  const GridCell& CellItem() const;
  size_t CrystalCount() const;

  RepairRecipe Recipe;  // of the item in the cell
  TVorn_Grid* BagGrid = nullptr;
  TVorn_Grid* ItemCell = nullptr;
  TVorn_Grid* CrystalGrid = nullptr;
  TVorn_Grid* GivenGrid = nullptr;
  Twb_Editor* MoneyEntry = nullptr;
  Twb_Button* MoneyButton = nullptr;

 private:
  TVorn_Grid* GridOf(uint8_t grid) const;
  int32_t scrollPicture_ = -1, crystalPicture_ = -1;
};

inline FormGlobal<Tmev_HighLevelSkillRepair> RepairWindow;

// The server opened the repair: the window made and registered when absent, then shown modal.
void OpenRepairWindow();
// The server ended it: modality released, unregistered and freed, the craft-repair flag off.
void CloseRepairWindow();
// The repair tool's target pick: a click on a man offers him (or oneself) the repair.
void OnRepairTargetChosen();
void OfferRepair(const Twb_Man* target);
