/*
 * Picks the installed game link or one shared default, whose cursor calls go to Cursor.
 */
#include "ui/kit_link.h"

#include "ui/wb_cursor.h"

KitGameLink& Kit() {
  static KitGameLink defaults;
  return KitLink ? *KitLink : defaults;
}

bool KitGameLink::CursorCarries() const {
  return Cursor && Cursor->Carrying;
}

void KitGameLink::SetCursorCarrying(bool carrying) {
  if (Cursor) Cursor->SetCarrying(carrying);
}
