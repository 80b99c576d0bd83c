// The bank's bag grid: the four bags in tabs of 5 x 4 cells. A left click stores one piece of
// the clicked item, a right click asks how many; either gathers the bag's pieces of that item
// and asks the server for the storage fee first.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class NQV_BankItemForm;
class Twb_ScrollBar;
class Twb_TabButton;

class NQV_BankItemImage : public Twb_BagGridCell {
 public:
  NQV_BankItemImage(NQV_BankItemForm& owner, int32_t column, int32_t row);
  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

 private:
  void Clicked(bool left, TShiftState shift);
  NQV_BankItemForm& owner_;
};

class NQV_BankItemForm : public Twb_Form {
 public:
  static constexpr int32_t kTabs = 4, kColumns = 5, kRows = 4;
  static constexpr uint16_t kBeltBag = 40943;

  NQV_BankItemForm();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The slot a cell shows in the current tab; -1 at or past the bag's 515 slots.
  int32_t SlotOf(int32_t column, int32_t row) const;
  void CellClicked(const NQV_BankItemImage& cell);
  // The slot of the tab's bag with the item and the lowest kind byte below 255; -1 for none.
  int32_t FindLowestKindSlot(uint16_t item) const;
  void TabClicked(int32_t tab);
  void ScrollChanged();
  void InitScroll();
  void CloseClicked();
  // The continuation of the storage fee question: n pieces, confirmed or not.
  static void StoreConfirmed(bool confirmed, int32_t pieces);

  int32_t Tab = 1;
  std::array<int32_t, kTabs + 1> FirstRow{};
  std::array<int32_t, kTabs + 1> LastRow{};
  BagTabs Tabs{};
  Twb_ScrollBar* ScrollBar = nullptr;
  int32_t Background = -1;
};

inline FormGlobal<NQV_BankItemForm> BankItemWindow;
