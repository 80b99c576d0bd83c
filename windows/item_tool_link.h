// What the map-target items, the advanced tools and the direct requests of item use ask of parts
// that are not built yet: the ships (ferry, ship's member, sailing captain), the housing's
// placed objects and the continuations of their target picks, the home handler's request flag,
// and the map controller's fire effect. The shell installs its implementation in ItemToolLink;
// until it does (and in tests that install nothing) no ship, no placed object, and the picks'
// continuations do nothing.
#pragma once

#include <cstdint>

#include "base/globals.h"

class ItemToolGameLink {
 public:
  virtual ~ItemToolGameLink() = default;

  // ---- Ships ----
  virtual bool OnFerry() const { return false; }
  virtual bool ShipMember() const { return false; }
  // A sailing ship of the ship manager has the own man as captain and the role's captain value
  // is set.
  virtual bool SailingCaptain() const { return false; }

  // ---- Housing ----
  // The placed object of the kind owned by the man exists (TVorn_ItemNpcManager.FindItemNpc).
  virtual bool FindItemNpc(int32_t /*ownerId*/, int32_t /*kind*/) const { return false; }
  // The continuations of the placing picks.
  virtual void PlacePumpkin() {}
  virtual void PlacePeaceTree() {}
  virtual void PlaceCampfire() {}
  virtual void RoastMeatPicked() {}
  virtual void SetHomeRequestFlag() {}

  // ---- The map controller ----
  virtual void AddFireEffect(int32_t /*x*/, int32_t /*y*/) {}
};

inline Global<ItemToolGameLink> ItemToolLink;

// The installed link, or the defaults.
ItemToolGameLink& ItemToolHooks();
