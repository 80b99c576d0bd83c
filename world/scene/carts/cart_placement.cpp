// Placing vehicles on their line: at stations, at the entry of a map stretch, on arrival.
#include <string>

#include "base/globals.h"
#include "base/now_time.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/shell_port.h"
#include "world/men/man_manager.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/carts/cart_network.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"

// Falls back to station 1 when the line has no route, the position has no station on it, or the
// station is not in the data, so callers get a usable id and no error.
int32_t TVorn_CartManager::StationIdOfPosition(int32_t code, int32_t line) const {
  const CartRoute* route = data_.Route(line);
  const CartRouteStation* entry = route ? route->Station(StationOfPosition(code)) : nullptr;
  return entry && data_.IndexOfStation(entry->id) > 0 ? entry->id : 1;
}

// Station k of the route has position 2k - 1, and 0 means that the station is not on it. A station
// can be listed both first and last; a vehicle beyond stretch 2 skips the first entry, so it finds
// the later one. With the same id as stations 1 and 10, stretch 1 gives position 1 and stretch 9
// gives 19.
int32_t TVorn_CartManager::PositionOfStation(int32_t id, int32_t line, int32_t stretch) const {
  const CartRoute* route = data_.Route(line);
  if (!route) return 0;
  for (int32_t k = 1; const CartRouteStation& entry : route->stations) {
    if (entry.id == id && (k > 1 || stretch <= 2)) return 2 * k - 1;
    ++k;
  }
  return 0;
}

// Finds the last stretch that has begun by the station's departure, which needs the stretches in
// ascending order of minute. With minutes 0, 4 and 9 and a departure at 5, the third is the first
// to start later, so the result is 2. A departure before the first stretch gives 0, as does an
// unknown station.
int32_t TVorn_CartManager::StretchOfStation(int32_t line, int32_t code, int32_t k) const {
  const CartRoute* route = data_.Route(line);
  // A position code takes precedence over k; with both 0 the first station is used.
  const int32_t number = code != 0 ? StationOfPosition(code) : k != 0 ? k : 1;
  const CartRouteStation* entry = route ? route->Station(number) : nullptr;
  if (!entry) return 0;
  for (int32_t j = 1; const CartStretch& stretch : route->stretches) {
    if (stretch.minute > entry->departure) return j - 1;
    ++j;
  }
  // No stretch starts after the departure, so the vehicle belongs to the last one.
  return int32_t(route->stretches.size());
}

// s is the station's place in the full station list, k its place along the line's route; they must
// not be swapped. If either is out of range, the vehicle stays as it was.
void TVorn_CartManager::PlaceAtStation(TVorn_Cart& cart, int32_t s, int32_t k) const {
  const CartLegStart* leg = StationDepartureLeg(cart.Line, k);
  if (!leg || s < 1 || size_t(s) > data_.Stations().size()) return;
  CartPoint stop = data_.Stations()[size_t(s) - 1].StopOf(cart.Line);
  CoachStopPoint(cart.Line, k, stop);
  cart.X = stop.x;
  cart.Y = stop.y;
  cart.FromNode = leg->from;
  cart.ToNode = uint8_t(leg->from + 1);
  cart.Facing = leg->facing;
}

// An even code is a place between stations and goes to the timetable; an odd one is a station.
// Code 7 gives 7 / 2 + 1 = 4, the fourth station, which reverses the 2k - 1 of PositionOfStation.
void TVorn_CartManager::PlaceByPosition(TVorn_Cart& cart, int32_t code) {
  const int32_t id = StationIdOfPosition(code, cart.Line);
  if (code % 2 == 0) {
    cart.Station = uint8_t(id);
    cart.AtStation = false;
    PlaceByTimetable(cart.Line, cart, code);
    return;
  }
  const int32_t s = data_.IndexOfStation(id);
  if (s < 0) return;
  PlaceAtStation(cart, s, code / 2 + 1);
  // Start and target equal to the position give a segment of length 0, from which the departure
  // report later sets the vehicle moving.
  cart.TargetX = cart.StartX = cart.X;
  cart.TargetY = cart.StartY = cart.Y;
  cart.Moving = false;
  cart.Station = uint8_t(id);
  cart.AtStation = true;
  cart.SegmentTime = wb_NowTime;
}

// Searches forward from the vehicle's current stretch for the first one on the shown map, so when
// a route crosses a map twice, stretches already behind are not chosen again. Stretch 0, before
// the first, searches from 1. If no stretch matches, the vehicle is left unchanged.
void TVorn_CartManager::EnterStretch(TVorn_Cart& cart) const {
  const CartRoute* route = data_.Route(cart.Line);
  if (!route || !SceneCtrl) return;
  for (int32_t i = cart.Stretch == 0 ? 1 : cart.Stretch;
       const CartStretch* stretch = route->Stretch(i); ++i) {
    if (stretch->map != SceneCtrl->mapNumber) continue;
    cart.X = cart.TargetX = cart.StartX = stretch->entry.x;
    cart.Y = cart.TargetY = cart.StartY = stretch->entry.y;
    cart.Moving = true;
    SetStretchLeg(cart, i);
    ++cart.Stretch;
    cart.SegmentTime = wb_NowTime;
    return;
  }
}

void TVorn_CartManager::SetStretchLeg(TVorn_Cart& cart, int32_t i) const {
  const CartLegStart* leg = StretchFirstLeg(cart.Line, i);
  if (!leg) return;
  cart.FromNode = leg->from;
  cart.ToNode = uint8_t(leg->from + 1);
  cart.Facing = leg->facing;
}

// Returns false for an unknown station before changing anything, and HandleArrival then drops the
// report.
bool TVorn_CartManager::ArriveAtStation(TVorn_Cart& cart, int32_t station) const {
  const int32_t s = data_.IndexOfStation(station);
  if (s < 0) return false;
  // Must read the old Stretch, which is overwritten below, to tell the first listing of a station
  // from the last. Position 19 gives k = 10; position 0, a station not on the route, gives k = 1.
  const int32_t k = PositionOfStation(station, cart.Line, cart.Stretch) / 2 + 1;
  PlaceAtStation(cart, s, k);
  cart.TargetX = cart.StartX = cart.X;
  cart.TargetY = cart.StartY = cart.Y;
  cart.Moving = false;
  cart.WaypointIndex = 0;
  cart.Station = uint8_t(station);
  cart.AtStation = true;
  cart.Stretch = uint8_t(StretchOfStation(cart.Line, 0, k));
  // Comes last because it reads the new Station and Stretch.
  MarkTerminal(cart);
  return true;
}

// The home station both starts and ends a trip; a Stretch other than 0 tells the end from the
// start. The flag is only cleared here, never set again.
void TVorn_CartManager::MarkTerminal(TVorn_Cart& cart) {
  const CartLine* line = FindCartLine(cart.Line);
  if (line && cart.Station == line->homeStation && cart.Stretch != 0) cart.NotAtTerminal = false;
}

void TVorn_CartManager::ShowArrivalNotice(const TVorn_Cart& cart) const {
  const Twb_Man* own = GetOwnMan();
  const CartLine* line = FindCartLine(cart.Line);
  // The notice is for the ordinary scene mode, 0, and for an own man near the vehicle.
  if (!own || !line || !SceneCtrl || SceneCtrl->sceneMode != 0) return;
  const int32_t x = own->GetX(), y = own->GetY();
  // The lower bounds are included, the upper ones are not: for a vehicle at X 2000 the man may
  // stand at 1500 to 2499.
  if (x < cart.X - 500 || x >= cart.X + 500 || y < cart.Y - 400 || y >= cart.Y + 400) return;
  const bool ferry = IsFerryLine(cart.Line);
  std::string text = line->name;
  if (!cart.NotAtTerminal) {
    text += "的第 " + std::to_string(cart.Run) + (ferry ? " 班船已到终点站" : " 班车已到终点站");
  } else if (cart.Station >= 1 && cart.Station <= kCartStationIds) {
    text += std::string("的") + CartStationName(cart.Station) +
            (ferry ? "已靠港，请把握时间上下船" : "已靠站，请把握时间上下车");
  } else {
    return;
  }
  Reach<ChatPort>().AddNotice(text, 0);
}

// Finds the vehicle or adds it, then places it by the position code. The result is nullptr when
// none could be added.
TVorn_Cart* TVorn_CartManager::UpdateCart(uint16_t id, int32_t code) {
  TVorn_Cart* cart = GetCart(GetIndexById(id));
  if (!cart) cart = AddCart(id);
  if (!cart) return nullptr;
  cart->SetId(id);
  cart->SetLineLook(cart->Line);
  cart->Station = uint8_t(StationIdOfPosition(code, cart->Line));
  cart->Stretch = uint8_t(StretchOfStation(cart->Line, code, 0));
  PlaceByPosition(*cart, code);
  // CartEntersMap and HandleArrival set the same interval for ferries, so a change belongs in all
  // three.
  if (IsFerryLine(cart->Line)) cart->FrameInterval = 120;
  cart->SegmentTime = wb_NowTime;
  return cart;
}

TVorn_Cart* TVorn_CartManager::CartEntersMap(uint16_t id, int32_t code,
                                             std::span<const CartSeatEntry> riders) {
  TVorn_Cart* cart = GetCart(GetIndexById(id));
  if (!cart) cart = AddCart(id);
  if (!cart) return nullptr;
  cart->SetId(id);
  cart->SetLineLook(cart->Line);
  cart->Station = uint8_t(StationIdOfPosition(code, cart->Line));
  // Has to be set before EnterStretch, which starts its search at this stretch.
  cart->Stretch = uint8_t(StretchOfStation(cart->Line, code, 0));
  cart->AtStation = false;
  if (IsFerryLine(cart->Line)) cart->FrameInterval = 120;
  EnterStretch(*cart);
  // This moves the riders to their seat points; the own man is taken from there to the vehicle's
  // map position in the loop below.
  SeatRiders(*cart, riders);
  const Twb_Man* own = GetOwnMan();
  for (const CartSeatEntry& rider : riders) {
    if (!own || uint32_t(own->Id()) != rider.id) continue;
    if (Answers<ShellPort>) Reach<ShellPort>().ShowRideButtons(false, nullptr);
    RidingFlag = false;
    if (wb_Role1) wb_Role1->FGetOnCartID = id;
    if (MapCtrl) {
      MapCtrl->ViewX = cart->X - 400;
      MapCtrl->ViewY = cart->Y - 270;
    }
    GetOwnMan()->SetX(cart->X);
    GetOwnMan()->SetY(cart->Y);
    SceneryFlag = true;
  }
  cart->SegmentTime = wb_NowTime;
  return cart;
}

// A known vehicle is moved to the station; an unknown one is created there. The last argument of
// PassengersGetOff tells the two apart, since only a known vehicle can have a ride view to close.
void TVorn_CartManager::HandleArrival(uint16_t id, int32_t station,
                                      std::span<const CartSeatEntry> riders) {
  TVorn_Cart* cart = GetCart(GetIndexById(id));
  if (cart) {
    if (!ArriveAtStation(*cart, station)) return;
    PassengersGetOff(*cart, riders, true);
  } else {
    if (!(cart = AddCart(id))) return;
    cart->SetId(id);
    cart->SetLineLook(cart->Line);
    cart->Station = uint8_t(station);
    if (IsFerryLine(cart->Line)) cart->FrameInterval = 120;
    const int32_t p = PositionOfStation(station, cart->Line, cart->Stretch);
    cart->Stretch = uint8_t(StretchOfStation(cart->Line, 0, StationOfPosition(p)));
    MarkTerminal(*cart);
    cart->AtStation = true;
    PlaceByPosition(*cart, p);
    PassengersGetOff(*cart, riders, false);
  }
  // The own man may just have been put at the alighting point, and the distance check of the
  // notice uses that position.
  ShowArrivalNotice(*cart);
  cart->Countdown = 30;
  cart->CountdownTime = cart->SegmentTime = wb_NowTime;
}
