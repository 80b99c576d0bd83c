/*
 * Picks the installed store link, or one lasting default object.
 */
#include "windows/store_link.h"

StoreGameLink& StoreHooks() {
  static StoreGameLink defaults;
  return StoreLink ? *StoreLink : defaults;
}
