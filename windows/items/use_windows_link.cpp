#include "windows/items/use_windows_link.h"

UseWindowsGameLink& UseWindows() {
  static UseWindowsGameLink defaults;
  return UseWindowsLink ? *UseWindowsLink : defaults;
}
