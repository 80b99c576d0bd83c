/*
 * Null-guarded reads of the scene controller, so a kind of 0 means either a normal map or no
 * controller.
 */
#include "windows/items/scene_numbers.h"

#include "world/scene/scene_ctrl.h"

uint16_t SceneNumber() {
  return SceneCtrl ? SceneCtrl->mapNumber : 0;
}

int32_t SceneKind() {
  return SceneCtrl ? SceneCtrl->sceneMode : 0;
}
