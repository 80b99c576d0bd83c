// The sea headquarters' depot window (TZUL_InquireDepotForm): for each of the five facility
// kinds, the devices the organisation owns in all (placed in the sea zone and held in the
// depot) and those left in the depot.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TZUL_InquireDepotForm final : public Twb_Form {
 public:
  static constexpr int32_t kLines = 5;
  static constexpr int32_t kPageLines = 10;

  // Counts the placed facilities of the stored zone data.
  explicit TZUL_InquireDepotForm(std::string_view zoneData);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  void CountPlaced(std::string_view zoneData);
  // The 7-byte stock records [item:2][3 bytes][count:2]; a cut record ends the reading, logged.
  void ReadStock(std::string_view payload);
  void BuildLines();
  void ShowForm();
  void CloseForm();
  void NextPage();
  void PrevPage();

  std::array<std::string, 2 * kPageLines> Lines;
  uint8_t Page = 0;
  std::array<uint16_t, kLines> Placed{}, Stock{}, Total{};

 private:
  int32_t background_ = -1;
};

inline FormGlobal<TZUL_InquireDepotForm> InquireDepotForm;

// The depot command on the headquarters map: the window made and registered when missing (its
// placed counts from the stored zone data); the caller asks the server for the stock.
void OpenInquireDepot(std::string_view zoneData);
