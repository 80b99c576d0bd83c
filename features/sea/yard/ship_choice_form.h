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

  // One ship of a server list; the fields a mode does not carry stay 0.
  struct Record {
    int32_t id = 0, type = 0;
    std::string name;
    int32_t repairFlag = 0, number = 0;  // number: the value or the repair cost
  };
  // The records of a mode's list; false, with a log line, for a mode outside 1..7 or a record
  // cut short.
  static bool Read(uint8_t mode, std::string_view ships, std::vector<Record>& records);
  // Stores the mode (1..7), the records into the empty lists, builds the title, focuses and
  // becomes modal.
  void Fill(uint8_t mode, const std::vector<Record>& records);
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

// Message 186's openers: an open window closed, a new one registered and filled; a list that
// cannot be read is dropped and leaves an open window alone.
void FillShipChoice(uint8_t mode, std::string_view ships);
void CloseShipChoice();
