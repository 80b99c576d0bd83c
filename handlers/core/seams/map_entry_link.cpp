/*
 * Checks the link on every call, so hooks installed later take effect.
 */
#include "handlers/core/seams/map_entry_link.h"

MapEntryHooks& MapEntry() {
  static MapEntryHooks absent;
  return MapEntryLink ? *MapEntryLink : absent;
}
