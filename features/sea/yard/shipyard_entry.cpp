/*
 * Passes messages, ticks, drawing and mouse buttons to the single shipyard screen, and does
 * nothing while none exists.
 */
#include "features/sea/yard/shipyard_entry.h"

#include "features/sea/yard/build_ship.h"

bool ShipyardExists() {
  return bool(Shipyard);
}

void CreateShipyard() {
  if (!Shipyard) Shipyard.Create();
}

void HandleShipyardMessage(const std::string& payload) {
  if (!Shipyard) return;
  Shipyard->HandleMessage(payload);
  // Freed here, after HandleMessage has returned, because the screen only marks itself closed
  // while its own method is running.
  if (Shipyard && Shipyard->closed) Shipyard.Free();
}

void TickShipyard() {
  if (Shipyard) Shipyard->Tick();
}

void DrawShipyard() {
  if (Shipyard) Shipyard->Draw();
}

bool ForwardShipyardInput(const KitInput& input) {
  if (!Shipyard) return false;
  if (input.kind == InputKind::kMouseDown) {
    Shipyard->MouseDown(input.x, input.y);
    return true;
  }
  if (input.kind == InputKind::kMouseUp) {
    Shipyard->MouseUp(input.x, input.y);
    return true;
  }
  return false;
}
