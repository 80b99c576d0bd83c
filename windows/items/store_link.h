// What the store windows and their lists ask of the parts above windows/ and of those not built
// yet: the settings' list of goods that may not be stored, the headquarters stock window, the
// advanced-skill storage records with their store continuations, the owl's errand, the shipyard
// choice window and the display-mode window. The shell installs its implementation in
// StoreWindowLink; until it does (and in tests that install nothing) every item may be stored, no
// window of a later part opens ("not built: <name>" in the client log) and nothing is kept.
#pragma once

#include <cstdint>
#include <string>

#include "base/globals.h"

class StoreGameLink {
 public:
  virtual ~StoreGameLink() = default;
  // The fixed list of unstorable goods (and the belt bag while it holds something, after its
  // own notice); with checkKinds also the item classes that never go into a store.
  virtual bool IsUnstorableItem(uint8_t /*checkKinds*/, uint16_t /*id*/) const { return false; }
  // TVorn_ItemForm of a kind (3 medicine chest, 4 sect goods), created, registered and shown.
  virtual void OpenStockWindow(uint8_t kind);
  // Storage record n of the advanced-skill storage data (bank and logistics lists): its name and
  // count; false when there is none.
  virtual bool StorageRecord(int32_t /*n*/, std::string& /*name*/, int32_t& /*count*/) const {
    return false;
  }
  // The advanced-skill storage data's bank store continuation for the pending line.
  virtual void BankStoreAnswered(bool /*ok*/, int32_t /*number*/, int32_t /*line*/) {}
  // The owl's errand (the line it was sent out or called back with).
  virtual void KeepOwlErrand(int32_t /*line*/) {}
  // The shipyard choice window: whether its chosen entry is still the one it offered (the
  // list's first line given), its naming continuation and its modality.
  virtual bool ShipyardOfferStands(const std::string& /*firstLine*/) const { return false; }
  virtual void NameBoughtShip(bool /*ok*/, const std::string& /*name*/);
  virtual void ShipyardModal() {}
  // The display-mode window made modal again after its warning.
  virtual void DisplayModesModal() {}
};

inline Global<StoreGameLink> StoreWindowLink;

// The installed link, or the defaults.
StoreGameLink& StoreHooks();
