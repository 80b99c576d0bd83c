// What the sea's port answers ask of the ship manager beyond one call: making and freeing it with
// its map source, the map change, and the own ship's queries.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/ports/sea_port.h"

class TVorn_Boat;

// Makes the manager (once) and puts its ships into the map's draw list.
void CreateBoatManagerOnce();
// Frees the manager and takes its ships out of the map's draw list.
void FreeBoatManager();
// After the scene entered a map: every other ship goes; aboard at sea, the own ship is boarded.
void EnterShipsOfMap();
// A click on the sea while aboard: the deck view's walk waits for the deck scene; otherwise the
// own ship sails there.
void ClickAboard(int32_t x, int32_t y);
// The own ship while the own man is its captain (its owner).
const TVorn_Boat* CaptainedOwnShip();
std::optional<CaptainedShip> OwnCaptainedShipOf();
std::optional<ShipZonePlace> OwnShipZoneOf();
