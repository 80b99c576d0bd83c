/*
 * Gives callers the installed link and the current scene's values, with plain defaults or 0 when
 * absent.
 */
#include "windows/items/item_side_link.h"

#include "world/scene/scene_ctrl.h"

ItemSideGameLink& ItemSide() {
  static ItemSideGameLink defaults;
  return ItemSideLink ? *ItemSideLink : defaults;
}

uint16_t SceneNumber() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

int32_t SceneKind() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}
