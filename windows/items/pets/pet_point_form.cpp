/*
 * Spends the selected pet's growth points on four attributes in a working copy and sends only the
 * differences. Refresh loads the points and values from the pet record, Raise and Lower move
 * points between PointsLeft and Set, and Confirm compares Set with Was to build the message. Was
 * keeps the values read at opening, so it is both the floor for Lower and the base of the
 * differences.
 */
#include "windows/items/pets/pet_point_form.h"

#include <algorithm>
#include <string>

#include "net/requests_pets.h"
#include "ui/kit_draw.h"
#include "windows/items/pets/pet_widgets.h"
#include "world/role/own_role.h"

namespace {

constexpr int32_t kAttributeRowY[Tvwo_PetPointForm::kAttributes] = {45, 65, 85, 105};
constexpr const char* kAttributeLabels[Tvwo_PetPointForm::kAttributes] = {"学习力", "力量", "体能",
                                                                          "速度"};
constexpr uint16_t kPointLabelColour = 0x0841, kPointNumberColour = 0x001F;

}  // namespace

Tvwo_PetPointForm::Tvwo_PetPointForm() {
  SetBounds(250, 150, 254, 240);
  Visible = true;
  Enabled = true;
  MakePetCloseButton(this, 225, 13, 16, 16);
  // Each lambda copies a, so a button keeps its own attribute index after the loop has ended.
  for (int32_t a = 0; a < kAttributes; ++a) {
    MakePetButton(this, "new005", false, 106, kAttributeRowY[a], 15, 15, [this, a] { Raise(a); });
    MakePetButton(this, "new006", false, 126, kAttributeRowY[a], 15, 15, [this, a] { Lower(a); });
  }
  MakePetButton(this, "yes001", false, 70, 200, 48, 20, [this] { Confirm(); });
  MakePetButton(this, "yes002", false, 140, 200, 48, 20, [this] { Close(); });
  Refresh();
}

void Tvwo_PetPointForm::Refresh() {
  PointsLeft = 0;
  Was.fill(0);
  Set.fill(0);
  const RolePet* pet = wb_Role1 ? wb_Role1->SelectedPetRecord() : nullptr;
  // With no pet everything stays zero, and a PointsLeft of 0 also stops Raise.
  if (!pet) return;
  PointsLeft = pet->growthPoints;
  Was = {pet->learning, pet->strength, pet->stamina, pet->speed};
  Set = Was;
}

void Tvwo_PetPointForm::Open() {
  Refresh();
  ShowPetWindowModal(*this);
}

// A cancel writes nothing back: the points raised and not sent stay with the pet.
void Tvwo_PetPointForm::Close() {
  ClosePetWindowModal(*this);
}

void Tvwo_PetPointForm::Raise(int32_t attribute) {
  uint8_t& value = Set[size_t(attribute)];
  if (value < kLimit && PointsLeft != 0) {
    ++value;
    --PointsLeft;
  }
  value = std::min(value, kLimit);
}

// Takes back only points added since Refresh: with Was at 40 and Set at 42, two clicks return two
// points and a third changes nothing.
void Tvwo_PetPointForm::Lower(int32_t attribute) {
  uint8_t& value = Set[size_t(attribute)];
  if (Was[size_t(attribute)] < value) {
    --value;
    ++PointsLeft;
  }
  value = std::min(value, kLimit);
}

void Tvwo_PetPointForm::Confirm() {
  std::string pairs;
  for (int32_t a = 0; a < kAttributes; ++a) {
    if (Set[size_t(a)] == Was[size_t(a)]) continue;
    // A pair is the attribute number counted from 1, then the gain: learning raised from 40 to 43
    // gives the bytes 1 and 3.
    pairs += char(a + 1);
    pairs += char(Set[size_t(a)] - Was[size_t(a)]);
  }
  if (!pairs.empty() && PetSender()) PetSender()->SendPetPoints(pairs);
  // The points spent stay spent until the server's answer rewrites the record.
  if (wb_Role1) wb_Role1->SetPetGrowthPoints(PointsLeft);
  Close();
}

void Tvwo_PetPointForm::Paint() {
  DrawKitPicture(FindKitPicture("ash002"), Left, Top, true);
}

void Tvwo_PetPointForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawPetText(*this, 18, 15, "成长点数", kPointLabelColour);
  DrawPetText(*this, 88, 15, std::to_string(PointsLeft), kPointNumberColour);
  for (int32_t a = 0; a < kAttributes; ++a) {
    const int32_t y = kAttributeRowY[a];
    DrawPetText(*this, 18, y, kAttributeLabels[a], kPointLabelColour);
    DrawPetText(*this, 78, y, std::to_string(Was[size_t(a)]), kPointNumberColour);
    DrawPetText(*this, 158, y, std::to_string(Set[size_t(a)]), kPointNumberColour);
  }
  DrawChildren(handler);
}
