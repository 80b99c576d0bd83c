/*
 * Gives callers the installed item-windows link, or one shared default object otherwise.
 */
#include "windows/item_windows_link.h"

ItemWindowsGameLink& ItemWindows() {
  static ItemWindowsGameLink defaults;
  return ItemWindowsLink ? *ItemWindowsLink : defaults;
}
