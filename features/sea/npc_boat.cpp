#include "features/sea/npc_boat.h"

#include "features/sea/boat_types.h"

std::unique_ptr<TVorn_NpcBoat> TVorn_NpcBoat::Create(uint8_t kind) {
  if (kind < 1 || kind > 6) return nullptr;
  return std::make_unique<TVorn_NpcBoat>(kind);
}

TVorn_NpcBoat::TVorn_NpcBoat(uint8_t shipKind) : kind(shipKind) {
  if (const BoatTypeRow* row = BoatTypeOf(shipKind)) {
    picture = row->picture;
    frameInterval = row->frameInterval;
    boxWidth = row->boxWidth;
    boxHeight = row->boxHeight;
    anchorX = row->anchorX;
    anchorY = row->anchorY;
  }
}

void TVorn_NpcBoat::GetBowPoint(int32_t& bowX, int32_t& bowY) const {
  BowOffset(kind, direction, bowX, bowY);
  bowX += x;
  bowY += y;
}

void TVorn_NpcBoat::SetState(uint8_t newState) {
  if (newState == state) return;
  state = newState;
  frame = 0;
}

void TVorn_NpcBoat::MakePatrolCells(const Rect&) {}
bool TVorn_NpcBoat::InPatrolBox(int32_t px, int32_t py) const { return patrolBox.Contains(px, py); }
bool TVorn_NpcBoat::ChooseDestination() { return false; }
void TVorn_NpcBoat::SetCourse(int32_t, int32_t) {}
void TVorn_NpcBoat::PickAimTargets() {}
void TVorn_NpcBoat::FireVolley() {}
int32_t TVorn_NpcBoat::AimElevation(int32_t, int32_t) const { return -1; }
void TVorn_NpcBoat::Tick() {}
uint8_t TVorn_NpcBoat::Draw(int32_t, int32_t) { return 0; }
void TVorn_NpcBoat::DrawWake(int32_t, int32_t) {}
void TVorn_NpcBoat::DrawName(int32_t, int32_t) {}
