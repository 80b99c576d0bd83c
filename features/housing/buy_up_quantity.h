// The buy-up stall's order window (Tmev_InPutQForm): the keeper types how many pieces of the
// chosen catalogue kind the stall buys and the money set aside for them; OK checks both against
// the limits and the own money and sends the order in the lowest free slot. One at a time.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/form_global.h"
#include "ui/wb_menu.h"

class Twb_Button;
class Twb_Editor;

class Tmev_InPutQForm final : public Twb_Form {
 public:
  static constexpr uint64_t kMostPieces = 200, kMostAmount = 6000000;

  Tmev_InPutQForm();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The count editor focused, the window modal.
  void Popup();
  void Confirm();
  void Close();
  // Every byte a digit 0 to 9; an empty text passes (callers test for it first).
  static bool IsDigits(std::string_view text);

  Twb_Button* OkButton = nullptr;
  Twb_Button* CancelButton = nullptr;
  Twb_Editor* CountEditor = nullptr;
  Twb_Editor* AmountEditor = nullptr;
};

inline FormGlobal<Tmev_InPutQForm> InPutQForm;

// The window made and registered when absent, then popped up.
void OpenBuyUpQuantity();
