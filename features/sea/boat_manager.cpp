/*
 * Keeps the ships of the sea zone in fixed slot arrays, finds them by id, and picks each ship's
 * picture from its hull. The id decides the array: up to kLastPlayerShipId a ship is in boats,
 * above it in npcBoats. A new ship takes a free slot, and the high marks bound the scans over the
 * slots. The slots own their ships, while ownShip only points into one of them and has to change
 * when that slot is emptied. Hull changes of both ship classes pass through one shared template,
 * and for the own ship they also steer the deck fires. The constructor loads the tables and
 * pictures the other methods read.
 */
#include "features/sea/boat_manager.h"

#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "features/sea/ammu_fire.h"
#include "features/sea/ammunition.h"
#include "features/sea/base/sea_zone_equ.h"
#include "features/sea/base/sea_zone_mark.h"
#include "features/sea/boat.h"
#include "features/sea/npc_boat.h"
#include "features/sea/slot_rule.h"
#include "gfx/wb_file.h"
#include "gfx/wb_pic.h"
#include "platform/files.h"
#include "world/men/man.h"
#include "world/men/man_manager.h"

Global<TVorn_BoatManager> BoatManager;

namespace {

constexpr size_t kServerShipRowBytes = 31;
// Wake pictures by hull size: "AFire" types 5 and 6, "BFire" 3 and 4, "CFire" the others.
constexpr const char* kWakePrefixes[] = {"AFire", "BFire", "CFire"};

int32_t LoadServerShips(std::array<ServerShipRow, kServerShipRows>& rows) {
  std::string file;
  // Without the file the table is empty and lookups by id find nothing.
  if (!platform::ReadWholeFile(DataRoot + "dat\\SerShip.Dat", file)) return 0;
  size_t count = file.size() / kServerShipRowBytes;
  // A file of 100 bytes gives three rows, with 7 bytes left over and a line in the log. More than
  // 500 rows are cut to the size of the array.
  if (count > rows.size() || file.size() % kServerShipRowBytes != 0) {
    char text[128];
    std::snprintf(text, sizeof text, "SerShip.Dat: %zu bytes, the first %zu whole rows used",
                  file.size(), std::min(count, rows.size()));
    WriteErrorLog(text);
    count = std::min(count, rows.size());
  }
  for (size_t i = 0; i < count; ++i) {
    std::copy_n(file.data() + i * kServerShipRowBytes, kServerShipRowBytes, rows[i].bytes.data());
  }
  return int32_t(count);
}

void SetManShip(int32_t id) {
  if (!ManManager) return;
  // A captain and his ship have the same id, so the man found under the ship's id is given that id
  // as his ship.
  if (Twb_Man* man = ManManager->GetManById(id)) man->shipId = id;
}

// The picture of a ship by its hull and damage; -1 keeps the current one.
int32_t HullPicture(uint8_t type, int16_t hull, uint16_t hullMax, bool& damaged) {
  damaged = false;
  // A hull of -1 means sunk, and the wreck depends on the size of the hull. It is handled before
  // the ratio, which would make no sense for it.
  if (hull == -1) {
    if ((type >= 1 && type <= 4) || type == 8) return kWreckPicture;
    if (type == 5 || type == 6) return kWreckLargePicture;
    return -1;
  }
  const float ratio = float(hull) / float(hullMax);
  // The float ratio is compared with a wider 0.3. A hull of 29 out of 100 is damaged, but 30 out
  // of 100 rounds to a float slightly above 0.3 and still counts as intact.
  damaged = static_cast<long double>(ratio) <= 0.3L;
  // Both tables are indexed by hull type. Types 0 and 7 have no picture of their own, and type 8
  // shares those of type 1.
  static constexpr int32_t kIntact[] = {-1, 20601, 20602, 20603, 20604, 20605, 20606, -1, 20601};
  static constexpr int32_t kDamaged[] = {-1, 20609, 20609, 20608, 20608, 20607, 20607, -1, 20609};
  if (type >= std::size(kIntact)) return -1;
  return damaged ? kDamaged[type] : kIntact[type];
}

bool ShowsWreck(int32_t picture) {
  return picture == kWreckPicture || picture == kWreckLargePicture;
}

// Steps 1-3 of the hull picture, shared by both ship classes; true when it went on.
template <class Ship>
bool ApplyHullPicture(Ship& ship, uint8_t type, int16_t hull, uint16_t hullMax, bool& damaged) {
  damaged = false;
  // A wreck stays a wreck: once its picture is shown, later hull values change nothing. The test
  // for zero also keeps HullPicture from dividing by it.
  if (ShowsWreck(ship.picture) || hullMax == 0) return false;
  const int32_t picture = HullPicture(type, hull, hullMax, damaged);
  // The frame and direction of the sailing ship are cleared together with the change to the
  // wreck's sprite set.
  if (hull == -1) {
    ship.direction = 0;
    ship.frame = 0;
    ship.frameCount = 0;
  }
  if (picture >= 0) ship.picture = picture;
  return hull != -1;
}

// The ids of the ships of the slots whose position lies within 500 by 400 of (x, y).
template <class Slots>
void AppendShipIdsNear(std::string& ids, const Slots& slots, int32_t mark, int32_t x, int32_t y,
                       const void* skip) {
  const Rect near{x - 500, y - 400, x + 500, y + 400};
  for (int32_t i = 0; i < mark; ++i) {
    const auto* ship = slots[size_t(i)].get();
    // Each id adds four bytes, low byte first, with no separator, so two ships give 8 bytes. A
    // null skip leaves no ship out.
    if (ship && ship != skip && near.Contains(ship->x, ship->y)) AppendLe32(ids, uint32_t(ship->id));
  }
}

template <class Slots>
bool PositionInSlot(const Slots& slots, int32_t slot, int32_t& x, int32_t& y) {
  // On failure x and y keep what the caller put there. A slot of -1 from a failed lookup is
  // accepted and simply gives false.
  if (slot < 0 || size_t(slot) >= slots.size() || !slots[size_t(slot)]) return false;
  x = slots[size_t(slot)]->x;
  y = slots[size_t(slot)]->y;
  return true;
}

}  // namespace

// A row holds the id in bytes 0 to 3, the name's length in byte 4, the name from byte 5, and the
// home position in two pairs of bytes at 27 and 29.
int32_t ServerShipRow::Id() const { return LoadLeI32(bytes.data()); }

std::string ServerShipRow::Name() const {
  // The length byte comes from the file, so it is cut to 22 to keep the name within bytes 5 to 26,
  // before the home position.
  const size_t length = std::min<size_t>(bytes[4], 22);
  return std::string(reinterpret_cast<const char*>(bytes.data() + 5), length);
}

int32_t ServerShipRow::HomeX() const { return LoadLe16(bytes.data() + 27); }
int32_t ServerShipRow::HomeY() const { return LoadLe16(bytes.data() + 29); }

TVorn_BoatManager::TVorn_BoatManager() : seaZoneMark(std::make_unique<Tmev_SeaZoneMark>()) {
  serverShipCount = LoadServerShips(serverShips);
  shipItems = LoadShipItems();
  // The order counts, since AddHitEffect passes slots 0 and 1 to each effect as its first and
  // second archive.
  shipArchives[0] = OpenOptionalArchive("pic\\VornShip.mrg");
  shipArchives[1] = OpenOptionalArchive("pic\\VornShip01.mrg");
  // This archive is closed when the constructor ends, so the wake pictures have to be read here.
  const std::unique_ptr<Twb_MrgFile> wakes = OpenOptionalArchive("pic\\BWFire.mrg");
  for (size_t i = 0; i < wakePictures.size(); ++i) {
    wakePictures[i] = std::make_unique<Twb_PlainPic>();
    // Two pictures per prefix: i = 3 gives prefix 1 and number 2, so "BFire2". The picture object
    // exists even if the archive or the name is missing.
    const std::string name = kWakePrefixes[i / 2] + std::to_string(i % 2 + 1);
    if (wakes && wakes->IndexOf(name) >= 0) wakePictures[i]->LoadFromMrg(*wakes, wakes->IndexOf(name));
  }
}

TVorn_BoatManager::~TVorn_BoatManager() {
  // Runs before the members are destroyed, so everything else the manager holds still exists at
  // this point.
  ClearShipFires();
}

int32_t TVorn_BoatManager::FindFreeBoatSlot() const { return LowestEmptySlot(boats); }
int32_t TVorn_BoatManager::FindFreeNpcSlot() const { return LowestEmptySlot(npcBoats); }
int32_t TVorn_BoatManager::FindFreeHitEffectSlot() const { return LowestEmptySlot(hitEffects); }
int32_t TVorn_BoatManager::FindFreeShotSlot() const { return LowestEmptySlot(shots); }
int32_t TVorn_BoatManager::FindFreeShipFireSlot() const { return LowestEmptySlot(shipFires); }

TVorn_Boat* TVorn_BoatManager::GetBoat(int32_t index) const {
  // The range test lets BoatById pass on the -1 of a failed search and get null.
  return index >= 0 && index < kPlayerShipSlots ? boats[size_t(index)].get() : nullptr;
}

int32_t TVorn_BoatManager::IndexOfBoat(int32_t id) const {
  // An id of the other class is turned away without a scan, which is why callers may try both
  // lookups in turn.
  if (id > kLastPlayerShipId) return -1;
  for (int32_t i = 0; i < boatHighMark; ++i) {
    if (boats[size_t(i)] && boats[size_t(i)]->id == id) return i;
  }
  return -1;
}

int32_t TVorn_BoatManager::IndexOfNpcBoat(int32_t id) const {
  if (id <= kLastPlayerShipId) return -1;
  for (int32_t i = 0; i < npcHighMark; ++i) {
    if (npcBoats[size_t(i)] && npcBoats[size_t(i)]->id == id) return i;
  }
  return -1;
}

TVorn_Boat* TVorn_BoatManager::BoatById(int32_t id) const { return GetBoat(IndexOfBoat(id)); }

TVorn_NpcBoat* TVorn_BoatManager::NpcBoatById(int32_t id) const {
  const int32_t index = IndexOfNpcBoat(id);
  return index >= 0 ? npcBoats[size_t(index)].get() : nullptr;
}

int32_t TVorn_BoatManager::IndexOfServerShip(int32_t id) const {
  for (int32_t row = 0; row < serverShipCount; ++row) {
    if (serverShips[size_t(row)].Id() == id) return row;
  }
  return -1;
}

int32_t TVorn_BoatManager::IndexOfShipItem(uint8_t partId) const {
  // The leading :: is needed, because the member of the same name hides the free function.
  return ::IndexOfShipItem(shipItems, partId);
}

int32_t TVorn_BoatManager::AddBoat(int32_t id, uint8_t type, const std::string& name, int32_t x,
                                   int32_t y, int16_t hull, uint16_t hullMax) {
  // A ship already held keeps its slot, and the type, name and position passed in are ignored.
  // Only the own ship takes over the new hull values.
  if (const int32_t known = IndexOfBoat(id); known >= 0) {
    TVorn_Boat& ship = *boats[size_t(known)];
    if (id == ownShipId) {
      ownShip = &ship;
      ship.hull = hull;
      ship.hullMax = hullMax;
    } else {
      SetManShip(id);
    }
    return known;
  }
  const int32_t slot = FindFreeBoatSlot();
  if (slot < 0) return -1;
  // The ship is made before the slot is taken, so an unknown hull type leaves the count and the
  // high mark unchanged.
  std::unique_ptr<TVorn_Boat> ship = TVorn_Boat::Create(type);
  if (!ship) {
    WriteErrorLog("ship " + std::to_string(id) + ": no hull type " + std::to_string(type));
    return -1;
  }
  TakeSlot(slot, boatCount, boatHighMark);
  ship->id = id;
  ship->name = name;
  ship->SetPosition(x, y);
  ship->visible = true;
  ship->hull = hull;
  ship->hullMax = hullMax;
  boats[size_t(slot)] = std::move(ship);
  // SetHull only derives the picture and the damage from the values, so the two hull fields had to
  // be stored above.
  SetHull(*boats[size_t(slot)], hull, hullMax);
  SetManShip(id);
  if (id == ownShipId) ownShip = boats[size_t(slot)].get();
  return slot;
}

void TVorn_BoatManager::RemoveBoat(int32_t id) {
  if (const int32_t slot = IndexOfBoat(id); slot >= 0) {
    // The pointer is cleared before the ship it refers to is destroyed. An id held in neither
    // array changes nothing.
    if (ownShip == boats[size_t(slot)].get()) ownShip = nullptr;
    boats[size_t(slot)].reset();
    --boatCount;
    boatHighMark = HighMarkBelow(boats, boatHighMark);
    return;
  }
  if (const int32_t slot = IndexOfNpcBoat(id); slot >= 0) {
    npcBoats[size_t(slot)].reset();
    --npcBoatCount;
    npcHighMark = HighMarkBelow(npcBoats, npcHighMark);
  }
}

void TVorn_BoatManager::SetHull(TVorn_Boat& ship, int16_t hull, uint16_t hullMax) {
  bool damaged = false;
  // For a wreck or a zero maximum this stops here and leaves the low-hull flag as it was.
  if (!ApplyHullPicture(ship, ship.type, hull, hullMax, damaged)) return;
  if (&ship != ownShip) return;
  // An own ship going from 20 to 50 out of 100 leaves the damaged state: its fires are cleared and
  // shipFiresMade is reset, so the next damage starts afresh.
  if (!damaged) {
    if (ownHullLow) ClearShipFires();
    ownHullLow = false;
    shipFiresMade = false;
  } else {
    ownHullLow = true;
  }
}

void TVorn_BoatManager::SetNpcHull(TVorn_NpcBoat& ship, int16_t hull, uint16_t hullMax) {
  bool damaged = false;
  // The damage result is dropped, since only the own ship has deck fires.
  ApplyHullPicture(ship, ship.kind, hull, hullMax, damaged);
}

void TVorn_BoatManager::ClearOtherBoats() {
  // With no role or no ship the id is 0, and then every player ship goes too.
  const int32_t keep = wb_Role1 ? wb_Role1->shipId : 0;
  for (auto& ship : boats) {
    if (ship && (keep == 0 || ship->id != keep)) ship.reset();
  }
  for (auto& ship : npcBoats) ship.reset();
  npcBoatCount = 0;
  npcHighMark = 0;
  if (keep == 0) {
    ownShip = nullptr;
    return;
  }
  // Looked up again by id, so it is null if the ship to keep is not held.
  ownShip = BoatById(keep);
  sailedDistance = 0;
  if (deckView) RestoreVehicle();
}

std::string TVorn_BoatManager::ListShipsNear(int32_t x, int32_t y) {
  std::string ids;
  // The own ship is left out here, while ListPlayerShipsNear includes it and leaves out the
  // computer ships.
  AppendShipIdsNear(ids, boats, boatHighMark, x, y, ownShip);
  AppendShipIdsNear(ids, npcBoats, npcHighMark, x, y, nullptr);
  return ids;
}

std::string TVorn_BoatManager::ListPlayerShipsNear(int32_t x, int32_t y) {
  std::string ids;
  AppendShipIdsNear(ids, boats, boatHighMark, x, y, nullptr);
  return ids;
}

bool TVorn_BoatManager::ShipPosition(int32_t slot, bool computer, int32_t& x, int32_t& y) const {
  // The slot number alone is ambiguous, as both arrays count from 0, so the flag has to travel
  // with it.
  return computer ? PositionInSlot(npcBoats, slot, x, y) : PositionInSlot(boats, slot, x, y);
}
