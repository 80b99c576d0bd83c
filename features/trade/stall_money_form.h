// The rented stall's money window (Ttal_InputEditForm_Money, "提领金钱"): the owner types an
// amount to take out of the stall's till into the carried money. The client refuses what the
// server would: an empty or non-numeric amount, one past the till, and one that takes the
// carried money past its limit; the server's answers change the till and the money.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;

class Ttal_InputEditForm_Money : public Twb_Form {
 public:
  static constexpr uint32_t kMoneyLimit = 6000000;

  Ttal_InputEditForm_Money();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The editor focused and the window modal; also after a refused amount.
  void FocusInput();
  // OK and Enter: the amount checked, then asked of the server and the window closed.
  void Confirm();
  // The stall's goods window gets the focus and modality back.
  void CloseWindow();
  static bool IsAllDigits(std::string_view text);

  Twb_Editor* AmountEditor = nullptr;
  Twb_Button* OKButton = nullptr;
  Twb_Button* CancelButton = nullptr;
};

inline FormGlobal<Ttal_InputEditForm_Money> StallMoneyForm;

// Made and registered when missing, then focused.
void OpenStallMoneyForm();
