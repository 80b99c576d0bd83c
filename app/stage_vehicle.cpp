// The stage controller's answers to the two ride buttons.
#include "app/stage_ctrl.h"
#include "base/globals.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/weather.h"

void Twb_StageCtrl::RestoreVehicle() {
  if (CartManager && CartManager->RidingFlag) {
    CartManager->RidingFlag = false;
    CartManager->CenterOnOwnCart();
    // Ferries (vehicle numbers 500 and up) give the map's own view limits back.
    if (OwnVehicleNumber() > 500) CartManager->SetShipView(2);
  } else if (Answers<SeaPort>) {
    Reach<SeaPort>().LeaveBoatDeck();
  }
  if (Answers<ShellPort>) Reach<ShellPort>().ShowRideButtons(false, nullptr);
  if (!SceneCtrl) return;
  UpdateSceneWeather(SceneCtrl->mapNumber);
  if (SceneWeather) SceneWeather->sceneHasWeather = SceneHasWeather(SceneCtrl->mapNumber);
}

void Twb_StageCtrl::LeaveCart() {
  if (CartManager && CartManager->OwnCart() && CartManager->RidingFlag) CartManager->AskGetOff();
}
