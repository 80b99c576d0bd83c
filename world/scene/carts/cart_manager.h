// The coaches and ferries of the current map: the three data files, up to 100 vehicles, the
// server's vehicle reports and the state of the own role's ride.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/globals.h"
#include "world/scene/carts/cart.h"
#include "world/scene/carts/cart_data.h"

// A passenger entry of a vehicle report: the character and his seat (1 to 20).
struct CartSeatEntry {
  uint32_t id = 0;
  int32_t seat = 0;
};

class TVorn_CartManager final : public CartStepHooks {
 public:
  static constexpr int32_t kMaxCarts = 100;

  // Reads the three data files.
  TVorn_CartManager();

  const CartData& Data() const { return data_; }
  CartData& MutableData() { return data_; }

  // The slot of the vehicle with that number below TopCount, or -1.
  int32_t GetIndexById(int32_t id) const;
  // The vehicle in a slot; nullptr for an empty slot or one outside 0 .. TopCount - 1.
  TVorn_Cart* GetCart(int32_t slot) const;
  int32_t IndexOfStation(int32_t id) const { return data_.IndexOfStation(id); }
  // TopCount when no slot below it is empty, else the first empty one; -1 when all are used.
  int32_t FindFreeSlot() const;
  // Puts a new vehicle of that number into a free slot; nullptr (logged) when all 100 are used.
  TVorn_Cart* AddCart(uint16_t id);
  void RemoveCart(int32_t id);
  // Frees every vehicle (the own role entered a scene).
  void Clear();
  // Steps every vehicle; one that fails does not stop the others.
  void Tick();
  // On a normal map, every vehicle near the view joins the map control's draw list.
  void AddToDrawList(int32_t viewX, int32_t viewY);
  // A family-185 report with sub-code 0 to 11, the sub-code byte first.
  void HandleMessage(std::string_view payload);
  // Whom the own role's talk reaches in its vehicle: [count:1] and, in seat order, the ids
  // (4 bytes each) of the other riders the character manager knows; a lone 0 byte when it
  // rides nothing known here.
  std::string GetPassengerList() const;

  // ---- Placement on the line ----
  // The station id at a position code of the line's route; 1 when the station file lacks it.
  int32_t StationIdOfPosition(int32_t code, int32_t line) const;
  // The odd position code of a station id on the line's route, 0 when absent; past its second
  // stretch a round trip's home station is taken to be its last entry.
  int32_t PositionOfStation(int32_t id, int32_t line, int32_t stretch) const;
  // The map stretch in which the departure of a station (by position code, else number k)
  // falls.
  int32_t StretchOfStation(int32_t line, int32_t code, int32_t k) const;
  // Puts the vehicle at the stop point of station k of its line (s: station file index).
  void PlaceAtStation(TVorn_Cart& cart, int32_t s, int32_t k) const;
  // Places the vehicle by a position code: standing at the station of an odd code.
  void PlaceByPosition(TVorn_Cart& cart, int32_t code);
  // Puts the vehicle at the entry point of its next stretch on the current map.
  void EnterStretch(TVorn_Cart& cart) const;
  void SetStretchLeg(TVorn_Cart& cart, int32_t i) const;
  // Seats a passenger entry of a report; a known character rides along at his seat point.
  void SeatPassenger(TVorn_Cart& cart, uint32_t id, int32_t seat) const;
  void SeatRiders(TVorn_Cart& cart, std::span<const CartSeatEntry> riders) const;
  // Sub-code 1: creates or updates the vehicle and places it by its position code.
  TVorn_Cart* UpdateCart(uint16_t id, int32_t code);
  // The notice of a vehicle's arrival, to an own man near it on a normal map.
  void ShowArrivalNotice(const TVorn_Cart& cart) const;
  // The vehicle stops at a reported station; false when the station file lacks it.
  bool ArriveAtStation(TVorn_Cart& cart, int32_t station) const;
  // At its line's home station after leaving it, the run has ended.
  static void MarkTerminal(TVorn_Cart& cart);
  // Sub-code 6: the vehicle enters the current map at its next stretch's entry point.
  TVorn_Cart* CartEntersMap(uint16_t id, int32_t code, std::span<const CartSeatEntry> riders);
  // Sub-code 2: arrival at a station, the alighting passengers put down at its alighting point.
  void HandleArrival(uint16_t id, int32_t station, std::span<const CartSeatEntry> riders);

  // ---- Timetable placement of a vehicle under way (even position codes) ----
  void PlaceByTimetable(int32_t line, TVorn_Cart& cart, int32_t code);
  void PlaceOnStretchLeg(TVorn_Cart& cart, int32_t code, float distance);
  // The waypoint from which the rest of the leg first reaches the distance; the middle of a
  // shorter leg.
  int32_t FindWaypointByRemainingDistance(std::span<const CartPoint> list, float distance);
  static void PlaceOnLeg(TVorn_Cart& cart, std::span<const CartPoint> list, int32_t i, uint8_t from,
                         uint8_t to);

  // ---- The own role's ride ----
  // The vehicle the own role rides, nullptr when it rides none known here.
  TVorn_Cart* OwnCart() const;
  // A party member who does not lead leaves standing vehicles to the leader, who boards for all.
  bool TakesClick(const TVorn_Cart& cart) const;
  // The click on a vehicle of the scene.
  void Click(TVorn_Cart& cart);
  bool HasSeatsForParty(const TVorn_Cart& cart) const;
  // Sub-code 4: passengers took their seats.
  void PassengersBoard(TVorn_Cart& cart, std::span<const CartSeatEntry> riders);
  // The passengers of an arrival get off at the station's alighting point; `known` is false for
  // a vehicle this very report created.
  void PassengersGetOff(TVorn_Cart& cart, std::span<const CartSeatEntry> riders, bool known);
  // Sub-code 5: characters left their seats.
  void HandlePassengersLeft(TVorn_Cart& cart, std::span<const uint32_t> ids);
  // The known passengers of the own vehicle sit at their seat points of the ride scene.
  void SeatPassengers();
  void CenterOnOwnCart();
  // The get-off button: asks whether to get off at this station.
  void AskGetOff();
  void OnGetOffConfirmed(bool ok);
  void SendGetOff(const TVorn_Cart& cart) const;
  // 1: the ferry's ride view; 2: the map's view limits back.
  void SetShipView(int32_t mode);
  // The vehicle under the mouse, when the object is one of this manager's.
  TVorn_Cart* FindCart(const void* object) const;

  void OnCartMoved(TVorn_Cart& cart) override;
  void OnCartStopped(TVorn_Cart& cart, int32_t node) override;

  int32_t CartCount = 0;
  int32_t TopCount = 0;
  float PathLength = 0;
  int32_t SavedMapWidth = 0, SavedMapHeight = 0;
  int32_t SavedMaxViewX = 0, SavedMaxViewY = 0;
  bool RidingFlag = false;
  bool SceneryFlag = false;
  int32_t OwnCartX = 0, OwnCartY = 0;
  bool BoardingPending = false;
  // The ferry's state on the scenes of map group 98 (what sets it is not described yet): the
  // sea battles' field shows the ship's scenery by it.
  uint8_t BoatState = 0;

 private:
  CartData data_;
  std::array<std::unique_ptr<TVorn_Cart>, kMaxCarts> carts_;
};

inline Global<TVorn_CartManager> CartManager;

// The vehicle number the own role rides; 0 for none.
uint16_t OwnVehicleNumber();
// The ride view is on: the own role rides and the map shows the inside of its vehicle.
bool RideViewShown();
// Where the ride view is drawn from: the screen's corner for carts and coaches, whose ride
// scenes and seats are screen points, the map view's for ferries.
bool RideViewFromScreen();
// The scene's vehicle under the mouse, when the object is one.
TVorn_Cart* CartOfObject(const void* object);
