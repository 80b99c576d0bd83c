// Entering a scene map: its scene is loaded, the own man is put on a free cell near where the
// server placed him and the view is sized and centred on him.
#include <string>

#include "net/msg_sender.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr uint8_t kPlacedNotice = 3;

}  // namespace

void Twb_SceneCtrl::EnterSceneMap(uint16_t n) {
  if (!SceneHandle) return;
  NQV_SceneHandle& scene = *SceneHandle;
  scene.LoadScene(std::to_string(n));
  Twb_Man* own = GetOwnMan();
  if (own) {
    int32_t x = own->GetX(), y = own->GetY();
    scene.FindFreeSpot(x, y);
    if (x != own->GetX() || y != own->GetY()) {
      own->PlaceAt(x, y, own->facing);
      // The server learns where the scene put him.
      if (MsgSender) {
        MsgSender->SendMoveNotice(kPlacedNotice);
        MsgSender->SetPosition(x, y, own->facing);
      }
    }
  }
  if (!MapCtrl) return;
  MapCtrl->SetMapSize(scene.mapWidth, scene.mapHeight);
  if (own) MapCtrl->CenterView(own->GetX(), own->GetY());
}
