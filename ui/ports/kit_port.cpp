/*
 * Relays the carrying state to and from Cursor.
 */
#include "ui/ports/kit_port.h"

#include "ui/wb_cursor.h"

bool KitPort::CursorCarries() const {
  // A null Cursor reads as not carrying.
  return Cursor && Cursor->Carrying;
}

void KitPort::SetCursorCarrying(bool carrying) {
  if (Cursor) Cursor->SetCarrying(carrying);
}
