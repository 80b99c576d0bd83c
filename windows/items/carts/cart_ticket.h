// The ticket window of a coach station or ferry port: the player picks a route offered there, a
// stop further along it and a ticket kind (single, or a group of seven), sees the price and buys
// with one cart request; the server puts the ticket into the bags.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"
#include "windows/items/carts/cart_list_pop.h"

class Twb_Button;

class TVorn_CartTicket : public Twb_Form {
 public:
  TVorn_CartTicket();
  ~TVorn_CartTicket() override;

  void Paint() override;

  // Offers the routes sold at station 1 to 19.
  void Open(int32_t station);
  // A route row picked; false (with a notice) when the route is not sold here.
  bool SelectRoute(int32_t row);
  void UpdatePrice();
  void Buy();
  void Close();

  // The route number (1 to 6) of a route row at the station; 0 for a row not offered.
  static int32_t RouteOfRow(int32_t station, int32_t row);
  // The chosen route number, 0 before one is chosen.
  int32_t Route() const;
  std::array<Twb_GrBasic*, 3> Lists() const {
    return {RouteList.get(), DestinationList.get(), KindList.get()};
  }

  int32_t Station = 0;
  std::string Title;
  int32_t TitleOffset = 0;
  std::vector<std::string> Destinations;
  int64_t Price = 0;
  std::unique_ptr<TVorn_CartListPop> RouteList, DestinationList, KindList;
  Twb_Button* BuyButton = nullptr;
  Twb_Button* CloseButton = nullptr;
  std::array<Twb_Button*, 3> ArrowButtons{};  // each opens its list where it lies
};

inline FormGlobal<TVorn_CartTicket> CartTicket;

// The station's ticket service: made, registered and opened when no ticket window is open.
void OpenCartTicket(int32_t station);
