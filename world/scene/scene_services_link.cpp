/*
 * Picks the service link anew on each call, so one installed later takes over.
 */
#include "world/scene/scene_services_link.h"

#include "base/file_log.h"

void SceneServicesLink::NotBuilt(const char* name) {
  WriteClientLog(std::string("not built: ") + name);
}

SceneServicesLink& Services() {
  static SceneServicesLink defaults;
  return ServicesLink ? *ServicesLink : defaults;
}
