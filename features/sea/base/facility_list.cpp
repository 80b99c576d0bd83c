// The ship manager's share of the faction sea base: its facility list and mark, their tick, their
// place in the map's depth order and their drawing passes.
#include <algorithm>

#include "features/sea/base/sea_zone_equ.h"
#include "features/sea/base/sea_zone_mark.h"
#include "features/sea/boat_manager.h"
#include "features/sea/guarded_step.h"
#include "features/sea/hit_num_jump.h"
#include "world/scene/map/map_ctrl.h"

namespace {

// A gate's picture while a ship lies in its region, and while none does.
struct GatePictures {
  int32_t closed, open;
};
constexpr GatePictures kGateShipPictures[] = {{41195, 41196}, {41197, 41198}};

// Swaps the picture only when the gate shows the opposite state, so repeated calls change nothing
// further. With a ship inside, 41195 becomes 41196; the next call looks for 41195 or 41197, finds
// neither and leaves 41196. A picture outside the table is left alone.
void ShowGateOpen(Tmev_SeaZoneEqu& gate, bool shipInside) {
  for (const GatePictures& pair : kGateShipPictures) {
    const int32_t from = shipInside ? pair.closed : pair.open;
    if (gate.picture == from) {
      gate.picture = shipInside ? pair.open : pair.closed;
      return;
    }
  }
}

}  // namespace

void TVorn_BoatManager::ClearFacilities() {
  for (auto& facility : facilities) facility.reset();
  facilityCount = 0;
}

// Puts a new facility in the slot and destroys whatever the slot held, so a pointer returned
// earlier for that slot must not be kept. The list owns the result; a slot out of range gives
// null.
Tmev_SeaZoneEqu* TVorn_BoatManager::AddFacility(int32_t slot, uint16_t number, uint8_t kind,
                                                uint16_t x, uint16_t y, int32_t strength) {
  if (slot < 0 || slot >= kFacilitySlots) return nullptr;
  auto facility = std::make_unique<Tmev_SeaZoneEqu>();
  facility->x = x;
  facility->y = y;
  facility->strength = strength;
  facility->number = number;
  facility->SetKind(kind);
  facilities[size_t(slot)] = std::move(facility);
  // The count is the highest used slot plus one, not the number of facilities: filling slot 5 of
  // an empty list makes it 6 while slots 0 to 4 stay null. That is why the loops here test each
  // pointer.
  facilityCount = std::max(facilityCount, slot + 1);
  return facilities[size_t(slot)].get();
}

Tmev_SeaZoneEqu* TVorn_BoatManager::Facility(int32_t slot) const {
  return slot >= 0 && slot < facilityCount ? facilities[size_t(slot)].get() : nullptr;
}

void TVorn_BoatManager::NewSeaZoneMark() { seaZoneMark = std::make_unique<Tmev_SeaZoneMark>(); }

// Gates are recognised by their x alone; the picture pair then decides what is shown.
void TVorn_BoatManager::ShowGateShips(bool shipAtA, bool shipAtB) {
  for (int32_t i = 0; i < facilityCount; ++i) {
    Tmev_SeaZoneEqu* facility = facilities[size_t(i)].get();
    if (facility && facility->x == kGateAX) ShowGateOpen(*facility, shipAtA);
    if (facility && facility->x == kGateBX) ShowGateOpen(*facility, shipAtB);
  }
}

bool TVorn_BoatManager::BaseContactAt(int32_t x, int32_t y) const {
  if (seaZoneMark && seaZoneMark->Contains(x, y)) return true;
  for (int32_t i = 0; i < facilityCount; ++i) {
    const Tmev_SeaZoneEqu* facility = facilities[size_t(i)].get();
    // A water gate whose strength has reached 0 no longer makes contact, so its region stops
    // counting here.
    if (facility && facility->kind == kWaterGateKind && facility->strength != 0 &&
        facility->InGateRegion(x, y))
      return true;
  }
  return false;
}

void TVorn_BoatManager::TickFacilities() {
  for (int32_t i = 0; i < facilityCount; ++i) {
    Tmev_SeaZoneEqu* facility = facilities[size_t(i)].get();
    if (facility) GuardedStep("facility", facility->number, [facility] { facility->Tick(); });
  }
}

void TVorn_BoatManager::AddFacilitiesToDrawList(const Rect& seen) {
  for (int32_t i = 0; i < facilityCount; ++i) {
    Tmev_SeaZoneEqu* facility = facilities[size_t(i)].get();
    // The facility's own point decides whether it is listed and also gives its place in the depth
    // order.
    if (facility && seen.Contains(facility->x, facility->y))
      MapCtrl->AddDrawItem(facility, 0, facility->x, facility->y);
  }
}

void TVorn_BoatManager::DrawFacilityOverlays(int32_t viewX, int32_t viewY) {
  for (int32_t i = 0; i < facilityCount; ++i) {
    if (facilities[size_t(i)]) facilities[size_t(i)]->DrawEffects(viewX, viewY);
  }
  // The mark's number comes after the loop, so it lies over the facilities' effects, and it is
  // skipped once done.
  if (seaZoneMark && seaZoneMark->number && !seaZoneMark->number->done)
    seaZoneMark->number->Draw(viewX, viewY);
}

void TVorn_BoatManager::DrawFacilityShots(int32_t viewX, int32_t viewY) const {
  for (int32_t i = 0; i < facilityCount; ++i) {
    if (facilities[size_t(i)]) facilities[size_t(i)]->DrawShots(viewX, viewY);
  }
}
