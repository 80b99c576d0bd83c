// The NPC shop window: the own items the shop buys (one bag), the shop's goods, and the list of
// what the player chose to buy or to sell, with a tab for each page. It exists from the price
// list (message 27) until its close button is accepted, and always beside the shop record.
#pragma once

#include <array>
#include <cstdint>

#include "ui/form_global.h"
#include "windows/items/bag_grid.h"

class Twb_Button;
class Twb_FixedLabel;
class Twb_ScrollButton;
class Twb_TabButton;

// One 36 x 36 cell: of the bag grid, the goods grid, the buy list or the sell list.
class TRusk_ItemImage final : public Twb_ItemTipCell {
 public:
  enum Kind : int32_t { kBagCell = 0, kGoodsCell = 1, kBuyCell = 2, kSellCell = 3 };

  TRusk_ItemImage(Twb_GrBasic* owner, int32_t kind, int32_t column, int32_t row);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void RightMouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Grid cells: (row + the grid's top row) x 5 + column; list cells: row x 2 + column.
  int32_t Index() const;
  // A grid cell inside its table (goods counted, slots of the bag's used length); list cells
  // always.
  bool InTable() const;

  int32_t CellKind = 0;
  int32_t Column = 0, Row = 0;
};

class TRusk_Store_Form final : public Twb_Form {
 public:
  static constexpr int32_t kVisibleRows = 4;
  static constexpr int32_t kThumbMin = 152, kThumbMax = 244;

  // Needs the shop record: bag 1 compacted, the sell bag from the first goods' kind, the grids
  // and the controls.
  TRusk_Store_Form();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDrag(TShiftState shift, int32_t x, int32_t y) override;

  void ShowBuyPage();
  void ShowSellPage();
  // Only while the shop is ready: the shown page's list emptied.
  void ClearPage();
  // Only while ready and the prices are current: the server told, the shop and the window freed
  // and the running effect finished.
  void Close();
  void UpdateBagRows();

  void BagRowUp();
  void BagRowDown();
  void BagThumbChanged();
  void GoodsRowUp();
  void GoodsRowDown();
  void GoodsThumbChanged();
  void SyncBagThumb();
  void SyncGoodsThumb();

  // n div 5 + 4 when n mod 5 is not 0, else n div 5 + 3.
  static int32_t GridRows(int32_t items);

  int32_t BagRows = 0, GoodsRows = 0;
  int32_t VisibleRows = kVisibleRows;
  int32_t BagTop = 0, GoodsTop = 0;

  Twb_ScrollButton* BagThumb = nullptr;
  Twb_ScrollButton* GoodsThumb = nullptr;
  Twb_TabButton* BuyTab = nullptr;
  Twb_TabButton* SellTab = nullptr;
  Twb_Button* TradeButton = nullptr;
  Twb_Button* ClearButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  Twb_FixedLabel* TotalLabel = nullptr;
  Twb_FixedLabel* MoneyLabel = nullptr;
  std::array<TRusk_ItemImage*, 12> BuyCells{};
  std::array<TRusk_ItemImage*, 12> SellCells{};

 private:
  int32_t Background = -1;
};

inline FormGlobal<TRusk_Store_Form> RuskStoreForm;

// Made, registered, shown, focused and modal when none exists (the shop record must exist).
void OpenRuskStoreForm();
// Unregistered and freed at the window manager's next tick.
void CloseRuskStoreForm();
