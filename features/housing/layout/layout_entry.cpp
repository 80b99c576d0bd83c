/*
 * Frees the own man from a blocked cell before the map view is set up, so that the view is centred
 * on the place he ends up at. Without an own man the map is still sized; without a map controller
 * nothing happens.
 */
#include "features/housing/layout/layout_entry.h"

#include <cstdint>

#include "features/housing/layout/layout_grid.h"
#include "net/msg_sender.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"

namespace {

constexpr uint8_t kLayoutPlacedNotice = 3;

}  // namespace

void SettleOwnManOnLayout(const LayoutGrid& layout) {
  Twb_Man* own = GetOwnMan();
  if (own && MapCtrl && layout.IsBlockedAt(own->GetX(), own->GetY())) {
    int32_t x = own->GetX(), y = own->GetY();
    // x and y are changed in place; if they come back unchanged, there is no move and no message.
    MapCtrl->SnapToFreeLayoutCell(x, y);
    if (x != own->GetX() || y != own->GetY()) {
      own->PlaceAt(x, y, own->facing);
      if (MsgSender) {
        MsgSender->SendMoveNotice(kLayoutPlacedNotice);
        MsgSender->SetPosition(x, y, own->facing);
      }
    }
  }
  if (!MapCtrl) return;
  MapCtrl->SetMapSize(layout.gridW, layout.gridH);
  if (own) MapCtrl->CenterView(own->GetX(), own->GetY());
}
