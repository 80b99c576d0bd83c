// The first window at a shipyard or harbour desk: a short list of the desk's services, or, as the
// ship market, the ships other players offer for sale. A click checks what the client can see
// (money, fishing skill, what follows the player) and sends the request; the server decides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/sea/ship_item_table.h"
#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TVorn_ScrollBar;
class Twb_CloseButton;

class TVorn_MainSelForm final : public Twb_Form {
 public:
  static constexpr uint8_t kShipyardDesk = 1, kHarbourDesk = 2, kShipMarket = 3;

  // Kind 1 shipyard desk, 2 harbour desk, 3 ship market; the place code (1..5) picks the rows.
  TVorn_MainSelForm(uint8_t kind, uint8_t placeCode);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // The desks' fixed rows, or the market's ship records (to the end of the data); then focused
  // and modal.
  void FillChoices(std::string_view data);
  // One ship record appended as a market row.
  void AddShip(std::string_view record);
  // The market row of that ship id removed; an id not listed changes nothing.
  void RemoveShip(uint8_t shipId);
  // The name of the first part record with the id; empty when there is none.
  std::string PartName(uint8_t partId) const;
  // Sends the market's closing request, unregisters and frees the window.
  void Close();
  // The name typed for a ship bought at the harbour desk, and for one bought at the market.
  void OnShipNamed(bool ok, const std::string& text);
  void OnBoughtShipNamed(bool ok, const std::string& text);
  // Whether the selected market row still holds the ship remembered when it was clicked.
  bool OfferStands() const;
  // The row (list entry) under the screen point; -1 for none.
  int32_t RowAt(int32_t x, int32_t y) const;

  uint8_t Kind = 0;
  uint8_t RowPitch = 0;
  uint8_t PlaceCode = 0;
  uint16_t NormalColor = 0, HighlightText = 0, HighlightBack = 0;
  Twb_CloseButton* CloseButton = nullptr;
  TVorn_ScrollBar* ScrollBar = nullptr;  // the market's only
  uint8_t FirstRowOffset = 0;
  std::vector<ShipItemRecord> PartTable;
  // Parallel: entry n of each describes row n.
  std::vector<int32_t> NameLengths;
  std::vector<std::string> RowTexts;
  std::vector<uint8_t> ShipIds;
  std::vector<int32_t> Prices;
  int32_t SelectedRow = -1;
  uint8_t BuyingId = 0;
  std::string BuyingName;

 private:
  bool Market() const { return Kind == kShipMarket; }
  // Reads one record from the front of `data`; false when it is cut short (logged).
  bool ReadShip(std::string_view& data);
  void ActOnDeskRow(int32_t row);
  void ActOnMarketRow(int32_t row);
  void DrawRow(int32_t row, int32_t screenRow, uint16_t text, uint16_t back) const;

  int32_t background_ = -1;
};

inline FormGlobal<TVorn_MainSelForm> MainSelForm;

// The openers: a desk only when no window exists; the market (message 186.104) every time,
// taking the place of a window still open.
void OpenMainSelection(uint8_t kind, uint8_t placeCode);
void OpenShipMarket(std::string_view records);
