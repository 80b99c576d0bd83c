// The keeper's window of the home sales stall: the own four bags in tabs of 5 x 4 cells on the
// left, the goods laid out on the stall on the right, ten lines at a time. A bag cell asks for a
// price and lays the piece out; a goods line asks whether to take the good back. The goods are
// the model's (HomeStalls->owner); the window keeps the view over them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/scroll_form.h"
#include "windows/items/bag_grid.h"

class Tmev_ChandleryForm;
class Twb_ScrollBar;

// A bag cell: the slot of the current bag at the cell's row below the bag's top row.
class Tmev_ItemImage final : public Twb_BagGridCell {
 public:
  Tmev_ItemImage(Tmev_ChandleryForm& owner, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  Tmev_ChandleryForm& owner_;
};

class Tmev_ChandleryForm final : public TVorn_ScrollForm {
 public:
  static constexpr int32_t kBags = 4, kColumns = 5, kRows = 4, kLines = 10;

  Tmev_ChandleryForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // A press on a goods line asks to take that good back.
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void CloseClicked() override { CloseStall(); }

  // The goods counted from the housing handler, the lines set, the window focused and modal.
  void ShowStall();
  // A good the server accepted: into the first unused record, numbered after the others.
  void AddGood(const std::string& name, uint16_t item, uint16_t value, uint8_t kind,
               int32_t listPrice, int32_t price);
  // The good on the handler's GoodsLine left the stall: the later goods move up one.
  void TakeBackDone();
  // Leaves the stall: the window freed, the server told.
  void CloseStall();

  void SelectTab(int32_t bag);
  void UpdateBagRows();
  void BarChanged();

  // The bag slot a cell shows; -1 past the bag's slots.
  int32_t SlotOf(int32_t column, int32_t row) const;
  // The goods line under a screen point among the shown ones; -1 for none.
  int32_t LineAt(int32_t x, int32_t y) const;

  int32_t Bag = 1;
  std::array<int32_t, kBags + 1> TopRow{};          // bags 1..4
  std::array<int32_t, kBags + 1> GreatestTopRow{};  // bags 1..4
  BagTabs Tabs{};
  Twb_ScrollBar* BagBar = nullptr;
  int32_t ShownLines = 0;

 private:
  // The window's count from GoodsCount and the lines shown from the top line.
  void CountLines();
  int32_t second_ = -1;
};

inline FormGlobal<Tmev_ChandleryForm> ChandleryForm;
