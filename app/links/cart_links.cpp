/*
 * Lets the ride code work the cart buttons and the goal window through one adopted link object,
 * and finds the cart that belongs to a scene object. The link keeps no state: it reads the global
 * screen, menu handler, goal window and cart manager on each call.
 */
#include "app/links/cart_links.h"

#include <memory>

#include "app/game_buttons.h"
#include "ui/wb_button.h"
#include "windows/items/carts/cart_goal.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/carts/cart_ride_link.h"

namespace {

class ShellCartRideLink : public CartRideGameLink {
 public:
  void ShowRideButtons(bool show, const char* getOffCaption) override {
    if (!GameScreenButtons || !MenuHandler) return;
    auto& buttons = GameScreenButtons->cart;
    // The caption is used only when showing; a hiding call leaves getOffCaption unread.
    if (show && buttons[1]) buttons[1]->SetCaption(getOffCaption);
    for (auto& button : buttons) {
      if (!button) continue;
      if (show) {
        MenuHandler->ShowLater(button.get());
      } else {
        MenuHandler->HideLater(button.get());
      }
    }
  }
  bool DestinationOpen() const override { return bool(CartGoal); }
  void OpenDestination(uint16_t vehicle, int32_t line, int32_t station) override {
    OpenCartGoal(vehicle, line, station);
  }
};

}  // namespace

void InstallCartLinks() {
  CartRideLink.Adopt(std::make_unique<ShellCartRideLink>());
}

TVorn_Cart* CartOfObject(const void* object) {
  return CartManager ? CartManager->FindCart(object) : nullptr;
}
