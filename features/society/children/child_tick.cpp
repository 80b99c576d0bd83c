// The children's share of the scene tick, after the men's: each child's frame on land or on its
// ship, the street-child registry's expiry and the own child's path; and the children's draw
// source, installed once the map control exists.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "base/port.h"
#include "features/society/children/child_kids.h"
#include "features/society/children/child_man.h"
#include "features/society/children/child_manager.h"
#include "ui/ports/sea_port.h"
#include "world/scene/map/map_ctrl.h"

namespace {

void AddChildrenNearView(int32_t viewX, int32_t viewY) {
  if (ChildManager) ChildManager->AddVisibleToDrawList(viewX, viewY);
}

}  // namespace

void TVorn_ChildManager::Tick() {
  // The scene makes its map control after the world managers, and a new one with a new scene.
  if (MapCtrl && DrawSourceMap != &*MapCtrl) {
    MapCtrl->SetDrawSource(DrawSource::kChildren, AddChildrenNearView);
    DrawSourceMap = &*MapCtrl;
  }
  const bool aboard = Reach<SeaPort>().ShipSceneShown();
  Ticking = true;
  for (int32_t i = 0; i < Top; ++i) {
    TVorn_ChildMan* child = Slots[size_t(i)].get();
    if (!child) continue;
    const int32_t id = child->Id;
    try {
      if (aboard) {
        child->UpdateOnShip();
      } else {
        child->UpdateOnLand();
      }
    } catch (const std::exception& failure) {
      WriteErrorLog("child " + std::to_string(id) + " not updated: " + failure.what());
    }
  }
  Ticking = false;
  std::vector<int32_t> leaving;
  leaving.swap(LeavingIds);
  for (int32_t id : leaving) RemoveChild(id);
  if (KidManager) KidManager->ExpireAway();
  StepOwnPath();
}

void TVorn_ChildManager::RemoveAfterTick(int32_t id) {
  if (Ticking) {
    LeavingIds.push_back(id);
  } else {
    RemoveChild(id);
  }
}
