// The status window of the own role's selected pet: its figure, name and eleven values, the pet
// food the role carries (a right click feeds), and the pet actions: scold, punish, abandon,
// rename, its skills, its growth points, its bank and its errand.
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

class Twb_ScrollButton;
class Tvwo_PetPointForm;

class Tvwo_PetForm : public Twb_Form, public PetPictureOwner {
 public:
  static constexpr int32_t kFoodColumns = 4, kFoodRows = 3;
  static constexpr size_t kMaxFood = 350;

  Tvwo_PetForm();
  ~Tvwo_PetForm() override;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void Open();
  void Close();
  // Unregisters and forgets the window; the next opening makes a new one.
  void Drop();
  void RefreshFromPet();
  void RefreshFoodList();
  void FeedAt(uint8_t index);

  void Scold();
  void Punish();
  void Abandon();
  void Rename();
  // The text typed for the new name.
  void NameEntered(const std::string& name);
  void ShowSkills();
  void ShowPoints();
  void ShowBank();
  void SendOnErrand();
  void ScrollFoodUp();
  void ScrollFoodDown();

  PetItemEntry PetEntryAt(uint8_t mode, int32_t column, int32_t row) const override;
  void PetPictureRightClicked(uint8_t mode, int32_t column, int32_t row) override;

  PetFigure Figure;
  RolePet Pet;  // the copy drawn
  uint8_t Page = 1, PageCount = 1;
  PetRowScroll Food{0, 0, kFoodRows};
  std::vector<PetItemEntry> FoodList;
  std::unique_ptr<Tvwo_PetPointForm> PointForm;
  Twb_ScrollButton* FoodThumb = nullptr;
  Twb_ScrollButton* PageThumb = nullptr;

 private:
  void PlaceFoodThumb();
  void PlacePageThumb();
  void DrawStatus();
};

inline FormGlobal<Tvwo_PetForm> PetForm;

// The command panel's pet button after the pet-details request: makes the window when none
// exists, registers it and opens it.
void OpenPetForm();
// Whether a pet of this kind may eat this food; items 54009 and 54010 are not food.
bool PetEatsFood(int32_t petKind, uint16_t food);
