// The event objects under the own man, and whether the mouse rests on a trigger area he may
// walk to (the tick shows the hand cursor then).
#include <cstdint>
#include <vector>

#include "world/role/own_role.h"
#include "world/scene/events/event_objects.h"
#include "world/scene/events/event_pack.h"
#include "world/scene/events/rusk_draw.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"

namespace {

constexpr int32_t kFindSceneCell = 20, kFindMapCell = 16;
constexpr int32_t kFirstSeaMap = 9800, kLastSeaMap = 9899;

// The walk grid of the map kind: a scene map's 20-pixel cells, the sea's block map while the
// role is aboard a ship on a sea map, else the normal map's 16-pixel cells.
bool WalkBlocked(int32_t x, int32_t y) {
  if (!SceneCtrl) return true;
  if (SceneCtrl->sceneMode == kSceneMapMode)
    return !SceneHandle || SceneHandle->IsBlocked(y / kFindSceneCell, x / kFindSceneCell);
  const int32_t map = SceneCtrl->mapNumber;
  if (map >= kFirstSeaMap && map <= kLastSeaMap && wb_Role1 && wb_Role1->shipId != 0)
    return !GroundDrawer || GroundDrawer->IsBlockedAt(x, y);
  return !GroundDrawer || GroundDrawer->TestCellBit(x / kFindMapCell, y / kFindMapCell);
}

}  // namespace

int32_t TRusk_EventPack::FindObjectsAt(int32_t ownX, int32_t ownY, std::vector<int32_t>& objects,
                                       int32_t mouseX, int32_t mouseY) const {
  objects.clear();
  if (!Rusk_Objects) return -1;
  bool mouseOnTrigger = false;
  for (int32_t n = 0; n < TRusk_objArray::kSlots; ++n) {
    const TRusk_Object& object = Rusk_Objects->Items[size_t(n)];
    if (!object.Used()) continue;
    if (object.Contains(ownX, ownY)) objects.push_back(n);
    if (!mouseOnTrigger && object.Kind == TRusk_Object::kTrigger)
      mouseOnTrigger = object.Contains(mouseX, mouseY);
  }
  return mouseOnTrigger && !WalkBlocked(mouseX, mouseY) ? 1 : -1;
}
