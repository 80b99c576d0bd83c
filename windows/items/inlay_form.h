// The inlay and strengthening window: the player drags gear from a tabbed grid of the own bags
// into the gear cell and a material into the material cell, and confirms; the window sends the
// mode's request. Mode 1 attribute inlay, 2 strengthening of gear with durability, 3 weapon and
// armour inlay with a suit stone, 4 strengthening of a suit stone, which stays open, shows the
// stone's level as pips with the bonus of this and the next level, and shows the server's result.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/item_grid.h"
#include "ui/wb_menu.h"

class TWex_Inlay : public Twb_Form {
 public:
  static constexpr uint8_t kAttributeInlay = 1, kHammer = 2, kStoneInlay = 3, kStoneStrength = 4;

  explicit TWex_Inlay(uint8_t mode);

  void Paint() override;

  void ShowForm();
  void CloseForm();
  // The drop checks of the three grids; true accepts.
  bool GearCellAccepts(uint16_t id, uint16_t value);
  bool MaterialCellAccepts(uint16_t id, uint16_t value);
  // A drop on the bag grid's cell of the current tab.
  bool BagGridAccepts(uint16_t cell) const;
  void Confirm();
  // The server's answer to a strengthening (mode 4 only).
  void ShowResult(uint8_t result, uint8_t level);
  // The current and next level texts of the gear cell's stone.
  void BuildLevelTexts(int32_t level);

  // The one item of a cell grid; an empty cell when it holds none.
  static GridCell& CellOf(TVorn_Grid& grid);

  uint8_t Mode = 0;
  TVorn_Grid* BagGrid = nullptr;
  TVorn_Grid* GearCell = nullptr;
  TVorn_Grid* MaterialCell = nullptr;
  int32_t StoneIndex = -1;
  int32_t TopLevel = 0;
  int32_t PipsLeft = 0;
  std::string CurrentText, NextText;
  int32_t CurrentX = 0, NextX = 0;
  int32_t Background = -1, LevelPicture = -1;

 private:
  void FillBagGrid();
};

inline FormGlobal<TWex_Inlay> InlayWindow;

// Closes an open inlay window, then opens a new one in the mode (the NPC service opens mode 1,
// the command panel's inlay list 3 or 4).
void OpenInlayWindow(uint8_t mode);
