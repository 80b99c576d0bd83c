#include "windows/items/use/item_use_link.h"

ItemUseGameLink& ItemUseHooks() {
  static ItemUseGameLink defaults;
  return ItemUseLink ? *ItemUseLink : defaults;
}
