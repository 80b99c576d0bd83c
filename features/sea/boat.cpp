#include "features/sea/boat.h"

#include "features/sea/boat_types.h"

std::unique_ptr<TVorn_Boat> TVorn_Boat::Create(uint8_t type) {
  if (!BoatTypeOf(type)) return nullptr;
  return std::make_unique<TVorn_Boat>(type);
}

TVorn_Boat::TVorn_Boat(uint8_t hullType) : type(hullType) {
  if (const BoatTypeRow* row = BoatTypeOf(hullType)) {
    picture = row->picture;
    frameInterval = row->frameInterval;
    boxWidth = row->boxWidth;
    boxHeight = row->boxHeight;
    anchorX = row->anchorX;
    anchorY = row->anchorY;
  }
}

TVorn_Boat::~TVorn_Boat() = default;

void TVorn_Boat::GetBowPoint(int32_t& bowX, int32_t& bowY) const {
  BowOffset(type, direction, bowX, bowY);
  bowX += x;
  bowY += y;
}

void TVorn_Boat::SetState(uint8_t newState) {
  if (newState == state) return;
  state = newState;
  frame = 0;
}

void TVorn_Boat::SetPosition(int32_t px, int32_t py) {
  x = stepX = px;
  y = stepY = py;
}

void TVorn_Boat::Click() {}
void TVorn_Boat::SetCourse(int32_t, int32_t) {}
void TVorn_Boat::Tick() {}
uint8_t TVorn_Boat::Draw(int32_t, int32_t) { return 0; }
void TVorn_Boat::DrawWake(int32_t, int32_t) {}
void TVorn_Boat::DrawName(int32_t, int32_t) {}
void TVorn_Boat::UpdateGates() {}
uint8_t TVorn_Boat::GateRegionOf(int32_t, int32_t) { return 0; }
void TVorn_Boat::CheckContact(int32_t, int32_t) {}
