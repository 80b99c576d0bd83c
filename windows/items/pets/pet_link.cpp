#include "windows/items/pets/pet_link.h"

PetWindowSources& PetWindows() {
  static PetWindowSources defaults;
  return PetWindowLink ? *PetWindowLink : defaults;
}
