// TVorn_WedGift: a couple that booked its wedding offers three items of its bags as the guests'
// lottery prizes. It shows a copy of the own bags 1 to 4 in tabs (the role's bags never change
// here); an item pressed and released goes into the prize cell it was dropped on, else the first
// empty one, and a prize pressed and released goes back. Mode 1 follows a booking, mode 2
// changes the prizes the server sent.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/bag_grid.h"

class Twb_ScrollBar;
class TVorn_WedGift;

// One bag cell at its column (0..4) and row (0..3) of the grid.
class TVorn_WedImage : public Twb_ItemTipCell {
 public:
  TVorn_WedImage(TVorn_WedGift& window, int32_t column, int32_t row);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Column = 0, Row = 0;

 private:
  TVorn_WedGift& window_;
};

// One prize cell, numbered 1..3; Item 0 while empty.
class TVorn_WedGiftImage : public Twb_ItemTipCell {
 public:
  TVorn_WedGiftImage(TVorn_WedGift& window, int32_t number);

  void Paint() override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;
  void MouseUp(TShiftState shift, int32_t x, int32_t y) override;

  int32_t Number = 0;
  uint16_t Item = 0, Value = 0;
  uint8_t Kind = 0;
  int32_t Bag = 0;

 private:
  TVorn_WedGift& window_;
};

// The bag 1..4 an item kind goes to here; 0 for none.
int32_t WedGiftBagOfKind(uint8_t kind);

class TVorn_WedGift : public Twb_Form {
 public:
  static constexpr int32_t kBags = 4, kSlots = 310, kColumns = 5, kRows = 4, kPrizes = 3;
  static constexpr uint8_t kNone = 255;
  static constexpr size_t kPrizeBytes = 5;  // [item:2][value:2][kind:1]
  enum Mark : uint8_t { kAvailable = 1, kPlaced = 2, kUnavailable = 3 };

  struct Slot {
    uint16_t id = 0, value = 0;
    uint8_t kind = 0, state = 0, mark = 0;
  };

  TVorn_WedGift();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // Mode 2 reads up to three old prizes; a fourth is dropped, logged.
  void Open(uint8_t mode, std::string_view payload);
  void CloseWindow();
  void ConfirmClick();
  void CancelClick();
  void NoPrizeConfirmed(bool confirmed);

  void CopyBags();
  // The first empty slot of the bag copy within its count takes the item; -1 when none does.
  int32_t AddOldPrize(int32_t bag, uint16_t id, uint16_t value, uint8_t kind);
  void PlacePrize(int32_t cell, int32_t bag, int32_t slot);
  void ReturnPrize(TVorn_WedGiftImage& cell);
  void TabClick(int32_t tab);
  void ScrollChanged();
  void UpdateScrollRange();
  // The bag cell's release: the cell it was dropped on, else the first empty one.
  void BagCellReleased(const TVorn_WedImage& cell);

  // The current bag's slot a bag cell shows; -1 when it shows nothing.
  int32_t ShownSlot(int32_t column, int32_t row) const;
  bool AllPrizesEmpty() const;

  std::array<std::array<Slot, kSlots>, kBags + 1> BagCopy{};  // bags 1..4
  std::array<int32_t, kBags + 1> BagCount{}, ScrollRow{}, ScrollMax{};
  int32_t CurrentTab = 1;
  uint8_t ChosenCell = kNone;
  uint8_t Mode = 1;
  std::array<uint16_t, kPrizes> OldPrizeId{}, OldPrizeValue{};
  std::array<uint8_t, kPrizes> OldPrizeKind{};
  std::array<TVorn_WedGiftImage*, kPrizes> PrizeCells{};
  BagTabs Tabs{};
  Twb_ScrollBar* ScrollBar = nullptr;

 private:
  void SendPrizes(uint8_t subCode, bool empty);
  // "No prizes for the guests?", answered by NoPrizeConfirmed.
  void AskNoPrize();
};

inline FormGlobal<TVorn_WedGift> WedGift;

// Message 174's prize choice: the window made, registered and opened when none is open.
void OpenWedGiftWindow(uint8_t mode, std::string_view payload);
