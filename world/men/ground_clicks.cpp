/*
 * Routes the shell's mouse press and release to the ground item or relic concerned. A press learns
 * the object's type from the map's draw list, a release from the manager that still lists the
 * address.
 */
#include "world/men/ground_clicks.h"

#include "world/men/managers/body_manager.h"
#include "world/men/managers/gd_item_manager.h"
#include "world/scene/map/map_ctrl.h"

void PressGroundObject(void* object) {
  const TDrawItem* item = MapCtrl ? MapCtrl->FindDrawItem(object) : nullptr;
  if (!item) return;
  // Kind decides which cast of Obj is valid, so it is tested before either cast.
  if (item->Kind == MapObjectKind::kGroundItem) static_cast<Twb_GroundItem*>(item->Obj)->Click();
  if (item->Kind == MapObjectKind::kBody) static_cast<Twb_Body*>(item->Obj)->MouseDown();
}

void ReleaseGroundObject(void* carried, const void* underMouse) {
  // The cursor keeps the object by its address; only a held one is touched.
  auto* item = static_cast<Twb_GroundItem*>(carried);
  if (GdItemManager && GdItemManager->IndexOf(item) >= 0) {
    item->Release(underMouse);
    return;
  }
  auto* body = static_cast<Twb_Body*>(carried);
  if (BodyManager && BodyManager->IndexOf(body) >= 0) body->MouseUp(underMouse);
}
