// The windows of an opened home cabinet (TAL_PlayerBoxItemForm: the four bags in tabs on the
// left) and bookcase (TAL_PlayerBookItemForm: the manuals of bag 3 on the left). Either shows the
// furniture's cells on the right; an item dragged from one side and released anywhere moves to
// the other side.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "features/housing/home_cabinet_handle.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class TAL_CabinetItemForm;
class Twb_ScrollBar;

// A cell on screen: side 0 the player's, 1 the furniture's. Its drop moves the item.
class TAL_CabinetItemImage final : public Twb_ItemTipCell {
 public:
  TAL_CabinetItemImage(TAL_CabinetItemForm& owner, int32_t side, int32_t column, int32_t row,
                       int32_t x, int32_t y);
  void Paint() override;

  const int32_t Side, Column, Row;

 private:
  TAL_CabinetItemForm& owner_;
};

// The size and places of one kind's window, relative to the window.
struct CabinetFormLayout {
  int32_t left, top, width, height;
  const char* background;
  const char* title;
  int32_t titleX, hintY;
  int32_t leftColumns, leftRows, leftX, leftY;
  int32_t rightPitch, rightX, rightY;
  int32_t barX, barY, closeX;
  int32_t buttonY;
  std::array<int32_t, 2> buttonX;
};

class TAL_CabinetItemForm : public Twb_Form {
 public:
  static constexpr int32_t kShownRows = 4;

  TAL_CabinetItemForm(const CabinetFormLayout& layout, bool bookcase);
  void Paint() override;

  // The item a cell shows; none for an empty cell.
  virtual std::optional<CabinetCell> LeftPiece(int32_t column, int32_t row) const = 0;
  std::optional<CabinetCell> RightPiece(int32_t column, int32_t row) const;
  // The drag of a cell ended: its item moves to the other side.
  void ItemDropped(const TAL_CabinetItemImage& cell);
  // The right side's first row back to 0 and its scroll range by the furniture's size: 1 shows
  // rows 0-3 only, 2 scrolls down to row 4; other sizes change only the first row.
  void SetShelfSize(uint8_t size);

  const bool Bookcase;
  int32_t ShelfFirstRow = 0;
  Twb_ScrollBar* ShelfBar = nullptr;

 protected:
  virtual void LeftDropped(int32_t column, int32_t row) = 0;
  void MakeCells(int32_t side);

 private:
  const CabinetFormLayout& layout_;
  int32_t background_ = -1;
};

class TAL_PlayerBoxItemForm final : public TAL_CabinetItemForm {
 public:
  static constexpr int32_t kTabs = 4;

  TAL_PlayerBoxItemForm();
  void Draw(Twb_MenuHandler& handler) override;
  // The slot's piece while it is active.
  std::optional<CabinetCell> LeftPiece(int32_t column, int32_t row) const override;

  void SelectTab(int32_t tab);
  // Each bag's highest first row from its item count; the bar follows the selected bag.
  void RefreshBagScroll();
  void SetCabinetRows(uint8_t size) { SetShelfSize(size); }
  // The bag slot a left cell shows; -1 past the bag's last slot.
  int32_t SlotOf(int32_t column, int32_t row) const;

  int32_t Tab = 1;
  std::array<int32_t, kTabs + 1> BagFirstRow{};
  std::array<int32_t, kTabs + 1> BagLastRow{};
  BagTabs Tabs{};
  Twb_ScrollBar* BagBar = nullptr;

 protected:
  void LeftDropped(int32_t column, int32_t row) override;
};

class TAL_PlayerBookItemForm final : public TAL_CabinetItemForm {
 public:
  TAL_PlayerBookItemForm();
  std::optional<CabinetCell> LeftPiece(int32_t column, int32_t row) const override;
  void SetShelfRows(uint8_t size) { SetShelfSize(size); }

 protected:
  void LeftDropped(int32_t column, int32_t row) override;
};

inline FormGlobal<TAL_PlayerBoxItemForm> PlayerBoxItemForm;
inline FormGlobal<TAL_PlayerBookItemForm> PlayerBookItemForm;
