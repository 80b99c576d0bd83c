// What the map drawing and the map view read of the game above world/: the per-role settings,
// the control bar's Ctrl flag, the own character's walk and the work areas. The shell installs
// its implementation in MapLink; until it does (and in tests that install nothing) the defaults
// stand for "all off, nothing there".
#pragma once

#include <cstdint>
#include <vector>

#include "base/globals.h"

// One of the twenty work-area plots of the maps 95xx.
struct WorkPlot {
  uint8_t state = 0;  // 0 plain ground
  uint16_t item = 0;  // what grows there
};

// A character on the own character's map, as the free-spot grid marks it.
struct MapMan {
  int32_t x = 0, y = 0;  // map pixels
  bool own = false;
};

class MapGameLink {
 public:
  virtual ~MapGameLink() = default;

  // The per-role option byte n (1 .. 32) as stored.
  virtual uint8_t RoleOption(int32_t /*n*/) const { return 0; }
  // The control bar's Ctrl flag: ships are drawn last and ground items again.
  virtual bool CtrlHeld() const { return false; }
  // The own character's facing (0 .. 7) while it walks; -1 while it does not.
  virtual int32_t OwnWalkFacing() const { return -1; }

  // Every character on the own character's map, the own one included.
  virtual std::vector<MapMan> MenOnOwnMap() const { return {}; }

  // The work areas: the spot of a kind under a map point (1 and up, 0 or less none), a spot's
  // flag, and plot n (1 .. 20) of the maps 95xx.
  virtual int32_t FindWorkSpot(int32_t /*mapX*/, int32_t /*mapY*/, int32_t /*kind*/) const {
    return 0;
  }
  virtual bool WorkSpotFlag(int32_t /*spot*/) const { return false; }
  virtual WorkPlot Plot(int32_t /*n*/) const { return {}; }
  // The child manager's current selection, recorded when a ground object is picked for a child.
  virtual int32_t ChildSelection() const { return -1; }
};

inline Global<MapGameLink> MapLink;

// The installed link, or the defaults when the game has installed none.
MapGameLink& MapGame();
