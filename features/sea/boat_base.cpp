// What a player ship does on the faction sea base and as a scout: the two gate regions it opens
// and the contact report of a scout ship (hull type 8).
#include "features/sea/base/sea_polygon.h"
#include "features/sea/boat.h"
#include "features/sea/boat_manager.h"
#include "features/sea/npc_boat.h"
#include "net/requests_facilities.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/sea_port.h"
#include "world/scene/scene_ctrl.h"

namespace {

// Corners in map points, in order around the region. At x 5300 the first gate spans about y 5369
// to 5624, so (5300, 5500) answers 1 in GateRegionOf.
constexpr SeaBasePoint kGateA[] = {{5250, 5340}, {5460, 5460}, {5460, 5710}, {5160, 5550}};
constexpr SeaBasePoint kGateB[] = {{4720, 5730}, {4940, 5850}, {4940, 6110}, {4630, 5940}};

constexpr uint16_t kBaseMap = 9857;
constexpr uint8_t kScoutType = 8;
constexpr uint8_t kAttackingSide = 2;

// The flag is set even when there is no sender, and Tick stops calling CheckContact once it is
// set, so a ship reports one contact until the flag is cleared elsewhere.
void ReportContact(TVorn_Boat& ship, int32_t x, int32_t y) {
  if (FacilityRequests* sender = FacilitySender()) sender->SendBlastBoatTarget(x, y);
  ship.contactReported = true;
}

}  // namespace

uint8_t TVorn_Boat::GateRegionOf(int32_t px, int32_t py) {
  if (InsidePolygon(kGateA, px, py)) return 1;
  if (InsidePolygon(kGateB, px, py)) return 2;
  return 0;
}

// Looks at each held ship, whatever its side or state, until both gates are found occupied. Both
// answers are passed on each time, so a gate whose ship has left is reported empty.
void TVorn_Boat::UpdateGates() {
  if (!BoatManager) return;
  bool atA = false, atB = false;
  for (int32_t slot = 0; slot < BoatManager->boatHighMark && !(atA && atB); ++slot) {
    const TVorn_Boat* ship = BoatManager->GetBoat(slot);
    if (!ship) continue;
    const uint8_t gate = GateRegionOf(ship->x, ship->y);
    atA = atA || gate == 1;
    atB = atB || gate == 2;
  }
  Reach<SeaPort>().ShowGateShips(atA, atB);
}

// Checks the base first, then player ships, then computer ships, and stops at the first contact. A
// contact with a player ship sends this ship's own position, one with a computer ship sends that
// ship's.
void TVorn_Boat::CheckContact(int32_t px, int32_t py) {
  if (type != kScoutType || !BoatManager) return;
  if (zoneSide == kAttackingSide && Reach<SeaPort>().BaseContactAt(px, py)) {
    ReportContact(*this, px, py);
    return;
  }
  // The box reaches further down than up: around (1000, 1000) it runs from 940 to 1060 and from
  // 960 to 1050.
  const Rect contact{px - 60, py - 40, px + 60, py + 50};
  // Sides matter on the base map while the war is marked; elsewhere a ship of the same side counts
  // as a contact too.
  const bool sidesOnly = SceneCtrl && SceneCtrl->mapNumber == kBaseMap &&
                         Reach<ChatPort>().HeadquartersWarMarked();
  for (int32_t slot = 0; slot < BoatManager->boatHighMark; ++slot) {
    const TVorn_Boat* other = BoatManager->GetBoat(slot);
    if (!other || other == this || !contact.Contains(other->x, other->y)) continue;
    if (sidesOnly && other->zoneSide == zoneSide) continue;
    ReportContact(*this, x, y);
    return;
  }
  for (int32_t slot = 0; slot < BoatManager->npcHighMark; ++slot) {
    const TVorn_NpcBoat* npc = BoatManager->npcBoats[size_t(slot)].get();
    if (!npc || !contact.Contains(npc->x, npc->y)) continue;
    ReportContact(*this, npc->x, npc->y);
    return;
  }
}
