/*
 * Rebuilds the house interior round the own man, either on entering or after a battle. Entering
 * places the slot's furniture again from a compact copy, then sets up the scene and walk mask. The
 * return from battle skips that copy and sets up the scene from the slot as it stands. Both end by
 * settling the man, which needs the finished mask.
 */
#include "features/housing/layout/home_entry.h"

#include "features/housing/layout/home_layout.h"
#include "features/housing/layout/layout_entry.h"
#include "world/men/man_manager.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/services/home_handle.h"

namespace {

constexpr uint8_t kHomeSceneMode = 8;

}  // namespace

void EnterHomeInterior(uint16_t map) {
  if (!HomeLayout) return;
  TTAL_KDraw& layout = *HomeLayout;
  TTAL_KBuildingNPC& building = *layout.building;
  building.shownSlot = TTAL_KDraw::SlotOfMap(map);
  building.SaveCompactCopy();
  // The loop below reads the compact copy, so it has to be taken before this clear.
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
  SettleOwnManOnLayout(layout);
}

void ReloadHomeAfterBattle() {
  if (!HomeLayout) return;
  if (SceneCtrl) SceneCtrl->sceneMode = kHomeSceneMode;
  HomeLayout->SetupHouseInterior(OwnManMap());
  SettleOwnManOnLayout(*HomeLayout);
}
