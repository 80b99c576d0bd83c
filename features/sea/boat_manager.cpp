#include "features/sea/boat_manager.h"

#include <algorithm>

#include "base/byte_order.h"

namespace {

template <class Slots>
int32_t LowestEmptySlot(const Slots& slots) {
  for (size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i]) return int32_t(i);
  }
  return -1;
}

}  // namespace

int32_t ServerShipRow::Id() const { return LoadLeI32(bytes.data()); }

std::string ServerShipRow::Name() const {
  const size_t length = std::min<size_t>(bytes[4], 22);
  return std::string(reinterpret_cast<const char*>(bytes.data() + 5), length);
}

int32_t ServerShipRow::HomeX() const { return LoadLe16(bytes.data() + 27); }
int32_t ServerShipRow::HomeY() const { return LoadLe16(bytes.data() + 29); }

int32_t TVorn_BoatManager::FindFreeBoatSlot() const { return LowestEmptySlot(boats); }
int32_t TVorn_BoatManager::FindFreeNpcSlot() const { return LowestEmptySlot(npcBoats); }
int32_t TVorn_BoatManager::FindFreeHitEffectSlot() const { return LowestEmptySlot(hitEffects); }
int32_t TVorn_BoatManager::FindFreeShotSlot() const { return LowestEmptySlot(shots); }
int32_t TVorn_BoatManager::FindFreeShipFireSlot() const { return LowestEmptySlot(shipFires); }

TVorn_Boat* TVorn_BoatManager::GetBoat(int32_t index) const {
  return index >= 0 && index < kPlayerShipSlots ? boats[size_t(index)].get() : nullptr;
}

int32_t TVorn_BoatManager::IndexOfServerShip(int32_t id) const {
  for (int32_t row = 0; row < serverShipCount; ++row) {
    if (serverShips[size_t(row)].Id() == id) return row;
  }
  return -1;
}

int32_t TVorn_BoatManager::IndexOfShipItem(uint8_t partId) const {
  return ::IndexOfShipItem(shipItems, partId);
}
