/*
 * Reads the ship manager for the panel, answering null, 0 or false while no manager exists.
 */
#include "features/sea/panel/panel_ship.h"

#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"

TVorn_Boat* PanelOwnShip() {
  return BoatManager ? BoatManager->ownShip : nullptr;
}

int32_t PanelShipId() {
  return BoatManager ? BoatManager->ownShipId : 0;
}

bool PanelAtSea() {
  return BoatManager && BoatManager->atSea;
}
