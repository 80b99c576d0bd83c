// A child away on a trip walks fixed routes through a city: leg by leg along a line route of 20
// points, the own child on through the three routes of its trip and then the city's point list,
// telling the server each time it takes another route.
#include <cstdint>
#include <string>
#include <vector>

#include "base/file_log.h"
#include "features/society/children/child_manager.h"
#include "features/society/children/child_routes.h"
#include "net/requests_mail.h"
#include "world/scene/scene_ctrl.h"

namespace {

constexpr uint8_t kMovedOnRoute = 28;
constexpr uint16_t kIslandMap = 9804, kIslandBase = 7000;

// Trip base maps by city code; any other city starts from 4000.
struct CityBase {
  int32_t code;
  uint32_t base;
};
constexpr CityBase kCityBases[] = {{13, 1000}, {28, 2000}, {33, 3000}, {81, 7000}, {107, 9852}};
constexpr uint32_t kOtherBase = 4000;
constexpr uint16_t kSeaMapsFirst = 9801, kSeaMapsLast = 9825;

void SendMovedOnRoute(uint16_t route) {
  if (MailSender())
    MailSender()->SendChildCommand(kMovedOnRoute,
                                   std::string{char(route & 0xFF), char(route >> 8)});
}

const std::vector<CityPoint>* CityListOf(uint8_t index) {
  if (!ChildRoutes || index >= TChild_Route::kCities) return nullptr;
  return &ChildRoutes->CityList(index);
}

bool IsOwn(const TVorn_ChildMan& child) {
  return ChildManager && ChildManager->OwnChild == &child;
}

}  // namespace

// ---- The manager's share ----

void TVorn_ChildManager::SetTripCityBase() {
  if (!SceneCtrl) return;
  const uint16_t map = SceneCtrl->mapNumber;
  uint32_t base = kOtherBase;
  for (const CityBase& city : kCityBases)
    if (map / 100 == city.code) base = city.base;
  if (map >= kSeaMapsFirst && map <= kSeaMapsLast) base = kIslandBase;
  SceneCtrl->tripBaseMap = base;
}

uint16_t TVorn_ChildManager::SetTripRoutes(uint16_t map) {
  uint16_t first = map, second = 0, third = 0;
  TChild_Route::GetCityRoutes(first, second, third);
  RouteIds = {first, second, third};
  RouteIndex = 0;
  if (OwnChild && ChildRoutes) OwnChild->Route = ChildRoutes->GetRoute(first);
  return first;
}

// ---- One child's walk ----

void TVorn_ChildMan::StartTripRoute() {
  if (!SceneCtrl) return;
  if (SceneCtrl->tripBaseMap == 0 && ChildManager) ChildManager->SetTripCityBase();
  const uint32_t base = SceneCtrl->tripBaseMap;
  MapId = uint16_t(base == kIslandMap ? kIslandBase : base);
  X = Route.points[0].x;
  Y = Route.points[0].y;
  StartLeg(Route.points[1].x, Route.points[1].y);
  RoutePoint = 0;
  CityList = 255;
}

void TVorn_ChildMan::JoinRoute(uint16_t map) {
  MapId = map;
  StartLeg(Route.points[0].x, Route.points[0].y);
  RoutePoint = kBeforeFirstPoint;
}

void TVorn_ChildMan::StartRouteAt(int32_t k) {
  if (k < 0 || k > kLastLeg) {
    WriteErrorLog("child " + std::to_string(Id) + ": no route leg from point " + std::to_string(k));
    return;
  }
  if (SceneCtrl) MapId = SceneCtrl->mapNumber;
  X = Route.points[size_t(k)].x;
  Y = Route.points[size_t(k)].y;
  StartLeg(Route.points[size_t(k) + 1].x, Route.points[size_t(k) + 1].y);
  RoutePoint = uint8_t(k);
}

void TVorn_ChildMan::StartCityPoint() {
  const std::vector<CityPoint>* list = CityListOf(CityList);
  const size_t p = RoutePoint;
  if (!list || p >= list->size()) {
    WriteErrorLog("child " + std::to_string(Id) + ": no city point " + std::to_string(p));
    return;
  }
  const CityPoint& at = (*list)[p];
  MapId = uint16_t(at.map);
  X = at.x;
  Y = at.y;
  if (p + 1 < list->size()) {
    StartLeg((*list)[p + 1].x, (*list)[p + 1].y);
    return;
  }
  // The list's last point: the walk is over.
  Action = 0;
  Visible = 0;
}

void TVorn_ChildMan::WalkToCityPoint() {
  const std::vector<CityPoint>* list = CityListOf(CityList);
  if (!list || RoutePoint >= list->size()) return;
  StartLeg((*list)[RoutePoint].x, (*list)[RoutePoint].y);
}

void TVorn_ChildMan::NextRoutePoint() {
  ++RoutePoint;  // 255, before the first point, becomes 0
  if (CityList != 255) {
    const std::vector<CityPoint>* list = CityListOf(CityList);
    if (list && RoutePoint + 1 < int32_t(list->size())) {
      if ((*list)[RoutePoint].map == MapId) {
        WalkToCityPoint();
      } else {
        StartCityPoint();
      }
    } else {
      Action = 0;
      Visible = 0;
    }
    return;
  }
  if (RoutePoint <= kLastLeg) {
    X = Route.points[RoutePoint].x;
    Y = Route.points[RoutePoint].y;
    StartLeg(Route.points[size_t(RoutePoint) + 1].x, Route.points[size_t(RoutePoint) + 1].y);
    return;
  }
  // A line that ends in a city leads on to that city's point list.
  const int32_t cityList = TChild_Route::CityListOfRoute(Route.map);
  if (IsOwn(*this)) {
    TVorn_ChildManager& manager = *ChildManager;
    if (manager.RouteIndex < 2) {
      const uint16_t route = manager.RouteIds[++manager.RouteIndex];
      SendMovedOnRoute(route);
      const uint16_t oldBase = Route.baseMap;
      Route = ChildRoutes ? ChildRoutes->GetRoute(route) : ChildRouteRecord{};
      if (Route.baseMap == oldBase) {
        JoinRoute(Route.baseMap);
      } else {
        StartTripRoute();
      }
      return;
    }
    if (cityList >= 0) {
      CityList = uint8_t(cityList);
      SendMovedOnRoute(Route.map);
      RoutePoint = 0;
      StartCityPoint();
      return;
    }
  } else if (cityList >= 0) {
    // Another player's child leaves the map into the city; inside the tick it is freed after
    // the loop, so nothing of it is touched after.
    State = kChildWithOwner;
    if (ChildManager) ChildManager->RemoveAfterTick(Id);
    return;
  }
  // No city to walk on to: it stands at the end of its line.
  Action = 0;
  RoutePoint = kEndOfLine;
}
