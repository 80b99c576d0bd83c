// What the choice lists and their procedures ask of subsystems that are built later: the skill
// data (an art's weapon type and name), the own role's third life-skill tier and light skill,
// the account's character list, the pet that follows the role, the activity message handler,
// the storage window, the pet-goods store, the password window of a server transfer and the
// advanced-skill controller's book counts. The shell fills what exists; the defaults stand for
// "none": no art known, no pet, nothing opened.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"

// The pet the role has, as the pet-merchant services test it.
struct ChoicePetState {
  bool allRecordsUsed = false;  // all five pet records in use
  bool follows = false;         // a pet follows the role
  bool out = false;             // one of the following pet's outing marks is set
  bool carriesMoney = false;    // the pet carries money or goods
  bool porterHired = false;
  bool boarded = false;  // a pet is boarded with the merchant
};

class ChoiceListGameLink {
 public:
  virtual ~ChoiceListGameLink() = default;

  // The own character is one of the three characters that server message 47 listed last.
  virtual bool OwnCharacterListed() const { return false; }
  // The art's weapon type and name in the skill data; false when the art is unknown.
  virtual bool FindArt(uint16_t /*art*/, int32_t& /*weaponType*/, std::string& /*name*/) const {
    return false;
  }
  // Levels of the third life-skill tier, skills 1..11.
  virtual std::array<uint8_t, 11> ThirdTierLevels() const { return {}; }
  // The role's active light skill (1305 the walking shoes').
  virtual int32_t ActiveLightSkill() const { return 0; }
  // The own role may remember the scene as a memory point.
  virtual bool CanRememberScene(int32_t /*scene*/) const { return true; }
  // The memory point the role travels to.
  virtual void KeepChosenMemoryPoint(int32_t /*point*/) {}
  virtual ChoicePetState PetState() const { return {}; }
  // The own role meets the skill requirement of the third transmigration.
  virtual bool CanThirdTransmigrate() const { return false; }

  // The slot toy's prize slots as if they were message 50 sub-code 115's payload.
  virtual void HandleActivityMessage(const std::string& /*payload*/) {}
  // The storage window, created and registered when missing, at page 0.
  virtual void OpenStorageWindow() {}
  // The pet-goods store: its stock record and the pet service request 145.
  virtual void OpenPetGoodsStore() {}
  // The password confirmation window in mode 8 (server transfer).
  virtual void ConfirmServerTransfer() {}

  // The advanced-skill controller's book data: the book ids of the list and its mode (1 manuals,
  // 2 treasure books), the fragments carried, the manuals a treasure book is made from (0 none)
  // and how many of them are carried.
  virtual void KeepBookList(int32_t /*mode*/, const uint16_t* /*ids*/, size_t /*count*/) {}
  virtual int32_t BookFragments() const { return 0; }
  virtual uint16_t ManualOfTreasureBook(uint16_t /*book*/) const { return 0; }
  virtual int32_t RelatedManuals(uint16_t /*book*/) const { return 0; }
  virtual int32_t ManualsHeld(uint16_t /*manual*/) const { return 0; }
};

inline Global<ChoiceListGameLink> ChoiceListLink;

// The installed link, or the defaults.
ChoiceListGameLink& ChoiceHooks();
