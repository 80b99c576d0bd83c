// The answer to a rent or plot sale offer (Tmev_TradeAnsForm): the server asks the player to
// take a house to rent or buy a plot another player offers; the window shows who offers, the
// address and the price, and sends the player's yes or no. One offer is shown at a time.
#pragma once

#include <cstdint>
#include <string>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;

class Tmev_TradeAnsForm final : public Twb_Form {
 public:
  // The handler's trade kinds: a house to rent, a plot to buy.
  enum : uint8_t { kHouseRent = 0, kPlotSale = 1 };

  Tmev_TradeAnsForm();

  void Paint() override;
  // In a battle the offer closes unanswered and nothing is drawn.
  void Draw(Twb_MenuHandler& handler) override;

  // The offer of the handler's trade kind: a house interior map (rent) or a plot's map and
  // number (sale). A later offer replaces the shown one; an address or partner that cannot be
  // found keeps what the window showed. The window is focused and modal.
  void Open(uint16_t map, int32_t partnerId, uint8_t plot, int32_t price);
  // OK: the window closes, the answer 1 goes out and the price leaves the money (down to 0 at
  // most); a rented house gets the own role as tenant on both floors' records.
  void Accept();
  // Cancel: the answer 2 goes out and the window closes.
  void Refuse();

  // What the answer carries.
  struct Offer {
    uint8_t Kind = kHouseRent;  // the handler's trade kind when the offer came
    uint16_t Subject = 0;       // the interior map (rent) or the plot's map (sale)
    int32_t Price = 0;
    int32_t PartnerId = 0;
    uint8_t PlotNumber = 0;  // a sale's only
  };

  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Offer Shown;
  std::string PartnerName;
  std::string Address;

 private:
  void Close();
};

inline FormGlobal<Tmev_TradeAnsForm> TradeAnsForm;

// An offer from message 188 (sub-code 11 a house, 35 a plot): the window made and registered
// when absent, then opened with the offer.
void OpenTradeAnswer(uint16_t map, int32_t partnerId, uint8_t plot, int32_t price);
