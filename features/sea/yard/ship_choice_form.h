// The list of the player's own ships that a shipyard or harbour desk service applies to
// (TVorn_SelReBuildShip): the player picks one ship for a refit, set sail, supply, sale, repair,
// thunder-bomb load or consignment; the window checks type, money and repair state, asks where
// the service needs a confirmation or a price, and sends the request with the chosen ship.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_SelReBuildShip final : public Twb_Form {
 public:
  enum : uint8_t {
    kRefit = 1,
    kSetSail = 2,
    kSupply = 3,
    kSell = 4,
    kRepair = 5,
    kThunderBombs = 6,
    kConsign = 7,
  };

  TVorn_SelReBuildShip();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Stores the mode, reads its records into the empty lists, builds the title, focuses and
  // becomes modal. False, with a log line, for a mode outside 1..7 or a record cut short.
  bool Fill(uint8_t mode, std::string_view ships);
  // Modality released, unregistered, freed at the window manager's next tick, global emptied.
  void Close();
  // The continuations of the sale question and the consignment price prompt.
  void OnSellConfirmed(bool ok);
  void OnConsignPrice(bool ok, int32_t price);

  // The row under the screen point, 1-based; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  int32_t ChosenRow = -1;
  uint8_t Mode = 0;
  std::vector<std::string> TypeNames;
  std::vector<std::string> ShipNames;
  std::vector<std::string> ValueTexts;
  std::vector<int32_t> ShipTypes;
  std::vector<int32_t> ShipIds;
  std::vector<int32_t> RepairCosts;
  std::vector<int32_t> RepairFlags;
  std::string Title;

 private:
  void Choose(size_t row);
  void DrawRows(Twb_MenuHandler& handler);
  int32_t background_ = -1;
};

inline FormGlobal<TVorn_SelReBuildShip> SelReBuildShip;

// Message 186's openers: a new window registered and filled (the caller closed an old one); a
// list that cannot be read opens nothing.
void FillShipChoice(uint8_t mode, std::string_view ships);
void CloseShipChoice();
