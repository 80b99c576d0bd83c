// The destination window of boarding: the stops after the vehicle's station on its route; OK
// looks through the bags for the cheapest ticket that covers the trip (else a travel pass) and
// sends the boarding request with it.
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

class TVorn_CartGoal : public Twb_Form {
 public:
  TVorn_CartGoal();
  ~TVorn_CartGoal() override;

  void Paint() override;

  void Open(uint16_t vehicle, int32_t route, int32_t station);
  void Confirm();
  void Close();
  // Chooses the ticket or pass for the trip to destination position d of n travellers.
  bool FindTicket(int32_t d, int32_t n);
  static int32_t TicketCost(int32_t first, int32_t last, int32_t partyCode);
  std::array<Twb_GrBasic*, 1> Lists() const { return {List.get()}; }

  uint16_t VehicleId = 0;
  uint8_t Route = 0;
  uint8_t Station = 0;
  uint8_t Position = 0;
  std::string Title;
  std::vector<std::string> DestinationNames;
  std::vector<uint8_t> DestinationPositions;
  uint16_t TicketItem = 0;
  uint16_t TicketData = 0;
  uint8_t TicketByte = 0;
  uint8_t PassDestination = 0;
  std::unique_ptr<TVorn_CartListPop> List;
  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Button* ArrowButton = nullptr;
};

inline FormGlobal<TVorn_CartGoal> CartGoal;

// The boarding click's window: made, registered and opened when none is open.
void OpenCartGoal(uint16_t vehicle, int32_t route, int32_t station);
