#include "features/sea/yard/build_ship_strip.h"

#include "base/port.h"
#include "features/sea/yard/build_ship.h"

void OpenYardStrip(const TVorn_BuildShip&) {
  NotBuilt("TVorn_BuildStock");
}
void CloseYardStrip() {}
void SetStripShownPlace(int32_t) {}
void ShowStripPlaceArrows() {}
void StartBuilderBar(int32_t) {
  NotBuilt("TVorn_BuildStock");
}
void FreeBuilderBar(int32_t) {}
bool MakePartWindowOpen() {
  return false;
}
void OpenMakePartWindow() {
  NotBuilt("TVorn_DoShipItem");
}
