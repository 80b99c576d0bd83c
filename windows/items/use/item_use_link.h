// What item use asks of, and tells to, the parts of the game that are built later: the command
// panel (the remembered piece and slot, quick point spending and its stopwatches), the control
// bar's pet, the ship manager, the map controller's effect counter, the slot machine and card
// windows, the role's tool use and bag release, and the families of items that open windows,
// lists, questions, map targets, tools and requests of their own.
//
// The game installs its implementation in ItemUseLink; until it does (and in tests that install
// nothing) the defaults stand for "none of them exists": nothing remembered or opened, no pet,
// no moving ship, and a family takes the press without doing anything.
#pragma once

#include <cstdint>

#include "base/globals.h"
#include "windows/items/use/item_use_families.h"

// What an item-use family's handler did. kNotHeld: the family is not one of its own; kDone: the
// press is used; kGoOn: the dispatch goes on with its general checks (for switch 5: the kind
// fallback).
enum class FamilyAnswer : uint8_t { kNotHeld, kDone, kGoOn };

// The piece a right press uses: the inventory page (bag 1..4) and slot, and the piece's fields
// (the state without the role's bit 7).
struct UsePiece {
  int32_t bag = 0;
  int32_t slot = 0;
  uint16_t id = 0;
  uint16_t value = 0;
  uint8_t count = 0;
  uint8_t state = 0;
  // The quick slot 0..7 the shortcut bar used it from; -1 from the inventory.
  int32_t quickSlot = -1;
};

class ItemUseGameLink {
 public:
  virtual ~ItemUseGameLink() = default;

  // A family's operation; false when the family lets the dispatch go on with its general
  // checks (as some do when their window has nothing to show).
  virtual bool UseFamily(ItemFamily /*family*/, const UsePiece& /*piece*/) { return true; }

  // ---- The command panel ----
  // UsedItemId, UsedItemValue and UsedItemKind, for a later continuation.
  virtual void RememberPiece(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  // UsedItemKind alone (the count of the piece a prompt or list works on).
  virtual void SetUsedItemKind(uint8_t /*count*/) {}
  // The bag-3 slot the panel remembers for its confirmation, and reads back.
  virtual void RememberSlot(int32_t /*slot*/) {}
  virtual int32_t RememberedSlot() const { return -1; }
  // Quick point spending begins (the panel's state is on): a new stopwatch, the item and the
  // spending step.
  virtual void StartQuickSpending(uint16_t /*id*/, int32_t /*step*/) {}
  // A new stopwatch for the proficiency doubling.
  virtual void StartDoublingStopwatch() {}

  // ---- Other windows and managers ----
  // The own man may use the freezing charm 58179.
  virtual bool HasFreezeQualification() const { return false; }
  // The control bar's item id of a teleport item in use.
  virtual void SetBarItem(uint16_t /*id*/) {}
  // The role's manual flag, cleared before a secret manual is asked about.
  virtual void ClearManualFlag() {}
  // The control bar's current pet id.
  virtual int32_t PetId() const { return 0; }
  virtual bool OwnShipMoving() const { return false; }
  // The type of the ship the own role controls (7 a ghost ship), 0 for none.
  virtual int32_t OwnShipKind() const { return 0; }
  // The map controller's effect counter 70 with its flag on.
  virtual void MarkMapEffect() {}
  // The slot machine opened for the item and queued for showing.
  virtual void OpenItemSlotMachine(uint16_t /*id*/) {}
  // A new collection-card window, registered and shown.
  virtual void ShowCardWindow(uint16_t /*id*/) {}
  // The slot machine's hold flag: held while no gamble question is open.
  virtual void SetSlotMachineHold(bool /*held*/) {}

  // ---- The own role's operations built with tools and bags ----
  virtual void BeginToolUse(uint16_t /*id*/, uint16_t /*value*/, uint8_t /*count*/) {}
  virtual void ReleaseBagSlot(int32_t /*bag*/, int32_t /*slot*/) {}
};

inline Global<ItemUseGameLink> ItemUseLink;

// The installed link, or the defaults.
ItemUseGameLink& ItemUseHooks();
