// What the roaming monsters and the ground items ask of subsystems not built yet: the scripted
// events of a map object, the ship the own role is on and the placed map objects. Those
// subsystems install their implementation in MapSeamLink; until they do (and in tests that
// install none) no event runs, the role is on no ship and no placed object is loaded.
#pragma once

#include <cstdint>

#include "base/globals.h"

class MapSeamLink {
 public:
  virtual ~MapSeamLink() = default;

  // The events of the map object in a slot run, as a monster that caught the own man or was
  // clicked with a fight cursor starts them.
  virtual void Happen(int32_t /*objectIndex*/) {}
  // The type of the ship the own role is on; 0 none. Type 7 keeps the monsters from meeting him.
  virtual int32_t OwnShipType() const { return 0; }
  // The placed-object manager exists and has its pictures loaded: the goods of its stalls stay
  // when a new ground list comes.
  virtual bool PlacedObjectsLoaded() const { return false; }
};

inline Global<MapSeamLink> MapSeamLinks;

// The installed link, or the defaults.
MapSeamLink& MapSeams();
