// The pet shop: the stock of 14 pet kinds as pictures, the role's money, the chosen pet's price
// and figure; Buy sends the purchase and closes the window.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/pets/pet_item_image.h"
#include "windows/items/pets/pet_widgets.h"

class Twb_FixedLabel;

// The stock list, created on first use and kept.
class Tvwo_PetStore {
 public:
  static constexpr size_t kCapacity = 100;
  void Add(uint16_t item, uint16_t value, uint8_t kind, int32_t price);
  void Clear() { Stock.clear(); }
  std::vector<PetItemEntry> Stock;
};

class Tvwo_PetStoreForm : public Twb_Form, public PetPictureOwner {
 public:
  static constexpr int32_t kColumns = 5, kRows = 4;

  Tvwo_PetStoreForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Reset();
  void Fill();
  void Open();
  void Close();
  void Choose(int32_t index);
  void Buy();
  void ClearChoice();

  PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const override;
  void PetPictureClicked(uint8_t mode, int32_t column, int32_t row) override;

  PetRowScroll Rows{0, 0, kRows};
  uint8_t Selection = 0;  // stock index + 1, 0 none
  PetFigure Figure;
  uint32_t Price = 0;
  Twb_FixedLabel* MoneyLabel = nullptr;
  Twb_FixedLabel* PriceLabel = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

 private:
  void PlaceThumb();
};

inline Global<Tvwo_PetStore> PetStore;
inline FormGlobal<Tvwo_PetStoreForm> PetStoreForm;

// The NPC service's pet shop: makes and registers the window when none exists, then opens it.
void OpenPetStoreForm();
