/*
 * Checks a picked map point on the client and sends it as two 16-bit coordinates. For placed
 * things SendPlacement tests the ground, then the spacing, then the distance, and the first
 * failure gives the one notice shown. The table kPlaceRules is indexed by PlacedThing, so its rows
 * must stay in the order of the enum. The sea target has its own path, in which BeginSeaTargetPick
 * hands the cursor a callback to SeaTargetPicked.
 */
#include "features/housing/services/place_picks.h"

#include <array>
#include <cstdlib>
#include <string>

#include "base/byte_order.h"
#include "base/port.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_menu.h"
#include "windows/chat/commands/command_actions.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/role/own_role_id.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/services/placed_objects.h"

namespace {

constexpr uint8_t kPlaceNoQuickSlot = 255;
constexpr int32_t kPlaceReach = 100, kSeaReach = 300, kGroundCell = 16;
constexpr uint8_t kSeaTargetCommand = 54;
constexpr uint8_t kOwnSnowmanKind = 4, kOwnSandcastleKind = 6;

// The campfire has sub-code 16; the other four share 90 and differ here only in their notices.
struct PlaceRule {
  const char* groundText;
  const char* spacingText;
  uint8_t subCode;
};

// By PlacedThing.
constexpr std::array<PlaceRule, 5> kPlaceRules{{
    {"此地不能生火", "此地不能生火", 16},
    {"此地不能种南瓜", "南瓜之间不能太靠近", 90},
    {"此地不能种", "树之间不能太靠近", 90},
    {"此地不能堆雪人", "雪人之间不能太靠近", 90},
    {"此地不能堆沙堡", "沙堡之间不能太靠近", 90},
}};

// The rows around the point's cell that must be free ground, the cell's own row first.
constexpr std::array<int32_t, 6> kGroundRows{0, -2, -1, 1, 2, 3};

void PlaceNotice(const char* text) {
  Reach<ChatPort>().AddNotice(text, 0);
}

// False for a point that does not fit the requests' 16-bit fields.
bool PickedPoint(int32_t& x, int32_t& y) {
  // A view corner at 1200 and a mouse at 340 give x = 1540. A missing map or menu handler counts
  // as 0.
  x = (MapCtrl ? MapCtrl->ViewX : 0) + (MenuHandler ? MenuHandler->MouseX : 0);
  y = (MapCtrl ? MapCtrl->ViewY : 0) + (MenuHandler ? MenuHandler->MouseY : 0);
  return x >= 0 && x <= 0xFFFF && y >= 0 && y <= 0xFFFF;
}

// Without a scene every cell counts as marked, as cells outside the map do.
bool CellMarked(int32_t cx, int32_t cy) {
  return !GroundDrawer || GroundDrawer->TestCellBit(cx, cy);
}

// One marked cell among six in a single column is enough. The point (100, 200) lies in cell (6,
// 12), so rows 10 to 15 of column 6 are tested.
bool GroundMarked(int32_t x, int32_t y) {
  const int32_t cx = x / kGroundCell, cy = y / kGroundCell;
  for (int32_t row : kGroundRows) {
    if (CellMarked(cx, cy + row)) return true;
  }
  return false;
}

// The campfire is too far only when both axes are; the others when either is.
bool TooFar(PlacedThing thing, int32_t dx, int32_t dy) {
  // A distance of exactly 100 is still near. At dx 150 and dy 20 a campfire is allowed, while a
  // pumpkin is refused.
  const bool farX = std::abs(dx) > kPlaceReach, farY = std::abs(dy) > kPlaceReach;
  return thing == PlacedThing::kCampfire ? farX && farY : farX || farY;
}

std::string PointBytes(int32_t x, int32_t y) {
  std::string data;
  AppendLe16(data, uint16_t(x));
  AppendLe16(data, uint16_t(y));
  return data;
}

void SendPlacement(PlacedThing thing, int32_t x, int32_t y) {
  const Twb_Man* own = GetOwnMan();
  if (!own) return;
  const PlaceRule& rule = kPlaceRules[size_t(thing)];
  if (GroundMarked(x, y)) return PlaceNotice(rule.groundText);
  if (ItemNpcManager && ItemNpcManager->IsNearObject(x, y)) return PlaceNotice(rule.spacingText);
  if (TooFar(thing, x - own->GetX(), y - own->GetY())) return PlaceNotice("距离太远");
  if (RecreationRequests* sender = RecreationSender())
    sender->SendGameTableCommand(rule.subCode, PointBytes(x, y));
  // The slot is emptied at once, without waiting for the server's answer; 255 means that no
  // quick-use slot is recorded.
  if (thing != PlacedThing::kCampfire && Cursor && Cursor->QuickSlot != kPlaceNoQuickSlot &&
      wb_Role1) {
    wb_Role1->ClearQuickSlot(Cursor->QuickSlot);
  }
}

}  // namespace

void PlacePicked(PlacedThing thing) {
  int32_t x = 0, y = 0;
  if (PickedPoint(x, y)) SendPlacement(thing, x, y);
  // The pick ends last because SendPlacement still reads the cursor's quick-use slot.
  EndPick();
}

void PlaceOwnOncePicked(PlacedThing thing) {
  // Everything but the snowman is treated as a sand castle here, so only these two may be passed.
  const uint8_t kind = thing == PlacedThing::kSnowman ? kOwnSnowmanKind : kOwnSandcastleKind;
  if (ItemNpcManager && ItemNpcManager->FindItemNpc(OwnRoleId(), kind) >= 0) return EndPick();
  PlacePicked(thing);
}

void SeaTargetPicked() {
  // Ending the pick first covers each of the early returns below.
  EndPick();
  int32_t x = 0, y = 0;
  const Twb_Man* own = GetOwnMan();
  if (!PickedPoint(x, y) || !own) return;
  // The limit holds for each axis by itself, so the reach is a square; exactly 300 is still
  // accepted.
  if (std::abs(x - own->GetX()) > kSeaReach || std::abs(y - own->GetY()) > kSeaReach)
    return PlaceNotice("距离太远，无法出海");
  // Water is a marked ground cell that the sea block map leaves open.
  if (!GroundDrawer || GroundDrawer->IsBlockedAt(x, y) ||
      !GroundDrawer->TestCellBit(x / kGroundCell, y / kGroundCell)) {
    return;
  }
  if (Cursor) Cursor->KeepGroundPoint(x, y);
  if (RecreationRequests* sender = RecreationSender())
    sender->SendShipCommand(kSeaTargetCommand, PointBytes(x, y));
}

void BeginSeaTargetPick() {
  if (!Cursor) return;
  // The picture is loaded into slot 49 before the cursor is switched to that slot.
  Cursor->LoadScreenSlot(49, "cursor\\cur55_02.ani");
  Cursor->SetCursorKind(49);
  Cursor->BeginTargetPick([](int32_t, TShiftState) { SeaTargetPicked(); });
}
