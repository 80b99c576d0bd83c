/*
 * Adds the view offset and the battle area's shift to a scene element's own point, and takes its
 * type from the last three digits of its name, so "2015" gives 15.
 */
#include "battle/stage/scene_element_place.h"

#include <optional>

#include "battle/engine/battle_state.h"
#include "world/scene/scene_handle.h"

SceneElementPlace SceneElementOnScreen(const TLUMEK_Fight& fight, int32_t index) {
  SceneElementPlace place;
  if (!SceneHandle) return place;
  const NQV_SceneHandle::DepthElementInfo info = SceneHandle->GetDepthElementInfo(0, 0, index);
  // Set before the slot test, so that an index outside the slots still yields the count.
  place.count = info.count;
  if (index < 0 || index >= NQV_SceneHandle::kLayerSlots) return place;
  place.x = info.dx + fight.ViewX + fight.AreaShiftX;
  place.y = info.dy + fight.ViewY + fight.AreaShiftY;
  // A name that is not a number counts as 0.
  place.typeCode = SceneNumber(info.name).value_or(0) % 1000;
  place.width = info.width;
  place.frameHeight = info.frameHeight;
  return place;
}
