// The set-up of a role after its third rebirth: for three kinds of art (ultimate arts, ultimate
// inner arts, blocking arts) the player picks the one the role practises by itself. The choice
// goes to the server and the command panel; closing leads on to the practice window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class TTal_ThreeTurnRoleWugon : public Twb_Form {
 public:
  struct Row {
    std::string name;
    uint16_t id = 0;
    uint16_t level = 0;
  };
  static constexpr int32_t kColumns = 3;
  static constexpr uint8_t kNone = 250;

  TTal_ThreeTurnRoleWugon();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  void FillGroups();
  // Focused and modal.
  void ShowForm();
  // A click on row `row` of column `column` (0-2).
  void ClickRow(int32_t column, int32_t row);
  void SendChoice();
  // Closed, then the practice window opens.
  void CloseForm();

  std::array<std::vector<Row>, kColumns> columns;
  std::array<uint8_t, kColumns> chosen{kNone, kNone, kNone};
};

inline FormGlobal<TTal_ThreeTurnRoleWugon> RebirthSetupWindow;

// The command panel's practice button after the third rebirth.
void OpenThreeTurnSetup();
