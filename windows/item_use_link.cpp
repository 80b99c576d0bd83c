/*
 * Gives callers the installed item-use link, or one shared default object otherwise.
 */
#include "windows/item_use_link.h"

ItemUseGameLink& ItemUseHooks() {
  static ItemUseGameLink defaults;
  return ItemUseLink ? *ItemUseLink : defaults;
}
