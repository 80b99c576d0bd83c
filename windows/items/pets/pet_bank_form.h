// The pet's bank: the role's first four bags on the left, the pet's load of 100 places on the
// right. A dragged item moves across; OK sends what was given and what was taken, cancel puts
// the bags back. The money icon opens the amount input, which moves money at once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/pets/pet_item_image.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/pet_records.h"

class Twb_ScrollBar;
class Twb_TabButton;
class Twb_Editor;

class Ttal_PetBankForm : public Twb_Form, public PetPictureOwner {
 public:
  static constexpr int32_t kTabs = 4, kGroups = 4, kGroupPlaces = 25, kPlaces = 100;
  static constexpr int32_t kMaxPetTop = 19;

  Ttal_PetBankForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void LoadPetItems();
  void UpdateBagRanges();
  void ChangeTab(int32_t tab);
  // A bag picture at (column, row) of the current tab dragged out: the item goes to the pet.
  void Give(int32_t column, int32_t row);
  // A pet picture at (column, row) dragged out: the item comes back into the bag.
  void Take(int32_t column, int32_t row);
  void Send();
  void Cancel();
  void Close();

  PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const override;
  BagSlotRef PetBagSlotAt(int32_t column, int32_t row) const override;

  int32_t Tab = 1;
  std::array<int32_t, kTabs + 1> TopRow{};
  std::array<int32_t, kTabs + 1> HighestTopRow{};
  int32_t PetTopRow = 0;
  PetFigure Figure;
  RolePet Pet;
  int32_t CarriedWeight = 0;
  std::array<PetItemEntry, kPlaces> Load{};
  std::vector<PetItemEntry> Taken, Given;
  int32_t PetItemCount = 0;
  uint8_t Withdraw = 0, Deposit = 1;
  int32_t LoadWeight = 0;
  std::array<Twb_TabButton*, kTabs> Tabs{};
  Twb_ScrollBar* BagBar = nullptr;
  Twb_ScrollBar* PetBar = nullptr;

 private:
  // Pairs a taken entry with the first given one of the same item and clears both.
  void CancelPairs();
  int32_t FreePetPlace() const;
};

// The amount input above the bank: withdraws money from the pet or deposits it on the pet.
class Ttal_InputEditForm : public Twb_Form {
 public:
  Ttal_InputEditForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void Open();
  void Close();
  // The amount typed: refusals empty the editor and keep the window.
  void OK();
  void ChooseWithdraw(bool withdraw);

  Twb_Editor* Editor = nullptr;
  int32_t ChosenDotX = 420, OtherDotX = 330;
};

inline FormGlobal<Ttal_PetBankForm> PetBankForm;
inline FormGlobal<Ttal_InputEditForm> InputEditForm;

// The status window's bank button: makes, registers and shows the bank.
void OpenPetBankForm();
