// Where the partner of a pet trade picks what it offers: the role's first four bags in tabs
// and an offer of 24 places. A dragged bag item goes into the offer (its slot held, state 21),
// a dragged offer item goes back; OK sends the whole offer.
#pragma once

#include <array>
#include <cstdint>

#include "ui/wb_menu.h"
#include "windows/items/pets/pet_item_image.h"

class Twb_ScrollBar;
class Twb_TabButton;

class Tvwo_ItemSelectForm : public Twb_Form, public PetPictureOwner {
 public:
  static constexpr int32_t kTabs = 4, kOfferColumns = 4, kOfferRows = 6;

  Tvwo_ItemSelectForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Open(uint8_t mode);
  void Close();
  void UpdateRange();
  void SelectTab(int32_t tab);
  // The bag slot's item into the first free offer place; its slot is held.
  void Offer(int32_t bag, int32_t slot);
  // The offer place's item back: its bag slot is freed.
  void Withdraw(int32_t column, int32_t row);
  void ReleaseAll();
  // [151][23][1] with all 24 places, empty ones zero; frees the held slots and closes.
  void Confirm();

  PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const override;
  BagSlotRef PetBagSlotAt(int32_t column, int32_t row) const override;

  int32_t Tab = 1;
  std::array<int32_t, kTabs + 1> TopRow{};
  std::array<int32_t, kTabs + 1> HighestTopRow{};
  uint8_t Mode = 0;
  std::array<PetItemEntry, kOfferColumns * kOfferRows> OfferList{};  // row-major
  int32_t OfferCount = 0;
  std::array<Twb_TabButton*, kTabs> Tabs{};
  Twb_ScrollBar* Bar = nullptr;
};
