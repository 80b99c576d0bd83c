/*
 * Looks the link up on every call, so a newly installed one replaces the shared static fallback at
 * once.
 */
#include "world/scene/map/map_seams.h"

MapSeamLink& MapSeams() {
  static MapSeamLink defaults;
  return MapSeamLinks ? *MapSeamLinks : defaults;
}
