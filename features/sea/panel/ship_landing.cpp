/*
 * Records a landing square around the own ship's present position: from 3000, 3000 it spans 2000
 * to 4000 both ways.
 */
#include "features/sea/panel/ship_landing.h"

#include "features/sea/boat.h"
#include "features/sea/panel/panel_ship.h"

void StartShipLanding() {
  constexpr int32_t kHalfSide = 1000;
  const TVorn_Boat* own = PanelOwnShip();
  if (!own) return;
  OwnShipLanding.Create().area = {own->x - kHalfSide, own->y - kHalfSide, own->x + kHalfSide,
                                  own->y + kHalfSide};
}
