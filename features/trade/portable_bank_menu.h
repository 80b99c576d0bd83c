// The portable bank menu: the bank's five services (and leaving) as six text options, opened by
// using a portable bank item. The NPC bank services run the same options.
#pragma once

#include <cstdint>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Tmev_VIBank : public Twb_Form {
 public:
  static constexpr int32_t kOptions = 6;
  Tmev_VIBank();
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int32_t x, int32_t y) override;

  // Focused and modal.
  void ShowMenu();
  void CloseMenu();
  // The last option whose text box holds the point; -1 for none.
  int32_t OptionAt(int32_t x, int32_t y) const;

  int32_t Background = -1;
};

inline FormGlobal<Tmev_VIBank> PortableBankMenu;

// One bank service by menu option (0 deposit .. 4 remit, 5 nothing); false when the request
// rate refused it, so that the menu stays.
bool RunBankOption(int32_t option);
// Made and registered when missing, then shown.
void OpenPortableBankMenu();
