// What a flying shot or an effect asks of the manager that holds it: the ship manager for the
// ships' shots and hit effects, the projectile manager for throws and the sea base's shots.
#pragma once

#include <cstdint>
#include <string>

class AmmuOwner {
 public:
  virtual ~AmmuOwner() = default;
  // The ids (4 bytes each, little-endian) a landed ship shot reports: every other player ship
  // and every computer ship near the point, or, for a computer ship's shot, the player ships
  // near it, the own one included.
  virtual std::string ListShipsNear(int32_t /*x*/, int32_t /*y*/) { return {}; }
  virtual std::string ListPlayerShipsNear(int32_t /*x*/, int32_t /*y*/) { return {}; }
  // The map position of the ship in the slot of the player-ship or computer-ship table; false
  // when the slot holds no ship.
  virtual bool ShipPosition(int32_t /*slot*/, bool /*computer*/, int32_t& /*x*/,
                            int32_t& /*y*/) const {
    return false;
  }
  // A small debris splash (effect kind 6, id 0, not attached) with its top-left at (x, y).
  virtual void AddSplash(int32_t /*x*/, int32_t /*y*/) {}
};
