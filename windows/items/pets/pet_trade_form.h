// The pet trade between two players: the owner gives its selected pet, the partner pays with
// money and items. Both clients show the pet's figure and status on three pages, both names,
// the partner's offered items and the money; the server opens, fills and ends the trade.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/pets/pet_item_image.h"
#include "windows/items/pets/pet_widgets.h"

class Twb_FixedLabel;
class Tvwo_ItemSelectForm;

// The traded pet's values as the trade's opening carries them.
struct PetTradeStatus {
  int32_t kind = 0;
  uint8_t taming = 0;
  int32_t growth = 0;
  uint8_t satiety = 0, fatigue = 0, learning = 0, strength = 0, stamina = 0, speed = 0;
  uint8_t moodValue = 0, state = 0, growthPoints = 0;
};

class Tvwo_PetTradeForm : public Twb_Form, public PetPictureOwner {
 public:
  static constexpr size_t kMaxEntries = 350;
  static constexpr int32_t kVisibleRows = 6, kColumns = 2;
  static constexpr uint8_t kOwnerSide = 1, kPartnerSide = 2;

  Tvwo_PetTradeForm();
  ~Tvwo_PetTradeForm() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Reset();
  void Open(uint8_t side);
  void Close();
  void ShowPet(const PetTradeStatus& status, const std::string& owner, const std::string& partner);
  // The owner's opening: [23][1] with the selected pet's record.
  void OfferPet();
  // An offer the server confirms goes into the list of the side that made it (kOwnerSide: the
  // first player's, kPartnerSide: the second player's); other lists take nothing.
  void AddEntry(uint8_t list, uint16_t item, uint16_t value, uint8_t kind);
  void SetMoney(uint32_t amount);
  void Complete();
  // Returns the partner's items and clears the report flag; the window stays.
  void Cancel();
  void ReturnItems();
  // In the bag of the item's kind, the first slot held for this offer is freed; its index.
  int32_t ReleaseBagItem(uint16_t item, uint16_t value, uint8_t kind);
  // A player confirmed (or withdrew): the other side's window locks (or unlocks).
  void PlayerConfirmed(bool ownRole);
  void PlayerWithdrew();
  void AskMoney();
  void AddItems();
  void Confirm();
  void TakeBack(int32_t index);
  void ScrollUp();
  void ScrollDown();

  PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const override;
  void PetPictureRightClicked(uint8_t mode, int32_t column, int32_t row) override;
  bool ClearsModalityOnRightClick() const override { return Editable != 0; }

  PetRowScroll Items{0, 0, kVisibleRows};
  uint8_t Page = 1, PageCount = 3;
  PetFigure Figure;
  std::string OwnerName, PartnerName;
  uint8_t Side = 0;
  uint32_t Money = 0;
  uint8_t PartnerConfirmed = 0;
  // The partner's offer (shown) and the owner's; free places are item 0.
  std::vector<PetItemEntry> ItemList, PetList;
  int32_t ItemCount = 0, PetCount = 0;
  PetTradeStatus Status;
  uint8_t Mood = 0, Sick = 0;
  std::unique_ptr<Tvwo_ItemSelectForm> SelectForm;
  uint8_t TradeReport = 1, Editable = 1;
  Twb_FixedLabel* MoneyLabel = nullptr;
  Twb_ScrollButton* ItemThumb = nullptr;
  Twb_ScrollButton* PageThumb = nullptr;

 private:
  void PlaceItemThumb();
  void PlacePageThumb();
  void DrawPages();
};

inline FormGlobal<Tvwo_PetTradeForm> PetTradeForm;

// The trade's opening from the server: makes and registers the window when none exists; the
// owner's client offers its pet and opens as the owner, the other as the partner.
void BeginPetTrade(int32_t ownerId, const PetTradeStatus& status, const std::string& owner,
                   const std::string& partner);
// Whether an item number is one of the 19 pet kinds.
constexpr bool IsPetKind(uint16_t item) {
  return item >= 52001 && item <= 52019;
}
