// NQV_PlayerTradeItemForm: the safe trade's window. The own bags in four tabs of 5 x 4 cells on
// the left; the own and the partner's offers of 2 x 6 cells on the right; the money, training
// points and entertainment coins each side offers. A piece dragged out of a bag cell asks the
// server to put it into the own offer, one dragged out of an own offer cell to take it out;
// the offers change only when the server echoes them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_button.h"
#include "ui/wb_dialog_buttons.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class NQV_PlayerTradeItemForm;
class Twb_ScrollBar;
class Twb_TabButton;
struct ItemSlot;
struct TradeOfferEntry;

// One cell of the window: a bag cell shows the slot at its column and row of the current bag,
// an offer cell its entry (column x 6 + row).
class NQV_PlayerTradeItemImage : public Twb_ItemTipCell {
 public:
  enum CellKind : uint8_t { kBagCell, kOwnCell, kPartnerCell };

  NQV_PlayerTradeItemImage(NQV_PlayerTradeItemForm& owner, CellKind kind, int32_t column,
                           int32_t row);

  void Paint() override;

  CellKind Kind = kBagCell;
  int32_t Column = 0, Row = 0;

 private:
  NQV_PlayerTradeItemForm& owner_;
};

// The picture button of the three amount fields: its hint is the yellow box of the card button.
class NQV_TradeMoneyButton final : public Twb_CardButton {
 public:
  using Twb_CardButton::Twb_CardButton;
};

class NQV_PlayerTradeItemForm : public Twb_Form {
 public:
  static constexpr int32_t kBags = 4, kBagColumns = 5, kBagRows = 4;

  NQV_PlayerTradeItemForm();

  // The window made in its global with its scroll ranges, registered, shown and modal.
  static void Open();
  // Unregistered, queued to be hidden and freed at the next tick; the global emptied.
  static void Close();
  // The open window made modal again.
  static void MakeModal();
  // Every GBK pair 0xA1 0x40 becomes 0xA1 0xB7; single bytes below 0x80 are stepped over alone.
  static std::string CleanName(std::string_view text);
  // "     <title>     ", spaces up to ten double-byte places, then "0~<most><unit>".
  static std::string AmountPrompt(std::string_view title, uint32_t most, std::string_view unit);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void RefreshScrollRanges();
  void TabClick(int32_t bag);
  void ScrollChanged();
  void CellDropped(NQV_PlayerTradeItemImage& cell);
  void OfferItem(uint16_t item, uint16_t value, uint8_t kind);
  void WithdrawItem(int32_t column, int32_t row);
  void ConfirmClick();
  void UnconfirmClick();
  void CloseClick();
  void MoneyClick();
  void TrainPointsClick();
  void CoinsClick();
  void MoneyEntered(bool ok, int32_t amount);
  void TrainPointsEntered(bool ok, int32_t amount);
  void CoinsEntered(bool ok, int32_t amount);

  // The slot a bag cell shows and the entry an offer cell shows; nullptr for none.
  const ItemSlot* BagSlotAt(int32_t column, int32_t row, int32_t* index = nullptr) const;
  const TradeOfferEntry* OfferEntryAt(NQV_PlayerTradeItemImage::CellKind kind, int32_t column,
                                      int32_t row) const;

  int32_t CurrentBag = 1;
  std::array<int32_t, kBags + 1> ScrollPosition{};  // 1-based by bag, the first row shown
  std::array<int32_t, kBags + 1> ScrollMaximum{};
  uint16_t OwnTrainPoints = 0, PartnerTrainPoints = 0;
  int32_t OwnCoins = 0, PartnerCoins = 0;
  // The money offer before the prompt gave it back: an amount above the own money restores it.
  uint32_t PreviousMoneyOffer = 0;
  BagTabs Tabs{};
  Twb_ScrollBar* ScrollBar = nullptr;
  int32_t Background = -1, NumberBox = -1;
};

inline FormGlobal<NQV_PlayerTradeItemForm> PlayerTradeWindow;
