/*
 * Answers each request for the store windows' link with the installed one or with a default object
 * built once.
 */
#include "windows/items/store_link.h"

#include "base/file_log.h"

void StoreGameLink::OpenStockWindow(uint8_t) {
  WriteClientLog("not built: TVorn_ItemForm");
}

void StoreGameLink::NameBoughtShip(bool, const std::string&) {
  WriteClientLog("not built: TVorn_MainSelForm");
}

StoreGameLink& StoreHooks() {
  static StoreGameLink defaults;
  return StoreWindowLink ? *StoreWindowLink : defaults;
}
