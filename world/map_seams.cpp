/*
 * Returns one static default link while MapSeamLinks holds none.
 */
#include "world/map_seams.h"

MapSeamLink& MapSeams() {
  static MapSeamLink defaults;
  return MapSeamLinks ? *MapSeamLinks : defaults;
}
