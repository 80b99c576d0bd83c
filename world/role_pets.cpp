// The selected pet record of the own role and what follows from it.
#include <algorithm>

#include "world/man.h"
#include "world/man_manager.h"
#include "world/own_role.h"
#include "world/pet_load.h"

namespace {

constexpr uint16_t kPetBackpack = 58205;
constexpr int32_t kBackpackCapacity = 20;

// An open bank load decides alone. Only without one does the pet's extraBag count, and then only
// while the life-skill window is open.
bool BackpackWithPet() {
  if (!PetLoadStore) return false;
  const PetLoad& load = *PetLoadStore;
  if (load.openBankLoad) {
    return std::any_of(load.openBankLoad->begin(), load.openBankLoad->end(),
                       [](const PetItemEntry& e) { return e.item == kPetBackpack; });
  }
  const Tvwo_Pet* pet = OwnPetObject();
  return load.lifeSkillWindowOpen && pet && pet->extraBag != 0;
}

}  // namespace

RolePet* Twb_Role::SelectedPetRecord() {
  // Selection is 1-based; anything outside 1 to 5 gives null.
  return selectedPet >= 1 && selectedPet <= 5 ? &pets[selectedPet] : nullptr;
}

const RolePet* Twb_Role::SelectedPetRecord() const {
  return selectedPet >= 1 && selectedPet <= 5 ? &pets[selectedPet] : nullptr;
}

int32_t Twb_Role::GetPetCarryCapacity() const {
  const RolePet* pet = SelectedPetRecord();
  if (!pet) return 0;
  // Integer division drops the remainder: strength 50 and stamina 45 give 95 / 6 = 15, or 35 with
  // the backpack.
  return (pet->strength + pet->stamina) / 6 + (BackpackWithPet() ? kBackpackCapacity : 0);
}

Tvwo_Pet* OwnPetObject() {
  Twb_Man* own = GetOwnMan();
  // The man keeps ownership, so the pointer must not outlive his pet.
  return own ? own->pet.get() : nullptr;
}

bool PetCarriesItems() {
  // Item 0 marks an empty entry.
  return PetLoadStore && std::any_of(PetLoadStore->bank.begin(), PetLoadStore->bank.end(),
                                     [](const PetItemEntry& e) { return e.item != 0; });
}
