/*
 * Forwards each request to its hook when one is set, and otherwise reports the name through
 * NotBuilt.
 */
#include "world/skills/show_hooks.h"

#include "base/port.h"

void AimCooperateLight(int32_t x, int32_t y) {
  if (ShowHooks.aimLight) {
    ShowHooks.aimLight(x, y);
  } else {
    NotBuilt("AimCooperateLight");
  }
}

void MakeShowCaption() {
  if (ShowHooks.makeCaption) {
    ShowHooks.makeCaption();
  } else {
    NotBuilt("MakeShowCaption");
  }
}
