/*
 * Passes the map's draw calls on to one of two boat classes. Each Show clears the other pointer,
 * so at most one is set, and DrawName depends on the view stored by the latest Draw.
 */
#include "features/sea/ship_draw_entry.h"

#include "features/sea/boat.h"
#include "features/sea/npc_boat.h"

void ShipDrawEntry::Show(TVorn_Boat* ship) {
  boat_ = ship;
  npcBoat_ = nullptr;
}

void ShipDrawEntry::Show(TVorn_NpcBoat* ship) {
  boat_ = nullptr;
  npcBoat_ = ship;
}

MapObjectKind ShipDrawEntry::DrawKind() const {
  // An entry without a ship also answers kBoat.
  return npcBoat_ ? MapObjectKind::kNpcBoat : MapObjectKind::kBoat;
}

void ShipDrawEntry::Draw(int32_t viewX, int32_t viewY) {
  viewX_ = viewX;
  viewY_ = viewY;
  if (boat_) boat_->Draw(viewX, viewY);
  if (npcBoat_) npcBoat_->Draw(viewX, viewY);
}

void ShipDrawEntry::DrawName() {
  if (boat_) boat_->DrawName(viewX_, viewY_);
  if (npcBoat_) npcBoat_->DrawName(viewX_, viewY_);
}
