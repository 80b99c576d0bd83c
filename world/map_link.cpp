/*
 * Lets callers use the link without a null test, through one static default.
 */
#include "world/map_link.h"

MapGameLink& MapGame() {
  static MapGameLink defaults;
  return MapLink ? *MapLink : defaults;
}
