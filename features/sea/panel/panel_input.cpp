/*
 * Passes key-down events to the visible sailing panel.
 */
#include "features/sea/panel/panel_input.h"

#include "features/sea/panel/ctrl_boat.h"

bool ForwardToSailingPanel(const KitInput& input) {
  if (!CtrlBoat || !CtrlBoat->Visible || input.kind != InputKind::kKeyDown) return false;
  // Read before KeyDown runs, so that a focus change made by the handler cannot alter the answer.
  const bool focused = MenuHandler && MenuHandler->Focus == CtrlBoat.get();
  uint16_t key = input.key;
  CtrlBoat->KeyDown(key, input.shift);
  return focused;
}
