// The own role's ride: boarding by a click, the ride view that follows the vehicle, the
// passengers' seats and getting off.
#include <string>

#include "base/byte_order.h"
#include "base/globals.h"
#include "base/now_time.h"
#include "net/msg_sender.h"
#include "net/requests_recreation.h"
#include "ui/ports/chat_port.h"
#include "ui/ports/items_port.h"
#include "ui/ports/scene_port.h"
#include "ui/ports/sea_port.h"
#include "ui/ports/shell_port.h"
#include "ui/ports/society_port.h"
#include "ui/wb_cursor.h"
#include "ui/wb_dialogs.h"
#include "world/men/man_manager.h"
#include "world/men/managers/group_manager.h"
#include "world/ports/board_games_port.h"
#include "world/ports/trade_port.h"
#include "world/role/own_role.h"
#include "world/scene/carts/cart_lines.h"
#include "world/scene/carts/cart_manager.h"
#include "world/scene/carts/cart_network.h"
#include "world/scene/map/map_ctrl.h"
#include "world/scene/scene_ctrl.h"
#include "world/scene/scene_handle.h"
#include "world/scene/weather.h"

namespace {

constexpr int32_t kBoardingReach = 500;
// Any one of these four items is accepted on each line.
constexpr uint16_t kFirstPass = 38101, kLastPass = 38104;
constexpr uint16_t kLineTickets = 38000;

void SetOwnVehicle(uint16_t number) {
  if (wb_Role1) wb_Role1->FGetOnCartID = number;
}

// False while there is no own man, so a true result also means that GetOwnMan returns one.
bool IsOwnId(uint32_t id) {
  const Twb_Man* own = GetOwnMan();
  return own && uint32_t(own->Id()) == id;
}

void SetView(int32_t x, int32_t y) {
  if (!MapCtrl) return;
  MapCtrl->ViewX = x;
  MapCtrl->ViewY = y;
}

void PlaceOwnMan(int32_t x, int32_t y) {
  if (Twb_Man* own = GetOwnMan()) {
    own->SetX(x);
    own->SetY(y);
  }
}

// The weather of a map again, and the weather manager's flag with it.
void FollowWeather(uint16_t map) {
  UpdateSceneWeather(map);
  if (SceneWeather) SceneWeather->sceneHasWeather = SceneHasWeather(map);
}

const char* GetOffQuestion(uint16_t vehicle) {
  return IsFerryLine(LineOfVehicle(vehicle)) ? "确定要在此站下船？" : "确定要在此站下车？";
}

const char* GetOffCaption(int32_t line) {
  return IsFerryLine(line) ? "下船" : "下车";
}

bool HoldsTicketOf(int32_t line) {
  if (!wb_Role1) return false;
  for (uint16_t pass = kFirstPass; pass <= kLastPass; ++pass) {
    if (wb_Role1->HasItem(pass, 0, 1)) return true;
  }
  return wb_Role1->HasItem(uint16_t(kLineTickets + line), 0, 1);
}

// The answer comes later through the callback, when the manager may be gone, so it is checked
// again there. Nothing of the vehicle is captured; OnGetOffConfirmed looks it up afresh.
void AskToGetOff(uint16_t vehicle) {
  if (!OKCancelForm) return;
  OKCancelForm->Ask(0, GetOffQuestion(vehicle), [](bool ok, int32_t) {
    if (CartManager) CartManager->OnGetOffConfirmed(ok);
  });
}

// The man's child sits beside him with the cart (-1 the one he rides, 0 none).
void BoardChild(const Twb_Man& man, int32_t cart) {
  if (ManManager) Reach<SocietyPort>().BoardCart(ManManager->GetIndexById(man.Id()), cart);
}

}  // namespace

// 0 means that the own role is on no vehicle or does not exist.
uint16_t OwnVehicleNumber() {
  return wb_Role1 ? wb_Role1->FGetOnCartID : 0;
}

bool RideViewShown() {
  return OwnVehicleNumber() != 0 && CartManager && CartManager->RidingFlag;
}

bool RideViewFromScreen() {
  return !IsFerryLine(LineOfVehicle(OwnVehicleNumber()));
}

// nullptr both when the own role is not riding and when his vehicle is not among the loaded ones.
TVorn_Cart* TVorn_CartManager::OwnCart() const {
  const uint16_t vehicle = OwnVehicleNumber();
  return vehicle == 0 ? nullptr : GetCart(GetIndexById(vehicle));
}

// Builds a count byte followed by 4-byte little-endian ids, so three passengers give 13 bytes.
// Empty seats, the own role and men who are not loaded are left out. With no vehicle the list is
// the single count byte 0.
std::string TVorn_CartManager::GetPassengerList() const {
  std::string list(1, '\0');
  const TVorn_Cart* cart = OwnCart();
  if (!cart || !ManManager) return list;
  for (int32_t seat = 1; seat <= TVorn_Cart::kSeats; ++seat) {
    const uint32_t id = cart->Passenger(seat);
    if (id == 0 || IsOwnId(id) || !ManManager->GetManById(int32_t(id))) continue;
    char word[4];
    StoreLe32(word, id);
    list.append(word, 4);
    ++list[0];
  }
  return list;
}

// Compares addresses without reading through `object`, so a pointer to a vehicle that has since
// been removed can be passed in.
TVorn_Cart* TVorn_CartManager::FindCart(const void* object) const {
  for (int32_t slot = 0; object && slot < TopCount; ++slot) {
    if (carts_[size_t(slot)].get() == object) return carts_[size_t(slot)].get();
  }
  return nullptr;
}

// The group's count leaves out the leader, hence the + 1: a count of 4 needs 5 free seats. Without
// a group one free seat is enough.
bool TVorn_CartManager::HasSeatsForParty(const TVorn_Cart& cart) const {
  const int32_t free = TVorn_Cart::kSeats - cart.PassengerCount();
  if (free == 0) return false;
  const Twb_Man* own = GetOwnMan();
  // The party is its leader and his members.
  return !own || !own->group || free >= own->group->count + 1;
}

// In a group only the leader can click a vehicle that is not moving; the other members can click a
// moving one, which is how they open their ride view.
bool TVorn_CartManager::TakesClick(const TVorn_Cart& cart) const {
  const Twb_Man* own = GetOwnMan();
  return !own || !own->group || own->groupLeader || cart.Moving;
}

// The checks run in order and the first that fails ends the click, mostly with a notice. A
// standing vehicle leads to the question about getting off or to the choice of destination; the
// own vehicle under way opens the ride view.
void TVorn_CartManager::Click(TVorn_Cart& cart) {
  const uint16_t own = OwnVehicleNumber();
  const Twb_Man* man = GetOwnMan();
  const auto notice = [](const char* text) { Reach<ChatPort>().AddNotice(text, 0); };
  if (Reach<BoardGamesPort>().CasinoLobbyOpen()) return notice("请先离开娱乐场");
  if (!cart.AtStation && !cart.Moving) return notice("还未靠站请稍候");
  if (own == 0 && cart.Moving) return notice("龙马公车，绝对安全");
  if (man) {
    // 64-bit values keep the squares from overflowing. The limit itself is still in reach: 300
    // across and 400 down is exactly 500. A rider passes while his ride view is closed, because
    // OnCartMoved keeps him at the vehicle.
    const int64_t dx = int64_t(man->GetX()) - cart.X, dy = int64_t(man->GetY()) - cart.Y;
    if (dx * dx + dy * dy > int64_t(kBoardingReach) * kBoardingReach) {
      return notice("距离太远无法上车");
    }
  }
  if (!cart.Moving && cart.AtStation) {
    if (!cart.NotAtTerminal) {
      return notice(IsFerryLine(cart.Line) ? "此艘船已到终点站，请搭下一班"
                                           : "此班车已到终点站，请搭下一班");
    }
    // Someone already aboard can only ask to leave his own vehicle; a click on another standing
    // one does nothing.
    if (own != 0) {
      if (own == cart.Id) AskToGetOff(own);
      return;
    }
    if ((wb_Role1 && wb_Role1->HasRestrictedGoods()) || Reach<TradePort>().PartyHasEscort()) {
      return notice("很抱歉，运镖不能搭马车");
    }
    if (const Twb_Man* man = GetOwnMan(); man && man->horse) return notice("带马不能上马车");
    if (!HasSeatsForParty(cart)) return notice("座位已满");
    // A boarding is still unanswered. PassengersBoard and the report of a failed boarding clear
    // the flag.
    if (BoardingPending) return;
    if (!HoldsTicketOf(cart.Line)) return notice("身上无此路线的车票");
    if (!Reach<ItemsPort>().DestinationOpen())
      Reach<ItemsPort>().OpenDestination(cart.Id, cart.Line, cart.Station);
    return;
  }
  // The own vehicle under way: the ride view opens.
  if (own != cart.Id || !cart.Moving || cart.AtStation) return;
  SceneryFlag = true;
  RidingFlag = true;
  // Must come before SetShipView, which centers the view on the own man and so needs him on his
  // seat.
  SeatPassengers();
  if (IsFerryLine(cart.Line)) SetShipView(1);
  Reach<ShellPort>().ShowRideButtons(true, GetOffCaption(cart.Line));
  FollowWeather(7);
}

// The seat is recorded even when the man is not loaded; the rest needs him. His coordinates become
// those of the ride scene, not of the map.
void TVorn_CartManager::SeatPassenger(TVorn_Cart& cart, uint32_t id, int32_t seat) const {
  cart.SetPassenger(seat, id);
  Twb_Man* man = ManManager ? ManManager->GetManById(int32_t(id)) : nullptr;
  CartPoint point;
  if (!man || !SeatPoint(cart.Line, seat, point)) return;
  man->cart = cart.Id;
  man->SetX(point.x);
  man->SetY(point.y);
  BoardChild(*man, -1);
}

void TVorn_CartManager::SeatRiders(TVorn_Cart& cart, std::span<const CartSeatEntry> riders) const {
  for (const CartSeatEntry& rider : riders) SeatPassenger(cart, rider.id, rider.seat);
}

// Records the riders without moving them to their seat points; SeatPassengers does that when the
// ride view opens. For the own role it also loads the ride scene of the line's kind and ends the
// wait for the boarding answer.
void TVorn_CartManager::PassengersBoard(TVorn_Cart& cart, std::span<const CartSeatEntry> riders) {
  for (const CartSeatEntry& rider : riders) {
    if (IsOwnId(rider.id)) {
      SetOwnVehicle(cart.Id);
      const int32_t line = LineOfVehicle(cart.Id);
      if (IsFerryLine(line)) {
        if (SceneHandle) SceneHandle->LoadScene("109");
        if (!Reach<SeaPort>().BoatMenuTempExists()) Reach<SeaPort>().CreateBoatMenuTemp();
      } else if (SceneHandle) {
        SceneHandle->LoadScene(line == 3 || line == 4 ? "61" : "0007");
      }
      BoardingPending = false;
    }
    if (Twb_Man* man = ManManager ? ManManager->GetManById(int32_t(rider.id)) : nullptr) {
      man->cart = cart.Id;
      BoardChild(*man, cart.Id);
    }
    // Outside the check for a loaded man, so the seat also counts as taken for one who is not
    // loaded.
    cart.SetPassenger(rider.seat, rider.id);
  }
}

// Call this after cart.Station is set, because the alighting point comes from that station.
// `known` tells whether the vehicle existed before the report; if it did not, there is no ride
// view to close and only the own vehicle number is cleared.
void TVorn_CartManager::PassengersGetOff(TVorn_Cart& cart, std::span<const CartSeatEntry> riders,
                                         bool known) {
  const CartStation* station = data_.FindStation(cart.Station);
  const CartPoint alighting = station ? station->AlightingOf(cart.Line) : CartPoint{};
  for (const CartSeatEntry& rider : riders) {
    if (IsOwnId(rider.id)) {
      if (known) {
        if (IsFerryLine(cart.Line)) {
          SetShipView(2);
          // Needs no check for null, since IsOwnId has just found the own man.
          const Twb_Man* own = GetOwnMan();
          SetView(own->GetX() - 400, own->GetY() - 300);
        }
        SetOwnVehicle(0);
        Reach<ShellPort>().ShowRideButtons(false, nullptr);
        RidingFlag = false;
        if (Reach<SeaPort>().BoatMenuTempExists()) Reach<SeaPort>().CloseBoatMenuTemp();
      } else {
        SetOwnVehicle(0);
      }
    }
    if (Twb_Man* man = ManManager ? ManManager->GetManById(int32_t(rider.id)) : nullptr) {
      man->cart = 0;
      man->SetX(alighting.x);
      man->SetY(alighting.y);
      BoardChild(*man, 0);
    }
    cart.SetPassenger(rider.seat, 0);
  }
}

// Unlike PassengersGetOff, this leaves the men where they stand and leaves the ride view alone.
void TVorn_CartManager::HandlePassengersLeft(TVorn_Cart& cart, std::span<const uint32_t> ids) {
  for (uint32_t id : ids) {
    if (IsOwnId(id)) SetOwnVehicle(0);
    if (Twb_Man* man = ManManager ? ManManager->GetManById(int32_t(id)) : nullptr) {
      man->cart = 0;
      man->actionState = 0;
      BoardChild(*man, 0);
    }
    // Goes through all seats because the report names none; an id held in two seats is cleared
    // from both.
    for (uint32_t& seat : cart.Seats) {
      if (seat == id) seat = 0;
    }
  }
}

// Puts the passengers back on their seat points when the ride view opens, since boarding does not
// move them and OnCartMoved has been carrying the own man along the map.
void TVorn_CartManager::SeatPassengers() {
  TVorn_Cart* cart = OwnCart();
  if (!cart || !ManManager) return;
  for (int32_t seat = 1; seat <= TVorn_Cart::kSeats; ++seat) {
    Twb_Man* man = ManManager->GetManById(int32_t(cart->Passenger(seat)));
    CartPoint point;
    if (!man || cart->Passenger(seat) == 0 || !SeatPoint(cart->Line, seat, point)) continue;
    man->SetX(point.x);
    man->SetY(point.y);
    BoardChild(*man, cart->Id);
  }
}

// A vehicle at (2000, 1500) sets the view to (1600, 1230), so it appears 400 to the right of and
// 270 below the view's corner.
void TVorn_CartManager::CenterOnOwnCart() {
  const TVorn_Cart* cart = OwnCart();
  if (!cart) return;
  SetView(cart->X - 400, cart->Y - 270);
  PlaceOwnMan(cart->X, cart->Y);
}

void TVorn_CartManager::AskGetOff() {
  const TVorn_Cart* cart = OwnCart();
  if (!cart) return;
  if (cart->Moving || !cart->AtStation) {
    Reach<ChatPort>().AddNotice("还未靠站请稍候", 0);
    return;
  }
  AskToGetOff(cart->Id);
}

// The vehicle is looked up again because it may have gone while the question was open. The own
// vehicle number is not cleared here; that waits for the server's report.
void TVorn_CartManager::OnGetOffConfirmed(bool ok) {
  if (!ok) return;
  const TVorn_Cart* cart = OwnCart();
  if (!cart) return;
  SendGetOff(*cart);
  Reach<ShellPort>().ShowRideButtons(false, nullptr);
  // From here on OnCartMoved lets the view follow the vehicle again.
  RidingFlag = false;
  CenterOnOwnCart();
  // The vehicle may have left the station while the question was open.
  if (Reach<SeaPort>().BoatMenuTempExists() && cart->Moving) Reach<SeaPort>().CloseBoatMenuTemp();
}

// The command is a kind byte (2 alone, 4 with a party), the vehicle number, the station and the
// own seat: 5 bytes for a single rider. With a party the own id goes before the seat, and an id
// and seat follow for each seated member, so a leader and two members make 9 + 3 * 5 = 24 bytes.
void TVorn_CartManager::SendGetOff(const TVorn_Cart& cart) const {
  if (!RecreationSender()) return;
  const Twb_Man* own = GetOwnMan();
  const uint32_t ownId = own ? uint32_t(own->Id()) : 0;
  const auto seatOf = [&cart](uint32_t id) {
    for (int32_t seat = 1; seat <= TVorn_Cart::kSeats; ++seat) {
      if (cart.Passenger(seat) == id) return seat;
    }
    // 21, one past the last seat, stands for not seated.
    return TVorn_Cart::kSeats + 1;
  };
  char word[4];
  std::string data;
  const auto put16 = [&](uint16_t v) { StoreLe16(word, v), data.append(word, 2); };
  const auto put32 = [&](uint32_t v) { StoreLe32(word, v), data.append(word, 4); };
  const Twb_Group* party = own ? own->group : nullptr;
  data += char(party ? 4 : 2);
  put16(cart.Id);
  data += char(cart.Station);
  if (party) put32(ownId);
  data += char(seatOf(ownId));
  if (party) {
    // Adds nothing for someone without a seat in this vehicle, so members left behind are not
    // sent.
    const auto addMember = [&](const Twb_Man* m) {
      if (!m) return;
      for (int32_t seat = 1; seat <= TVorn_Cart::kSeats; ++seat) {
        if (cart.Passenger(seat) != uint32_t(m->Id())) continue;
        put32(uint32_t(m->Id()));
        data += char(seat);
      }
    };
    // Added separately because the member list does not hold the leader.
    addMember(party->leader);
    for (int32_t i = 0; i < party->count; ++i) addMember(party->members[size_t(i)]);
  }
  RecreationSender()->SendCartCommand(data);
}

// Mode 1 saves the map's size and view limits and sets those of the ferry scene; mode 2 puts the
// saved ones back, provided a size was saved. Each run of mode 1 overwrites the saved values with
// what MapCtrl holds at that moment.
void TVorn_CartManager::SetShipView(int32_t mode) {
  if (!MapCtrl) return;
  if (mode == 1) {
    SavedMapWidth = MapCtrl->MapWidth;
    SavedMapHeight = MapCtrl->MapHeight;
    SavedMaxViewX = MapCtrl->MaxViewX;
    SavedMaxViewY = MapCtrl->MaxViewY;
    MapCtrl->SetMapSize(1555, 1023);
    // The limits leave 800 by 490 of the scene beyond the view's corner: 1555 - 755 and 1023 -
    // 533.
    MapCtrl->MaxViewX = 755;
    MapCtrl->MaxViewY = 533;
    if (const Twb_Man* own = GetOwnMan()) {
      MapCtrl->SetViewTarget(own->GetX(), own->GetY());
      SetView(own->GetX() - 400, own->GetY() - 245);
    }
  } else if (mode == 2 && SavedMapWidth != 0 && SavedMapHeight != 0) {
    MapCtrl->SetMapSize(SavedMapWidth, SavedMapHeight);
    MapCtrl->MaxViewX = SavedMaxViewX;
    MapCtrl->MaxViewY = SavedMaxViewY;
  }
}

// While the ride view is shown, the view and the own man use the ride scene's coordinates and must
// stay put, so only OwnCartX and OwnCartY follow the vehicle.
void TVorn_CartManager::OnCartMoved(TVorn_Cart& cart) {
  if (OwnVehicleNumber() != cart.Id) return;
  if (!RidingFlag) {
    SetView(cart.X - 400, cart.Y - 270);
    PlaceOwnMan(cart.X, cart.Y);
  }
  OwnCartX = cart.X;
  OwnCartY = cart.Y;
}

// Acts only for the own vehicle. At a node that is no wait node the cursor changes and the scene's
// action starts; what follows depends on the kind of line, and ferries keep their ride view.
void TVorn_CartManager::OnCartStopped(TVorn_Cart& cart, int32_t node) {
  if (OwnVehicleNumber() != cart.Id) return;
  if (!IsWaitNode(cart.Line, node)) {
    if (Cursor) Cursor->LoadCursorFile(1, 55, "cursor\\cur40_02.ani");
    if (SceneCtrl) {
      SceneCtrl->actionStart = wb_NowTime;
      SceneCtrl->actionRunning = true;
    }
  }
  if (cart.Line == 1 || cart.Line == 2) {
    SceneryFlag = false;
  } else if (cart.Line == 3 || cart.Line == 4) {
    RidingFlag = false;
    CenterOnOwnCart();
    Reach<ShellPort>().ShowRideButtons(false, nullptr);
  }
  // Returns to the weather of the current map, after Click chose another for the ride view.
  if (SceneCtrl) FollowWeather(SceneCtrl->mapNumber);
}
