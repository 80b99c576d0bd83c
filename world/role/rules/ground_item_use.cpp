// The own role's hand on a ground item: the press that puts it on the cursor (or opens a
// stall), the release that asks for it when it is let go over the own man, and its drawing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "base/globals.h"
#include "base/item_table.h"
#include "gfx/mouse_over.h"
#include "gfx/sprites/frame_pics.h"
#include "gfx/wb_tpu_chin.h"
#include "net/msg_sender.h"
#include "net/requests_role.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/men/managers/name_colours.h"
#include "world/role/own_role.h"
#include "world/role/quick_slot.h"
#include "world/scene/map/ground_icons.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

// On this map every ground item shows as the item below.
constexpr uint16_t kDisguiseMap = 6461, kDisguiseItem = 40941;
// Picking the waist pouch up shows the item window's pouch places again.
constexpr uint16_t kWaistPouch = 40943;

// The control bar's option that writes names on the map.
constexpr int32_t kNamesOption = 5;
// With names shown an item's name lies from 12 pixels left of and 8 above its foot point, one
// line, 8 pixels a byte; the name, like the icon, puts the item under the mouse.
constexpr int32_t kNameLeft = 12, kNameUp = 8, kNameByteWidth = 8, kNameHeight = 15;
constexpr int32_t kNameWrapWidth = 200;
constexpr uint16_t kNameTextColour = 0xF800, kNameBackColour = 0xFFFF;

bool OnDisguiseMap() {
  const Twb_Man* own = GetOwnMan();
  return own && own->map == kDisguiseMap;
}

uint16_t ShownItem(uint16_t itemId) {
  return OnDisguiseMap() ? kDisguiseItem : itemId;
}

bool NamesShown() {
  return Reach<ShellPort>().RoleOption(kNamesOption) != 0;
}

std::string ItemName(uint16_t itemId) {
  uint16_t index = 0;
  return GetItemDef(itemId, index).Name();
}

}  // namespace

void Twb_GroundItem::Draw(int32_t viewX, int32_t viewY) {
  if (Carried) return;  // the cursor shows it
  const uint8_t mode = SceneCtrl ? SceneCtrl->sceneMode : 0;
  const bool sceneMap = mode == 1 || mode == 6 || mode == 8;
  if (mode != 0 && !sceneMap) return;
  // Scene maps disguise every item on the disguise map and write no name there.
  const bool disguised = sceneMap && OnDisguiseMap();
  const int32_t x = X - viewX, y = Y - viewY;
  if (DrawGroundIcon(disguised ? kDisguiseItem : ItemId, x, y)) {
    MouseOver = static_cast<MapDrawable*>(this);
  }
  if (disguised || !NamesShown()) return;
  const std::string name = ItemName(ItemId);
  const int32_t left = x - kNameLeft, top = y - kNameUp;
  // Into the scene's frame with the icon, so that what stands in front covers both.
  if (TextRenderer && FramePic && !name.empty()) {
    TextRenderer->DrawTextToPic(left, top, 0, kNameTextColour, kNameBackColour, kNameWrapWidth,
                                kNameHeight, name, *FramePic, 1);
  }
  const GroundArea label{left, top, left + kNameByteWidth * int32_t(name.size()),
                         top + kNameHeight};
  if (label.Holds(MouseX, MouseY)) MouseOver = static_cast<MapDrawable*>(this);
}

void Twb_GroundItem::DrawName() {
  // With names shown the item writes its own name as it is drawn.
  if (!MapCtrl || NamesShown()) return;
  const uint16_t colour = State > kStallBase ? kNameRed : kTitleGreen;
  DrawGroundLabel(ItemName(ItemId), colour, X - MapCtrl->ViewX, Y - MapCtrl->ViewY);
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
