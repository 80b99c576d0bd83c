/*
 * Checks WorldLink on every call, so a later install takes effect.
 */
#include "world/world_link.h"

WorldGameLink& World() {
  static WorldGameLink defaults;
  return WorldLink ? *WorldLink : defaults;
}
