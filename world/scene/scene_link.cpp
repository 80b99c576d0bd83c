/*
 * Chooses the link at each call, so one installed later takes effect at once.
 */
#include "world/scene/scene_link.h"

SceneGameLink& SceneShell() {
  static SceneGameLink defaults;
  return SceneLink ? *SceneLink : defaults;
}
