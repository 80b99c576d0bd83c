/*
 * Passes the shipyard screen's requests on to the hold strip in the BuildStock global and to the
 * part-making window. Apart from opening, each strip call first checks that the strip exists, so a
 * call before opening or after closing does nothing.
 */
#include "features/sea/yard/build_ship_strip.h"

#include "features/sea/yard/build_ship.h"
#include "features/sea/yard/build_stock.h"
#include "features/sea/yard/do_ship_item.h"
#include "ui/wb_button.h"

namespace {

void ShowStripButton(Twb_Button* button, bool shown) {
  if (button) button->SetVisible(shown);
}

}  // namespace

void OpenYardStrip(const TVorn_BuildShip& screen) {
  TVorn_BuildStock& stock = OpenBuildStock();
  if (screen.shipType == 1) {
    ShowStripButton(stock.LowerLeft, false);
    ShowStripButton(stock.LowerRight, false);
  }
}

void CloseYardStrip() {
  if (BuildStock) BuildStock->Close();
}

void SetStripShownPlace(int32_t place) {
  // The strip holds this number in one byte, so the cast keeps just the low eight bits.
  if (BuildStock) BuildStock->ShownPlace = uint8_t(place);
}

void ShowStripPlaceArrows() {
  if (!BuildStock) return;
  ShowStripButton(BuildStock->PlaceUp, true);
  ShowStripButton(BuildStock->PlaceDown, true);
}

void StartBuilderBar(int32_t slot) {
  if (BuildStock) BuildStock->StartBuilderBar(slot);
}

void FreeBuilderBar(int32_t slot) {
  if (BuildStock) BuildStock->FreeBuilderBar(slot);
}

bool MakePartWindowOpen() {
  return bool(DoShipItem);
}

void OpenMakePartWindow() {
  OpenDoShipItem();
}
