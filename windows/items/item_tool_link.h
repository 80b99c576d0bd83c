// What the map-target items, the advanced tools and the direct requests of item use ask of parts
// that are not built yet: the ships (ferry, ship's member, sailing captain), the continuations
// of the placing picks, and the home handler's request flag. The shell installs its
// implementation in ItemToolLink; until it does (and in tests that install nothing) no ship, and
// the picks' continuations do nothing.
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
  // The continuations of the placing picks.
  virtual void PlacePumpkin() {}
  virtual void PlacePeaceTree() {}
  virtual void PlaceCampfire() {}
  virtual void SetHomeRequestFlag() {}
};

inline Global<ItemToolGameLink> ItemToolLink;

// The installed link, or the defaults.
ItemToolGameLink& ItemToolHooks();
