// What the sailing panel reads of the ship manager: the own ship and its id.
#pragma once

#include <cstdint>

class TVorn_Boat;

// The own ship while the ship manager holds one; null otherwise.
TVorn_Boat* PanelOwnShip();
// The own ship's id as the ship manager keeps it; 0 without a manager.
int32_t PanelShipId();
// The ship manager's at-sea flag.
bool PanelAtSea();
