/*
 * Puts up a three-line menu at the mouse point kept in ZoneLayout, and carries out its choices:
 * the item window, a request to the server, or closing.
 */
#include "features/housing/layout/zone_store_menu.h"

#include <string>

#include "features/housing/layout/zone_layout.h"
#include "net/requests_work.h"
#include "ui/form_drop.h"
#include "ui/kit_draw.h"
#include "world/ports/trade_port.h"

namespace {

constexpr uint8_t kCabinetItemsSubCode = 10;

}  // namespace

TRusk_BoxSelectMenu& OpenBoxSelectMenu() {
  // The old menu must go first, because the mouse point is read only in the constructor; a menu
  // that was kept would stay at its earlier place.
  DropForm(BoxSelectMenu);
  return RegisteredForm(BoxSelectMenu);
}

TRusk_BoxSelectMenu::TRusk_BoxSelectMenu() {
  const int32_t x = ZoneLayout ? ZoneLayout->pointerX : 0;
  const int32_t y = ZoneLayout ? ZoneLayout->pointerY : 0;
  SetBounds(x, y, 106, 200);  // the picture's size
  background_ = FindKitPicture("ivt006");
  list = new TRusk_ListBox7(this, *this);
  list->SetAutoSize(false);
  list->SetBounds(20, 20, 70, 60);
  list->Visible = list->Enabled = true;
  for (const char* line : {"储存物品", "领取物品", "取消"}) list->AddItem(line);
  Visible = Enabled = true;
}

void TRusk_BoxSelectMenu::Paint() {
  DrawKitPicture(background_, Left, Top, true);
}

void TRusk_BoxSelectMenu::OpenBankItems() {
  Reach<TradePort>().ShowItemForm();
}

void TRusk_BoxSelectMenu::SendStoreRequest() {
  // Any nonzero cabinetFlag becomes the byte 1; a zero flag or no layout gives 0.
  const uint8_t k = ZoneLayout && ZoneLayout->cabinetFlag != 0 ? 1 : 0;
  if (WorkRequests* sender = WorkSender())
    sender->SendComposeRequest(kCabinetItemsSubCode, 0, std::string(1, char(k)));
}

void TRusk_BoxSelectMenu::CloseMenu() {
  DropForm(BoxSelectMenu);
}
