/*
 * Connects the sea's port to the global ship manager. CreateBoatManagerOnce makes it and hooks its
 * ships into the map's drawing, and FreeBoatManager undoes both. In between, the map change and
 * clicks are passed on to it, and the queries read its own ship; without a manager they do nothing
 * or answer empty.
 */
#include "features/sea/boat_port_steps.h"

#include "base/port.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/map/map_ctrl.h"

void CreateBoatManagerOnce() {
  if (BoatManager) return;
  BoatManager.Create();
  // The map must exist by now for the ships to be drawn, as a later call returns at the first
  // test.
  if (!MapCtrl) return;
  MapCtrl->SetDrawSource(DrawSource::kShips, [](int32_t viewX, int32_t viewY) {
    if (BoatManager) BoatManager->AddToDrawList(viewX, viewY);
  });
}

void FreeBoatManager() {
  // The draw source goes before the manager it reads.
  if (MapCtrl) MapCtrl->SetDrawSource(DrawSource::kShips, {});
  BoatManager.Free();
}

void EnterShipsOfMap() {
  if (!BoatManager) return;
  BoatManager->ClearOtherBoats();
  if (BoatManager->atSea && wb_Role1 && wb_Role1->shipId != 0) BoatManager->BoardOwnBoat();
}

void ClickAboard(int32_t x, int32_t y) {
  if (!BoatManager) return;
  if (BoatManager->deckView) {
    NotBuilt("ClickSail");
    return;
  }
  BoatManager->SailOwnBoatTo(x, y);
}

const TVorn_Boat* CaptainedOwnShip() {
  if (!BoatManager || !BoatManager->ownShip) return nullptr;
  const TVorn_Boat* ship = BoatManager->ownShip;
  // A ship carries its owner's role id, so a crew member gets null.
  return ship->id == OwnRoleId() ? ship : nullptr;
}

std::optional<CaptainedShip> OwnCaptainedShipOf() {
  const TVorn_Boat* ship = CaptainedOwnShip();
  if (!ship) return std::nullopt;
  return CaptainedShip{BoatManager->sailedDistance, ship->type};
}

std::optional<ShipZonePlace> OwnShipZoneOf() {
  if (!BoatManager || !BoatManager->ownShip) return std::nullopt;
  return ShipZonePlace{BoatManager->zoneName, BoatManager->ownShip->x, BoatManager->ownShip->y};
}
