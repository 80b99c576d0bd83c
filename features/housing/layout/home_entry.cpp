#include "features/housing/layout/home_entry.h"

#include "features/housing/layout/home_layout.h"
#include "net/msg_sender.h"
#include "world/men/man_manager.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint8_t kHomePlacedNotice = 3;
constexpr uint8_t kHomeSceneMode = 8;

void SettleOwnManAtHome(const TTAL_KDraw& layout) {
  Twb_Man* own = GetOwnMan();
  if (own && MapCtrl && layout.IsBlockedAt(own->GetX(), own->GetY())) {
    int32_t x = own->GetX(), y = own->GetY();
    MapCtrl->SnapToFreeLayoutCell(x, y);
    if (x != own->GetX() || y != own->GetY()) {
      own->PlaceAt(x, y, own->facing);
      if (MsgSender) {
        MsgSender->SendMoveNotice(kHomePlacedNotice);
        MsgSender->SetPosition(x, y, own->facing);
      }
    }
  }
  if (!MapCtrl) return;
  MapCtrl->SetMapSize(layout.gridW, layout.gridH);
  if (own) MapCtrl->CenterView(own->GetX(), own->GetY());
}

}  // namespace

void EnterHomeInterior(uint16_t map) {
  if (!HomeLayout) return;
  TTAL_KDraw& layout = *HomeLayout;
  TTAL_KBuildingNPC& building = *layout.building;
  building.shownSlot = TTAL_KDraw::SlotOfMap(map);
  building.SaveCompactCopy();
  building.ClearLayout();
  for (int32_t i = 0; i < building.compactCount; ++i) {
    const TTAL_KBuildingNPC::CompactEntry& item = building.compact[size_t(i)];
    layout.SelectHouseModel(item.model, item.x, item.y);
  }
  building.RefreshVisibility();
  layout.SetupHouseInterior(map);
  building.KeepFloorStamp();
  layout.SetSizeClassOf(HomeHandle ? HomeHandle->HouseKind : 0);
  layout.BuildWalkMask();
  SettleOwnManAtHome(layout);
}

void ReloadHomeAfterBattle() {
  if (!HomeLayout) return;
  if (SceneCtrl) SceneCtrl->sceneMode = kHomeSceneMode;
  HomeLayout->SetupHouseInterior(OwnManMap());
  SettleOwnManAtHome(*HomeLayout);
}
