/*
 * Turns presses on placed map objects into requests to the server. ClickPlacedObject fetches the
 * object from the registry by its slot and branches on its kind; each branch checks what it needs,
 * such as cursor mode or distance, before SendObjectCommand sends a sub-command with its data
 * bytes. Nothing here changes the object itself. A campfire press also leaves the campfire's id in
 * the panel, where the barbecue window finds it once the server answers.
 */
#include "features/housing/mapobjects/object_actions.h"

#include <cmath>
#include <string>

#include "base/byte_order.h"
#include "base/port.h"
#include "features/housing/mapobjects/barbecue_window.h"
#include "features/housing/work_areas.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "windows/chat/lists/panel_values.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kPutGrill = 17, kOpenBarbecue = 18, kAddSand = 91, kMakeWish = 162;
constexpr int32_t kWishCursor = 58, kSandCastleCursor = 102;
constexpr uint8_t kNoQuickSlot = 255;
// A campfire answers a press in the 96-pixel square at its origin, from within 100 pixels of
// its server point (52, 76) from the origin.
constexpr int32_t kCampfireSquare = 96, kCampfireReach = 100;
constexpr int32_t kCampfirePointDx = 52, kCampfirePointDy = 76;

void SendObjectCommand(uint8_t sub, const std::string& data) {
  if (RecreationRequests* sender = RecreationSender()) sender->SendGameTableCommand(sub, data);
}

// Four bytes, lowest first: id 7 becomes 07 00 00 00.
std::string IdBytes(int32_t id) {
  std::string data;
  AppendLe32(data, uint32_t(id));
  return data;
}

// Without a cursor the mode reads 0, which matches no mode tested here; ClickSandCastle may
// therefore use Cursor once its mode test has passed.
int32_t CursorMode() {
  return Cursor ? Cursor->Kind : 0;
}

void ClickCampfire(const PlacedObject& fire, int32_t x, int32_t y) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  const int32_t viewX = MapCtrl ? MapCtrl->ViewX : 0, viewY = MapCtrl ? MapCtrl->ViewY : 0;
  // The campfire lies in map coordinates, the press in screen ones. With the origin at (1348,
  // 2124) and the view at (1000, 2000), presses count for x 348-443 and y 124-219.
  const int32_t left = fire.x - viewX, top = fire.y - viewY;
  if (x < left || x >= left + kCampfireSquare || y < top || y >= top + kCampfireSquare) return;
  const double dx = own->GetX() - (fire.x + kCampfirePointDx);
  const double dy = own->GetY() - (fire.y + kCampfirePointDy);
  // The distance loses its fraction before the comparison, so 100.9 is still within reach and 101
  // is not.
  if (int64_t(std::hypot(dx, dy)) > kCampfireReach) {
    Reach<ChatPort>().AddNotice("距离太远", 0);
    return;
  }
  // Tested after the reach, so a distant press gets its notice even for a bare campfire or with
  // the window open.
  if (Barbecue || fire.subKind == TVorn_ItemNpcManager::kNoGrill || fire.subKind == 0) return;
  SendObjectCommand(kOpenBarbecue, IdBytes(fire.id));
  Panel().rememberedObject = fire.id;
}

void ClickSandCastle(const PlacedObject& castle) {
  if (CursorMode() != kSandCastleCursor) return;
  // 255 means that no quick slot is tied to the cursor. Otherwise the slot is emptied as the
  // request goes out, without waiting for the answer.
  if (Cursor->QuickSlot != kNoQuickSlot && wb_Role1) wb_Role1->ClearQuickSlot(Cursor->QuickSlot);
  SendObjectCommand(kAddSand, IdBytes(castle.id));
}

}  // namespace

int32_t PlacedObjectSlot(void* object) {
  const PlacedObject* placed = DrawnAs<PlacedObject>(object, MapObjectKind::kItemNpc);
  return placed && ItemNpcManager ? ItemNpcManager->SlotOf(placed) : -1;
}

void ClickPlacedObject(int32_t slot, int32_t x, int32_t y) {
  const PlacedObject* object = ItemNpcManager ? ItemNpcManager->GetItemNpc(slot) : nullptr;
  if (!object) return;
  switch (object->kind) {
    case PlacedKind::kCampfire:
      return ClickCampfire(*object, x, y);
    case PlacedKind::kWishTree:
      // The wish goes out as the bare bytes of the pending text, with no object id before them.
      if (CursorMode() == kWishCursor) SendObjectCommand(kMakeWish, Panel().pendingText);
      return;
    case PlacedKind::kSandCastle:
      return ClickSandCastle(*object);
    case PlacedKind::kWorkArea:
      return ClickWorkArea(slot, x, y);
    default:
      return;  // stalls are never hovered
  }
}

void UseGrillOnCampfire(int32_t slot) {
  const PlacedObject* fire = ItemNpcManager ? ItemNpcManager->GetItemNpc(slot) : nullptr;
  if (!fire || fire->kind != PlacedKind::kCampfire || fire->subKind != TVorn_ItemNpcManager::kNoGrill)
    return;
  // A campfire is registered under its owner's role id, so this comparison tells the own one from
  // another's.
  if (fire->id == OwnRoleId()) {
    SendObjectCommand(kPutGrill, IdBytes(fire->id));
  } else {
    Reach<ChatPort>().AddNotice("不是自个儿的营火堆", 0);
  }
}
