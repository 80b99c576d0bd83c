/*
 * Shows one lantern's wish in a modal window. Only the lantern's number is kept; Paint looks the
 * lantern up in WhishLightHandler at every drawing, so the window holds no pointer that a new set
 * of lanterns could leave dangling.
 */
#include "features/society/lanterns/read_wish_msg.h"

#include "features/society/forget_window.h"
#include "features/society/lanterns/wish_light_handler.h"
#include "ui/kit_draw.h"

namespace {

constexpr int32_t kWishX = 55, kWishY = 40, kWishWidth = 270, kWishLineHeight = 20;
constexpr uint16_t kWishColour = 0xFFF2;

}  // namespace

Tmev_ReadWishMsg::Tmev_ReadWishMsg() {
  SetBounds(250, 140, 376, 251);
  Enabled = true;
  Background = FindKitPicture("Beatify");
}

void Tmev_ReadWishMsg::ShowWishOf(uint8_t lantern) {
  if (!MenuHandler) return;
  if (!ReadWishMsg) MenuHandler->AddForm(&ReadWishMsg.Create());
  ReadWishMsg->ShowWish(lantern);
}

void Tmev_ReadWishMsg::ShowWish(uint8_t lantern) {
  Lantern = lantern;
  if (!MenuHandler) return;
  MenuHandler->ShowForm(this, true);
  MenuHandler->SetFocus(this);
  MenuHandler->SetModal(1, this);
}

void Tmev_ReadWishMsg::Close() {
  ForgetWindow(this);
  // The global lets go of the window only if it holds this very one; the freeing is put off
  // because MouseDown is still running on the object.
  if (ReadWishMsg.get() == this) ReadWishMsg.FreeLater();
}

void Tmev_ReadWishMsg::MouseDown(TShiftState, int32_t, int32_t) {
  Close();
}

void Tmev_ReadWishMsg::Paint() {
  DrawKitPicture(Background, Left, Top, true);
  // With no handler, or a number outside 1..36, there is no lantern and only the background is
  // drawn.
  const Tmev_WishLight* light = WhishLightHandler ? WhishLightHandler->Light(Lantern) : nullptr;
  if (light)
    DrawKitText(0, Left + kWishX, Top + kWishY, 1, light->wish, kWishLineHeight, kWishWidth, 0,
                kWishColour, 0);
}

void Tmev_ReadWishMsg::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  DrawChildren(handler);
}
