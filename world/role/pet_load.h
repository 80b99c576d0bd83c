// What the stage controller keeps of the own pet beside its record: the pet's load twice, as
// the bank lays it out (4 groups of 25 places) and as the life-skill errands lay it out (3
// columns of 34), the items given to it and taken from it that await the server's answer, and
// the errand's start.
// The pet-family handlers fill the loads; the pet windows copy them when they open.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globals.h"

class Tvwo_Pet;

// One place of a pet window's list; item 0 is a free place.
struct PetItemEntry {
  uint16_t item = 0, value = 0;
  uint8_t kind = 0;
  int32_t extra = 0;  // a price, where the list has one
  std::string text{};
  uint8_t reserved = 0, state = 0;
};

struct PetLoad {
  static constexpr int32_t kBankGroups = 4, kBankGroupPlaces = 25;
  static constexpr int32_t kErrandColumns = 3, kErrandColumnPlaces = 34;
  std::array<PetItemEntry, kBankGroups * kBankGroupPlaces> bank{};          // group-major
  std::array<PetItemEntry, kErrandColumns * kErrandColumnPlaces> errand{};  // column-major
  // The bank layout's weight total (one item weight per entry) and its second counter.
  int32_t bankWeight = 0, bankCounter = 0;
  // The entries of the last put-on-pet and take-back requests, kept when they are sent until
  // the server answers.
  std::vector<PetItemEntry> pendingGiven, pendingTaken;
  // The text of the last pet life-skill order (a name, or the item records given), kept for
  // the server's answer.
  std::string pendingLifeSkillText;
  uint32_t errandStart = 0;  // frame clock of the last errand's start
  // Set by the windows while they exist: the backpack counts in the open bank's load, or by
  // the pet's mark while the life-skill window is open.
  const std::array<PetItemEntry, 100>* openBankLoad = nullptr;
  bool lifeSkillWindowOpen = false;
};

inline Global<PetLoad> PetLoadStore;

// The pet that follows the own man; nothing without an own man or a pet.
Tvwo_Pet* OwnPetObject();
// Whether any place of the stage controller's bank load holds an item.
bool PetCarriesItems();
