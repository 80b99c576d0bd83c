// Entering a normal map: its data and block maps are loaded, the own man is taken off a blocked
// spot to his region's safe cell and the view is sized and centred on him.
#include <string>

#include "net/msg_sender.h"
#include "world/men/man_manager.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kPlacedNotice = 3;

}  // namespace

void Twb_SceneCtrl::EnterNormalMap(uint16_t n) {
  // Maps 9902 and 9903 are scene maps shown in mode 0: the scene handler enters them.
  if (n == 9902 || n == 9903) return ReenterSceneMap(n);
  if (!GroundDrawer) return;
  TRusk_Draw& ground = *GroundDrawer;
  ground.LoadMap(std::to_string(n));
  Twb_Man* own = GetOwnMan();
  if (own) {
    int32_t x = own->GetX(), y = own->GetY();
    if (ground.TestCellBit(x / kWalkCell, y / kWalkCell)) ground.RelocateToSafePoint(n, x, y);
    if (x != own->GetX() || y != own->GetY()) {
      own->SetX(x);
      own->SetY(y);
      if (MsgSender) {
        MsgSender->SendMoveNotice(kPlacedNotice);
        MsgSender->SetPosition(x, y, own->facing);
      }
    }
  }
  if (!MapCtrl) return;
  MapCtrl->SetMapSize(ground.MapWidth(), ground.MapHeight());
  if (own) MapCtrl->CenterView(own->GetX(), own->GetY());
}
