// The own role's hand on a ground item: the press that puts it on the cursor (or opens a
// stall), the release that asks for it when it is let go over the own man, and its drawing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "gfx/mouse_over.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/map/ground_icons.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// On this map every ground item shows as the item below.
constexpr uint16_t kDisguiseMap = 6461, kDisguiseItem = 40941;
// Picking the waist pouch up shows the item window's pouch places again.
constexpr uint16_t kWaistPouch = 40943;

uint16_t ShownItem(uint16_t itemId) {
  const Twb_Man* own = GetOwnMan();
  return own && own->map == kDisguiseMap ? kDisguiseItem : itemId;
}

}  // namespace

void Twb_GroundItem::Draw(int32_t viewX, int32_t viewY) {
  if (Carried) return;  // the cursor shows it
  if (DrawGroundIcon(ShownItem(ItemId), X - viewX, Y - viewY)) {
    MouseOver = static_cast<MapDrawable*>(this);
  }
}

void Twb_GroundItem::DrawName() {
  if (!MapCtrl) return;
  uint16_t index = 0;
  const uint16_t colour = State > kStallBase ? kNameRed : kTitleGreen;
  DrawGroundLabel(GetItemDef(ItemId, index).Name(), colour, X - MapCtrl->ViewX, Y - MapCtrl->ViewY);
}

void Twb_GroundItem::Click() {
  if (State > kStallBase) {
    if (GdItemManager) GdItemManager->OpenStall(Owner, State - kStallBase);
    return;
  }
  if (State != kLying) return;
  Carried = 1;
  CarryOnCursor(this, ShownItem(ItemId));
}

void Twb_GroundItem::Release(const void* underMouse) {
  Carried = 0;
  LetGoOfCarried(this);
  const Twb_Man* own = GetOwnMan();
  if (!own || underMouse != static_cast<const MapDrawable*>(own) || !wb_Role1) return;
  if (ItemId == kWaistPouch) Reach<ItemsPort>().ShowPouchLayout();
  Twb_Role& role = *wb_Role1;
  uint16_t index = 0;
  const int32_t weight = GetItemDef(ItemId, index).Weight();
  role.load = uint16_t(std::clamp(role.GetItemsWeight(), 0, int32_t(UINT16_MAX)));
  if (CarryCapacityOf(role) < role.load + weight) {
    Reach<ChatPort>().AddNotice("负重不足", 0);
    return;
  }
  if (auto* sender = RoleSender()) sender->SendPickUp(ItemId, Value, Kind, X, Y);
  if (GdItemManager) GdItemManager->MarkPickUp(*this);
}
