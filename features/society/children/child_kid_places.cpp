/*
 * Turns registry entries into characters on the map and keeps their walk data current. An entry
 * does not hold a walker's present position: PlaceOnRoute derives it from the seconds walked at
 * arrival plus the time since, then sends a rebuilt 39-byte record through
 * ChildManager->UpdateChild and starts the walk from the point found. LoadAwayList and
 * PlaceAwayForScene feed it, RouteChanged starts a walk from the route's beginning, and
 * PlaceFollower uses the same record path for a child beside its owner. Registry entry and
 * character are separate objects joined only by the child's id.
 */
#include <algorithm>
#include <cstdio>

#include "base/byte_order.h"
#include "base/file_log.h"
#include "base/now_time.h"
#include "features/society/children/child_kids.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_routes.h"
#include "world/men/man_manager.h"
#include "world/men/managers/player_manager.h"
#include "world/scene/place_routines.h"
#include "world/scene/scene_ctrl.h"

// Putting the registry's children on the map: beside their owners, or where their trip has got to.

namespace {

// Ceiling for the walking time given to the route lookups, the same as the largest value the
// one-byte progress field can hold.
constexpr int32_t kMostSeconds = 255;

// Child 30,001,234 belongs to owner 1,234. The 64-bit step keeps the subtraction itself from
// overflowing.
int32_t KidOwner(int32_t child) {
  return int32_t(int64_t(child) - TVorn_ChildMan::kIdOffset);
}

int32_t KidOfOwner(int32_t owner) {
  return int32_t(int64_t(owner) + TVorn_ChildMan::kIdOffset);
}

// A route belongs to the city of code route div 100.
int32_t CityOfRoute(uint16_t route) {
  // Route 1305 gives city 13; the integer division drops the route's number within the city.
  return route / 100;
}

// An unknown id needs no test of its own: IndexOfChild gives -1 and GetChild turns that into null.
TVorn_ChildMan* HeldChild(int32_t id) {
  return ChildManager ? ChildManager->GetChild(ChildManager->IndexOfChild(id)) : nullptr;
}

}  // namespace

void TVorn_KidManager::LoadAwayList(std::string_view records) {
  // With 80 bytes, two records are read, 10 bytes are reported, and the loop below stops because
  // 70 + 35 is past the end.
  if (records.size() % kAwayBytes != 0) {
    char text[96];
    std::snprintf(text, sizeof text, "kid registry: %zu bytes after the last whole record",
                  records.size() % kAwayBytes);
    WriteErrorLog(text);
  }
  const int32_t city = GetSceneTownNumber();
  for (size_t at = 0; at + kAwayBytes <= records.size(); at += kAwayBytes) {
    const std::string_view record = records.substr(at, kAwayBytes);
    const int32_t id = LoadLeI32(record.data());
    // The mark is set before the entry is stored, so the owner gets it even when the registry is
    // full. PlaceFollower refuses an owner without it.
    if (PlayerManager) {
      if (Twb_Player* owner = PlayerManager->GetPlayer(PlayerManager->GetIndexById(KidOwner(id))))
        owner->childMark = 1;
    }
    const int32_t entry = StoreAway(record);
    const uint16_t route = LoadLe16(record.data() + 30);
    const bool here = CityOfRoute(route) == city;
    const int32_t slot = ChildManager ? ChildManager->IndexOfChild(id) : -1;
    TVorn_ChildMan* child = slot >= 0 ? ChildManager->GetChild(slot) : nullptr;
    // No character in the scene yet: one is made only if the route runs through this city and the
    // registry had room, since PlaceOnRoute works from the entry.
    if (!child) {
      if (here && entry >= 0) PlaceOnRoute(entry, city);
      continue;
    }
    if (ChildRoutes) child->Route = ChildRoutes->GetRoute(route);
    child->State = uint8_t(record[29]);
    // A costume of 0 leaves whatever the character already wears.
    if (const uint16_t costume = LoadLe16(record.data() + 33); costume != 0) {
      child->CostumeSprite = costume;
      child->HasCostume = 1;
    }
    // Here it vanishes and walks its route; elsewhere it vanishes and is gone.
    ChildManager->StartWhirl(slot, here ? 1 : 3);
  }
}

void TVorn_KidManager::PlaceOnRoute(int32_t entry, int32_t cityCode) {
  if (entry < 0 || entry >= Top || !ChildManager || !ChildRoutes) return;
  const KidEntry& kid = Entries[size_t(entry)];
  // A child already in the scene is left alone; going on would restart its walk from the computed
  // point.
  if (kid.id == 0 || ChildManager->IndexOfChild(kid.id) != -1) return;
  const int32_t list = TChild_Route::CityListOfCode(cityCode);
  // A record that arrived 12,500 ms ago with progress 40 gives 40 + 12 = 52 seconds. The sum is
  // capped at 255.
  const int32_t seconds =
      std::min<int64_t>(kid.progress + (wb_NowTime - kid.arrivalTime) / 1000, kMostSeconds);
  int32_t point = 0;
  const bool found = TChild_Route::CityListOfRoute(kid.route) != -1
                         ? ChildRoutes->CityPosition(list, seconds, point)
                         : ChildRoutes->LinePosition(kid.route, seconds, point);
  if (!found) return;
  // A city walk spans several maps, so the child is added only when at least one point of the list
  // lies on the current one.
  if (list != -1 && !IsOnCityMap(list)) return;
  const uint16_t route = kid.route;
  std::string record;
  GetKidRecord(kid.id, record);
  ChildManager->UpdateChild(record);
  // UpdateChild returns nothing, so this lookup is what tells whether the child got a slot.
  TVorn_ChildMan* child = HeldChild(kid.id);
  if (!child) return;
  if (list != -1) {
    const std::vector<CityPoint>& points = ChildRoutes->CityList(list);
    // Walking needs a following point: in a list of 10, points 0 to 8 start a leg and 9 does not.
    if (point < int32_t(points.size()) - 1) {
      child->CityList = uint8_t(list);
      child->RoutePoint = uint8_t(point);
      child->StartCityPoint();
      return;
    }
    // Past its city's last point: it stands there unseen until the server calls it back.
    const CityPoint& last = points.back();
    child->PlaceAt(last.x, last.y, child->Facing);
    child->MapId = uint16_t(last.map);
    child->Visible = 0;
    child->Action = 0;
    return;
  }
  // The route must be in place before StartRouteAt, which walks along its points. The character is
  // new, so its CityList still has the default 255 of a line route.
  child->Route = ChildRoutes->GetRoute(route);
  if (point <= ChildRouteRecord::kPoints - 3) {
    child->StartRouteAt(uint8_t(point));
    return;
  }
  const ChildRoutePoint& end = child->Route.points[ChildRouteRecord::kPoints - 1];
  child->PlaceAt(end.x, end.y, child->Facing);
  child->Action = 0;
}

// An empty point list gives false, which PlaceOnRoute relies on before it takes the last point.
bool TVorn_KidManager::IsOnCityMap(int32_t cityIndex) const {
  if (!ChildRoutes || !SceneCtrl) return false;
  const std::vector<CityPoint>& points = ChildRoutes->CityList(cityIndex);
  return std::any_of(points.begin(), points.end(),
                     [](const CityPoint& point) { return point.map == SceneCtrl->mapNumber; });
}

void TVorn_KidManager::PlaceAwayForScene() {
  const int32_t city = GetSceneTownNumber();
  for (int32_t i = 0; i < Top; ++i) {
    const KidEntry& kid = Entries[size_t(i)];
    if (kid.id != 0 && kid.Away() && CityOfRoute(kid.route) == city) PlaceOnRoute(i, city);
  }
}

// Handles a child's switch to another route in three ways: it leaves the scene if the route is in
// another city, restarts its walk if it is already shown, or is built from the registry if it is
// not. The registry entry is optional for the first two.
void TVorn_KidManager::RouteChanged(int32_t child, uint16_t route) {
  const int32_t city = GetSceneTownNumber();
  const int32_t index = IndexOfKid(child);
  KidEntry* kid = index >= 0 ? &Entries[size_t(index)] : nullptr;
  // Records the route with now as its new time base. After a restart, a PlaceOnRoute 30 seconds
  // later computes 0 + 30. The new time also postpones ExpireAway.
  const auto note = [&](bool restart) {
    if (!kid) return;
    kid->route = route;
    if (restart) kid->progress = 0;
    kid->arrivalTime = wb_NowTime;
  };
  TVorn_ChildMan* held = HeldChild(child);
  if (CityOfRoute(route) != city) {
    // Its walk goes on in another city.
    if (held) {
      held->State = kChildWithOwner;
      // RemoveChild destroys the character, so `held` must not be used after this call.
      ChildManager->RemoveChild(child);
    }
    note(false);
    return;
  }
  if (held) {
    StartKidWalk(*held, city, route);
    note(true);
    return;
  }
  // None of this city's points is on the current map: only the entry is updated, and
  // PlaceAwayForScene can place the child from it later.
  if (city >= 13 && city != 98 && !IsOnCityMap(TChild_Route::CityListOfCode(city))) {
    note(true);
    return;
  }
  std::string record;
  // Without an entry there is nothing to build a character from, so the change is dropped.
  if (GetKidRecord(child, record) < 0 || !ChildManager) return;
  ChildManager->UpdateChild(record);
  note(true);
  if (TVorn_ChildMan* placed = HeldChild(child)) StartKidWalk(*placed, city, route);
}

// Cities below 13 and city 98 use line routes with their own points; the others share one point
// list per city, chosen by the city code and not by the route.
void TVorn_KidManager::StartKidWalk(TVorn_ChildMan& child, int32_t cityCode, uint16_t route) {
  if (cityCode < 13 || cityCode == 98) {
    if (ChildRoutes) child.Route = ChildRoutes->GetRoute(route);
    child.StartTripRoute();
    return;
  }
  const int32_t list = TChild_Route::CityListOfCode(cityCode);
  if (list < 0) return;  // no point list to walk
  child.CityList = uint8_t(list);
  child.RoutePoint = 0;
  child.StartCityPoint();
}

// The owner must be marked, in the scene, and have a registered child in state kChildWithOwner;
// otherwise nothing happens. An ownerSlot of -1 means it is looked up here.
void TVorn_KidManager::PlaceFollower(int32_t ownerId, int32_t ownerSlot) {
  if (!PlayerManager || !ManManager || !ChildManager) return;
  const Twb_Player* player = PlayerManager->GetPlayer(PlayerManager->GetIndexById(ownerId));
  const int32_t index = IndexOfKid(KidOfOwner(ownerId));
  if (!player || !player->childMark || index < 0) return;
  KidEntry& kid = Entries[size_t(index)];
  if (kid.state != kChildWithOwner) return;
  if (ownerSlot == -1) ownerSlot = ManManager->GetIndexById(ownerId);
  const Twb_Man* owner = ManManager->GetMan(ownerSlot);
  if (!owner) return;
  // The owner's position goes into the entry first because the record is built from it, and
  // FillFromRecord then searches for a free spot around that point.
  kid.x = uint16_t(owner->GetX());
  kid.y = uint16_t(owner->GetY());
  std::string record;
  GetKidRecord(kid.id, record);
  ChildManager->UpdateChild(record);
  // The cart is tested first, so an owner with both cart and ship values set has the child put in
  // the cart only.
  if (owner->cart != 0) {
    ChildManager->BoardCart(ownerSlot, -1);
  } else if (owner->shipFlag != 0) {
    ChildManager->SetOnBoat(ownerId, 1);
    ChildManager->PlaceOnShip(ownerId, owner->GetX(), owner->GetY());
  }
}
