// The landing an NPC starts for the own ship: a square around the ship where its men may go
// ashore, kept while the landing lasts.
#pragma once

#include "base/globals.h"
#include "platform/rect.h"

struct ShipLandingState {
  Rect area;
};

// Present while a landing was started.
inline Global<ShipLandingState> OwnShipLanding;

// The 2000-pixel square around the own ship becomes the landing area; nothing without an own
// ship.
void StartShipLanding();
